// The bitmap fonts of the signs: the installed Shinonome files read, cut or
// broken files refused without a crash, characters found by their JIS code.

#include "signs/DotFont.h"
#include "signs/PcfFont.h"
#include "signs/SignFonts.h"

#include <QFile>

#include <gtest/gtest.h>

namespace yoruka::signs {
namespace {

QString fontPath(const char *name)
{
    return bitmapFontFolder() + QLatin1String(name);
}

TEST(JisCode, CharactersTakeTheirJisX0208Codes)
{
    EXPECT_EQ(jisX0208Code(U'あ'), 0x2422);
    EXPECT_EQ(jisX0208Code(U'本'), 0x4b5c);
    EXPECT_EQ(jisX0208Code(U'Ｊ'), 0x234a);
    EXPECT_EQ(jisX0208Code(U'→'), 0x222a);
    EXPECT_EQ(jisX0208Code(U'A'), 0); // a single byte in code page 932
    EXPECT_EQ(jisX0208Code(U'한'), 0);
}

TEST(PcfFont, InstalledShinonomeFontsAreRead)
{
    QString error;
    const std::optional<PcfFont> kanji = PcfFont::fromFile(fontPath("shnmk16.pcf.gz"), error);
    ASSERT_TRUE(kanji) << error.toStdString();
    EXPECT_EQ(kanji->height(), 16);
    const std::optional<DotGlyph> a = kanji->glyph(0x2422);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->width, 16);
    EXPECT_GT(a->litCount(), 20);
    EXPECT_FALSE(kanji->glyph(0x2f21)); // row 15 is empty in JIS X 0208

    const std::optional<PcfFont> latin = PcfFont::fromFile(fontPath("shnm8x16a.pcf.gz"), error);
    ASSERT_TRUE(latin) << error.toStdString();
    const std::optional<DotGlyph> one = latin->glyph('1');
    ASSERT_TRUE(one);
    EXPECT_EQ(one->width, 8);
    // The "1" stands in its cell's middle columns, not at its edges.
    int edge = 0;
    for (int y = 0; y < one->height; ++y)
        edge += one->lit(0, y) + one->lit(7, y);
    EXPECT_EQ(edge, 0);
    EXPECT_GT(one->litCount(), 8);
}

TEST(PcfFont, CutAndBrokenFilesAreRefused)
{
    QFile file(fontPath("shnm8x16a.pcf.gz"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray packed = file.readAll();
    const std::optional<QByteArray> plain = gunzip(packed, 1 << 24);
    ASSERT_TRUE(plain);
    QString error;
    ASSERT_TRUE(PcfFont::fromBytes(*plain, error));
    for (qsizetype cut : {qsizetype(0), qsizetype(7), qsizetype(100), plain->size() / 2}) {
        error.clear();
        EXPECT_FALSE(PcfFont::fromBytes(plain->first(cut), error)) << cut;
        EXPECT_FALSE(error.isEmpty()) << cut;
    }
    EXPECT_FALSE(PcfFont::fromBytes(packed.first(packed.size() / 2), error));
    EXPECT_EQ(error.toStdString(), "a broken gzip stream");
    EXPECT_FALSE(PcfFont::fromFile(fontPath("no-such-font.pcf.gz"), error));
}

TEST(JapaneseBitmapFont, LatinAndKanjiShareTheLine)
{
    SignFonts fonts;
    DotFont &font = fonts.font(SignFontId::Gothic16);
    EXPECT_TRUE(fonts.warning().isEmpty()) << fonts.warning().toStdString();
    const DotGlyph line = setText(font, QStringLiteral("12系統ｱ"));
    EXPECT_EQ(line.height, 16);
    EXPECT_EQ(line.width, 8 + 8 + 16 + 16 + 16); // the half-width kana set full width
    EXPECT_GT(setText(font, QStringLiteral("ア")).litCount(), 10);
    EXPECT_EQ(font.glyph(U'한').litCount(), 0);
    EXPECT_EQ(font.glyph(U'한').width, 8);
}

} // namespace
} // namespace yoruka::signs
