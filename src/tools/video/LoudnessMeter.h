#pragma once
// Loudness as broadcasters and upload sites measure it: the integrated
// loudness in LUFS (K-weighted, in gated blocks of 400 ms every 100 ms) and
// the true peak (the samples oversampled four times), of interleaved float
// samples with the left and right channels weighted alike.

#include <array>
#include <optional>
#include <vector>

namespace yoruka::video {

// A biquad section, a0 = 1.
struct Biquad
{
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
};

// The two sections of the K weighting at `sampleRate`: the head's shelf
// above 1.5 kHz, then the high pass below about 40 Hz.
std::array<Biquad, 2> kWeightingFor(int sampleRate);

// The highest magnitude of one channel between its samples: the largest of
// the sample and the three values the four-times oversampling puts after the
// one before.
class TruePeakDetector
{
public:
    // The largest magnitude around the sample given about kDelay samples ago.
    double next(double sample);
    void reset();
    static constexpr int kTapsPerPhase = 12;
    static constexpr int kDelay = kTapsPerPhase / 2;

private:
    std::array<double, kTapsPerPhase> m_history{};
    int m_head = 0;
};

class LoudnessMeter
{
public:
    LoudnessMeter(int sampleRate, int channels = 2);

    void add(const float *interleaved, int frames);

    // Nothing when no block rises above the absolute gate (-70 LUFS): silence.
    std::optional<double> integratedLufs() const;
    // In dB of full scale; nothing for silence.
    std::optional<double> truePeakDbtp() const;

private:
    struct Channel
    {
        std::array<double, 2> s1{}, s2{}; // the two sections' states
        TruePeakDetector peak;
    };
    std::array<Biquad, 2> m_weighting;
    std::vector<Channel> m_channels;
    int m_subBlockFrames; // 100 ms
    int m_inSubBlock = 0;
    double m_subBlockSum = 0;
    std::vector<double> m_subBlocks; // mean squares summed over the channels, per 100 ms
    double m_peak = 0;
};

} // namespace yoruka::video
