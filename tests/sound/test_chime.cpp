// The sample chimes: audible, within full scale, fading out, and written as WAV files the player reads.
#include "sound/ChimeSynth.h"
#include "sound/WavFile.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace yoruka::sound {
namespace {

TEST(Chime, BothChimesRingAndFadeOut)
{
    for (const auto &notes : {twoToneChime(), threeToneChime()}) {
        const std::vector<float> s = renderChime(notes, 1.0, 48000);
        // More than 48000 samples at 48000 Hz means over a second of sound. The check also keeps
        // s.size() - 480 below from wrapping round to a huge index.
        ASSERT_GT(s.size(), 48000u);
        float peak = 0;
        for (const float v : s)
            peak = std::max(peak, std::abs(v));
        EXPECT_GT(peak, 0.2f);
        EXPECT_LE(peak, 1.0f);
        float tail = 0;
        // The last 480 samples are the final 10 ms; a chime cut off while still loud would pass
        // the limit of 0.01 here.
        for (std::size_t i = s.size() - 480; i < s.size(); ++i)
            tail = std::max(tail, std::abs(s[i]));
        EXPECT_LT(tail, 0.01f);
    }
}

TEST(Chime, WrittenFilesDecodeToTheSameSamples)
{
    QTemporaryDir dir;
    const std::vector<float> s = renderChime(twoToneChime(), 0.5, 22050);
    const QString path = dir.filePath(QStringLiteral("chime.wav"));
    ASSERT_TRUE(writeChimeWav(path, s, 22050));
    const std::optional<DecodedAudio> back = readWavFile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->sampleRate, 22050);
    EXPECT_EQ(back->channels, 1);
    ASSERT_EQ(back->samples.size(), s.size());
    // Every 97th sample is compared, and 1/16384 leaves room for two steps of a 16-bit sample,
    // each 1/32768.
    for (std::size_t i = 0; i < s.size(); i += 97)
        EXPECT_NEAR(back->samples[i], s[i], 1.0 / 16384);
    EXPECT_FALSE(writeChimeWav(dir.filePath(QStringLiteral("no/such/folder/x.wav")), s, 22050));
}

} // namespace
} // namespace yoruka::sound
