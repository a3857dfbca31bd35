// The stop name's scroll on a clock of its own, moved by hand.
#include "common/hand_clock.h"
#include "widgets/StopNameDisplay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

using namespace yoruka;

namespace {

using yoruka::testing::HandClock;

constexpr char16_t LongName[] = u"一二三四五六七八九"; // nine cells: it scrolls

TEST(ChimeiOnAClock, TheScrollStandsWhereTheClockSaysAndNowhereElse)
{
    HandClock clock;
    clock.moveTo(5000); // a clock that did not start at 0
    widgets::StopNameDisplay display;
    display.setClock(clock);
    display.setSpeed(200); // 2 pixels per turn, one turn per millisecond
    display.setStopName(QString::fromUtf16(LongName));
    ASSERT_TRUE(display.isScrolling());
    EXPECT_EQ(display.stripLeft(), 431); // the first turn runs at once

    // Real time passes and timers run: the strip stays, the clock has not moved.
    QElapsedTimer real;
    real.start();
    while (real.elapsed() < 60)
        QCoreApplication::processEvents();
    EXPECT_EQ(display.stripLeft(), 431);

    // The clock moves: the strip follows at once, as the hand-driven scroll would.
    widgets::StopNameDisplay reference;
    reference.setSpeed(200);
    reference.setStopName(QString::fromUtf16(LongName));
    for (qint64 ms : {1, 100, 101, 457, 458, 1000}) {
        clock.moveTo(5000 + ms);
        reference.advanceScrollTo(ms);
        EXPECT_EQ(display.stripLeft(), reference.stripLeft()) << ms << " ms";
    }
}

TEST(ChimeiOnAClock, AHeldScrollDoesNotFollowTheClock)
{
    HandClock clock;
    widgets::StopNameDisplay display;
    display.setClock(clock);
    display.setSpeed(200);
    display.setStopName(QString::fromUtf16(LongName));
    display.advanceScrollTo(100);
    EXPECT_EQ(display.stripLeft(), 231);
    clock.moveTo(50);
    EXPECT_EQ(display.stripLeft(), 231);
    // A short name ends the scroll; the clock moving on changes nothing.
    display.setStopName(QStringLiteral("駅前"));
    clock.moveTo(500);
    EXPECT_EQ(display.stripLeft(), 0);
    EXPECT_FALSE(display.isScrolling());
}

} // namespace
