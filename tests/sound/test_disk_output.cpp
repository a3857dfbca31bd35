// End to end through SDL's disk driver: what reaches the device when a WAV
// and a MIDI file play on two channels at once.
#include "clock/BlockingWait.h"
#include "common/NeededSkip.h"
#include "sound/MidiSynth.h"
#include "sound/SoundPlayer.h"
#include "sound/sound_fixture.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace yoruka::sound {
namespace {

class EnvironmentOverride
{
public:
    EnvironmentOverride(const char *name, const QByteArray &value) : m_name(name), m_before(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentOverride() { qputenv(m_name, m_before); }

private:
    const char *m_name;
    QByteArray m_before;
};

double rms(const std::vector<float> &stereo, double from, double to, int rate)
{
    const auto a = std::size_t(from * rate) * 2, b = std::min(stereo.size(), std::size_t(to * rate) * 2);
    double sum = 0;
    for (std::size_t i = a; i < b; ++i)
        sum += double(stereo[i]) * stereo[i];
    return b > a ? std::sqrt(sum / double(b - a)) : 0.0;
}

TEST(DiskOutput, AWavAndAMidiFileOnTwoChannelsAreMixedForTheLengthOfTheLonger)
{
    if (!QFileInfo(defaultSoundFontPath()).isFile())
        YORUKA_SKIP_OR_FAIL("no General MIDI SoundFont installed");
    testing::SoundFiles files;
    const QString output = files.path("device.raw");
    EnvironmentOverride driver("SDL_AUDIODRIVER", "disk");
    EnvironmentOverride target("SDL_DISKAUDIOFILE", QFile::encodeName(output));
    const QString wav = files.path("tone.wav");
    ASSERT_TRUE(testing::writeSineWav(wav, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, 0.3, 440, 0.5));
    {
        SoundPlayer player;
        // The song first: the SoundFont loads before either sound starts, so both start together.
        ASSERT_EQ(player.tryPlaySound(files.midi("song.mid", 0.8), "S2", false, 0), PlayResult::Played);
        ASSERT_EQ(player.tryPlaySound(wav, "S1", false, 0), PlayResult::Played);
        clock::waitHoldingInputUntil([&] { return !player.isAnyPlaying(); });
    }
    QFile raw(output);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    std::vector<float> stereo(std::size_t(raw.size()) / sizeof(float));
    const auto bytes = qint64(stereo.size() * sizeof(float));
    ASSERT_EQ(raw.read(reinterpret_cast<char *>(stereo.data()), bytes), bytes);
    constexpr int kRate = 48000; // what the disk driver is asked for and takes
    std::size_t first = 0;
    while (first < stereo.size() && std::abs(stereo[first]) < 1e-4f)
        ++first;
    const double start = double(first / 2) / kRate; // the song's first sound
    EXPECT_GE(double(stereo.size()) / 2 / kRate, start + 0.8);
    // The device runs in real time, so on a loaded machine the tone may start a
    // little after the song: look for its loudest stretch near the start.
    double both = 0.0;
    for (double at = start; at < start + 0.5; at += 0.01)
        both = std::max(both, rms(stereo, at, at + 0.15, kRate));
    const double songAlone = rms(stereo, start + 0.4, start + 0.7, kRate);
    EXPECT_GT(songAlone, 0.002); // the note goes on after the tone
    EXPECT_GT(both, 0.3);        // the tone (0.35 alone) with the note over it
    EXPECT_LT(rms(stereo, start + 1.5, start + 10.0, kRate), 1e-3);
}

} // namespace
} // namespace yoruka::sound
