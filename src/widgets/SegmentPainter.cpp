#include "widgets/SegmentPainter.h"

#include "widgets/SegmentTable.h"

#include <QPainter>

namespace yoruka::widgets {

int segmentTextWidth(const SegmentGlyph &glyph, int count, int charExtra)
{
    return count * (glyph.cell.width() + charExtra);
}

void paintSegmentText(QPainter &painter, const SegmentGlyph &glyph, const QString &text, int x,
                      int y, int charExtra, const QColor &color)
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
        // Each segment is drawn as a moved copy: a path that has been drawn
        // keeps its converted outline, and forty cells' glyphs would keep
        // hundreds of kilobytes for as long as the panel lives.
        const QPointF at(x + int(i) * advance, y);
        for (int bit = 0; bit < 8; ++bit) {
            if (lit & (1u << bit))
                painter.drawPath(glyph.segments[std::size_t(bit)].translated(at));
        }
    }
    painter.restore();
}

} // namespace yoruka::widgets
