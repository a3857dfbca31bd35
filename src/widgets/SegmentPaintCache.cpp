/*
 * Looks a picture up by walking a list kept in order of use, and draws only on a miss. The
 * reference handed back holds until a later miss drops that picture.
 */
#include "widgets/SegmentPaintCache.h"

#include <QPainter>

#include <algorithm>

namespace yoruka::widgets {

SegmentPaintCache::SegmentPaintCache(int capacity) : m_capacity(std::max(1, capacity)) {}

const QImage &SegmentPaintCache::picture(const Key &key, const std::function<void(QPainter &)> &draw)
{
    const auto kept = std::find_if(m_pictures.begin(), m_pictures.end(),
                                   [&key](const std::pair<Key, QImage> &p) { return p.first == key; });
    if (kept != m_pictures.end()) {
        m_pictures.splice(m_pictures.begin(), m_pictures, kept);
        return m_pictures.front().second;
    }
    if (int(m_pictures.size()) >= m_capacity)
        m_pictures.pop_back();
    QImage image(key.size, key.format);
    {
        // The inner block ends the painter before the image is moved into the list.
        QPainter painter(&image);
        draw(painter);
    }
    m_pictures.emplace_front(key, std::move(image));
    return m_pictures.front().second;
}

} // namespace yoruka::widgets
