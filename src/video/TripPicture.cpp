/*
 * Renders the fare panel, with an optional control panel to its right, into one reused image.
 * Sizes and the moving area are taken once, at construction, and draw repaints either everything
 * or that area alone.
 */
#include "video/TripPicture.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace yoruka::video {

namespace {
int even(int n)
{
    return n + (n & 1);
}
} // namespace

TripPicture::TripPicture(QWidget &farePanel, QWidget *controlPanel, QWidget *moving)
    : m_farePanel(farePanel), m_controlPanel(controlPanel)
{
    if (moving)
        m_moving = QRegion(QRect(moving->mapTo(&farePanel, QPoint(0, 0)), moving->size()));
    QSize size = farePanel.size();
    if (controlPanel)
        size = QSize(size.width() + controlPanel->width(), std::max(size.height(), controlPanel->height()));
    m_image = QImage(even(size.width()), even(size.height()), QImage::Format_RGB32);
    m_image.fill(Qt::black);
}

const QImage &TripPicture::draw(bool onlyTimeMoved)
{
    if (onlyTimeMoved && m_drawn && !m_moving.isEmpty()) {
        // The offset is the area's own corner, because render puts the region's top left there; a
        // zero offset would draw it in the image's corner.
        m_farePanel.render(&m_image, m_moving.boundingRect().topLeft(), m_moving);
        return m_image;
    }
    m_drawn = true;
    // Only what the windows cover is drawn again: the black margins stay.
    m_farePanel.render(&m_image, QPoint(0, 0));
    if (m_controlPanel)
        m_controlPanel->render(&m_image, QPoint(m_farePanel.width(), 0));
    return m_image;
}

} // namespace yoruka::video
