// The frame clock: time in whole frames, sound frames shared out exactly.
#include "tools/video/FrameClock.h"

#include <gtest/gtest.h>

#include <vector>

using namespace yoruka::video;

namespace {

// Drives a FrameClock and checks its arithmetic. step() makes one frame, while passFor() and
// passUntil() make as many as a wait needs; each frame is offered to the sink as a Step with its
// number, its share of the sound and whether only time moved. The sink's answer steers the clock:
// false ends the waits, and a frame limit ends them too.
TEST(FrameClock, SoundFramesAddUpExactlyAtAnyFrameRate)
{
    for (const auto &[num, den] : {std::pair{30, 1}, std::pair{30000, 1001}, std::pair{2997, 100}, std::pair{24, 1}}) {
        FrameClock clock(num, den, 48000);
        std::int64_t total = 0;
        int smallest = 1 << 30, largest = 0;
        clock.setSink([&](const FrameClock::Step &s) {
            total += s.soundFrames;
            smallest = std::min(smallest, s.soundFrames);
            largest = std::max(largest, s.soundFrames);
            return true;
        });
        // A multiple of `num` frames lasts whole seconds, so the expected totals are exact: at
        // 30000/1001, 300000 frames last 10010 s and carry 480480000 sound frames.
        const std::int64_t frames = std::int64_t(num) * 10; // 10 * den seconds
        for (std::int64_t i = 0; i < frames; ++i)
            clock.step();
        EXPECT_EQ(total, 48000LL * 10 * den) << num << "/" << den;
        // 48000 * 1001 / 30000 is 1601.6, so at that rate the frames have to carry 1601 or 1602
        // sound frames each.
        EXPECT_LE(largest - smallest, 1) << num << "/" << den;
        EXPECT_EQ(clock.nowMs(), 10000LL * den) << num << "/" << den;
    }
}

TEST(FrameClock, PassForMakesTheFramesOfThatTimeRoundedUp)
{
    FrameClock clock(30, 1, 48000);
    clock.passFor(1000);
    EXPECT_EQ(clock.frame(), 30);
    clock.passFor(10); // a third of a frame: one frame
    EXPECT_EQ(clock.frame(), 31);
    clock.passFor(0);
    EXPECT_EQ(clock.frame(), 31);
    EXPECT_EQ(clock.framesFor(8000), 240);
    EXPECT_EQ(FrameClock(30000, 1001, 48000).framesFor(8000), 240); // 239.76
}

TEST(FrameClock, OnlyTheFirstFrameOfAWaitFollowsOtherWork)
{
    FrameClock clock(25, 1, 48000);
    std::vector<bool> onlyTime;
    int followed = 0;
    QObject::connect(&clock, &FrameClock::advanced, [&] { ++followed; });
    clock.setSink([&](const FrameClock::Step &s) {
        onlyTime.push_back(s.onlyTimeMoved);
        return true;
    });
    clock.passFor(120);                                       // 3 frames
    clock.step();                                             // 1 frame
    // A frame lasts 40 ms here and four have passed, so the clock stands at 160 ms and needs two
    // more for 240.
    clock.passUntil([&] { return clock.nowMs() >= 240; }, 5); // 2 frames
    EXPECT_EQ(onlyTime, (std::vector<bool>{false, true, true, false, false, true}));
    EXPECT_EQ(followed, 6);
}

TEST(FrameClock, AWaitEndsWhenTheSinkFailsEvenIfItsConditionNeverHolds)
{
    FrameClock clock(30, 1, 48000);
    clock.setSink([](const FrameClock::Step &s) { return s.frame < 5; });
    // The condition never holds and no limit is set, so the sink's refusal has to end this wait.
    clock.passUntil([] { return false; }, 5);
    EXPECT_FALSE(clock.running());
    EXPECT_FALSE(clock.limitReached());
    EXPECT_EQ(clock.frame(), 5);
    clock.passFor(1000); // stopped for good
    EXPECT_EQ(clock.frame(), 5);
}

TEST(FrameClock, AWaitEndsAtTheFrameLimit)
{
    FrameClock clock(30, 1, 48000);
    clock.setFrameLimit(90);
    clock.passUntil([] { return false; }, 5);
    EXPECT_TRUE(clock.limitReached());
    EXPECT_EQ(clock.frame(), 90);
}

} // namespace
