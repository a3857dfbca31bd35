// The mixer alone, without any audio device: what comes out of mix() for
// the sounds put on its channels.
#include "common/NeededSkip.h"
#include "common/fifo_trap.h"
#include "sound/MidiFile.h"
#include "sound/MidiSynth.h"
#include "sound/Mixer.h"
#include "sound/sound_fixture.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace yoruka::sound {
namespace {

// Drives the mixer by hand: a case puts clips, a song or speech on it, then run() pulls
// interleaved stereo floats in blocks, and the case reads the result at exact frames. Clips of one
// constant level make each expected sample a plain sum. The mixer keeps its position between
// calls, so a second run() goes on where the first ended. Its second constructor argument is the
// number of frames the device holds back: with 0 a sound is over once mixed. The song cases also
// need a synth set on the mixer before the song is put on a channel.
constexpr int kRate = 48000;
// Serves both as the block size of run() and, in some cases, as the device's delay, so one further
// block of mixing makes up for exactly that delay.
constexpr int kBuffer = 512;

// The level fills frames * channels samples, so 2000 stereo frames become 4000 values.
std::shared_ptr<const PcmClip> constantClip(float level, std::int64_t frames, int channels = 1)
{
    auto clip = std::make_shared<PcmClip>();
    clip->channels = channels;
    clip->samples.assign(std::size_t(frames * channels), level);
    return clip;
}

std::vector<float> run(Mixer &mixer, int frames)
{
    std::vector<float> out(std::size_t(2 * frames));
    // A frame is two floats, hence the offset 2 * done. The last block is shortened to stay inside
    // the buffer: 1000 frames are mixed as 512 and 488.
    for (int done = 0; done < frames; done += kBuffer)
        mixer.mix(out.data() + 2 * done, std::min(kBuffer, frames - done));
    return out;
}

// Takes frames, not samples, and looks at both sides. The end is clamped to the buffer, and an
// empty range gives 0, so a check for silence means something only if its range lies inside the
// output.
float peakOf(const std::vector<float> &out, std::size_t fromFrame, std::size_t toFrame)
{
    float p = 0;
    for (std::size_t i = 2 * fromFrame; i < std::min(out.size(), 2 * toFrame); ++i)
        p = std::max(p, std::abs(out[i]));
    return p;
}

TEST(Mixer, TwoChannelsOverlapAndTheLongerOneGoesOn)
{
    Mixer mixer(kRate, 0);
    mixer.playClip(0, constantClip(0.25f, 1000));
    mixer.playClip(1, constantClip(0.5f, 2000, 2));
    const auto out = run(mixer, 3000);
    // Frame f has its left sample at 2 * f and its right one at 2 * f + 1. Both sides give 0.25 +
    // 0.5 = 0.75 here, so the mono clip is heard on each side at its full level.
    EXPECT_FLOAT_EQ(out[0], 0.75f);
    EXPECT_FLOAT_EQ(out[2 * 999 + 1], 0.75f);
    EXPECT_FLOAT_EQ(out[2 * 1000], 0.5f);
    EXPECT_FLOAT_EQ(out[2 * 1999 + 1], 0.5f);
    EXPECT_FLOAT_EQ(out[2 * 2000], 0.0f);
    EXPECT_FALSE(mixer.isPlaying(0));
    EXPECT_FALSE(mixer.isPlaying(1));
}

TEST(Mixer, ANewSoundOnAChannelCutsTheOldOneOff)
{
    Mixer mixer(kRate, 0);
    // The ticket names this one sound, not the channel, so a caller can still ask about it after
    // another sound has taken its place.
    const auto first = mixer.playClip(2, constantClip(0.25f, 10000));
    run(mixer, 1000);
    // The opposite sign tells the outcomes apart: the old sound alone would give 0.25, the new one
    // alone gives -0.5.
    const auto second = mixer.playClip(2, constantClip(-0.5f, 1000));
    EXPECT_FALSE(mixer.isCurrent(2, first));
    EXPECT_TRUE(mixer.isPlaying(2, second));
    const auto out = run(mixer, 2000);
    EXPECT_FLOAT_EQ(out[0], -0.5f); // not -0.25: the first sound is gone
    EXPECT_FLOAT_EQ(out[2 * 999], -0.5f);
    // The first clip had 9000 frames left, so silence here also shows that it does not come back
    // once the second has ended.
    EXPECT_EQ(peakOf(out, 1000, 2000), 0.0f);
}

TEST(Mixer, StopSilencesAtOnce)
{
    Mixer mixer(kRate, 0);
    mixer.playClip(3, constantClip(0.25f, 10000));
    run(mixer, 512);
    // Only 512 of the 10000 frames have been used, so the silence that follows can come from
    // nothing but this call.
    mixer.stop(3);
    EXPECT_FALSE(mixer.isPlaying(3));
    EXPECT_EQ(peakOf(run(mixer, 512), 0, 512), 0.0f);
}

TEST(Mixer, ASoundCountsAsPlayingUntilTheDeviceHasPlayedIt)
{
    // With 512 frames of delay, 1024 mixed frames mean 512 heard, fewer than the clip's 1000. One
    // more block makes it 1024 heard, and the clip is over.
    Mixer mixer(kRate, kBuffer);
    const auto ticket = mixer.playClip(0, constantClip(0.1f, 1000));
    run(mixer, 1024); // everything mixed, but the last buffer is still in the device
    EXPECT_TRUE(mixer.isPlaying(0, ticket));
    run(mixer, 512);
    EXPECT_FALSE(mixer.isPlaying(0, ticket));
    EXPECT_TRUE(mixer.isCurrent(0, ticket)); // ended, but the channel still holds it
}

TEST(Mixer, TheSumIsLimitedToFullScale)
{
    Mixer mixer(kRate, 0);
    // Four channels at 0.9 add up to 3.6, which must come out as 1.0.
    for (int ch = 0; ch < kSoundChannelCount; ++ch)
        mixer.playClip(ch, constantClip(0.9f, 100));
    const auto out = run(mixer, 100);
    EXPECT_FLOAT_EQ(out[0], 1.0f);
}

TEST(Mixer, ChannelsOutsideTheFourAreIgnored)
{
    Mixer mixer(kRate, 0);
    // Ticket 0 means that nothing was started. 4 is the first number past the last channel and -1
    // lies below the first; both are refused without touching the other channels.
    EXPECT_EQ(mixer.playClip(4, constantClip(0.5f, 100)), 0u);
    EXPECT_EQ(mixer.playClip(-1, constantClip(0.5f, 100)), 0u);
    mixer.stop(7);
    EXPECT_FALSE(mixer.isPlaying(4));
    EXPECT_EQ(peakOf(run(mixer, 100), 0, 100), 0.0f);
}

TEST(Mixer, SpeechIsResampledQueuedAndMixedOverTheChannels)
{
    Mixer mixer(kRate, 0);
    // 16384 of 32768 is 0.5. Two of these half seconds last as long as the one-second clip on
    // channel 0, so the sum stays at 0.25 + 0.5 to the end.
    const std::vector<std::int16_t> half(kSpeechSampleRate / 2, 16384); // 0.5 s at level 0.5
    mixer.pushSpeech(half);
    mixer.pushSpeech(half);
    mixer.playClip(0, constantClip(0.25f, kRate));
    EXPECT_TRUE(mixer.isSpeechPlaying());
    const auto out = run(mixer, 2 * kRate);
    EXPECT_FLOAT_EQ(out[2 * 100], 0.75f);
    EXPECT_FLOAT_EQ(out[2 * (kRate - 100) + 1], 0.75f); // the second push followed the first
    // The 10 frames of slack leave room for rounding where the resampled speech ends.
    EXPECT_EQ(peakOf(out, kRate + 10, 2 * kRate), 0.0f);
    EXPECT_FALSE(mixer.isSpeechPlaying());
}

TEST(Mixer, SpeechFollowsAnOutputOfAnotherRate)
{
    // A device that chose 44100 Hz: one second of speech still lasts one second.
    constexpr int kOtherRate = 44100;
    Mixer mixer(kOtherRate, 0);
    mixer.pushSpeech(std::vector<std::int16_t>(kSpeechSampleRate, 16384));
    std::vector<float> out(std::size_t(2 * 2 * kOtherRate));
    for (int done = 0; done < 2 * kOtherRate; done += kBuffer)
        mixer.mix(out.data() + 2 * done, std::min(kBuffer, 2 * kOtherRate - done));
    // Frame 100 and frame 44000 both carry the level, and nothing is left from frame 44110 on:
    // speech converted at the wrong ratio would end too early or too late.
    EXPECT_FLOAT_EQ(out[2 * 100], 0.5f);
    EXPECT_FLOAT_EQ(out[2 * (kOtherRate - 100)], 0.5f);
    EXPECT_EQ(peakOf(out, kOtherRate + 10, 2 * kOtherRate), 0.0f);
}

TEST(Mixer, SpeechStopDropsTheQueue)
{
    Mixer mixer(kRate, 0);
    mixer.pushSpeech(std::vector<std::int16_t>(kSpeechSampleRate, 8000));
    run(mixer, 1024);
    mixer.stopSpeech();
    EXPECT_FALSE(mixer.isSpeechPlaying());
    EXPECT_EQ(peakOf(run(mixer, 1024), 0, 1024), 0.0f);
}

// The mixer gets only a raw pointer to the synth. Members are destroyed in reverse order, so
// m_synth has to stay declared before m_mixer to outlive it.
class MixerMidi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFileInfo(defaultSoundFontPath()).isFile())
            YORUKA_SKIP_OR_FAIL("no General MIDI SoundFont installed");
        m_synth = std::make_unique<MidiSynth>(kRate);
        ASSERT_TRUE(m_synth->loadSoundFont(defaultSoundFontPath()));
        m_mixer.setSynth(m_synth.get());
    }
    std::unique_ptr<MidiSynth> m_synth;
    Mixer m_mixer{kRate, kBuffer};
};

