// The control panel's scroll sliders: where their parts lie (and so where a
// click lands), and what they paint.
#include "widgets/SliderBarStyle.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionSlider>

#include <gtest/gtest.h>

using namespace yoruka::widgets;

namespace {

// Input for a bar 15 pixels high and the thumb expected from it; the other parts are worked out
// from the width and the thumb.
struct LayoutCase
{
    const char *what;
    int width, minimum, maximum, pageStep, position;
    int sliderX, sliderWidth;
};

// The panel's bars are 106 pixels wide: arrow boxes 0..15 and 90..105, a
// trough 15..90 and a 14-pixel thumb whose left edge runs from 15 to 77.
TEST(SliderBarLayout, ThumbAndPagesFollowThePosition)
{
    // The thumb's length is the trough times pageStep / (range + pageStep), but at least 14: 76 *
    // 100 / 110 gives 69, while 76 * 99 / 2098 would give 3 and so becomes 14. Its offset is the
    // remaining travel times the position's share of the range, rounded to nearest: 62 * 999 /
    // 1999 = 30.98 gives 31, so x is 15 + 31 = 46. The same rounding puts 1999 at 77 already.
    const LayoutCase cases[] = {
        {"speed at its low end", 106, 1, 2000, 99, 1, 15, 14},
        {"speed halfway", 106, 1, 2000, 99, 1000, 46, 14},
        {"speed one short of the top", 106, 1, 2000, 99, 1999, 77, 14},
        {"interval at its top", 106, 0, 3000, 150, 3000, 77, 14},
        {"a page worth more than the minimum", 106, 0, 10, 100, 5, 19, 69},
        {"nowhere to move: the thumb fills the trough", 106, 0, 0, 1, 0, 15, 76},
        {"a wider bar", 200, 0, 3000, 150, 1500, 93, 14},
    };
    for (const LayoutCase &c : cases) {
        SCOPED_TRACE(c.what);
        const SliderBarLayout l = sliderBarLayout(QSize(c.width, 15), c.minimum, c.maximum, c.pageStep, c.position);
        EXPECT_EQ(l.subLine, QRect(0, 0, 16, 15));
        EXPECT_EQ(l.addLine, QRect(c.width - 16, 0, 16, 15));
        EXPECT_EQ(l.groove, QRect(15, 0, c.width - 30, 15));
        EXPECT_EQ(l.slider, QRect(c.sliderX, 0, c.sliderWidth, 15));
        // The pages meet the thumb's edges and the trough's ends, one pixel into each.
        EXPECT_EQ(l.subPage.left(), 15);
        // With nowhere to move, the thumb spans 15 to 90 and each page shrinks to the single pixel
        // it shares with it.
        EXPECT_EQ(l.subPage.right(), l.slider.left());
        EXPECT_EQ(l.addPage.left(), l.slider.right());
        EXPECT_EQ(l.addPage.right(), l.groove.right());
    }
}

TEST(SliderBarLayout, UpsideDownPutsTheMinimumAtTheRight)
{
    // The minimum, 1, lands where the maximum otherwise would: 15 + 62 = 77.
    EXPECT_EQ(sliderBarLayout(QSize(106, 15), 1, 2000, 99, 1, true).slider.x(), 77);
}

class SliderBar : public ::testing::Test
{
protected:
    SliderBar()
    {
        bar.setStyle(&style);
        // The range comes before the value, since a scroll bar clamps its value to the current
        // range and 1000 would not fit the default one. At 1000 the thumb covers x 46 to 59, which
        // the tests below rely on.
        bar.setRange(1, 2000);
        bar.setPageStep(99);
        bar.resize(106, 15);
        bar.setValue(1000);
    }
    // Sends a whole click straight to the bar, at mid-height. The release matters: without it the
    // pressed part would stay held and affect the next click.
    void click(int x)
    {
        const QPointF at(x, 7);
        QMouseEvent press(QEvent::MouseButtonPress, at, bar.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, at, bar.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(&bar, &press);
        QCoreApplication::sendEvent(&bar, &release);
    }
    // Grabs afresh on each call, so a change of state shows in the next reading; the bar need not
    // be on screen.
    QRgb pixel(int x, int y) { return bar.grab().toImage().pixel(x, y); }

    // Declared before bar so that it is destroyed after it: setStyle does not take ownership, and
    // the bar uses the style until its end.
    SliderBarStyle style;
    QScrollBar bar{Qt::Horizontal};
};

TEST_F(SliderBar, ClicksLandOnTheArrowsThePagesAndTheThumb)
{
    // Arrows move by the default single step of 1 and the trough by the page step of 99. Pixels 15
    // and 90 belong to both an arrow box and the trough, and there the arrow must win.
    struct Case
    {
        int x;
        int value;
    } cases[] = {
        {3, 999},        // left arrow box
        {15, 999},       // its right edge, over the trough's first pixel
        {102, 1001},     // right arrow box
        {90, 1001},      // its left edge
        {20, 1000 - 99}, // trough left of the thumb
        {85, 1000 + 99}, // trough right of the thumb
        {52, 1000},      // the thumb itself
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.x);
        // Every click starts from 1000 again, because the previous one may have moved the thumb
        // and with it the pages.
        bar.setValue(1000);
        click(c.x);
        EXPECT_EQ(bar.value(), c.value);
    }
}

TEST_F(SliderBar, PaintsBoxedArrowsAndThumbOnTheTrough)
{
    const SliderBarColours on = SliderBarStyle::colours(true);
    const struct
    {
        int x, y;
        QColor colour;
        const char *what;
    } pixels[] = {
        {30, 7, on.trough, "trough"},
        {0, 0, on.edge, "left box, top-left corner"},
        {15, 14, on.edge, "left box, bottom-right corner"},
        {2, 2, on.face, "left box, face"},
        {6, 4, on.arrow, "left arrow, first pixel"},
        {9, 9, on.arrow, "left arrow, last pixel"},
        {5, 4, on.face, "left of the arrow"},
        {6, 10, on.face, "below the arrow"},
        {96, 4, on.arrow, "right arrow"},
        {46, 7, on.edge, "thumb, left edge"},
        {52, 7, on.face, "thumb, face"},
        {59, 7, on.edge, "thumb, right edge"},
        {60, 7, on.trough, "right of the thumb"},
    };
    const QImage image = bar.grab().toImage();
    for (const auto &p : pixels)
        EXPECT_EQ(image.pixel(p.x, p.y), p.colour.rgb()) << p.what;
}

TEST_F(SliderBar, LockedOrWithNowhereToMoveItShowsTheLockedColours)
{
    const SliderBarColours off = SliderBarStyle::colours(false);
    // If both states shared a face colour, the checks below could not tell them apart.
    ASSERT_NE(off.face, SliderBarStyle::colours(true).face);
    bar.setEnabled(false);
    EXPECT_EQ(pixel(30, 7), off.trough.rgb());
    EXPECT_EQ(pixel(52, 7), off.face.rgb());
    EXPECT_EQ(pixel(7, 6), off.arrow.rgb());

    // Enabled again first, so that the locked colours can only come from the empty range. The
    // thumb now fills the trough, and x 52 is still inside it.
    bar.setEnabled(true);
    bar.setRange(0, 0);
    EXPECT_EQ(pixel(52, 7), off.face.rgb());
}

TEST_F(SliderBar, VerticalBarsKeepTheBaseStyle)
{
    QScrollBar vertical(Qt::Vertical);
    vertical.setStyle(&style);
    vertical.resize(15, 106);
    QStyleOptionSlider option;
    // initFrom copies only the general widget state such as rectangle and palette, so the slider
    // fields are filled in by hand.
    option.initFrom(&vertical);
    option.orientation = Qt::Vertical;
    option.minimum = 0;
    option.maximum = 10;
    option.pageStep = 1;
    const QRect ours = style.subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &vertical);
    const QRect base = style.baseStyle()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider,
                                                         &vertical);
    EXPECT_EQ(ours, base);
}

} // namespace
