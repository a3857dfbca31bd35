#pragma once
// Draws rows of segment characters: each character takes one position of the
// glyph's cell width (plus any extra spacing), starting at a pixel x.

#include "widgets/SegmentFace.h"

#include <QColor>
#include <QString>

class QPainter;

namespace yoruka::widgets {

// Width in pixels of `count` positions.
int segmentTextWidth(const SegmentGlyph &glyph, int count, int charExtra);

// Lights the segments of each character of `text`, the first at pixel (x, y).
void paintSegmentText(QPainter &painter, const SegmentGlyph &glyph, const QString &text, int x, int y, int charExtra,
                      const QColor &color);

} // namespace yoruka::widgets
