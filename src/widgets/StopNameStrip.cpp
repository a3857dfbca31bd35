/*
 * Keeps the dots in an off-screen image and, when Qt asks for a paint, copies the exposed part of
 * it to the widget. Moving the left edge only asks for a paint, while a new width, a new
 * background or clear() refills the image and drops the kept cells, so the two stay in step.
 * paintCell() adds to both but leaves the repaint to its caller.
 */
#include "widgets/StopNameStrip.h"

#include "widgets/StopNameLayout.h"

#include <QPaintEvent>
#include <QPainter>

namespace yoruka::widgets {

StopNameStrip::StopNameStrip(QWidget *parent)
    : QWidget(parent), m_image(kStopNameFrameWidth, kStopNameStripHeight, QImage::Format_RGB32),
      m_background(qRgb(0x40, 0x40, 0x40))
{
    // Every pixel is painted: Qt need not erase first, nor paint what lies below.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    m_image.fill(m_background);
    resize(kStopNameFrameWidth, kStopNameStripHeight);
}

void StopNameStrip::setLeft(int left)
{
    if (left == m_left)
        return;
    m_left = left;
    update();
}

void StopNameStrip::setLeftNow(int left)
{
    if (left == m_left)
        return;
    m_left = left;
    repaint();
}

void StopNameStrip::setStripWidth(int width)
{
    // A QImage of width 0 is null and cannot be painted on, so 0 or less becomes 1.
    width = qMax(width, 1);
    if (width != m_image.width())
        m_image = QImage(width, kStopNameStripHeight, QImage::Format_RGB32);
    m_image.fill(m_background);
    m_cells.clear();
    update();
}

void StopNameStrip::setBackground(QRgb color)
{
    m_background = color;
    clear();
}

void StopNameStrip::clear()
{
    m_image.fill(m_background);
    m_cells.clear();
    update();
}

void StopNameStrip::paintCell(int x, int y, const DotPattern &pattern, QRgb color)
{
    paintDots(m_image, x, y, pattern, color);
    m_cells.append(Cell{QPoint(x, y), pattern, color});
}

void StopNameStrip::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect r = event->rect();
    const QRect onImage = r.intersected(QRect(QPoint(m_left, 0), m_image.size()));
    // Beside the strip the frame's background shows, which is the strip's.
    const QRegion beside = QRegion(r).subtracted(onImage);
    for (const QRect &part : beside)
        painter.fillRect(part, QColor(m_background));
    // With m_left at -30, an exposed x of 0 is taken from x 30 of the image.
    if (!onImage.isEmpty())
        painter.drawImage(onImage.topLeft(), m_image, onImage.translated(-m_left, 0));
}

} // namespace yoruka::widgets
