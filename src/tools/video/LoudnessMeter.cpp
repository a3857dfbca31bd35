/*
 * Measures interleaved samples as they arrive: each goes through its channel's peak detector and
 * two filter sections in turn, and the squared results of all channels are summed into sub-blocks
 * of 100 ms. Filter states, peak histories and the unfinished sub-block stay in the meter, so a
 * stream may be split between add() calls at any frame. Loudness is worked out from the stored
 * sub-blocks only when asked for, which leaves the measurement undisturbed.
 */
#include "tools/video/LoudnessMeter.h"

#include <algorithm>
#include <cmath>

namespace yoruka::video {

namespace {

// The K weighting's analogue shelf and high pass, as the coefficients for
// 48 kHz define them; other rates get the same curve by the bilinear transform.
constexpr double kShelfHz = 1681.974450955533;
constexpr double kShelfGainDb = 3.999843853973347;
constexpr double kShelfQ = 0.7071752369554196;
constexpr double kHighPassHz = 38.13547087602444;
constexpr double kHighPassQ = 0.5003270373238773;

// -0.691 makes a 1 kHz sine at full scale in one channel -3.01 LUFS.
constexpr double kOffset = -0.691;
constexpr double kAbsoluteGate = -70;
constexpr double kRelativeGate = -10;

double loudnessOf(double meanSquare)
{
    return kOffset + 10 * std::log10(meanSquare);
}

// `s` carries over to the next sample, so every channel needs its own state for each section. The
// order of the two updates matters: s[0] takes the old s[1].
double filtered(const Biquad &q, std::array<double, 2> &s, double x)
{
    // Transposed direct form II.
    const double y = q.b0 * x + s[0];
    s[0] = q.b1 * x - q.a1 * y + s[1];
    s[1] = q.b2 * x - q.a2 * y;
    return y;
}

// The interpolation filter: a Hann-windowed sinc over 12 input samples per
// phase, each phase scaled to unit gain at 0 Hz.
struct Phases
{
    std::array<std::array<double, TruePeakDetector::kTapsPerPhase>, 3> taps{};

