/*
 * Keeps the strip's pixels in an image and copies the exposed part to the screen when Qt asks for
 * a repaint. The widget is resized along with the image, so both share one set of coordinates.
 */
#include "widgets/ChimeiStrip.h"

#include "widgets/ChimeiLayout.h"

#include <QPaintEvent>
#include <QPainter>

namespace yoruka::widgets {

ChimeiStrip::ChimeiStrip(QWidget *parent)
    : QWidget(parent), m_image(ChimeiFrameWidth, ChimeiStripHeight, QImage::Format_RGB32),
      m_background(qRgb(0x40, 0x40, 0x40))
{
    // The image covers every pixel: Qt need not erase first, and may blit on moves.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    m_image.fill(m_background);
    resize(m_image.size());
}

void ChimeiStrip::setStripWidth(int width)
{
    // A width of 0 would make a null image with no pixels to draw into. An unchanged width keeps
    // the image and just erases it.
    width = qMax(width, 1);
    if (width != m_image.width())
        m_image = QImage(width, ChimeiStripHeight, QImage::Format_RGB32);
    m_image.fill(m_background);
    resize(m_image.size());
    update();
}

void ChimeiStrip::setBackground(QRgb color)
{
    m_background = color;
    clear();
}

void ChimeiStrip::clear()
{
    m_image.fill(m_background);
    update();
}

void ChimeiStrip::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect r = event->rect();
    painter.drawImage(r.topLeft(), m_image, r);
}

} // namespace yoruka::widgets
