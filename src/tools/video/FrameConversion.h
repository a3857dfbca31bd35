#pragma once
// The panel's pictures into the video's colour planes: limited-range YUV
// 4:2:0 by the BT.601 or BT.709 matrix, straight from the 32-bit pixels of a
// QImage at the same size.
// Every colour sample is the mean of its 2 x 2 pixels. Only a part of the
// picture may be converted: a still panel with a moving stop name changes
// only in the name's rows.

#include <QImage>
#include <QRect>

#include <cstdint>

namespace yoruka::video {

struct YuvPlanes
{
    // Where the picture's top-left pixel lands in each plane; the colour
    // planes are half the size both ways.
    std::uint8_t *y = nullptr;
    std::uint8_t *u = nullptr;
    std::uint8_t *v = nullptr;
    int yStride = 0;
    int uStride = 0;
    int vStride = 0;
};

// The matrix from RGB to YUV: BT.601 for standard-definition frames, BT.709
// for high-definition ones, as players assume when a file does not say.
enum class ColourMatrix { Bt601, Bt709 };

// One colour as the planes hold it.
struct Yuv
{
    std::uint8_t y, u, v;
};
Yuv yuvOf(QRgb colour, ColourMatrix matrix = ColourMatrix::Bt601);

// Converts `area` of `image` (Format_RGB32 or Format_ARGB32, alpha ignored)
// into `planes`, widened to whole 2 x 2 blocks and cut to the picture. A
// picture with an odd side takes its last pixels once more for the block.
void convertToYuv420(const QImage &image, QRect area, const YuvPlanes &planes,
                     ColourMatrix matrix = ColourMatrix::Bt601);

} // namespace yoruka::video
