#pragma once
// The look of the control panel's two horizontal scroll sliders: a dark
// trough, boxed arrow keys at both ends and a boxed thumb of fixed minimum
// length, all flat with a one-pixel edge. A style of our own rather than a
// style sheet, which would keep the style-sheet machinery in use for two
// widgets. Vertical bars and every other control keep the base style.

#include <QColor>
#include <QProxyStyle>
#include <QRect>

namespace yoruka::widgets {

// Where the parts of a horizontal bar of `size` lie for the slider's range,
// page step and position. The arrow boxes stand over the bar's 15-pixel end
// margins and one pixel beyond; the pages reach one pixel into the thumb.
struct SliderBarLayout
{
    QRect subLine;
    QRect addLine;
    QRect groove;
    QRect slider;
    QRect subPage;
    QRect addPage;
};
SliderBarLayout sliderBarLayout(const QSize &size, int minimum, int maximum, int pageStep, int position,
                                bool upsideDown = false);

// The colours of one state (usable or locked).
struct SliderBarColours
{
    QColor trough;
    QColor face;
    QColor edge;
    QColor arrow;
};

class SliderBarStyle : public QProxyStyle
{
    Q_OBJECT
public:
    SliderBarStyle();

    static constexpr int kBarHeight = 15;
    static constexpr int kEndMargin = 15;
    static constexpr int kBoxWidth = 16;     // arrow box with its edges
    static constexpr int kThumbMinimum = 14; // thumb with its edges
    static constexpr QSize kArrowSize{4, 6};

    static SliderBarColours colours(bool enabled);

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                         const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget = nullptr) const override;
};

} // namespace yoruka::widgets
