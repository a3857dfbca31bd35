// The direct conversion of the panel's pictures into the video's colour
// planes, against FFmpeg's own scaler, and the conversion of a changed part
// against converting the whole picture again.
#include "tools/video/FrameConversion.h"

extern "C" {
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

#include <QColor>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace yoruka::video;

namespace {

// Tests convertToYuv420() and yuvOf() against libswscale, against fixed numbers, and by comparing
// the conversion of a changed part with that of the whole picture. Planes owns the three colour
// planes of one picture and lends them out as a view; convertWhole() and convertWithScaler() each
// fill one, so results can be compared sample by sample. Comparisons with the scaler allow a
// difference of one, while a partial conversion must match the whole one exactly.
struct Planes
{
    int width = 0, height = 0;
    // The order of these members matters: v takes its length from u.size(), so u has to be
    // initialised before it.
    std::vector<std::uint8_t> y, u, v;

    // The colour planes have half the width and height, rounded up so that an odd last column or
    // row gets samples too: a 33 by 17 picture has 561 brightness samples and 17 * 9 = 153 in each
    // colour plane.
    Planes(int w, int h)
        : width(w), height(h), y(std::size_t(w * h), 0), u(std::size_t((w + 1) / 2 * ((h + 1) / 2)), 0), v(u.size(), 0)
    {}
    // The view points into the vectors and is valid only as long as this object lives. Rows follow
    // each other without padding, so each stride is the plane's width.
    YuvPlanes view() { return {y.data(), u.data(), v.data(), width, (width + 1) / 2, (width + 1) / 2}; }
    bool operator==(const Planes &o) const { return y == o.y && u == o.u && v == o.v; }
};

Planes convertWhole(const QImage &image)
{
    Planes planes(image.width(), image.height());
    convertToYuv420(image, image.rect(), planes.view());
    return planes;
}

// What the scaler makes of the picture at its own size.
Planes convertWithScaler(const QImage &image)
{
    Planes planes(image.width(), image.height());
    // With equal sizes in and out, only the colours are converted and the colour planes reduced.
    // BGRA is how Format_RGB32 lies in memory on a little-endian machine. The bit-exact and
    // accurate-rounding flags keep the reference from depending on the processor's faster, less
    // exact routines.
    SwsContext *scaler = sws_getContext(image.width(), image.height(), AV_PIX_FMT_BGRA, image.width(), image.height(),
                                        AV_PIX_FMT_YUV420P, SWS_POINT | SWS_BITEXACT | SWS_ACCURATE_RND, nullptr,
                                        nullptr, nullptr);
    const std::uint8_t *in[4] = {image.constBits(), nullptr, nullptr, nullptr};
    const int inStride[4] = {int(image.bytesPerLine()), 0, 0, 0};
    std::uint8_t *out[4] = {planes.y.data(), planes.u.data(), planes.v.data(), nullptr};
    const int outStride[4] = {planes.width, (planes.width + 1) / 2, (planes.width + 1) / 2, 0};
    sws_scale(scaler, in, inStride, 0, image.height(), out, outStride);
    sws_freeContext(scaler);
    return planes;
}

} // namespace

TEST(FrameConversion, FlatColoursAsTheScalerMakesThem)
{
    // The panel's own colours and the corners of the colour cube.
    const QRgb colours[] = {0xff000000, 0xffffffff, 0xff808080, 0xffff0000, 0xff00ff00, 0xff0000ff,
                            0xffffff00, 0xff00ffff, 0xffff00ff, 0xffff8c00, 0xff303030, 0xff1e90ff,
                            0xff7a0000, 0xff010203, 0xfffefdfc, 0xff6b8e23};
    for (const QRgb colour : colours) {
        // In a picture of one colour every 2 by 2 block has that colour as its mean, so
        // differences in how the two sides reduce the colour planes can't show.
        QImage image(16, 8, QImage::Format_RGB32);
        image.fill(colour);
        const Planes ours = convertWhole(image);
        const Planes theirs = convertWithScaler(image);
        const Yuv one = yuvOf(colour);
        // Every sample is compared with yuvOf(), so the picture conversion and the single-colour
        // function can't drift apart.
        for (std::size_t i = 0; i < ours.y.size(); ++i)
            ASSERT_EQ(ours.y[i], one.y) << std::hex << colour;
        for (std::size_t i = 0; i < ours.u.size(); ++i) {
            ASSERT_EQ(ours.u[i], one.u) << std::hex << colour;
            ASSERT_EQ(ours.v[i], one.v) << std::hex << colour;
        }
        // One sample stands for the scaler's whole plane, as the picture is flat; the step of one
        // leaves room for different rounding.
        EXPECT_LE(std::abs(one.y - theirs.y[0]), 1) << std::hex << colour;
        EXPECT_LE(std::abs(one.u - theirs.u[0]), 1) << std::hex << colour;
        EXPECT_LE(std::abs(one.v - theirs.v[0]), 1) << std::hex << colour;
    }
}

TEST(FrameConversion, TheRangesEnds)
{
    struct Case
    {
        QRgb colour;
        int y, u, v;
    };
    // Brightness runs from 16 to 235 and colour from 16 to 240, with 128 as no colour. Grey 0x80
    // gives 16 + 219 * 128 / 255 = 125.9, so 126; blue gives 16 + 219 * 0.114 = 41.
    const Case cases[] = {
        {0xff000000, 16, 128, 128}, {0xffffffff, 235, 128, 128}, {0xff808080, 126, 128, 128},
        {0xff0000ff, 41, 240, 110}, {0xffff0000, 81, 90, 240},
    };
    for (const Case &c : cases) {
        const Yuv got = yuvOf(c.colour);
        EXPECT_EQ(got.y, c.y) << std::hex << c.colour;
        EXPECT_EQ(got.u, c.u) << std::hex << c.colour;
        EXPECT_EQ(got.v, c.v) << std::hex << c.colour;
    }
}

TEST(FrameConversion, AColourSampleIsTheMeanOfItsFourPixels)
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, 0xff000000);
    image.setPixel(1, 0, 0xffffffff);
    image.setPixel(0, 1, 0xff0000ff);
    image.setPixel(1, 1, 0xff0000ff);
    const Planes planes = convertWhole(image);
    // Brightness is kept for each pixel; only the colour planes are averaged.
    EXPECT_EQ(planes.y, (std::vector<std::uint8_t>{16, 235, 41, 41}));
    // The mean colour (0x40, 0x40, 0xbf).
    const Yuv mean = yuvOf(qRgb(0x40, 0x40, 0xbf));
    // Red and green average 255 / 4 = 63.75, blue 765 / 4 = 191.25. The mean colour is rounded to
    // whole values, hence the step of one.
    EXPECT_LE(std::abs(planes.u[0] - mean.u), 1);
    EXPECT_LE(std::abs(planes.v[0] - mean.v), 1);
}

