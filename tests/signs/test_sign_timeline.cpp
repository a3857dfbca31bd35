// How a sign's lines move with time, read at chosen moments as a clock would give them.

#include "signs/SignTimeline.h"

#include <gtest/gtest.h>

namespace yoruka::signs {
namespace {

SignTimings timings()
{
    SignTimings t;
    t.scrollDotsPerSecond = 10;
    t.holdMs = 1000;
    t.pageMs = 3000;
    return t;
}

TEST(LineTimeline, TextThatFitsStandsStillCentred)
{
    const LineTimeline line({40}, 100, timings());
    EXPECT_TRUE(line.isStill());
    for (qint64 ms : {0, 999, 123456})
        EXPECT_EQ(line.frameAt(ms), (LineFrame{0, -30}));
}

TEST(LineTimeline, LongerTextHoldsScrollsHoldsAndStartsAgain)
{
    // 20 dots too long: 1 s hold, 2 s scroll at 10 dots a second, 1 s hold.
    const LineTimeline line({120}, 100, timings());
    EXPECT_FALSE(line.isStill());
    const struct
    {
        qint64 ms;
        int offset;
    } cases[] = {{0, 0}, {1000, 0}, {1500, 5}, {2000, 10}, {3000, 20}, {3999, 20}, {4000, 0}, {5500, 5}};
    for (const auto &c : cases)
        EXPECT_EQ(line.frameAt(c.ms), (LineFrame{0, c.offset})) << c.ms;
}

TEST(LineTimeline, PagesAlternateAndALongPageTakesItsWholeScroll)
{
    // Page 0 fits (3 s); page 1 scrolls 50 dots: 1 + 5 + 1 = 7 s.
    const LineTimeline line({60, 150}, 100, timings());
    EXPECT_FALSE(line.isStill());
    EXPECT_EQ(line.frameAt(0), (LineFrame{0, -20}));
    EXPECT_EQ(line.frameAt(2999), (LineFrame{0, -20}));
    EXPECT_EQ(line.frameAt(3000), (LineFrame{1, 0}));
    EXPECT_EQ(line.frameAt(3000 + 1000 + 2500), (LineFrame{1, 25}));
    EXPECT_EQ(line.frameAt(3000 + 6999), (LineFrame{1, 50}));
    EXPECT_EQ(line.frameAt(10000), (LineFrame{0, -20}));
    EXPECT_TRUE(LineTimeline({}, 100, timings()).isStill());
}

} // namespace
} // namespace yoruka::signs
