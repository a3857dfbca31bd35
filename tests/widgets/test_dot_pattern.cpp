/*
 * Checks dot-matrix text in two halves: sampling the black pixels of a work image into an 18 by 18
 * DotPattern, whose rows hold one bit per column, and painting such a pattern as 2 by 2 squares on
 * a 3-pixel pitch. The tests of sampling, painting and colour conversion use hand-made input, so
 * they can expect exact pixels. The GlyphSampler tests print real characters, whose shapes depend
 * on the font, so they compare patterns, row positions and dot counts instead of fixed dots.
 */
#include "color/BgrColor.h"
#include "widgets/DotGlyphSampler.h"
#include "widgets/DotPattern.h"

#include <gtest/gtest.h>

namespace {

using namespace yoruka::widgets;

TEST(SampleDots, OnlyExactlyBlackPixelsLight)
{
    QImage work(18, 18, QImage::Format_RGB32);
    work.fill(Qt::white);
    work.setPixel(0, 0, qRgb(0, 0, 0));
    work.setPixel(17, 17, qRgb(0, 0, 0));
    work.setPixel(5, 3, qRgb(1, 0, 0)); // nearly black is not black
    work.setPixel(6, 3, qRgb(0x80, 0x80, 0x80));
    const DotPattern p = sampleDots(work);
    EXPECT_TRUE(p.lit(0, 0));
    EXPECT_TRUE(p.lit(17, 17));
    EXPECT_FALSE(p.lit(5, 3));
    EXPECT_FALSE(p.lit(6, 3));
    // Counting the whole grid catches stray dots that the four spot checks would miss.
    int lit = 0;
    for (int j = 0; j < 18; ++j)
        for (int i = 0; i < 18; ++i)
            lit += p.lit(i, j);
    EXPECT_EQ(lit, 2);
}

TEST(SampleDots, LooksOnlyAtTheCell)
{
    QImage work(20, 20, QImage::Format_RGB32);
    work.fill(Qt::black);
    const DotPattern p = sampleDots(work);
    for (int j = 0; j < 18; ++j)
        EXPECT_EQ(p.rows[size_t(j)], (1u << 18) - 1) << j;                     // column 18 and beyond never count
    // Only row 10 is read: a new QImage has uninitialised pixels, so rows 0 to 3 could hold
    // anything.
    EXPECT_TRUE(sampleDots(QImage(4, 4, QImage::Format_RGB32)).rows[10] == 0); // beyond a small image: unlit
}

class PaintDots : public ::testing::Test
{
protected:
    static constexpr QRgb Back = qRgb(0x40, 0x40, 0x40);
    static constexpr QRgb Fore = qRgb(0xFF, 0xC0, 0x80);
    QImage strip{100, 56, QImage::Format_RGB32};
    void SetUp() override { strip.fill(Back); }
};

TEST_F(PaintDots, DrawsTwoByTwoSquaresThreePixelsApart)
{
    DotPattern p;
    p.light(0, 0);
    p.light(1, 0);
    p.light(17, 17);
    paintDots(strip, 10, 1, p, Fore);
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x) {
            // Sample (i, j) starts at (10 + 3i, 1 + 3j), so (1, 0) starts at x 13 and (17, 17) at
            // 10 + 51 = 61, 1 + 51 = 52.
            const bool inDot = (y >= 1 && y <= 2 && ((x >= 10 && x <= 11) || (x >= 13 && x <= 14)))
                               || (y >= 52 && y <= 53 && x >= 61 && x <= 62);
            ASSERT_EQ(strip.pixel(x, y), inDot ? Fore : Back) << x << "," << y;
        }
}

TEST_F(PaintDots, CutsOffBeyondTheStrip)
{
    DotPattern full;
    for (int j = 0; j < 18; ++j)
        for (int i = 0; i < 18; ++i)
            full.light(i, j);
    paintDots(strip, 90, 40, full, Fore);   // past the right and bottom edges
    paintDots(strip, -51, -51, full, Fore); // past the left and top edges: only sample (17, 17) shows
    // Sample (3, 5) starts at 90 + 9 = 99, 40 + 15 = 55, so just its top-left pixel fits, in the
    // strip's last corner.
    EXPECT_EQ(strip.pixel(99, 55), Fore);
    EXPECT_EQ(strip.pixel(90, 40), Fore);
    EXPECT_EQ(strip.pixel(92, 40), Back); // the blank pixel between dots
    // -51 + 3 * 17 = 0 puts sample (17, 17) on pixels 0 and 1 both ways, while sample 16 already
    // ends at -2.
    EXPECT_EQ(strip.pixel(0, 0), Fore);
    EXPECT_EQ(strip.pixel(1, 1), Fore);
    EXPECT_EQ(strip.pixel(2, 2), Back);
    EXPECT_EQ(strip.pixel(3, 0), Back);
}