// FluidSynth would open a FIFO at the SoundFont's name and wait for a writer.
TEST(MidiSynth, AFifoIsNoSoundFontAndIsNeverOpened)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("default-GM.sf2"));
    yoruka::testing::FifoTrap fifo(path);
    MidiSynth synth(kRate);
    EXPECT_FALSE(synth.loadSoundFont(path));
    // Checked on its own, since a load could also return false after having waited on the FIFO.
    EXPECT_FALSE(fifo.blockedAReader());
}

TEST_F(MixerMidi, ASongSoundsUntilItsLastEventAndThenFadesToSilence)
{
    // The span handed to the parser only borrows these bytes, so the array must live at least
    // until parseMidiFile() returns.
    const QByteArray file = testing::singleNoteMidi(0.5);
    auto song = parseMidiFile(
        std::span(reinterpret_cast<const std::uint8_t *>(file.constData()), std::size_t(file.size())));
    ASSERT_TRUE(song);
    const auto ticket = m_mixer.playSong(1, std::make_shared<const MidiSong>(*song));
    const auto sounding = run(m_mixer, kRate / 2);
    EXPECT_GT(peakOf(sounding, 0, kRate / 2), 0.01f);
    // The last 2400 frames are 50 ms, so the note has to hold until its end at 0.5 s and not just
    // be struck.
    EXPECT_GT(peakOf(sounding, kRate / 2 - 2400, kRate / 2), 0.005f); // still sounding at its end
    // One block equals the mixer's delay, which carries the song's end from mixed to heard.
    run(m_mixer, kBuffer);
    EXPECT_FALSE(m_mixer.isPlaying(1, ticket)); // over once its last event is heard
    run(m_mixer, 2 * kRate);                    // release and reverb die away
    EXPECT_LT(peakOf(run(m_mixer, kRate / 10), 0, kRate / 10), 1e-4f);
}

TEST_F(MixerMidi, ReplacingASongSilencesItsNotes)
{
    // The note lasts 5 s, but the last look at the output ends after 0.25 + 1 + 0.1 = 1.35 s.
    // Silence there must come from the replacement, not from the note's own end.
    const QByteArray file = testing::singleNoteMidi(5.0);
    auto song = parseMidiFile(
        std::span(reinterpret_cast<const std::uint8_t *>(file.constData()), std::size_t(file.size())));
    ASSERT_TRUE(song);
    m_mixer.playSong(0, std::make_shared<const MidiSong>(*song));
    EXPECT_GT(peakOf(run(m_mixer, kRate / 4), 0, kRate / 4), 0.01f);
    m_mixer.playClip(0, constantClip(0.0f, kRate)); // a silent WAV takes the channel
    run(m_mixer, kRate);                            // only the reverb of the cut note could remain
    EXPECT_LT(peakOf(run(m_mixer, kRate / 10), 0, kRate / 10), 1e-4f);
}

} // namespace
} // namespace yoruka::sound
