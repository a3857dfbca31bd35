// The loudness meter against signals whose loudness follows from the
// definition of the measure, and the levelling of a video's whole sound.
//
// Expected values, from the definition: the loudness of a block is
// -0.691 + 10 log10(sum over channels of the K-weighted mean square), and the
// K weighting's gain at 1 kHz is +0.691 dB. A sine of amplitude A has a mean
// square of A^2 / 2, so at 1 kHz:
//   - in one channel, at full scale (A = 1): -0.691 + 0.691 + 10 log10(1/2) = -3.01 LUFS;
//   - in both channels at A dBFS: 20 log10(A) - 3.01 + 3.01 = A LUFS exactly
//     (so -20 dBFS gives -20 LUFS, -23 dBFS gives -23 LUFS).
// At 997 Hz the weighting's gain differs from 1 kHz by less than 0.001 dB.
#include "tools/video/LevelledSound.h"
#include "tools/video/LoudnessMeter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

using namespace yoruka::video;

namespace {

constexpr int kRate = 48000;

struct Part
{
    double seconds;
    double leftDbfs, rightDbfs; // peak amplitude; below -200: silence
    double hz = 997;
};

double amplitude(double dbfs)
{
    return dbfs < -200 ? 0 : std::pow(10.0, dbfs / 20);
}

std::vector<float> stereo(const std::vector<Part> &parts, double phase = 0)
{
    std::vector<float> samples;
    std::int64_t n = 0;
    for (const Part &p : parts) {
        const auto frames = std::int64_t(p.seconds * kRate);
        for (std::int64_t i = 0; i < frames; ++i, ++n) {
            const double s = std::sin(2 * M_PI * p.hz * double(n) / kRate + phase);
            samples.push_back(float(amplitude(p.leftDbfs) * s));
            samples.push_back(float(amplitude(p.rightDbfs) * s));
        }
    }
    return samples;
}

std::optional<double> integrated(const std::vector<float> &samples)
{
    LoudnessMeter meter(kRate, 2);
    meter.add(samples.data(), int(samples.size() / 2));
    return meter.integratedLufs();
}

} // namespace

TEST(LoudnessMeter, TheKWeightingAt48kHzIsTheStandardsFilter)
{
    // The two sections' coefficients as the measure gives them for 48 kHz.
    const std::array<Biquad, 2> k = kWeightingFor(48000);
    const double expected[2][5] = {
        {1.53512485958697, -2.69169618940638, 1.19839281085285, -1.69065929318241, 0.73248077421585},
        {1.0, -2.0, 1.0, -1.99004745483398, 0.99007225036621},
    };
    for (int s = 0; s < 2; ++s) {
        const Biquad &q = k[std::size_t(s)];
        const double got[5] = {q.b0, q.b1, q.b2, q.a1, q.a2};
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(got[i], expected[s][i], 1e-8) << "section " << s << " coefficient " << i;
    }
}

TEST(LoudnessMeter, KnownSignalsMeasureAsTheDefinitionGives)
{
    const double silence = -999;
    struct Case
    {
        const char *what;
        std::vector<Part> parts;
        double lufs;
    };
    const Case cases[] = {
        {"-20 dBFS in both channels", {{10, -20, -20}}, -20.0},
        {"-23 dBFS in both channels", {{20, -23, -23}}, -23.0},
        {"full scale in one channel", {{10, 0, silence, 1000}}, -3.01},
        // Silence is below the absolute gate and does not count.
        {"silence, then -20 dBFS", {{10, silence, silence}, {10, -20, -20}}, -20.0},
        // The -36 dBFS parts fall below the relative gate (-10 LU under the
        // mean of what passed the absolute one, here about -34 LUFS).
        {"-36, -23, -36 dBFS", {{10, -36, -36}, {60, -23, -23}, {10, -36, -36}}, -23.0},
    };
    for (const Case &c : cases) {
        const std::optional<double> got = integrated(stereo(c.parts));
        ASSERT_TRUE(got.has_value()) << c.what;
        EXPECT_NEAR(*got, c.lufs, 0.1) << c.what;
    }
}

TEST(LoudnessMeter, SilenceAndSoundBelowTheAbsoluteGateHaveNoLoudness)
{
    EXPECT_FALSE(integrated(stereo({{5, -999, -999}})).has_value());
    EXPECT_FALSE(integrated(stereo({{5, -75, -75}})).has_value());
    // Less than one 400 ms block.
    EXPECT_FALSE(integrated(stereo({{0.3, -20, -20}})).has_value());
    LoudnessMeter meter(kRate, 2);
    EXPECT_FALSE(meter.truePeakDbtp().has_value());
}

