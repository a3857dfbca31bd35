/*
 * Places and paints the parts of a horizontal scroll bar and hands vertical bars and other
 * controls to the base style. Hit testing and painting both take their rectangles from
 * sliderBarLayout, so a click lands on the part drawn there. The layout is worked out afresh from
 * the style option on each call, and nothing is kept in between.
 */
#include "widgets/SliderBarStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>

#include <algorithm>

namespace yoruka::widgets {

namespace {

// Null tells the caller to fall back to the base style. The control is tested as well as the
// option because ordinary sliders also come with a QStyleOptionSlider.
const QStyleOptionSlider *horizontalBar(QStyle::ComplexControl control, const QStyleOptionComplex *option)
{
    if (control != QStyle::CC_ScrollBar)
        return nullptr;
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    return bar && bar->orientation == Qt::Horizontal ? bar : nullptr;
}

SliderBarLayout layoutOf(const QStyleOptionSlider &bar)
{
    return sliderBarLayout(bar.rect.size(), bar.minimum, bar.maximum, bar.pageStep, bar.sliderPosition, bar.upsideDown);
}

// A box with a one-pixel edge.
void drawBox(QPainter &p, const QRect &r, const SliderBarColours &c)
{
    p.fillRect(r, c.edge);
    p.fillRect(r.adjusted(1, 1, -1, -1), c.face);
}

void drawArrowBox(QPainter &p, const QRect &r, const SliderBarColours &c)
{
    drawBox(p, r, c);
    // In a 16 by 15 box the inside is 14 by 13 from (1, 1), so the 4 by 6 mark lands at (6, 4).
    const QRect inside = r.adjusted(1, 1, -1, -1);
    const QSize a = SliderBarStyle::kArrowSize;
    p.fillRect(QRect(inside.x() + (inside.width() - a.width()) / 2, inside.y() + (inside.height() - a.height()) / 2,
                     a.width(), a.height()),
               c.arrow);
}

} // namespace

SliderBarLayout sliderBarLayout(const QSize &size, int minimum, int maximum, int pageStep, int position,
                                bool upsideDown)
{
    using S = SliderBarStyle;
    const int w = size.width();
    const int h = size.height();
    SliderBarLayout l;
    l.subLine = QRect(0, 0, S::kBoxWidth, h);
    l.addLine = QRect(w - S::kBoxWidth, 0, S::kBoxWidth, h);
    l.groove = QRect(S::kEndMargin, 0, std::max(0, w - 2 * S::kEndMargin), h);

    // The thumb shows the page's share of the trough, never less than its minimum.
    const int trough = l.groove.width();
    // Without a range the thumb fills the trough; skipping the division also avoids dividing by
    // zero when the page step is 0 too.
    int length = trough;
    if (maximum != minimum) {
        const qint64 range = qint64(maximum) - minimum;
        // A trough of 170 with range 90 and page step 10 gives 10 * 170 / 100 = 17. The 64-bit
        // product keeps large values from overflowing an int.
        length = int(qint64(pageStep) * trough / (range + pageStep));
        // The trough is the last bound: a 40-pixel bar has a trough of 10, so the thumb is 10
        // rather than 14 and its travel cannot become negative.
        length = std::min(std::max(length, int(S::kThumbMinimum)), trough);
    }
    const int start = l.groove.x()
                      + QStyle::sliderPositionFromValue(minimum, maximum, position, trough - length, upsideDown);
    l.slider = QRect(start, 0, length, h);
    // With a 17-pixel thumb at 66 in a 200-pixel bar, the sub page covers 15 to 66 and the add
    // page 82 to 184.
    l.subPage = QRect(l.groove.x(), 0, start - l.groove.x() + 1, h);
    l.addPage = QRect(l.slider.right(), 0, l.groove.right() - l.slider.right() + 1, h);
    return l;
}

// Over a fresh instance of the application's style, whose hints (clicks,
// context menu) the bars keep.
SliderBarStyle::SliderBarStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

SliderBarColours SliderBarStyle::colours(bool enabled)
{
    // Locked with their frame, the parts take the faces of the locked keys.
    if (enabled)
        return {QColor(0x50, 0x50, 0x50), QColor(0xd4, 0xd4, 0xd4), QColor(0x20, 0x20, 0x20), QColor(0x20, 0x20, 0x20)};
    // The brightest value here is the arrow's 168, against 212 for a usable face. The
    // locked-controls test wants less than 17/20 of the usable value, which is 180.
    return {QColor(0x38, 0x38, 0x38), QColor(0x6a, 0x6a, 0x6a), QColor(0x40, 0x40, 0x40), QColor(0xa8, 0xa8, 0xa8)};
}

QRect SliderBarStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                                     const QWidget *widget) const
{
    const QStyleOptionSlider *bar = horizontalBar(control, option);
    if (!bar)
        return QProxyStyle::subControlRect(control, option, sub, widget);
    const SliderBarLayout l = layoutOf(*bar);
    switch (sub) {
    case SC_ScrollBarSubLine:
        return l.subLine;
    case SC_ScrollBarAddLine:
        return l.addLine;
    case SC_ScrollBarSubPage:
        return l.subPage;
    case SC_ScrollBarAddPage:
        return l.addPage;
    case SC_ScrollBarSlider:
        return l.slider;
    case SC_ScrollBarGroove:
        return l.groove;
    default:
        return {}; // no first and last keys
    }
}

void SliderBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                        const QWidget *widget) const
{
    const QStyleOptionSlider *bar = horizontalBar(control, option);
    if (!bar) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const SliderBarLayout l = layoutOf(*bar);
    // A bar with nowhere to move shows as locked.
    const SliderBarColours c = colours((bar->state & State_Enabled) && bar->maximum != bar->minimum);
    // The trough goes first because it fills the whole bar. The thumb comes last, since at either
    // end of its travel it shares one pixel column with an arrow box.
    painter->fillRect(bar->rect, c.trough);
    drawArrowBox(*painter, l.subLine, c);
    drawArrowBox(*painter, l.addLine, c);
    drawBox(*painter, l.slider, c);
}

QSize SliderBarStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                       const QWidget *widget) const
{
    const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
    // The smallest bar has both end margins and the shortest thumb: 2 * 15 + 14 = 44 pixels wide.
    if (type == CT_ScrollBar && bar && bar->orientation == Qt::Horizontal)
        return QSize(2 * kEndMargin + kThumbMinimum, kBarHeight);
    return QProxyStyle::sizeFromContents(type, option, size, widget);
}

} // namespace yoruka::widgets
