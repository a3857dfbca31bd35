#include "tools/video/LevelledSound.h"

#include <algorithm>
#include <cmath>

namespace yoruka::video {

namespace {

// The limiter's gain falls over 5 ms before a peak and rises again over
// 250 ms after it (from full reduction to none; a few dB take a fraction).
constexpr double kAttackSeconds = 0.005;
constexpr double kReleaseSeconds = 0.25;
// Limiting and measuring again until the true peak keeps under the ceiling.
constexpr int kLimitTries = 4;

double linear(double db)
{
    return std::pow(10.0, db / 20);
}

bool allZero(const float *samples, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (samples[i] != 0.0f)
            return false;
    }
    return true;
}

} // namespace

LevelledSound::LevelledSound(int sampleRate, double targetLufs, double ceilingDbtp)
    : m_sampleRate(sampleRate), m_targetLufs(targetLufs), m_ceilingDbtp(ceilingDbtp), m_meter(sampleRate, 2)
{}

void LevelledSound::add(const float *samples, int frames)
{
    if (frames <= 0)
        return;
    m_meter.add(samples, frames);
    const std::size_t count = std::size_t(frames) * 2;
    const bool silent = allZero(samples, count);
    if (m_runs.empty() || silent != (m_runs.back().silentFrames > 0))
        m_runs.emplace_back();
    Run &run = m_runs.back();
    if (silent)
        run.silentFrames += frames;
    else
        run.samples.insert(run.samples.end(), samples, samples + count);
}

bool LevelledSound::replay(const std::function<bool(const float *, int)> &sink)
{
    level();
    const std::vector<float> zeros(std::size_t(2 * std::max(1, m_sampleRate / 10)), 0.0f);
    const int zeroFrames = int(zeros.size() / 2);
    for (const Run &run : m_runs) {
        for (int left = run.silentFrames; left > 0;) {
            const int n = std::min(left, zeroFrames);
            if (!sink(zeros.data(), n))
                return false;
            left -= n;
        }
        if (!run.samples.empty() && !sink(run.samples.data(), int(run.samples.size() / 2)))
            return false;
    }
    return true;
}

void LevelledSound::level()
{
    const std::optional<double> measured = m_meter.integratedLufs();
    if (!measured)
        return; // silence keeps its level: nothing to raise
    m_gainDb = m_targetLufs - *measured;
    const auto gain = float(linear(m_gainDb));
    for (Run &run : m_runs) {
        for (float &s : run.samples)
            s *= gain;
    }
    // The ceiling aimed at comes down by what the last try passed it.
    double ceilingDb = m_ceilingDbtp;
    for (int attempt = 0; attempt < kLimitTries; ++attempt) {
        LoudnessMeter peaks(m_sampleRate, 2);
        for (const Run &run : m_runs) {
            if (!run.samples.empty()) {
                peaks.add(run.samples.data(), int(run.samples.size() / 2));
                // The interpolation's tail, so that a run's last peak counts.
                const float tail[2 * TruePeakDetector::kTapsPerPhase] = {};
                peaks.add(tail, TruePeakDetector::kTapsPerPhase);
            }
        }
        const std::optional<double> peak = peaks.truePeakDbtp();
        if (!peak || *peak <= m_ceilingDbtp)
            return;
        if (attempt > 0)
            ceilingDb -= *peak - m_ceilingDbtp + 0.05;
        m_limited = true;
        limit(linear(ceilingDb));
    }
}

// Each run: the gain every frame needs to keep its true peak under `ceiling`,
// held over the interpolation's reach, reached by a ramp before and left by
// a ramp after.
void LevelledSound::limit(double ceiling)
{
    const double attackStep = 1.0 / std::max(1.0, kAttackSeconds * m_sampleRate);
    const double releaseStep = 1.0 / std::max(1.0, kReleaseSeconds * m_sampleRate);
    constexpr int reach = TruePeakDetector::kTapsPerPhase;
    for (Run &run : m_runs) {
        const std::size_t frames = run.samples.size() / 2;
        if (frames == 0)
            continue;
        std::vector<double> need(frames, 1.0);
        TruePeakDetector left, right;
        // The detectors answer for the sample kDelay frames back; the tail flushes them.
        for (std::size_t i = 0; i < frames + TruePeakDetector::kDelay; ++i) {
            const double l = i < frames ? run.samples[2 * i] : 0.0;
            const double r = i < frames ? run.samples[2 * i + 1] : 0.0;
            const double peak = std::max(left.next(l), right.next(r));
            if (peak > ceiling && i >= std::size_t(TruePeakDetector::kDelay))
                need[i - TruePeakDetector::kDelay] = ceiling / peak;
        }
        // Held over the frames whose samples shape that peak.
        std::vector<double> gain(frames, 1.0);
        for (std::size_t i = 0; i < frames; ++i) {
            const std::size_t from = i >= std::size_t(reach) ? i - reach : 0;
            const std::size_t to = std::min(frames - 1, i + reach);
            for (std::size_t j = from; j <= to; ++j)
                gain[i] = std::min(gain[i], need[j]);
        }
        for (std::size_t i = frames - 1; i-- > 0;)
            gain[i] = std::min(gain[i], gain[i + 1] + attackStep);
        for (std::size_t i = 1; i < frames; ++i)
            gain[i] = std::min(gain[i], gain[i - 1] + releaseStep);
        for (std::size_t i = 0; i < frames; ++i) {
            run.samples[2 * i] = float(run.samples[2 * i] * gain[i]);
            run.samples[2 * i + 1] = float(run.samples[2 * i + 1] * gain[i]);
        }
    }
}

} // namespace yoruka::video
