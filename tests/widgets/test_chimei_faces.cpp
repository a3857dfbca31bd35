/*
 * Checks the plain functions behind the stop name's drawing, without a display: the swap of
 * vertical for horizontal forms, and the choice between Gothic and Mincho. For a name the choice
 * runs from text to its first CP932 code and from there, with the font mode, to a face; the prefix
 * faces depend on a mode alone.
 */
#include "text/Cp932.h"
#include "widgets/StopNameFaces.h"

#include <gtest/gtest.h>

namespace {

using namespace yoruka::widgets;

// Only a piece that is exactly one vertical form is replaced. A doubled 丨 or a bar after a letter
// passes unchanged, as do empty text and forms that are horizontal already.
TEST(HorizontalForm, ReplacesTheFourVerticalForms)
{
    const std::pair<const char *, const char *> cases[] = {
        {"丨", "ー"}, {"｜", "－"},     {"↓", "→"},   {"↑", "←"}, {"ー", "ー"},
        {"→", "→"},   {"丨丨", "丨丨"}, {"J|", "J|"}, {"", ""},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(stopNameHorizontalForm(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

struct FaceCase
{
    const char *piece;
    int fontMode;
    DotFace face;
};

// Must share the namespace of FaceCase for GoogleTest to find it.
void PrintTo(const FaceCase &c, std::ostream *os)
{
    *os << c.piece << " in FontMode " << c.fontMode;
}

class FaceRule : public ::testing::TestWithParam<FaceCase>
{
};

// Only the first character decides, so "JR" is judged by J.
TEST_P(FaceRule, ChoosesByModeAndFirstCode)
{
    const auto &c = GetParam();
    const int code = yoruka::text::firstCp932Code(QString::fromUtf8(c.piece));
    EXPECT_EQ(stopNameFaceFor(c.fontMode, code), c.face)
        << c.piece << " mode " << c.fontMode << " code " << std::hex << code;
}

constexpr auto G = DotFace::Gothic;
constexpr auto M = DotFace::Mincho;

INSTANTIATE_TEST_SUITE_P(Table, FaceRule,
                         ::testing::Values(
                             // 0, and anything outside 1..4: always Gothic; 1: always Mincho.
                             FaceCase{"駅", 0, G}, FaceCase{"あ", 0, G}, FaceCase{"駅", 5, G}, FaceCase{"あ", -1, G},
                             FaceCase{"JR", 1, M}, FaceCase{"駅", 1, M},
                             // 2: kanji and half-width Gothic, the rest Mincho. 亜 0x889F is the first kanji.
                             FaceCase{"亜", 2, G}, FaceCase{"駅", 2, G}, FaceCase{"JR", 2, G}, FaceCase{"ｱ", 2, G},
                             FaceCase{"あ", 2, M}, FaceCase{"Ｊ", 2, M}, FaceCase{"ー", 2, M},
                             FaceCase{"①", 2, M}, // 0x8740, just below the kanji
                             // 3: the mirror of 2.
                             FaceCase{"駅", 3, M}, FaceCase{"JR", 3, M}, FaceCase{"あ", 3, G}, FaceCase{"０", 3, G},
                             // 4: full-width digits and letters (0x824F..0x829A) Gothic, everything else Mincho.
                             FaceCase{"０", 4, G}, FaceCase{"９", 4, G}, FaceCase{"Ａ", 4, G}, FaceCase{"ｚ", 4, G},
                             FaceCase{"JR", 4, M}, FaceCase{"1", 4, M}, FaceCase{"ぁ", 4, M}, FaceCase{"駅", 4, M}));

// Modes 0 to 3 cover the four pairings of two faces; an unknown mode such as 7 gives the pair of
// mode 0.
TEST(PrefixFaces, FollowTheFontMode)
{
    EXPECT_EQ(prefixFacesFor(0).tsugi, G);
    EXPECT_EQ(prefixFacesFor(0).wa, G);
    EXPECT_EQ(prefixFacesFor(1).tsugi, G);
    EXPECT_EQ(prefixFacesFor(1).wa, M);
    EXPECT_EQ(prefixFacesFor(2).tsugi, M);
    EXPECT_EQ(prefixFacesFor(2).wa, M);
    EXPECT_EQ(prefixFacesFor(3).tsugi, M);
    EXPECT_EQ(prefixFacesFor(3).wa, G);
    EXPECT_EQ(prefixFacesFor(7).tsugi, G);
    EXPECT_EQ(prefixFacesFor(7).wa, G);
}

// Qt quietly substitutes another font for an unknown family, so the exact names matter.
TEST(DotFaceFamily, NamesTheInstalledFaces)
{
    EXPECT_EQ(dotFaceFamily(G), QStringLiteral("IPAGothic"));
    EXPECT_EQ(dotFaceFamily(M), QStringLiteral("IPAMincho"));
}

} // namespace
