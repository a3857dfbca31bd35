/*
 * Draws button captions with word wrap, leaving the bevel and the radio indicator to the style. In
 * the radio button the size hints, heightForWidth and paintEvent share textLeft and, for the
 * wrapped text, kTextFlags; measuring and painting must stay in step, or wrapped lines are cut
 * off.
 */
#include "options/WrapButtons.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace yoruka::options {

namespace {
constexpr int kTextFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
}

WrapPushButton::WrapPushButton(const QString &text, QWidget *parent) : QPushButton(text, parent) {}

void WrapPushButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // The bevel is drawn without a caption, otherwise the style would paint its own text beneath
    // the wrapped one.
    opt.text.clear();
    p.drawControl(QStyle::CE_PushButton, opt);
    const QRect area = rect().adjusted(11, 6, -11, -6);
    style()->drawItemText(&p, area, Qt::TextWordWrap | Qt::AlignCenter, palette(), isEnabled(), text(),
                          QPalette::ButtonText);
}

WrapRadioButton::WrapRadioButton(const QString &text, QWidget *parent) : QRadioButton(text, parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int WrapRadioButton::textLeft() const
{
    return style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this)
           + style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, this);
}

QSize WrapRadioButton::sizeHint() const
{
    const int width = textLeft() + fontMetrics().horizontalAdvance(text()) + 2;
    return {width, heightForWidth(width)};
}

QSize WrapRadioButton::minimumSizeHint() const
{
    const int width = textLeft() + fontMetrics().averageCharWidth() * 10;
    return {width, heightForWidth(width)};
}

int WrapRadioButton::heightForWidth(int width) const
{
    // The rectangle is 10000 high so that only the width limits the text; qMax keeps that width at
    // 1 or more when the button is narrower than its indicator.
    const QRect text = fontMetrics().boundingRect(QRect(0, 0, qMax(1, width - textLeft()), 10000), kTextFlags,
                                                  this->text());
    const int indicator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, this);
    return qMax(text.height(), indicator) + 2;
}

void WrapRadioButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const int indicatorW = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this);
    const int indicatorH = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, this);
    const int firstLine = fontMetrics().height();
    // Centres the indicator on the first text line, not on the whole button: a 20 pixel line and a
    // 14 pixel indicator give (20 - 14) / 2 + 1 = 4 pixels from the top.
    opt.rect = QRect(0, qMax(0, (firstLine - indicatorH) / 2) + 1, indicatorW, indicatorH);
    p.drawPrimitive(QStyle::PE_IndicatorRadioButton, opt);
    const QRect area = rect().adjusted(textLeft(), 1, 0, 0);
    style()->drawItemText(&p, area, kTextFlags, palette(), isEnabled(), text(), QPalette::WindowText);
}

} // namespace yoruka::options
