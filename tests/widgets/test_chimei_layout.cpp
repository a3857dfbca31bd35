#include "widgets/ChimeiLayout.h"

#include <gtest/gtest.h>

namespace {

using yoruka::widgets::chimeiLayout;

struct Row
{
    int cells;
    int firstX, step;             // no prefix
    int prefixFirstX, prefixStep; // with the prefix
};

// Every cell count the table spells out; from nine on the rule is uniform.
constexpr Row Table[] = {
    {0, 0, 0, 0, 0},       {1, 188, 0, 242, 0},   {2, 135, 108, 188, 108}, {3, 81, 108, 162, 81},
    {4, 67, 81, 135, 72},  {5, 27, 81, 135, 54},  {6, 21, 66, 108, 54},    {7, 18, 57, 108, 54},
    {8, 0, 54, 108, 54},   {9, 0, 54, 108, 54},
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

        const auto plain = chimeiLayout(n, false);
        EXPECT_EQ(plain.cells, c);
        EXPECT_EQ(plain.pieceCount, c + odd);
        EXPECT_EQ(plain.firstX, row.firstX);
        EXPECT_EQ(plain.step, row.step);
        EXPECT_EQ(plain.scrolls, c >= 9);
        EXPECT_EQ(plain.stripWidth, c >= 9 ? c * 54 : 432);
        EXPECT_EQ(plain.startLeft, c >= 9 ? 432 : 0);

        const auto prefixed = chimeiLayout(n, true);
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
    const auto five = chimeiLayout(10, false); // 系統選別中
    EXPECT_EQ(five.pieceX(1), 27);
    EXPECT_EQ(five.pieceX(5), 351);
    const auto two = chimeiLayout(4, false);
    EXPECT_EQ(two.pieceX(2), 243); // one blank cell between the two
    const auto oneOdd = chimeiLayout(3, false);
    EXPECT_EQ(oneOdd.pieceX(2), oneOdd.pieceX(1)); // step 0: the half-width piece lands on the first
}

TEST(Layout, NegativeByteCountIsEmpty)
{
    const auto l = chimeiLayout(-4, false);
    EXPECT_EQ(l.cells, 0);
    EXPECT_EQ(l.pieceCount, 0);
    EXPECT_FALSE(l.scrolls);
}

} // namespace
