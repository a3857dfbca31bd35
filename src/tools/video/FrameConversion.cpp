#include "tools/video/FrameConversion.h"

#include <algorithm>
#include <cmath>

namespace yoruka::video {

namespace {

constexpr int kShift = 16;

constexpr int fixed(double c)
{
    return int(c * (1 << kShift) + (c < 0 ? -0.5 : 0.5));
}

// One matrix in limited range: Y spans 16..235, U and V 16..240. The green
// terms make each row sum exactly to its range, so that every grey has
// U = V = 128 and white Y = 235.
struct Coefficients
{
    int yr, yg, yb, ur, ug, ub, vr, vg, vb;
};

// `kr`, `kb`: the matrix's weights of red and blue in Y; `ur`: red in U and
// `vb`: blue in V, -kr / (2 (1 - kb)) and -kb / (2 (1 - kr)).
constexpr Coefficients coefficientsFor(double kr, double kb, double ur, double vb)
{
    Coefficients c{};
    c.yr = fixed(kr * 219 / 255);
    c.yb = fixed(kb * 219 / 255);
    c.yg = fixed(219.0 / 255) - c.yr - c.yb;
    c.ur = fixed(ur * 224 / 255);
    c.ub = fixed(0.5 * 224 / 255);
    c.ug = -c.ur - c.ub;
    c.vr = c.ub;
    c.vb = fixed(vb * 224 / 255);
    c.vg = -c.vr - c.vb;
    return c;
}

constexpr Coefficients kBt601 = coefficientsFor(0.299, 0.114, -0.168736, -0.081312);
constexpr Coefficients kBt709 = coefficientsFor(0.2126, 0.0722, -0.114572, -0.045847);

const Coefficients &coefficientsOf(ColourMatrix matrix)
{
    return matrix == ColourMatrix::Bt709 ? kBt709 : kBt601;
}

inline std::uint8_t lumaOf(const Coefficients &k, int r, int g, int b)
{
    return std::uint8_t((k.yr * r + k.yg * g + k.yb * b + (16 << kShift) + (1 << (kShift - 1))) >> kShift);
}

// From the sums of four pixels.
inline std::uint8_t chromaOf(int kr, int kg, int kb, int r4, int g4, int b4)
{
    constexpr int shift = kShift + 2;
    return std::uint8_t((kr * r4 + kg * g4 + kb * b4 + (128 << shift) + (1 << (shift - 1))) >> shift);
}

} // namespace

Yuv yuvOf(QRgb colour, ColourMatrix matrix)
{
    const Coefficients &k = coefficientsOf(matrix);
    const int r = qRed(colour), g = qGreen(colour), b = qBlue(colour);
    return {lumaOf(k, r, g, b), chromaOf(k.ur, k.ug, k.ub, 4 * r, 4 * g, 4 * b),
            chromaOf(k.vr, k.vg, k.vb, 4 * r, 4 * g, 4 * b)};
}

namespace {

void lumaRow(const Coefficients &k, const QRgb *in, std::uint8_t *out, int from, int to)
{
    for (int x = from; x < to; ++x)
        out[x] = lumaOf(k, qRed(in[x]), qGreen(in[x]), qBlue(in[x]));
}

// The colour samples of blocks `from / 2` to `to / 2` (both even), the
// block's right column at most `last`.
void chromaRow(const Coefficients &k, const QRgb *top, const QRgb *bottom, std::uint8_t *u, std::uint8_t *v, int from,
               int to, int last)
{
    // Whole blocks first, in a loop the compiler can widen.
    const int whole = std::min(to, last + 1) & ~1;
    for (int x = from; x < whole; x += 2) {
        const QRgb a = top[x], b = top[x + 1], c = bottom[x], d = bottom[x + 1];
        const int r4 = qRed(a) + qRed(b) + qRed(c) + qRed(d);
        const int g4 = qGreen(a) + qGreen(b) + qGreen(c) + qGreen(d);
        const int b4 = qBlue(a) + qBlue(b) + qBlue(c) + qBlue(d);
        u[x / 2] = chromaOf(k.ur, k.ug, k.ub, r4, g4, b4);
        v[x / 2] = chromaOf(k.vr, k.vg, k.vb, r4, g4, b4);
    }
    // A last block half outside the picture: its one column counts twice.
    for (int x = std::max(from, whole); x < to; x += 2) {
        const QRgb a = top[x], c = bottom[x];
        const int r4 = 2 * (qRed(a) + qRed(c)), g4 = 2 * (qGreen(a) + qGreen(c)), b4 = 2 * (qBlue(a) + qBlue(c));
        u[x / 2] = chromaOf(k.ur, k.ug, k.ub, r4, g4, b4);
        v[x / 2] = chromaOf(k.vr, k.vg, k.vb, r4, g4, b4);
    }
}

} // namespace

void convertToYuv420(const QImage &image, QRect area, const YuvPlanes &planes, ColourMatrix matrix)
{
    const Coefficients &k = coefficientsOf(matrix);
    const int width = image.width(), height = image.height();
    if (area.isEmpty() || width <= 0 || height <= 0)
        return;
    // Whole blocks: even start, even end.
    const int x0 = std::max(0, area.left()) & ~1;
    const int y0 = std::max(0, area.top()) & ~1;
    int x1 = std::min(area.left() + area.width(), width);
    int y1 = std::min(area.top() + area.height(), height);
    x1 += x1 & 1;
    y1 += y1 & 1;
    if (x0 >= x1 || y0 >= y1)
        return;
    const int lumaEnd = std::min(x1, width);
    for (int y = y0; y < y1; y += 2) {
        const auto *top = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        const bool bottomInside = y + 1 < height;
        const auto *bottom = bottomInside ? reinterpret_cast<const QRgb *>(image.constScanLine(y + 1)) : top;
        std::uint8_t *luma = planes.y + std::ptrdiff_t(y) * planes.yStride;
        lumaRow(k, top, luma, x0, lumaEnd);
        if (bottomInside)
            lumaRow(k, bottom, luma + planes.yStride, x0, lumaEnd);
        chromaRow(k, top, bottom, planes.u + std::ptrdiff_t(y / 2) * planes.uStride,
                  planes.v + std::ptrdiff_t(y / 2) * planes.vStride, x0, x1, width - 1);
    }
}

} // namespace yoruka::video
