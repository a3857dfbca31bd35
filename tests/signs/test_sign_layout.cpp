// The signs drawn one pixel per dot: the dots lit are the font's own pixels,
// the number box in its colours, out of service across the whole sign.

#include "signs/PcfFont.h"
#include "signs/SignFonts.h"
#include "signs/SignLayout.h"

#include <gtest/gtest.h>

#include <numeric>

namespace yoruka::signs {
namespace {

// Lit dots of each column of the picture within rows top..bottom.
std::vector<int> litColumns(const QImage &picture, QRgb colour, int top, int bottom)
{
    std::vector<int> counts(size_t(picture.width()), 0);
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < picture.width(); ++x)
            counts[size_t(x)] += picture.pixel(x, y) == colour;
    return counts;
}

SignContents route(SignColours colours)
{
    SignContents c;
    c.number = QStringLiteral("12");
    c.colours = colours;
    c.stages = {{1, QStringLiteral("本町"), QStringLiteral("市役所")}};
    return c;
}

TEST(SignLayout, RearSignLightsTheFontsOwnPixelsColumnByColumn)
{
    SignFonts fonts;
    const SignContents c = route(SignColours::Amber);
    const SignLayout layout(signGeometry(SignKind::Rear), signFaceAt(c, 1, SignService::InService), c, fonts);
    EXPECT_TRUE(layout.isStill());
    const QImage sign = layout.draw(layout.frameAt(0));
    ASSERT_EQ(sign.size(), QSize(120, 20));

    QString error;
    const std::optional<PcfFont> font = PcfFont::fromFile(bitmapFontFolder() + "shnmk16.pcf.gz", error);
    ASSERT_TRUE(font) << error.toStdString();
    std::vector<int> expected(120, 0);
    const QRect area = signGeometry(SignKind::Rear).destination;
    int x = area.left() + (area.width() - 32) / 2;
    for (int code : {0x4b5c, 0x442e}) { // 本, 町
        const std::optional<DotGlyph> g = font->glyph(code);
        ASSERT_TRUE(g);
        for (int gx = 0; gx < g->width; ++gx, ++x)
            for (int gy = 0; gy < g->height; ++gy)
                expected[size_t(x)] += g->lit(gx, gy);
    }
    std::vector<int> shown = litColumns(sign, litColour(SignColours::Amber), 0, 19);
    // The number box is lit whole, its digits dark: only the destination is compared.
    std::fill(shown.begin(), shown.begin() + area.left(), 0);
    EXPECT_EQ(shown, expected);
    // The box: lit but for the digits' pixels.
    const int boxLit = litColumns(sign, litColour(SignColours::Amber), 0, 19)[0];
    EXPECT_EQ(boxLit, 20);
}

TEST(SignLayout, FullColourBoxTakesTheRouteColours)
{
    SignFonts fonts;
    SignContents c = route(SignColours::Full);
    c.numberBackground = qRgb(0, 128, 0);
    c.numberText = qRgb(255, 255, 0);
    const SignLayout layout(signGeometry(SignKind::Front), signFaceAt(c, 1, SignService::InService), c, fonts);
    const QImage sign = layout.draw(layout.frameAt(0));
    EXPECT_EQ(sign.pixel(0, 0), qRgb(0, 128, 0));
    const std::vector<int> digits = litColumns(sign, qRgb(255, 255, 0), 0, 39);
    EXPECT_GT(std::accumulate(digits.begin(), digits.begin() + 40, 0), 30); // the digits in the box
    EXPECT_EQ(std::accumulate(digits.begin() + 40, digits.end(), 0), 0);
    // The via line under the destination, in the text colour.
    const std::vector<int> via = litColumns(sign, litColour(SignColours::Full), 24, 39);
    EXPECT_GT(std::accumulate(via.begin(), via.end(), 0), 50);
}

TEST(SignLayout, OutOfServiceShowsItsTextAloneAndLongTextScrolls)
{
    SignFonts fonts;
    const SignContents c = route(SignColours::White);
    const SignLayout out(signGeometry(SignKind::Side), signFaceAt(c, 1, SignService::OutOfService), c, fonts);
    const QImage sign = out.draw(out.frameAt(0));
    EXPECT_EQ(sign.pixel(0, 0), qRgb(0, 0, 0)); // no number box
    const std::vector<int> lit = litColumns(sign, litColour(SignColours::White), 0, 23);
    EXPECT_GT(std::accumulate(lit.begin(), lit.end(), 0), 40);
    EXPECT_TRUE(out.isStill());

    SignContents longer = c;
    longer.stages[0].via = QStringLiteral("市役所・中央図書館・文化会館");
    const SignLayout side(signGeometry(SignKind::Side), signFaceAt(longer, 1, SignService::InService), longer, fonts);
    EXPECT_FALSE(side.isStill());
    EXPECT_NE(side.frameAt(0), side.frameAt(4000));
    EXPECT_NE(side.draw(side.frameAt(0)), side.draw(side.frameAt(4000)));
}

TEST(SignLayout, EnlargedDotsArePitchApartWithDimUnlitDots)
{
    QImage sign(2, 1, QImage::Format_RGB32);
    sign.setPixel(0, 0, qRgb(255, 154, 0));
    sign.setPixel(1, 0, qRgb(0, 0, 0));
    const QImage big = enlargeSign(sign, 3, 2);
    EXPECT_EQ(big.size(), QSize(6, 3));
    EXPECT_EQ(big.pixel(1, 1), qRgb(255, 154, 0));
    EXPECT_EQ(big.pixel(2, 0), qRgb(0, 0, 0));
    EXPECT_NE(big.pixel(3, 0), qRgb(0, 0, 0));
    EXPECT_EQ(big.pixel(3, 2), qRgb(0, 0, 0));
}

} // namespace
} // namespace yoruka::signs
