// What the digit field puts on the screen: lit and unlit segments per position.
#include "color/BgrColor.h"
#include "widgets/SegmentDisplay.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace yoruka::widgets;

namespace {

// The three colours are far apart because pixels are matched exactly: a smoothed edge pixel,
// blended from two of them, counts as neither.
constexpr quint32 kBack = 0x000000;
constexpr quint32 kUnlit = 0x0000FF; // red, as 0x00BBGGRR
constexpr quint32 kLit = 0x00FF00;   // green

struct Look
{
    qint16 style;
    qint16 size;
};

class DegitRendering : public ::testing::TestWithParam<Look>
{
protected:
    void SetUp() override
    {
        cell.setBackColor(kBack);
        cell.setBaseForeColor(kUnlit);
        cell.setDegitForeColor(kLit);
        cell.setDegitStyle(GetParam().style);
        cell.setDegitSize(GetParam().size);
        cell.setKeta(3);
    }

    QImage image() { return cell.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Pixels of exactly this colour in digit position `position`, and the rows they lie in.
    struct Count
    {
        int pixels = 0;
        int firstRow = -1;
        int lastRow = -1;
    };
    // Scans one position's columns over the full height, position 0 being the leftmost. When no
    // pixel matches, pixels is 0 and both rows stay -1, so callers check pixels before they rely
    // on the rows.
    Count count(const QImage &img, int position, quint32 bgr)
    {
        const int digit = img.width() / cell.Keta();
        // The wanted colour comes as 0x00BBGGRR and must be turned into Qt's red-first order, or
        // red and blue would be swapped in the comparison.
        const QRgb want = yoruka::color::qColorFromBgr(bgr).rgb();
        Count c;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = position * digit; x < (position + 1) * digit; ++x) {
                if (img.pixel(x, y) == want) {
                    ++c.pixels;
                    // Rows are scanned from the top, so the first hit fixes the top row and the
                    // last hit leaves the bottom one.
                    if (c.firstRow < 0)
                        c.firstRow = y;
                    c.lastRow = y;
                }
            }
        }
        return c;
    }

    SegmentDisplay cell;
};

TEST_P(DegitRendering, FillsExactlyKetaDigitWidths)
{
    EXPECT_EQ(image().size(), cell.size());
    // A width divisible by the three positions also means that the division in count() loses no
    // column.
    EXPECT_EQ(image().width() % 3, 0);
}

TEST_P(DegitRendering, SingleDigitLightsOnlyTheRightmostPosition)
{
    cell.setValue(5);
    const QImage img = image();
    EXPECT_EQ(count(img, 0, kLit).pixels, 0);
    EXPECT_EQ(count(img, 1, kLit).pixels, 0);
    EXPECT_GT(count(img, 2, kLit).pixels, 0);
    // The unlit pattern shows in every position; a 5 leaves two segments unlit.
    for (int p = 0; p < 3; ++p)
        EXPECT_GT(count(img, p, kUnlit).pixels, 0) << p;
}

TEST_P(DegitRendering, LampTestLightsEverySegment)
{
    // For a value, a shift of one leaves the last position blank. The lamp test must light that
    // position all the same, so the shift is set to prove it has no say here.
    cell.setShift(1);
    cell.resetSegments(true);
    const QImage img = image();
    for (int p = 0; p < 3; ++p) {
        EXPECT_GT(count(img, p, kLit).pixels, 0) << p;
        EXPECT_EQ(count(img, p, kUnlit).pixels, 0) << p; // nothing left unlit
    }
}

TEST_P(DegitRendering, BlankFieldShowsOnlyTheUnlitPattern)
{
    cell.setValue(" ");
    const QImage img = image();
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(count(img, p, kLit).pixels, 0) << p;
        EXPECT_GT(count(img, p, kUnlit).pixels, 0) << p;
    }
}

TEST_P(DegitRendering, MinusIsTheMiddleSegment)
{
    // In three positions -1 stands as a blank, the minus and the 1, so the minus is looked for in
    // position 1 and position 0 must stay unlit.
    cell.setValue(-1);
    const QImage img = image();
    const Count minus = count(img, 1, kLit);
    // Lights the whole field to learn which rows a full digit covers. This changes the cell, but
    // img was taken before and still shows -1 for the checks below.
    const Count eight = [&] {
        cell.resetSegments(true);
        return count(image(), 1, kLit);
    }();
    ASSERT_GT(minus.pixels, 0);
    // The minus lies well inside the rows of a full digit, about its middle.
    const int middle = (eight.firstRow + eight.lastRow) / 2;
    EXPECT_GT(minus.firstRow, eight.firstRow + 2);
    EXPECT_LT(minus.lastRow, eight.lastRow - 2);
    EXPECT_LE(minus.firstRow, middle);
    EXPECT_GE(minus.lastRow, middle);
    EXPECT_EQ(count(img, 0, kLit).pixels, 0);
}

// Test names may hold letters, digits and underscores, so the parameters are spelled out as in
// style1_size2.
std::string lookName(const ::testing::TestParamInfo<Look> &info)
{
    return "style" + std::to_string(info.param.style) + "_size" + std::to_string(info.param.size);
}

INSTANTIATE_TEST_SUITE_P(AllFacesAndSizes, DegitRendering,
                         ::testing::Values(Look{0, 0}, Look{0, 1}, Look{0, 2}, Look{0, 3}, Look{1, 0}, Look{1, 1},
                                           Look{1, 2}, Look{1, 3}, Look{2, 0}, Look{2, 1}, Look{2, 2}, Look{2, 3}),
                         lookName);

// Makes a new field for each call, so two pictures can differ through the style alone and not
// through anything left from an earlier one.
QImage faceImage(qint16 style)
{
    SegmentDisplay d;
    d.setKeta(3);
    d.setDegitSize(2);
    d.setDegitStyle(style);
    d.setValue(123);
    return d.grab().toImage();
}

TEST(DegitFaces, ThreeDistinctFacesAndUnknownStylesDrawFaceA)
{
    const QImage a = faceImage(0);
    EXPECT_NE(a, faceImage(1));
    EXPECT_NE(a, faceImage(2));
    EXPECT_NE(faceImage(1), faceImage(2));
    EXPECT_EQ(a, faceImage(7));
    EXPECT_EQ(a, faceImage(-1));
}

// Counts the paints a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        // Returning false lets the event go on to the widget, which still paints as usual while
        // being counted.
        return false;
    }
};

TEST(DegitRepaint, NoPaintWhenNothingVisibleChanges)
{
    QWidget window;
    auto *cell = new SegmentDisplay(&window);
    cell->setKeta(3);
    cell->setValue(5);
    window.show();
    // Lets the paints caused by showing the window happen before the counter is installed, or they
    // would be counted as repaints.
    QApplication::processEvents();
    PaintCounter counter;
    cell->installEventFilter(&counter);

    cell->setValue(5);
    cell->setValue("5");    // a different value, the same digits
    cell->setDegitStyle(7); // still face A
    // Mode 1 makes a 0 or an empty text show as 0; a 5 looks the same under it, so no repaint is
    // due.
    cell->setZeroMode(1);
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);

    // The counterpart that gives the zero above its meaning: a field that was not being painted at
    // all would pass the first check but fail this one.
    cell->setValue(6);
    QApplication::processEvents();
    EXPECT_GT(counter.paints, 0);
}

} // namespace
