#include "text/ByteStrings.h"
#include "widgets/StopNameLayout.h"

#include <gtest/gtest.h>

namespace {

using yoruka::widgets::stopNameLayout;
using yoruka::widgets::stopNamePieces;

struct Row
{
    int cells;
    int firstX, step;             // no prefix
    int prefixFirstX, prefixStep; // with the prefix
};

// Every cell count the table spells out; from nine on the rule is uniform.
constexpr Row Table[] = {
    {0, 0, 0, 0, 0},      {1, 188, 0, 242, 0},  {2, 135, 108, 188, 108}, {3, 81, 108, 162, 81}, {4, 67, 81, 135, 72},
    {5, 27, 81, 135, 54}, {6, 21, 66, 108, 54}, {7, 18, 57, 108, 54},    {8, 0, 54, 108, 54},   {9, 0, 54, 108, 54},
};

class LayoutByCells : public ::testing::TestWithParam<int>
{
};

TEST_P(LayoutByCells, PlacesAndDecidesScrollingWithAndWithoutPrefix)
{
    const int c = GetParam();
    const Row row = c < 9 ? Table[c] : Row{c, 0, 54, 108, 54};
    for (int odd = 0; odd <= 1; ++odd) {
        const int n = 2 * c + odd;
        SCOPED_TRACE(testing::Message() << "bytes " << n);

        const auto plain = stopNameLayout(n, false);
        EXPECT_EQ(plain.cells, c);
        EXPECT_EQ(plain.pieceCount, c + odd);
        EXPECT_EQ(plain.firstX, row.firstX);
        EXPECT_EQ(plain.step, row.step);
        EXPECT_EQ(plain.scrolls, c >= 9);
        EXPECT_EQ(plain.stripWidth, c >= 9 ? c * 54 : 432);
        EXPECT_EQ(plain.startLeft, c >= 9 ? 432 : 0);

        const auto prefixed = stopNameLayout(n, true);
        EXPECT_EQ(prefixed.pieceCount, c + odd);
        EXPECT_EQ(prefixed.firstX, row.prefixFirstX);
        EXPECT_EQ(prefixed.step, row.prefixStep);
        EXPECT_EQ(prefixed.scrolls, c >= 7);
        EXPECT_EQ(prefixed.stripWidth, c >= 7 ? (c + 2) * 54 : 432);
        // Seven and eight cells scroll but start at 0, like every short name.
        EXPECT_EQ(prefixed.startLeft, c >= 9 ? 432 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCellCount, LayoutByCells, ::testing::Range(0, 41));

TEST(Layout, PieceXFollowsFirstAndStep)
{
    const auto five = stopNameLayout(10, false); // 系統選別中
    EXPECT_EQ(five.pieceX(1), 27);
    EXPECT_EQ(five.pieceX(5), 351);
    const auto two = stopNameLayout(4, false);
    EXPECT_EQ(two.pieceX(2), 243); // one blank cell between the two
    const auto oneOdd = stopNameLayout(3, false);
    EXPECT_EQ(oneOdd.pieceX(2), oneOdd.pieceX(1)); // step 0: the half-width piece lands on the first
}

TEST(Layout, NegativeByteCountIsEmpty)
{
    const auto l = stopNameLayout(-4, false);
    EXPECT_EQ(l.cells, 0);
    EXPECT_EQ(l.pieceCount, 0);
    EXPECT_FALSE(l.scrolls);
}

// Names whose byte pairs would cut a double-byte character: the half-width
// character before it stands alone, the double-byte one starts the next cell.
struct SplitCase
{
    const char *name;
    QStringList pieces;
    int layoutBytes;
};

void PrintTo(const SplitCase &c, std::ostream *os)
{
    *os << c.name;
}

class SplitNames : public ::testing::TestWithParam<SplitCase>
{
};

TEST_P(SplitNames, EveryCharacterStaysWhole)
{
    const SplitCase &c = GetParam();
    const auto cut = stopNamePieces(QString::fromUtf8(c.name));
    EXPECT_EQ(cut.pieces, c.pieces);
    EXPECT_EQ(cut.layoutBytes, c.layoutBytes);
    EXPECT_EQ(stopNameLayout(cut.layoutBytes, false).pieceCount, c.pieces.size());
}

QStringList pieces(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *p : list)
        out << QString::fromUtf8(p);
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SplitNames,
    ::testing::Values(SplitCase{"ｽﾎﾟｰﾂｾﾝﾀｰ前", pieces({"ｽﾎ", "ﾟｰ", "ﾂｾ", "ﾝﾀ", "ｰ", "前"}), 12},
                      SplitCase{"ｱ前", pieces({"ｱ", "前"}), 4}, SplitCase{"ﾊﾞｽ停", pieces({"ﾊﾞ", "ｽ", "停"}), 6},
                      SplitCase{"ｱ前ｲ", pieces({"ｱ", "前", "ｲ"}), 5},         // the last half-width byte as before
                      SplitCase{"ｱ前ｲ後", pieces({"ｱ", "前", "ｲ", "後"}), 8}, // once for every cut
                      SplitCase{"A駅BC前", pieces({"A", "駅", "BC", "前"}), 8},
                      SplitCase{"桜JR駅B前", pieces({"桜", "JR", "駅", "B", "前"}), 10},
                      SplitCase{"é駅", pieces({"?", "駅"}), 4})); // no code page 932 form: the one byte "?"

// Every mix that no pair cuts keeps its pieces and its byte count, and so its
// layout to the pixel.
TEST(Layout, NamesThatNoPairCutsKeepTheirBytePairs)
{
    for (const char *name : {"系統選別中", "JR桜川駅前", "ＪＲ桜川駅前", "ＡB", "ABC", "ﾊﾞｽ", "一二三四五六七八J",
                             "中央図書館・文化会館前", "ｽﾎﾟｰﾂｾﾝﾀｰ", "ｽﾎﾟｰﾂｾﾝﾀ前", "前ｽﾎﾟｰﾂ", ""}) {
        SCOPED_TRACE(name);
        const QString text = QString::fromUtf8(name);
        const auto cut = stopNamePieces(text);
        const qint32 n = yoruka::text::LenB_ASCII(text);
        EXPECT_EQ(cut.layoutBytes, n);
        QStringList pairs;
        for (qint32 i = 1; 2 * i - 1 <= n; ++i)
            pairs << yoruka::text::MidB_ASCII(text, 2 * i - 1, 2);
        EXPECT_EQ(cut.pieces, pairs);
    }
}

} // namespace