TEST(FrameConversion, AChangedPartGivesWhatTheWholePictureGives)
{
    struct Case
    {
        QSize size;
        QRect changed; // painted over in the second picture and converted alone
    };
    // The second case covers columns 5 to 11 and rows 3 to 7, so block columns 2 to 5 and block
    // rows 1 to 3 need new colour samples. The last case spans rows -4 to -2, above the picture,
    // so the planes must stay as they were.
    const Case cases[] = {
        {{32, 16}, {4, 2, 8, 6}},    // whole blocks
        {{32, 16}, {5, 3, 7, 5}},    // odd edges: the blocks they touch
        {{32, 16}, {0, 0, 32, 1}},   // one row at the top
        {{32, 16}, {31, 15, 1, 1}},  // the last pixel
        {{33, 17}, {28, 12, 5, 5}},  // odd picture, to its odd edge
        {{33, 17}, {-4, -4, 50, 3}}, // reaching outside
    };
    for (const Case &c : cases) {
        QImage before(c.size, QImage::Format_RGB32);
        for (int y = 0; y < before.height(); ++y) {
            // The colours vary along both axes, so a sample taken from the wrong place is likely
            // to differ.
            for (int x = 0; x < before.width(); ++x)
                before.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x * y) % 256));
        }
        QImage after = before;
        {
            // The inner block ends the painter before the picture is read. The copy is detached on
            // painting, so the first picture keeps its pixels.
            QPainter p(&after);
            p.fillRect(c.changed, QColor(0xff, 0x8c, 0x00));
            p.fillRect(c.changed.adjusted(1, 1, -1, -1), Qt::white);
        }
        Planes partly = convertWhole(before);
        // The planes still hold the first picture; a block missed by this call keeps its old
        // colours and fails the comparison.
        convertToYuv420(after, c.changed, partly.view());
        EXPECT_TRUE(partly == convertWhole(after)) << c.changed.x() << "," << c.changed.y() << " in " << c.size.width();
    }
}

