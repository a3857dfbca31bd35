#include "widgets/SegmentFace.h"

#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace yoruka::widgets {

namespace {

// How one end of a bar is cut: to a point, square (Flat), or mitred with the
// side towards smaller coordinates longer (Neg) or the other side longer (Pos).
enum class End { Point, Flat, MitreNeg, MitrePos };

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
    case End::Flat:
        return {half, half, false};
    case End::Point:
        break;
    }
    return {half, half, true};
}

// A bar along one axis from `from` to `to` (centre points of its two ends),
// `across` its centre line, thickness 2 * half, ends pulled in by `gap`.
QPainterPath bar(bool horizontal, double from, double to, double across, double half, double gap, End startEnd,
                 End endEnd)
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
QPainterPath roundedBar(bool horizontal, double from, double to, double across, double half, double gap)
{
    const double a0 = from + gap;
    const double a1 = to - gap;
    const QRectF r = horizontal ? QRectF(a0, across - half, a1 - a0, 2 * half)
                                : QRectF(across - half, a0, 2 * half, a1 - a0);
    QPainterPath path;
    path.addRoundedRect(r, half, half);
    return path;
}

// The digit's frame inside its cell, in whole pixels: the outer edges of the
// bars, their thickness and the top row of the middle bar.
struct Box
{
    int left = 0, top = 0, right = 0, bottom = 0, thickness = 1, middleTop = 0;
    int middleBottom() const { return middleTop + thickness; }
};

// Horizontal shift of every pixel row for a glyph that leans by `steps`
// whole pixels from bottom to top. The steps fall between rows of the upright
// bars only, never through a horizontal bar, so each bar moves as one piece.
std::vector<int> leanOffsets(const Box &box, int steps, int height)
{
    auto insideBar = [&](int row) { // true when a step before this row would cut a bar
        auto cuts = [&](int top, int bottom) { return row > top && row < bottom; };
        return cuts(box.top, box.top + box.thickness) || cuts(box.middleTop, box.middleBottom())
               || cuts(box.bottom - box.thickness, box.bottom) || cuts(box.middleTop - 1, box.middleTop + 1);
    };
    std::vector<int> boundaries;
    for (int k = 1; k <= steps; ++k) {
        int row = box.top + int(std::lround(double(k) * (box.bottom - box.top) / (steps + 1)));
        // Off a bar: to the nearer of its edges, up first.
        for (int d = 0; d < height; ++d) {
            if (!insideBar(row - d)) {
                row -= d;
                break;
            }
            if (!insideBar(row + d)) {
                row += d;
                break;
            }
        }
        boundaries.push_back(row);
    }
    const int centre = steps / 2;
    std::vector<int> offsets(std::size_t(std::max(0, height)));
    for (int y = 0; y < height; ++y) {
        const int above = int(std::count_if(boundaries.begin(), boundaries.end(), [y](int b) { return y < b; }));
        offsets[std::size_t(y)] = above - centre;
    }
    return offsets;
}

// The path with each pixel row moved right by its offset.
QPainterPath leanInSteps(const QPainterPath &path, const std::vector<int> &offsets)
{
    const QRectF bounds = path.boundingRect();
    const int height = int(offsets.size());
    QPainterPath leaned;
    int row = std::max(0, int(std::floor(bounds.top())));
    const int end = std::min(height, int(std::ceil(bounds.bottom())));
    while (row < end) {
        const int offset = offsets[std::size_t(row)];
        int next = row + 1;
        while (next < end && offsets[std::size_t(next)] == offset)
            ++next;
        QPainterPath band;
        band.addRect(QRectF(bounds.left() - 1, row, bounds.width() + 2, next - row));
        leaned.addPath(path.intersected(band).translated(offset, 0));
        row = next;
    }
    return leaned;
}

} // namespace

