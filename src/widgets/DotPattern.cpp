/*
 * Turns a printed image into one bit mask per row and draws such masks onto a strip as enlarged
 * dots. The two halves meet only in DotPattern, so a pattern sampled once can be painted at any
 * position and in any colour. Position and clipping belong to the painting alone.
 */
#include "widgets/DotPattern.h"

#include <bit>

namespace yoruka::widgets {

bool DotPattern::isBlank() const
{
    for (quint32 r : rows)
        if (r)
            return false;
    return true;
}

DotPattern sampleDots(const QImage &work)
{
    DotPattern p;
    // The cast to QRgb below needs 32 bits per pixel; an image already in that format is only
    // shared here, not converted.
    const QImage img = work.format() == QImage::Format_RGB32 ? work : work.convertToFormat(QImage::Format_RGB32);
    const int w = qMin(img.width(), kDotSamples);
    const int h = qMin(img.height(), kDotSamples);
    for (int j = 0; j < h; ++j) {
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(j));
        for (int i = 0; i < w; ++i)
            if ((line[i] & 0x00FFFFFFu) == 0)
                p.light(i, j);
    }
    return p;
}

void paintDots(QImage &strip, int x, int y, const DotPattern &pattern, QRgb color)
{
    if (strip.isNull())
        return; // a strip too wide to allocate shows nothing rather than crash
    const int width = strip.width();
    const int height = strip.height();
    static_assert(kDotSize == 2, "each lit sample fills two pixels of two lines");
    // One detach for the whole cell: scanLine() would check for sharing per line.
    uchar *const bits = strip.bits();
    const qsizetype bytesPerLine = strip.bytesPerLine();
    for (int j = 0; j < kDotSamples; ++j) {
        const quint32 row = pattern.rows[size_t(j)];
        if (!row)
            continue;
        for (int dy = 0; dy < kDotSize; ++dy) {
            const int py = y + kDotPitch * j + dy;
            if (py < 0 || py >= height)
                continue;
            auto *line = reinterpret_cast<QRgb *>(bits + py * bytesPerLine);
            // Clearing the lowest set bit on each turn visits lit columns only: row 0b101 with x =
            // 10 paints pixels 10-11 and 16-17.
            for (quint32 rest = row; rest; rest &= rest - 1) {
                const int px = x + kDotPitch * std::countr_zero(rest);
                // Each half of a dot is tested by itself, so at px = -1 the right half still
                // shows.
                if (px >= 0 && px < width)
                    line[px] = color;
                if (px + 1 >= 0 && px + 1 < width)
                    line[px + 1] = color;
            }
        }
    }
}

} // namespace yoruka::widgets
