#pragma once
// One character cell as the display shows it: 18 × 18 samples, each lit or not,
// and the painting of a cell onto a strip as 2 × 2 squares three pixels apart.

#include <QImage>
#include <array>

namespace yoruka::widgets {

inline constexpr int kDotSamples = 18; // samples per row and per column
inline constexpr int kDotPitch = 3;    // pixels from one dot to the next
inline constexpr int kDotSize = 2;     // a dot is a 2 × 2 square

struct DotPattern
{
    // Bit i of rows[j] is the sample at column i, row j.
    std::array<quint32, kDotSamples> rows{};

    bool lit(int column, int row) const { return (rows[size_t(row)] >> column) & 1u; }
    void light(int column, int row) { rows[size_t(row)] |= 1u << column; }
    bool isBlank() const;
    bool operator==(const DotPattern &) const = default;
};

// Every exactly black pixel of the 18 × 18 top-left of the work image is a lit
// sample; anything else (grey, colour, outside the image) is not.
DotPattern sampleDots(const QImage &work);

// Paints the lit samples of the cell whose top-left corner is (x, y) onto the
// strip in the given colour; parts beyond the strip are cut off. Unlit samples
// leave the strip as it is.
void paintDots(QImage &strip, int x, int y, const DotPattern &pattern, QRgb color);

} // namespace yoruka::widgets
