#pragma once
// A video's whole sound, held until its end so that it can be measured and
// then given back at one loudness: a gain for the whole track, then a limiter
// only where the true peaks would pass the ceiling. Silence stays silence and
// takes no memory; the same samples always give the same result.

#include "tools/video/LoudnessMeter.h"

#include <functional>
#include <optional>
#include <vector>

namespace yoruka::video {

class LevelledSound
{
public:
    // Stereo at `sampleRate`; `targetLufs` integrated, true peaks under `ceilingDbtp`.
    LevelledSound(int sampleRate, double targetLufs, double ceilingDbtp);

    // The next `frames` frames of interleaved stereo.
    void add(const float *samples, int frames);

    // The measured loudness; nothing for silence (then no gain is applied).
    std::optional<double> measuredLufs() const { return m_meter.integratedLufs(); }

    // Levels the held sound and hands it to `sink` from the start, in pieces;
    // stops at the first false. Once only: the held samples are changed.
    bool replay(const std::function<bool(const float *samples, int frames)> &sink);

    // After replay: the gain applied in dB and whether the limiter acted.
    double gainDb() const { return m_gainDb; }
    bool limited() const { return m_limited; }

private:
    struct Run
    {
        int silentFrames = 0;       // zeros, or
        std::vector<float> samples; // interleaved stereo
    };
    void level();
    void limit(double ceiling);

    int m_sampleRate;
    double m_targetLufs;
    double m_ceilingDbtp;
    LoudnessMeter m_meter;
    std::vector<Run> m_runs;
    double m_gainDb = 0;
    bool m_limited = false;
};

} // namespace yoruka::video
