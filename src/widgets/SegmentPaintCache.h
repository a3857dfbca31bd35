#pragma once
// Pictures of whole segment fields, shared by the fields of one panel. A
// field's segments are anti-aliased paths, costly to fill one by one; forty
// fare cells showing the same thing are drawn once and copied. A picture is
// what the field's own drawing gives, pixel for pixel, so only fields drawn at
// one device pixel per pixel use it.

#include "widgets/SegmentFace.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <list>

class QPainter;

namespace yoruka::widgets {

class SegmentPaintCache
{
public:
    // What a field's surface shows: a redraw that leaves it equal paints nothing.
    struct Shown
    {
        qint16 keta = 0; // unlit positions
        qint16 sizeClass = 0;
        SegmentFace face = SegmentFace::A;
        quint32 baseForeColor = 0;
        quint32 degitForeColor = 0;
        quint32 backColor = 0;
        QString lit;
        bool operator==(const Shown &) const = default;
    };

    // Everything a field's drawing depends on.
    struct Key
    {
        QSize size;
        QImage::Format format = QImage::Format_ARGB32_Premultiplied;
        bool bold = true;
        qint32 charExtra = 0;
        Shown shown;
        bool operator==(const Key &) const = default;
    };

    // Enough for every cell of a fare panel to show a value of its own.
    static constexpr int kDefaultCapacity = 48;

    explicit SegmentPaintCache(int capacity = kDefaultCapacity);

    // The picture of `key`, drawn by `draw` (from the origin, over the whole
    // size) when it is not kept yet. The least recently used picture goes
    // when the cache is full.
    const QImage &picture(const Key &key, const std::function<void(QPainter &)> &draw);

    int count() const { return int(m_pictures.size()); }

private:
    int m_capacity;
    std::list<std::pair<Key, QImage>> m_pictures; // most recently used first
};

} // namespace yoruka::widgets
