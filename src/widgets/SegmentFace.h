#pragma once
// The shapes of the seven segments (and the point) of one digit position, for
// each of the three faces of the digit fields. The shapes only: which segments
// a character lights is the segment table's business.
//
//   face A: slanted segments with pointed ends, the classic LED look;
//   face B: upright, thick segments mitred at the corners (the fare cells);
//   face C: thin segments with rounded ends, standing apart (a tube display).

#include <QPainterPath>
#include <QSize>

#include <array>

namespace yoruka::widgets {

enum class SegmentFace { A, B, C };

// Style 1 is face B, style 2 face C, any other value face A.
constexpr SegmentFace segmentFaceForStyle(int degitStyle)
{
    return degitStyle == 1 ? SegmentFace::B : degitStyle == 2 ? SegmentFace::C : SegmentFace::A;
}

// One digit position: a..g in bit order of the segment table, then the point.
struct SegmentGlyph
{
    QSize cell;
    bool antialias = true; // false: every edge lies on the pixel grid
    std::array<QPainterPath, 8> segments;
};

// The segments laid out in a cell of the given pixel size. Bold draws every
// segment one pixel thicker.
SegmentGlyph makeSegmentGlyph(SegmentFace face, QSize cell, bool bold);

} // namespace yoruka::widgets
