// The sound player without any device: mixed on demand, timed by a clock of
// the caller's, as a video renderer uses it.
#include "clock/BlockingWait.h"
#include "clock/Clock.h"
#include "common/NeededSkip.h"
#include "sound/MidiSynth.h"
#include "sound/Mixer.h"
#include "sound/SoundPlayer.h"
#include "sound/sound_fixture.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <vector>

namespace yoruka::sound {
namespace {

// Plays sounds through a SoundPlayer that has no device and collects what it mixes. Time moves
// only when MixingClock takes a step, and each step mixes the same 10 ms of sound, so a wait for a
// sound to end is itself what brings the sound to its end. The order matters: renderOffline()
// comes first, before any sound has opened the device, then setClock(), then the sounds. The cases
// compare the clock's time and the collected samples with lengths worked out by hand.
constexpr int kRate = 48000;
// Must agree with the factor 10 in nowMs(): 480 of 48000 frames a second are 10 ms.
constexpr int kStepFrames = 480; // 10 ms

// Moves on 10 ms per step and mixes those 10 ms, as a video's frame clock does.
class MixingClock : public clock::Clock
{
public:
    // Nothing is mixed yet, but step() uses the player's mixer without a check, so renderOffline()
    // must have succeeded before the first step.
    explicit MixingClock(SoundPlayer &player) : m_player(player) {}
    // Derived from the number of mixed blocks, so time and sound cannot drift apart: 25 steps are
    // 250 ms and 12000 frames.
    qint64 nowMs() const override { return m_steps * 10; }
    // The condition is asked before the first step, so one that already holds takes no time. The
    // loop has no limit of its own: the condition must be one that passing time or mixing can make
    // true.
    void passUntil(const std::function<bool()> &done, int) override
    {
        while (!done())
            step();
    }
    void step()
    {
        std::vector<float> block(2 * kStepFrames);
        m_player.mixer()->mix(block.data(), kStepFrames);
        mixed.insert(mixed.end(), block.begin(), block.end());
        // Counted after the mixing, so nowMs() never runs ahead of the collected samples.
        ++m_steps;
    }
    std::vector<float> mixed;

private:
    SoundPlayer &m_player;
    qint64 m_steps = 0;
};

// First and last frame above a small level, or -1.
std::pair<long, long> soundingFrames(const std::vector<float> &mixed)
{
    // Halving the index turns a sample of either side into its frame. The first hit is kept and
    // the last is overwritten by each later one; a silent mix leaves both at -1.
    long first = -1, last = -1;
    for (std::size_t i = 0; i < mixed.size(); ++i) {
        if (std::fabs(mixed[i]) > 0.01f) {
            if (first < 0)
                first = long(i / 2);
            last = long(i / 2);
        }
    }
    return {first, last};
}

TEST(OfflineMixing, ASynchronousSoundTakesItsLengthOnTheClockAndNoRealTime)
{
    testing::SoundFiles files;
    const QString chime = files.path("chime.wav");
    ASSERT_TRUE(testing::writeSineWav(chime, SF_FORMAT_WAV | SF_FORMAT_PCM_16, kRate, 1, 0.25, 1000, 0.5));
    SoundPlayer player;
    ASSERT_TRUE(player.renderOffline(kRate));
    ASSERT_NE(player.mixer(), nullptr);
    MixingClock clock(player);
    player.setClock(clock);

    QElapsedTimer real;
    real.start();
    // With 1 as the third argument the call returns only when the sound is over; the cases that
    // pass 0 go on at once.
    player.playSound(chime, "S2", 1, 0);
    // 12000 frames / 480 = 25 steps of 10 ms.
    EXPECT_EQ(clock.nowMs(), 250); // its 12000 frames, in whole steps
    EXPECT_FALSE(player.isPlaying("S2"));
    player.playSound(chime, "S2", 1, 100); // then the pause, on the same clock
    // 250 ms so far, 250 ms for the second chime and 100 ms of pause.
    EXPECT_EQ(clock.nowMs(), 600);
    EXPECT_LT(real.elapsed(), 250) << "waited in real time";

    // The mix holds the chime from its first frame to its last, twice, and silence between.
    const auto [first, last] = soundingFrames({clock.mixed.begin(), clock.mixed.begin() + 2 * 12000});
    // A sine passes through zero, so samples at its edges can lie under the 0.01 level; the bounds
    // allow a few such frames.
    EXPECT_LE(first, 2);
    EXPECT_GE(last, 11990);
    const auto [second, secondLast] = soundingFrames({clock.mixed.begin() + 2 * 12000, clock.mixed.end()});
    EXPECT_LE(second, 2);
    // Frames count from the start of the second chime here. It fills 12000 of them, and the 4800
    // after it are the silent pause.
    EXPECT_LT(secondLast, 12000);
    EXPECT_EQ(clock.mixed.size(), std::size_t(2 * 60 * kStepFrames));
}

TEST(OfflineMixing, TheSameSoundsGiveTheSameSamples)
{
    testing::SoundFiles files;
    const QString a = files.path("a.wav"), b = files.path("b.wav");
    // Neither file has the rate of the mix, and they differ in channels and sample format, so the
    // conversions have to be repeatable as well.
    ASSERT_TRUE(testing::writeSineWav(a, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 2, 0.3, 700, 0.4));
    ASSERT_TRUE(testing::writeSineWav(b, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 1, 0.2, 300, 0.4));
    // Each run builds a player and a clock of its own, so nothing carries over from the first to
    // the second.
    auto render = [&] {
        SoundPlayer player;
        EXPECT_TRUE(player.renderOffline(kRate));
        MixingClock clock(player);
        player.setClock(clock);
        player.playSound(a, "S1", 0, 0);
        // One step between the calls makes the second sound start 10 ms into the first, with both
        // then overlapping.
        clock.step();
        player.playSound(b, "S3", 1, 0);
        const std::int16_t voice[] = {1000, 2000, 3000, 4000};
        player.speech().push(voice);
        clock::waitHoldingInput(clock, 200);
        return clock.mixed;
    };
    const std::vector<float> first = render();
    // One step by hand, 20 for the 0.2 s of the second sound and 20 for the 200 ms wait: 41 blocks
    // of 480 frames.
    EXPECT_EQ(first.size(), std::size_t(2 * 41 * kStepFrames));
    EXPECT_EQ(first, render());
}

TEST(OfflineMixing, AMidiSongIsMixedWithoutADevice)
{
    if (!QFileInfo(defaultSoundFontPath()).isFile())
        YORUKA_SKIP_OR_FAIL("no General MIDI SoundFont installed");
    testing::SoundFiles files;
    const QString song = files.midi("note.mid", 0.3);
    SoundPlayer player;
    ASSERT_TRUE(player.renderOffline(kRate));
    MixingClock clock(player);
    player.setClock(clock);
    player.playSound(song, "S2", 1, 0);
    // A lower bound only, as the end is noticed in whole steps and may come after the note's 300
    // ms.
    EXPECT_GE(clock.nowMs(), 300);
    EXPECT_GE(soundingFrames(clock.mixed).first, 0) << "the song was not heard";
}

TEST(OfflineMixing, OnlyBeforeTheDeviceHasOpened)
{
    testing::SoundFiles files;
    SoundPlayer player;
    // The sound need not be waited for: a started player is enough to make the later switch to
    // offline mixing fail.
    player.playSound(files.wav("x.wav", 0.1), "S1", 0, 0); // SDL's dummy device opens
    ASSERT_NE(player.mixer(), nullptr);
    EXPECT_FALSE(player.renderOffline(kRate));
}

TEST(BlockingWait, WaitsOnTheClockItIsGiven)
{
    SoundPlayer player;
    ASSERT_TRUE(player.renderOffline(kRate));
    MixingClock clock(player);
    QElapsedTimer real;
    real.start();
    clock::waitHoldingInput(clock, 3000);
    EXPECT_EQ(clock.nowMs(), 3000);
    clock::waitHoldingInput(clock, 0);
    // A wait of 0 ms must not take even one step, or the video would gain 10 ms.
    EXPECT_EQ(clock.nowMs(), 3000);
    EXPECT_LT(real.elapsed(), 1000);
}

} // namespace
} // namespace yoruka::sound