TEST(LoudnessMeter, TheTruePeakLiesBetweenTheSamples)
{
    // A sine at a quarter of the sample rate, 45 degrees out of phase with
    // the samples: every sample is at 0.5 / sqrt(2) (-9.03 dBFS), the wave
    // itself peaks at 0.5 (-6.02 dBTP).
    const std::vector<float> between = stereo({{1, -6.0206, -6.0206, kRate / 4.0}}, M_PI / 4);
    LoudnessMeter meter(kRate, 2);
    meter.add(between.data(), int(between.size() / 2));
    ASSERT_TRUE(meter.truePeakDbtp().has_value());
    EXPECT_NEAR(*meter.truePeakDbtp(), -6.02, 0.2);
    // A low tone peaks at its samples.
    const std::vector<float> low = stereo({{1, -3, -12, 100}});
    LoudnessMeter lowMeter(kRate, 2);
    lowMeter.add(low.data(), int(low.size() / 2));
    EXPECT_NEAR(*lowMeter.truePeakDbtp(), -3.0, 0.05);
}

namespace {

struct Levelled
{
    std::vector<float> samples;
    double gainDb = 0;
    bool limited = false;
};

Levelled level(const std::vector<float> &input, double target = -16, double ceiling = -1.5)
{
    LevelledSound sound(kRate, target, ceiling);
    // In pieces of a video frame, as the trip gives them.
    for (std::size_t at = 0; at < input.size(); at += 2 * 1600)
        sound.add(input.data() + at, int(std::min<std::size_t>(2 * 1600, input.size() - at) / 2));
    Levelled out;
    EXPECT_TRUE(sound.replay([&](const float *s, int frames) {
        out.samples.insert(out.samples.end(), s, s + 2 * frames);
        return true;
    }));
    out.gainDb = sound.gainDb();
    out.limited = sound.limited();
    return out;
}

std::optional<double> truePeak(const std::vector<float> &samples)
{
    LoudnessMeter meter(kRate, 2);
    meter.add(samples.data(), int(samples.size() / 2));
    return meter.truePeakDbtp();
}

} // namespace

TEST(LevelledSound, AQuietTrackIsRaisedToTheTargetAndItsSilenceStaysZero)
{
    const std::vector<float> input = stereo({{2, -999, -999}, {4, -36, -36}, {2, -999, -999}, {3, -30, -30}});
    const Levelled out = level(input);
    ASSERT_EQ(out.samples.size(), input.size());
    EXPECT_FALSE(out.limited);
    const std::optional<double> lufs = integrated(out.samples);
    ASSERT_TRUE(lufs.has_value());
    EXPECT_NEAR(*lufs, -16.0, 0.05);
    // One gain for the whole track: every sample scaled alike.
    const double gain = std::pow(10.0, out.gainDb / 20);
    for (std::size_t i = 0; i < input.size(); i += 997)
        ASSERT_NEAR(out.samples[i], input[i] * gain, 1e-5) << i;
    for (std::size_t i = 0; i < std::size_t(2 * 2 * kRate); ++i)
        ASSERT_EQ(out.samples[i], 0.0f) << i;
}

TEST(LevelledSound, PeaksTheGainWouldPushOverTheCeilingAreLimited)
{
    // A soft tone with short loud chirps: the gain to -16 LUFS would take the
    // chirps far above full scale.
    std::vector<float> input = stereo({{6, -40, -40, 440}});
    for (int burst = 0; burst < 6; ++burst) {
        for (int i = 0; i < 240; ++i) {
            const std::size_t at = std::size_t(burst * kRate + kRate / 2 + i);
            input[2 * at] = input[2 * at + 1] = float(0.3 * std::sin(2 * M_PI * 3000 * i / kRate));
        }
    }
    const Levelled out = level(input);
    EXPECT_TRUE(out.limited);
    const std::optional<double> peak = truePeak(out.samples);
    ASSERT_TRUE(peak.has_value());
    EXPECT_LE(*peak, -1.5 + 0.01);
    // Away from the chirps the tone keeps the whole gain.
    const double gain = std::pow(10.0, out.gainDb / 20);
    const std::size_t quiet = std::size_t(2 * (kRate / 4));
    EXPECT_NEAR(out.samples[quiet], input[quiet] * gain, 1e-4);
}

TEST(LevelledSound, SilenceGetsNoGainAndTheSameInputTheSameOutput)
{
    const Levelled silent = level(stereo({{3, -999, -999}}));
    EXPECT_EQ(silent.gainDb, 0);
    EXPECT_EQ(silent.samples, std::vector<float>(std::size_t(2 * 3 * kRate), 0.0f));

    const std::vector<float> input = stereo({{1, -999, -999}, {3, -20, -26, 660}});
    const Levelled first = level(input), second = level(input);
    ASSERT_EQ(first.samples.size(), second.samples.size());
    EXPECT_EQ(std::memcmp(first.samples.data(), second.samples.data(), first.samples.size() * sizeof(float)), 0);
}
