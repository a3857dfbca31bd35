#include "widgets/SegmentFace.h"

#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace yoruka::widgets {

namespace {

// How one end of a bar is cut: to a point, mitred with the side towards
// smaller coordinates longer (Neg) or the other side longer (Pos).
enum class End { Point, MitreNeg, MitrePos };

// Where the two sides of the bar start, measured from the end's centre point
// along the bar, and whether a tip lies between them.
struct EndCut
{
    double negSide;
    double posSide;
    bool tip;
};

EndCut cutOf(End end, double half)
{
    switch (end) {
    case End::MitreNeg:
        return {-half, half, false};
    case End::MitrePos:
        return {half, -half, false};
    case End::Point:
        break;
    }
    return {half, half, true};
}

// A bar along one axis from `from` to `to` (centre points of its two ends),
// `across` its centre line, thickness 2 * half, ends pulled in by `gap`.
QPainterPath bar(bool horizontal, double from, double to, double across, double half, double gap,
                 End startEnd, End endEnd)
{
    const EndCut s = cutOf(startEnd, half);
    const EndCut e = cutOf(endEnd, half);
    const double a0 = from + gap;
    const double a1 = to - gap;
    auto pt = [&](double along, double side) {
        return horizontal ? QPointF(along, across + side) : QPointF(across + side, along);
    };
    QPolygonF poly;
    if (s.tip)
        poly << pt(a0, 0);
    poly << pt(a0 + s.negSide, -half) << pt(a1 - e.negSide, -half);
    if (e.tip)
        poly << pt(a1, 0);
    poly << pt(a1 - e.posSide, half) << pt(a0 + s.posSide, half);
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

// A bar with rounded ends, standing `gap` clear of its neighbours.
QPainterPath roundedBar(bool horizontal, double from, double to, double across, double half,
                        double gap)
{
    const double a0 = from + gap;
    const double a1 = to - gap;
    const QRectF r = horizontal ? QRectF(a0, across - half, a1 - a0, 2 * half)
                                : QRectF(across - half, a0, 2 * half, a1 - a0);
    QPainterPath path;
    path.addRoundedRect(r, half, half);
    return path;
}

struct Box
{
    int left, top, right, bottom, thickness, middleTop;
};

} // namespace

SegmentGlyph makeSegmentGlyph(SegmentFace face, QSize cell, bool bold)
{
    const int w = cell.width();
    const int h = cell.height();
    const double slant = face == SegmentFace::A ? 0.12 : 0.0;

    Box box{};
    box.top = int(std::lround(h * 0.1));
    box.bottom = h - box.top;
    const int leanRoom = int(std::lround(slant * (box.bottom - box.top) / 2.0));
    const double marginShare = face == SegmentFace::C ? 0.14 : 0.12;
    box.left = int(std::lround(w * marginShare)) + leanRoom;
    box.right = w - box.left;
    const int boxWidth = box.right - box.left;

    const double thicknessShare = face == SegmentFace::B ? 0.15 : 0.12;
    int t = int(std::lround(w * thicknessShare)) + (bold ? 1 : 0);
    if (face == SegmentFace::C)
        t = std::max(1, t - 1);
    t = std::clamp(t, 1, std::max(1, int(boxWidth / 3.5)));
    box.thickness = t;
    box.middleTop = box.top + int(std::lround((box.bottom - box.top - t) / 2.0));

    const double half = t / 2.0;
    const double x0 = box.left + half;
    const double x1 = box.right - half;
    const double y0 = box.top + half;
    const double y1 = box.middleTop + half;
    const double y2 = box.bottom - half;

    SegmentGlyph glyph;
    glyph.cell = cell;
    auto &s = glyph.segments;

    if (face == SegmentFace::C) {
        const double gap = std::max(1.0, t * 0.6);
        s[0] = roundedBar(true, x0, x1, y0, half, gap);
        s[1] = roundedBar(false, y0, y1, x1, half, gap);
        s[2] = roundedBar(false, y1, y2, x1, half, gap);
        s[3] = roundedBar(true, x0, x1, y2, half, gap);
        s[4] = roundedBar(false, y1, y2, x0, half, gap);
        s[5] = roundedBar(false, y0, y1, x0, half, gap);
        s[6] = roundedBar(true, x0, x1, y1, half, gap);
    } else {
        const bool mitred = face == SegmentFace::B;
        const double gap = mitred ? 0.7 : 0.6;
        const End P = End::Point;
        // Mitred corners: the outer side of each bar runs into the corner.
        const End outerNeg = mitred ? End::MitreNeg : P;
        const End outerPos = mitred ? End::MitrePos : P;
        s[0] = bar(true, x0, x1, y0, half, gap, outerNeg, outerNeg);  // a: outer side on top
        s[1] = bar(false, y0, y1, x1, half, gap, outerPos, P);        // b: outer side right
        s[2] = bar(false, y1, y2, x1, half, gap, P, outerPos);        // c
        s[3] = bar(true, x0, x1, y2, half, gap, outerPos, outerPos);  // d: outer side below
        s[4] = bar(false, y1, y2, x0, half, gap, P, outerNeg);        // e: outer side left
        s[5] = bar(false, y0, y1, x0, half, gap, outerNeg, P);        // f
        s[6] = bar(true, x0, x1, y1, half, gap, P, P);                // g
    }

    // The point sits in the gap to the next position, level with the bottom bar.
    const double dotSize = std::max(1, t);
    const double dotX = std::min<double>(box.right + std::max(1.0, t / 2.0), w - dotSize);
    QPainterPath dot;
    if (face == SegmentFace::C)
        dot.addEllipse(QRectF(dotX, box.bottom - dotSize, dotSize, dotSize));
    else
        dot.addRect(QRectF(dotX, box.bottom - dotSize, dotSize, dotSize));
    s[7] = dot;

    if (slant != 0.0) {
        // Lean the glyph about its middle so it stays inside the cell.
        const double middle = (box.top + box.bottom) / 2.0;
        const QTransform lean(1, 0, -slant, 1, slant * middle, 0);
        for (auto &path : s)
            path = lean.map(path);
    }
    return glyph;
}

} // namespace yoruka::widgets