TEST(FrameConversion, AnOddPictureRepeatsItsLastPixels)
{
    // Three pixels a side make colour planes of 2 by 2 samples, of which only the first has a full
    // block of four pixels, all black.
    QImage image(3, 3, QImage::Format_RGB32);
    image.fill(0xff000000);
    for (int i = 0; i < 3; ++i) {
        image.setPixel(2, i, 0xff0000ff);
        image.setPixel(i, 2, 0xff0000ff);
    }
    const Planes planes = convertWhole(image);
    EXPECT_EQ(planes.y, (std::vector<std::uint8_t>{16, 16, 41, 16, 16, 41, 41, 41, 41}));
    // The right and bottom blocks are blue alone: their one column or row
    // counts twice, never the black beside it.
    EXPECT_EQ(planes.u, (std::vector<std::uint8_t>{128, 240, 240, 240}));
    EXPECT_EQ(planes.v, (std::vector<std::uint8_t>{128, 110, 110, 110}));
}

// High-definition frames: the BT.709 matrix, as the scaler makes it when told
// so, and its ends of the range (Y = 16 + 219 (0.2126 R + 0.7152 G + 0.0722 B)).
TEST(FrameConversion, Bt709AsTheScalerMakesIt)
{
    struct Case
    {
        QRgb colour;
        int y, u, v; // y 0: checked against the scaler only
    };
    const Case cases[] = {
        {0xff000000, 16, 128, 128}, {0xffffffff, 235, 128, 128}, {0xffff0000, 63, 102, 240}, {0xff00ff00, 173, 42, 26},
        {0xff0000ff, 32, 240, 118}, {0xffff8c00, 0, 0, 0},       {0xff1e90ff, 0, 0, 0},      {0xff6b8e23, 0, 0, 0},
    };
    for (const Case &c : cases) {
        QImage image(16, 8, QImage::Format_RGB32);
        image.fill(c.colour);
        Planes ours(16, 8);
        convertToYuv420(image, image.rect(), ours.view(), ColourMatrix::Bt709);
        const Yuv one = yuvOf(c.colour, ColourMatrix::Bt709);
        // Index 17 is the second pixel of the second row in a plane 16 wide, so a wrong row step
        // can show; the colour samples are taken from inside their first row.
        EXPECT_EQ(ours.y[17], one.y);
        EXPECT_EQ(ours.u[5], one.u);
        EXPECT_EQ(ours.v[5], one.v);
        // Zero can serve as the mark because real brightness starts at 16, the value for black.
        if (c.y > 0) {
            EXPECT_EQ(one.y, c.y) << std::hex << c.colour;
            EXPECT_EQ(one.u, c.u) << std::hex << c.colour;
            EXPECT_EQ(one.v, c.v) << std::hex << c.colour;
        }
        Planes theirs(16, 8);
        SwsContext *scaler = sws_getContext(16, 8, AV_PIX_FMT_BGRA, 16, 8, AV_PIX_FMT_YUV420P,
                                            SWS_POINT | SWS_BITEXACT | SWS_ACCURATE_RND, nullptr, nullptr, nullptr);
        const int *matrix = sws_getCoefficients(SWS_CS_ITU709);
        // Has to be set before scaling, or the scaler would use its default matrix instead of
        // BT.709. The 1 marks the RGB input as full range, the 0 the output as limited range;
        // brightness is unchanged, and 1 << 16 is 1.0 in fixed point for contrast and saturation.
        sws_setColorspaceDetails(scaler, matrix, 1, matrix, 0, 0, 1 << 16, 1 << 16);
        const std::uint8_t *in[4] = {image.constBits(), nullptr, nullptr, nullptr};
        const int inStride[4] = {int(image.bytesPerLine()), 0, 0, 0};
        std::uint8_t *out[4] = {theirs.y.data(), theirs.u.data(), theirs.v.data(), nullptr};
        const int outStride[4] = {16, 8, 8, 0};
        sws_scale(scaler, in, inStride, 0, 8, out, outStride);
        sws_freeContext(scaler);
        EXPECT_LE(std::abs(one.y - theirs.y[0]), 1) << std::hex << c.colour;
        EXPECT_LE(std::abs(one.u - theirs.u[0]), 1) << std::hex << c.colour;
        EXPECT_LE(std::abs(one.v - theirs.v[0]), 1) << std::hex << c.colour;
    }
}
