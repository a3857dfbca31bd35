#include "tools/video/TripPicture.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cstring>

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
        const QRect part = m_moving.boundingRect();
        m_movingBefore = m_image.copy(part);
        m_farePanel.render(&m_image, part.topLeft(), m_moving);
        m_changed = false;
        for (int y = 0; y < part.height() && !m_changed; ++y)
            m_changed = std::memcmp(m_movingBefore.constScanLine(y), m_image.constScanLine(part.y() + y) + 4 * part.x(),
                                    std::size_t(4 * part.width()))
                        != 0;
        return m_image;
    }
    m_drawn = true;
    m_changed = true;
    // Only what the windows cover is drawn again: the black margins stay.
    m_farePanel.render(&m_image, QPoint(0, 0));
    if (m_controlPanel)
        m_controlPanel->render(&m_image, QPoint(m_farePanel.width(), 0));
    return m_image;
}

} // namespace yoruka::video