    Phases()
    {
        constexpr int n = TruePeakDetector::kTapsPerPhase;
        for (int p = 0; p < 3; ++p) {
            // The value a quarter, a half and three quarters past the middle sample.
            const double offset = (p + 1) / 4.0;
            double sum = 0;
            for (int m = 0; m < n; ++m) {
                // For the half-way phase, m = 5 and 6 give t = -0.5 and 0.5. The offsets keep t
                // off whole numbers, so the sinc never divides by zero, and within 5.75 of zero,
                // inside the window's reach of 6.
                const double t = double(m - (n / 2 - 1)) - offset; // m = n/2-1 is the middle sample
                const double sinc = std::sin(M_PI * t) / (M_PI * t);
                const double window = 0.5 + 0.5 * std::cos(M_PI * t / (n / 2));
                taps[std::size_t(p)][std::size_t(m)] = sinc * window;
                sum += sinc * window;
            }
            for (double &tap : taps[std::size_t(p)])
                tap /= sum;
        }
    }
};

const Phases &phases()
{
    static const Phases instance;
    return instance;
}

} // namespace

std::array<Biquad, 2> kWeightingFor(int sampleRate)
{
    std::array<Biquad, 2> sections;
    {
        // The tangent makes up for the bilinear transform's bending of frequencies, so the corner
        // stays at kShelfHz whatever the rate.
        const double k = std::tan(M_PI * kShelfHz / sampleRate);
        const double vh = std::pow(10.0, kShelfGainDb / 20);
        const double vb = std::pow(vh, 0.4996667741545416);
        const double a0 = 1 + k / kShelfQ + k * k;
        Biquad &q = sections[0];
        q.b0 = (vh + vb * k / kShelfQ + k * k) / a0;
        q.b1 = 2 * (k * k - vh) / a0;
        q.b2 = (vh - vb * k / kShelfQ + k * k) / a0;
        q.a1 = 2 * (k * k - 1) / a0;
        q.a2 = (1 - k / kShelfQ + k * k) / a0;
    }
    {
        const double k = std::tan(M_PI * kHighPassHz / sampleRate);
        const double a0 = 1 + k / kHighPassQ + k * k;
        Biquad &q = sections[1];
        // These sum to zero, so a constant offset is removed. They are not divided by a0, which
        // leaves a gain of about 1.005 at the top of the band at 48 kHz.
        q.b0 = 1;
        q.b1 = -2;
        q.b2 = 1;
        q.a1 = 2 * (k * k - 1) / a0;
        q.a2 = (1 - k / kHighPassQ + k * k) / a0;
    }
    return sections;
}

double TruePeakDetector::next(double sample)
{
    constexpr int n = kTapsPerPhase;
    m_history[std::size_t(m_head)] = sample;
    // Once advanced, m_head is the oldest sample's slot. After a write to slot 0 it is 1 and the
    // middle is slot 6, six samples before the newest: that is kDelay, so the last samples need
    // zeros after them to be judged in full.
    m_head = (m_head + 1) % n;
    // m_history from the oldest (m = 0) to the newest (m = n - 1).
    const int middle = (m_head + n / 2 - 1) % n;
    double peak = std::fabs(m_history[std::size_t(middle)]);
    for (const auto &taps : phases().taps) {
        double v = 0;
        for (int m = 0; m < n; ++m)
            v += taps[std::size_t(m)] * m_history[std::size_t((m_head + m) % n)];
        peak = std::max(peak, std::fabs(v));
    }
    return peak;
}

void TruePeakDetector::reset()
{
    m_history.fill(0);
    m_head = 0;
}

LoudnessMeter::LoudnessMeter(int sampleRate, int channels)
    : m_weighting(kWeightingFor(sampleRate)), m_channels(std::size_t(std::max(1, channels))),
      m_subBlockFrames(std::max(1, sampleRate / 10))
{}

void LoudnessMeter::add(const float *interleaved, int frames)
{
    const std::size_t channels = m_channels.size();
    for (int i = 0; i < frames; ++i) {
        for (std::size_t c = 0; c < channels; ++c) {
            Channel &ch = m_channels[c];
            const double x = interleaved[std::size_t(i) * channels + c];
            m_peak = std::max(m_peak, ch.peak.next(x));
            const double y = filtered(m_weighting[1], ch.s2, filtered(m_weighting[0], ch.s1, x));
            // Channels are added, not averaged: the same sound in two channels reads 3 dB louder
            // than in one.
            m_subBlockSum += y * y;
        }
        // Frames after the last full sub-block count for the peak but not for the loudness.
        if (++m_inSubBlock == m_subBlockFrames) {
            m_subBlocks.push_back(m_subBlockSum / m_subBlockFrames);
            m_subBlockSum = 0;
            m_inSubBlock = 0;
        }
    }
}

std::optional<double> LoudnessMeter::integratedLufs() const
{
    // Blocks of four sub-blocks, one sub-block apart.
    std::vector<double> blocks;
    // Five sub-blocks give two overlapping blocks; fewer than four give none, and so no loudness.
    for (std::size_t i = 3; i < m_subBlocks.size(); ++i)
        blocks.push_back((m_subBlocks[i - 3] + m_subBlocks[i - 2] + m_subBlocks[i - 1] + m_subBlocks[i]) / 4);
    const auto meanAbove = [&](double gate, double &mean) {
        double sum = 0;
        std::size_t count = 0;
        for (const double z : blocks) {
            // The test for zero comes first because digital silence has no logarithm.
            if (z > 0 && loudnessOf(z) > gate) {
                sum += z;
                ++count;
            }
        }
        mean = count ? sum / double(count) : 0;
        return count > 0;
    };
    double mean = 0;
    if (!meanAbove(kAbsoluteGate, mean))
        return std::nullopt;
    // The second gate follows the sound: a first mean of -20 LUFS drops blocks at or below -30.
    // For a mean of -65 it would be -75, so the absolute gate holds instead.
    const double relativeGate = loudnessOf(mean) + kRelativeGate;
    if (!meanAbove(std::max(kAbsoluteGate, relativeGate), mean))
        return std::nullopt;
    return loudnessOf(mean);
}

std::optional<double> LoudnessMeter::truePeakDbtp() const
{
    if (m_peak <= 0)
        return std::nullopt;
    return 20 * std::log10(m_peak);
}

} // namespace yoruka::video