SegmentGlyph makeSegmentGlyph(SegmentFace face, QSize cell, bool bold)
{
    const int w = cell.width();
    const int h = cell.height();

    SegmentGlyph glyph;
    glyph.cell = cell;
    // Small cells are laid out on whole pixels and filled without smoothing:
    // a gap of half a pixel then falls exactly on the pixel centres of a
    // mitre's diagonal or a point's tip, leaving a clean one-pixel cut.
    glyph.antialias = w >= 17;
    const bool pixelExact = !glyph.antialias;

    Box box;
    box.top = int(std::lround(h * 0.07));
    box.bottom = h - box.top;
    // Face A leans by about one pixel in eight rows.
    const int leanSteps = face == SegmentFace::A ? std::max(1, int(std::lround(0.12 * (box.bottom - box.top)))) : 0;
    // The lean moves the bottom rows left by leanLeft and the top rows right by leanRight.
    const int leanLeft = leanSteps / 2;
    const int leanRight = leanSteps - leanLeft;

    const double thicknessShare = face == SegmentFace::B ? 0.15 : 0.12;
    int t = int(std::lround(w * thicknessShare)) + (bold ? 1 : 0);
    if (face == SegmentFace::C)
        t = std::max(1, t - 1);
    auto dotSizeFor = [](int thickness) { return std::max(std::min(2, thickness), (thickness + 1) / 2); };

    // The digit stands a little left of centre: the point needs room on its
    // right, one pixel clear of the bars.
    const double marginShare = face == SegmentFace::C ? 0.14 : 0.12;
    const int margin = int(std::lround(w * marginShare));
    box.left = margin + leanLeft;
    box.right = std::min(w - margin - leanRight, w - 1 - dotSizeFor(t) + leanLeft);
    const int boxWidth = box.right - box.left;
    t = std::clamp(t, 1, std::max(1, int(boxWidth / 3.5)));
    box.thickness = t;
    // Equal upper and lower halves: the middle bar sits exactly between.
    if ((box.bottom - box.top - t) % 2 != 0)
        --box.bottom;
    box.middleTop = box.top + (box.bottom - box.top - t) / 2;

    const double half = t / 2.0;
    const double x0 = box.left + half;
    const double x1 = box.right - half;
    const double y0 = box.top + half;
    const double y1 = box.middleTop + half;
    const double y2 = box.bottom - half;

    auto &s = glyph.segments;
    if (face == SegmentFace::C) {
        const double gap = pixelExact ? 1.0 : std::max(1.0, t * 0.6);
        s[0] = roundedBar(true, x0, x1, y0, half, gap);
        s[1] = roundedBar(false, y0, y1, x1, half, gap);
        s[2] = roundedBar(false, y1, y2, x1, half, gap);
        s[3] = roundedBar(true, x0, x1, y2, half, gap);
        s[4] = roundedBar(false, y1, y2, x0, half, gap);
        s[5] = roundedBar(false, y0, y1, x0, half, gap);
        s[6] = roundedBar(true, x0, x1, y1, half, gap);
    } else {
        const bool mitred = face == SegmentFace::B;
        // Points two pixels thick have no room for a tip: square ends instead,
        // which leave the corners of the digit open.
        const bool square = pixelExact && t <= 2 && !mitred;
        const End P = square ? End::Flat : End::Point;
        const double gap = square ? 0.0 : pixelExact ? 0.5 : mitred ? 0.7 : 0.6;

        // Mitred corners: the outer side of each bar runs into the corner.
        const End outerNeg = mitred ? End::MitreNeg : P;
        const End outerPos = mitred ? End::MitrePos : P;
        s[0] = bar(true, x0, x1, y0, half, gap, outerNeg, outerNeg); // a: outer side on top
        s[1] = bar(false, y0, y1, x1, half, gap, outerPos, P);       // b: outer side right
        s[2] = bar(false, y1, y2, x1, half, gap, P, outerPos);       // c
        s[3] = bar(true, x0, x1, y2, half, gap, outerPos, outerPos); // d: outer side below
        s[4] = bar(false, y1, y2, x0, half, gap, P, outerNeg);       // e: outer side left
        s[5] = bar(false, y0, y1, x0, half, gap, outerNeg, P);       // f
        s[6] = bar(true, x0, x1, y1, half, gap, P, P);               // g
    }

    // The point sits in the gap to the next position, level with the bottom bar.
    const int dotSize = dotSizeFor(t);
    const int dotX = box.right + 1;
    QPainterPath dot;
    if (face == SegmentFace::C && dotSize >= 3)
        dot.addEllipse(QRectF(dotX, box.bottom - dotSize, dotSize, dotSize));
    else
        dot.addRect(QRectF(dotX, box.bottom - dotSize, dotSize, dotSize));
    s[7] = dot;

    if (leanSteps > 0) {
        // Leaning in whole-pixel steps keeps every edge on the pixel grid, so
        // the slanted digits stay as sharp as the upright ones.
        const std::vector<int> offsets = leanOffsets(box, leanSteps, h);
        for (auto &path : s)
            path = leanInSteps(path, offsets);
    }
    return glyph;
}

} // namespace yoruka::widgets
