// The segment shapes of every face and size: inside their cell (a segment
// reaching out would light part of the neighbouring position), apart from one
// another (an overlap would show a lit segment where an unlit one lies), and
// each one visible.
#include "widgets/SegmentFace.h"
#include "widgets/SegmentSizeTable.h"
#include "widgets/SegmentTable.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace yoruka::widgets;

namespace {

struct FaceSize
{
    SegmentFace face;
    int sizeClass;
    bool bold;
};

class SegmentFaces : public ::testing::TestWithParam<FaceSize>
{
protected:
    // Builds the shapes in a cell of the size class's own digit width and height, so they are
    // tested at the dimensions that class prescribes.
    SegmentGlyph glyph() const
    {
        const SegmentSizeClass c = degitSizeClass(GetParam().sizeClass);
        return makeSegmentGlyph(GetParam().face, QSize(c.digitWidth(), c.height()), GetParam().bold);
    }

    // Pixels the segment covers, painted as the field paints it.
    static QImage coverage(const SegmentGlyph &g, const QPainterPath &path)
    {
        QImage img(g.cell, QImage::Format_RGB32);
        img.fill(Qt::black);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, g.antialias);
        p.fillPath(path, Qt::white);
        return img;
    }
};

TEST_P(SegmentFaces, SegmentsStayInsideTheirCell)
{
    const SegmentGlyph g = glyph();
    // A segment may touch the cell's border, as contains() accepts a rectangle that shares an edge
    // with it.
    const QRectF cell(QPointF(0, 0), QSizeF(g.cell));
    for (std::size_t i = 0; i < g.segments.size(); ++i)
        EXPECT_TRUE(cell.contains(g.segments[i].boundingRect())) << "segment " << i;
}

// Paints the eight segments one by one and compares them in pairs, 28 in all. Full coverage is
// what counts, so with smoothing two neighbours may share a grey edge pixel without failing.
TEST_P(SegmentFaces, SegmentsDoNotOverlapAndEachShows)
{
    const SegmentGlyph g = glyph();
    std::array<QImage, 8> images;
    for (std::size_t i = 0; i < 8; ++i) {
        images[i] = coverage(g, g.segments[i]);
        int lit = 0;
        // Each comparison adds 1 for a fully white pixel and 0 otherwise. A segment so thin that
        // smoothing leaves it grey throughout ends at 0 and fails.
        for (int y = 0; y < g.cell.height(); ++y)
            for (int x = 0; x < g.cell.width(); ++x)
                lit += qRed(images[i].pixel(x, y)) == 255;
        EXPECT_GT(lit, 0) << "segment " << i << " has no fully covered pixel";
    }
    // No pixel is fully covered by two segments.
    for (std::size_t i = 0; i < 8; ++i)
        for (std::size_t j = i + 1; j < 8; ++j)
            for (int y = 0; y < g.cell.height(); ++y)
                for (int x = 0; x < g.cell.width(); ++x)
                    ASSERT_FALSE(qRed(images[i].pixel(x, y)) == 255 && qRed(images[j].pixel(x, y)) == 255)
                        << "segments " << i << " and " << j << " at " << x << "," << y;
}

// The face's enum value is the index into the names, so this needs A, B and C to be 0, 1 and 2; a
// further face needs a further name here.
std::string faceSizeName(const ::testing::TestParamInfo<FaceSize> &info)
{
    const char *faces[] = {"A", "B", "C"};
    return std::string("face") + faces[int(info.param.face)] + "_size" + std::to_string(info.param.sizeClass)
           + (info.param.bold ? "_bold" : "");
}

// Yields 3 faces times 4 sizes times 2 weights, 24 cases, each with a name of its own such as
// faceB_size2_bold.
std::vector<FaceSize> allFaceSizes()
{
    std::vector<FaceSize> all;
    for (SegmentFace f : {SegmentFace::A, SegmentFace::B, SegmentFace::C})
        for (int s = 0; s <= 3; ++s)
            for (bool bold : {true, false})
                all.push_back({f, s, bold});
    return all;
}

INSTANTIATE_TEST_SUITE_P(All, SegmentFaces, ::testing::ValuesIn(allFaceSizes()), faceSizeName);

TEST(SegmentTable, DigitsLightTheirUsualSegments)
{
    EXPECT_EQ(segmentsOf(u'8'), kAllDigitSegments);
    EXPECT_EQ(segmentsOf(u' '), 0);
    EXPECT_EQ(segmentsOf(u'-'), SegG);
    EXPECT_EQ(segmentsOf(u'1'), SegB | SegC);
    // Every digit differs from every other.
    for (char16_t a = u'0'; a <= u'9'; ++a)
        for (char16_t b = char16_t(a + 1); b <= u'9'; ++b)
            EXPECT_NE(segmentsOf(a), segmentsOf(b)) << char(a) << char(b);
    // The unlit B and E of a 5 are what the rendering test relies on when it expects unlit pixels
    // beside the lit ones.
    EXPECT_EQ(segmentsOf(u'5') & (SegB | SegE), 0);
}

// The style is a plain number, so negative ones and the largest 16-bit value must also end at a
// drawable face.
TEST(SegmentFaceForStyle, OneIsBTwoIsCAllElseA)
{
    EXPECT_EQ(segmentFaceForStyle(1), SegmentFace::B);
    EXPECT_EQ(segmentFaceForStyle(2), SegmentFace::C);
    for (int style : {0, 3, 7, -1, 32767})
        EXPECT_EQ(segmentFaceForStyle(style), SegmentFace::A) << style;
}

} // namespace
