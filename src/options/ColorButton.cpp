/*
 * Paints the stored colour over an ordinary push button; setColor stores it and asks for the
 * repaint.
 */
#include "options/ColorButton.h"
#include "color/BgrColor.h"

#include "companion/ColorDialog.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace yoruka::options {

ColorButton::ColorButton(QWidget *parent) : QPushButton(parent) {}

void ColorButton::setColor(quint32 bgr)
{
    // Drops the top byte, so color() stays 0x00BBGGRR.
    m_color = bgr & 0xFFFFFF;
    update();
}

void ColorButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    QPainter p(this);
    // The inset of 4 pixels leaves the button's frame visible.
    p.fillRect(rect().adjusted(4, 4, -4, -4), color::qColorFromBgr(m_color));
}

} // namespace yoruka::options
