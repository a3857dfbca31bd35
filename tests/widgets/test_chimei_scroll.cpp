#include "widgets/StopNameScroll.h"

#include <gtest/gtest.h>

namespace {

using yoruka::widgets::StopNameScroll;

// At 2 pixels a turn a nine-cell strip is put back at the right edge at turn 459.
constexpr qint64 NineCellReentry = 459;

class Scroll : public ::testing::Test
{
protected:
    StopNameScroll scroll;

    void startWith(qint16 speed, qint32 wait, int width)
    {
        scroll.setSpeed(speed);
        scroll.setStartWait(wait);
        scroll.start(width);
    }
    // Runs until the strip has been put back beyond the right edge; the time
    // at which that happened.
    qint64 timeOfReentry(qint64 limit = 1'000'000)
    {
        for (qint64 t = 0; t < limit; ++t) {
            scroll.advanceTo(t);
            if (scroll.isWaiting())
                return t;
        }
        return -1;
    }
};

struct StepCase
{
    qint16 speed;
    double perTurn;
    double firstShown; // shown position after the first turn: only the whole part
};

void PrintTo(const StepCase &c, std::ostream *os)
{
    *os << "Speed " << c.speed;
}

class ScrollStep : public Scroll, public ::testing::WithParamInterface<StepCase>
{
};

TEST_P(ScrollStep, MovesWholeThenRealPartPerTurn)
{
    const auto c = GetParam();
    startWith(c.speed, 1500, 20000);
    scroll.advanceTo(0);
    EXPECT_FLOAT_EQ(scroll.left(), float(c.firstShown));
    scroll.advanceTo(100);
    EXPECT_EQ(scroll.turnsRun(), 101);
    const float at100 = scroll.left();
    scroll.advanceTo(200);
    EXPECT_NEAR(at100 - scroll.left(), 100 * c.perTurn, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Speeds, ScrollStep,
                         ::testing::Values(StepCase{5, 0.025, 432}, StepCase{199, 0.995, 432}, StepCase{200, 2, 431},
                                           StepCase{1000, 10, 427}, StepCase{2000, 20, 422},
                                           StepCase{-200, -2, 433})); // a negative speed moves right

TEST_F(Scroll, StandsAtItsStartUntilTheFirstTurn)
{
    startWith(200, 0, 486);
    EXPECT_FLOAT_EQ(scroll.left(), 432);
    scroll.start(486, 0); // seven cells with the prefix start at 0
    EXPECT_FLOAT_EQ(scroll.left(), 0);
    scroll.advanceTo(0);
    EXPECT_FLOAT_EQ(scroll.left(), 431);
}

TEST_F(Scroll, ReentersOnceTheLeftEdgeReachesMinusTheWidth)
{
    // Nine cells: 486 pixels. At 2 pixels a turn the shown positions are 431,
    // 429, ..., -485, then -487 puts it back at the right edge.
    startWith(200, 1500, 486);
    const qint64 t = timeOfReentry();
    ASSERT_EQ(t, NineCellReentry);
    EXPECT_FLOAT_EQ(scroll.left(), 432);
    scroll.advanceTo(t - 1); // (no turn in between: still waiting)
    EXPECT_TRUE(scroll.isWaiting());

    // The shown position just before was above -486.
    StopNameScroll before;
    before.setSpeed(200);
    before.start(486);
    before.advanceTo(t - 1);
    EXPECT_FLOAT_EQ(before.left(), -485);
}

TEST_F(Scroll, ExactlyMinusTheWidthAlsoReenters)
{
    // 1 pixel per turn lands on -432 itself.
    // Half a pixel per turn (whole part 0) shows 432 - 0.5 k at turn k.
    startWith(100, 1500, 432);
    EXPECT_EQ(timeOfReentry(), 1728);
    EXPECT_FLOAT_EQ(scroll.left(), 432);
}

TEST_F(Scroll, PausesBeforeEnteringAgain)
{
    startWith(200, 1500, 486);
    const qint64 t = timeOfReentry();
    scroll.advanceTo(t + 1499);
    EXPECT_TRUE(scroll.isWaiting());
    EXPECT_FLOAT_EQ(scroll.left(), 432);
    // The re-entry turn took the real part off already: the first shown
    // position of the new pass is 432 - 1 - 1.
    scroll.advanceTo(t + 1500);
    EXPECT_FALSE(scroll.isWaiting());
    EXPECT_FLOAT_EQ(scroll.left(), 430);
}

TEST_F(Scroll, ZeroWaitReentersAtOnce)
{
    startWith(200, 0, 486);
    const qint64 t = NineCellReentry;
    scroll.advanceTo(t); // the wait turn takes no time: the next turn runs at t too
    EXPECT_FLOAT_EQ(scroll.left(), 430);
    EXPECT_FALSE(scroll.isWaiting());
    scroll.advanceTo(t + 1);
    EXPECT_FLOAT_EQ(scroll.left(), 428);
}

TEST_F(Scroll, NegativeWaitCountsAsNone)
{
    startWith(200, -5, 486);
    const qint64 t = NineCellReentry;
    scroll.advanceTo(t);
    EXPECT_FLOAT_EQ(scroll.left(), 430);
}

TEST_F(Scroll, SpeedIsReadAtEveryTurn)
{
    startWith(200, 1500, 20000);
    scroll.advanceTo(9);
    const float at9 = scroll.left();
    scroll.setSpeed(400);
    scroll.advanceTo(19);
    // Turn 9 took its real part (1) at the old speed; turns 10..19 move by the new one.
    EXPECT_FLOAT_EQ(at9 - scroll.left(), 1 + 2 + 9 * 4);
}

TEST_F(Scroll, StopPutsTheStripAtZero)
{
    startWith(200, 1500, 486);
    scroll.advanceTo(50);
    scroll.stop();
    EXPECT_FALSE(scroll.isRunning());
    EXPECT_FLOAT_EQ(scroll.left(), 0);
    scroll.advanceTo(500); // nothing moves after the end
    EXPECT_FLOAT_EQ(scroll.left(), 0);
}

TEST_F(Scroll, LeftPixelRoundsDown)
{
    startWith(5, 1500, 486);
    scroll.advanceTo(1); // 432 - 0.025
    EXPECT_EQ(scroll.leftPixel(), 431);
}

} // namespace

// The display sleeps until nextMoveAt: nothing shown may change before it,
// and something must change at it, whatever the speed, across a re-entry.
TEST_F(Scroll, NextMoveIsTheFirstTurnThatChangesWhatIsShown)
{
    for (const qint16 speed : {qint16(1), qint16(7), qint16(199), qint16(200), qint16(450), qint16(2000)}) {
        SCOPED_TRACE(speed);
        StopNameScroll reference;
        reference.setSpeed(speed);
        reference.setStartWait(300);
        reference.start(80);
        scroll = reference;
        scroll.advanceTo(0);
        int moves = 0;
        for (qint64 now = 0; now < 40'000 && moves < 400; ++moves) {
            const qint64 next = scroll.nextMoveAt();
            ASSERT_GT(next, now);
            const int pixel = scroll.leftPixel();
            const bool waiting = scroll.isWaiting();
            scroll.advanceTo(next - 1);
            ASSERT_EQ(scroll.leftPixel(), pixel) << "at " << next - 1;
            ASSERT_EQ(scroll.isWaiting(), waiting) << "at " << next - 1;
            scroll.advanceTo(next);
            ASSERT_TRUE(scroll.leftPixel() != pixel || scroll.isWaiting() != waiting) << "at " << next;
            now = next;
        }
        EXPECT_GE(moves, 10);
    }
}