TEST(DotRgb, ReadsRedFromTheLowByte)
{
    EXPECT_EQ(yoruka::color::rgbFromBgr(0x0000FF), qRgb(0xFF, 0, 0));
    EXPECT_EQ(yoruka::color::rgbFromBgr(0x00BEFF), qRgb(0xFF, 0xBE, 0));
    EXPECT_EQ(yoruka::color::rgbFromBgr(0xFF404080), qRgb(0x80, 0x40, 0x40)); // the top byte is not colour
}

class GlyphSampler : public ::testing::Test
{
protected:
    DotGlyphSampler sampler;

    static int litCount(const DotPattern &p)
    {
        int n = 0;
        for (quint32 r : p.rows)
            n += __builtin_popcount(r);
        return n;
    }
};

TEST_F(GlyphSampler, PrintsWithoutSmoothing)
{
    for (DotFace face : {DotFace::Gothic, DotFace::Mincho})
        for (bool bold : {false, true}) {
            sampler.pattern({QStringLiteral("驛"), face, bold, kDotFontPixels, 0});
            // Each pass asks for a different key, so the work surface read afterwards holds this
            // face and weight and not an earlier print.
            const QImage &w = sampler.workSurface();
            ASSERT_EQ(w.size(), QSize(18, 18));
            for (int y = 0; y < 18; ++y)
                for (int x = 0; x < 18; ++x) {
                    // The top byte is dropped so that alpha cannot upset the comparison with pure
                    // black and white.
                    const QRgb c = w.pixel(x, y) & 0xFFFFFF;
                    ASSERT_TRUE(c == 0 || c == 0xFFFFFF) << x << "," << y << " face " << int(face) << " bold " << bold;
                }
        }
}

TEST_F(GlyphSampler, HorizontalBarLightsOneRowBand)
{
    // 一 is a single horizontal stroke: its dots fill a few adjacent rows only.
    const DotPattern p = sampler.pattern({QStringLiteral("一"), DotFace::Gothic, false, kDotFontPixels, 0});
    int firstRow = -1, lastRow = -1;
    for (int j = 0; j < 18; ++j)
        if (p.rows[size_t(j)]) {
            if (firstRow < 0)
                firstRow = j;
            lastRow = j;
        }
    // A blank pattern must stop the test here, because firstRow would still be -1 and index far
    // outside rows below.
    ASSERT_GE(firstRow, 0);
    EXPECT_LE(lastRow - firstRow, 2);
    // Joining the band's outer rows lets a stroke with uneven ends still count as at least 14 of
    // 18 columns.
    EXPECT_GE(__builtin_popcount(p.rows[size_t(firstRow)] | p.rows[size_t(lastRow)]), 14);
}

TEST_F(GlyphSampler, FacesBoldSizeAndPenPositionDiffer)
{
    const DotGlyphKey plain{QStringLiteral("駅"), DotFace::Gothic, false, kDotFontPixels, 0};
    const DotPattern gothic = sampler.pattern(plain);
    // k goes back to plain before each change, so every comparison differs from gothic in one
    // field alone.
    DotGlyphKey k = plain;
    k.face = DotFace::Mincho;
    EXPECT_NE(sampler.pattern(k), gothic);
    k = plain;
    k.bold = true;
    EXPECT_GT(litCount(sampler.pattern(k)), litCount(gothic));
    k = plain;
    k.pixelSize = kDotSmallFontPixels;
    EXPECT_LT(litCount(sampler.pattern(k)), litCount(gothic));

    // Printed 4 pixels lower, the glyph's top row moves down by 4.
    auto top = [](const DotPattern &p) {
        for (int j = 0; j < 18; ++j)
            if (p.rows[size_t(j)])
                return j;
        return -1;
    };
    const DotGlyphKey high{QStringLiteral("は"), DotFace::Gothic, false, kDotSmallFontPixels, 0};
    DotGlyphKey low = high;
    low.penY = 4;
    EXPECT_EQ(top(sampler.pattern(low)), top(sampler.pattern(high)) + 4);
}

TEST_F(GlyphSampler, RepeatedPieceIsNotPrintedAgain)
{
    const DotGlyphKey key{QStringLiteral("系"), DotFace::Gothic, false, kDotFontPixels, 0};
    const DotPattern first = sampler.pattern(key);
    // The count is read after the first print and compared relatively: the same key must leave it
    // alone, and a changed bold flag must add exactly one.
    const qsizetype made = sampler.rasterisedCount();
    EXPECT_EQ(sampler.pattern(key), first);
    EXPECT_EQ(sampler.rasterisedCount(), made);
    DotGlyphKey bold = key;
    bold.bold = true;
    sampler.pattern(bold);
    EXPECT_EQ(sampler.rasterisedCount(), made + 1);
}

TEST_F(GlyphSampler, EmptyPieceIsBlank)
{
    EXPECT_TRUE(sampler.pattern({QString(), DotFace::Gothic, false, kDotFontPixels, 0}).isBlank());
}

} // namespace
