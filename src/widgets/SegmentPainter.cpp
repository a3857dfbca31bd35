#include "widgets/SegmentPainter.h"

#include "widgets/SegmentTable.h"

#include <QPainter>

namespace yoruka::widgets {

int segmentTextWidth(const SegmentGlyph &glyph, int count, int charExtra)
{
    return count * (glyph.cell.width() + charExtra);
}

namespace {
// A path that has been drawn keeps its converted outline for as long as it
// lives, and forty cells' glyphs would keep hundreds of kilobytes that way:
// each segment is drawn as a copy of its own. A move by (0, 0) would leave
// the copy sharing the original's data, hence the explicit detach.
QPainterPath movedCopy(const QPainterPath &path, QPointF at)
{
    QPainterPath copy = path.translated(at);
    if (at.isNull() && copy.elementCount() > 0) {
        const QPainterPath::Element first = copy.elementAt(0);
        copy.setElementPositionAt(0, first.x, first.y);
    }
    return copy;
}
} // namespace

void paintSegmentText(QPainter &painter, const SegmentGlyph &glyph, const QString &text, int x, int y, int charExtra,
                      const QColor &color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, glyph.antialias);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const int advance = glyph.cell.width() + charExtra;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const quint8 lit = segmentsOf(text[i].unicode());
        if (lit == 0)
            continue;
        const QPointF at(x + int(i) * advance, y);
        for (int bit = 0; bit < 8; ++bit) {
            if (lit & (1u << bit))
                painter.drawPath(movedCopy(glyph.segments[std::size_t(bit)], at));
        }
    }
    painter.restore();
}

} // namespace yoruka::widgets
