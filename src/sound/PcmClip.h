#pragma once
// A decoded sound held in memory, ready for the mixer: float samples at the
// output rate, one or two channels interleaved.
#include <cstdint>
#include <vector>

namespace yoruka::sound {

struct PcmClip
{
    int channels = 1; // 1 (played on both sides) or 2
    std::vector<float> samples;

    std::int64_t frames() const { return channels ? std::int64_t(samples.size()) / channels : 0; }
};

// Interleaved samples of any rate and channel count, as read from a file.
struct DecodedAudio
{
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;
};

// Brings decoded audio to the output rate, folding more than two channels
// onto left and right (even-numbered channels left, odd-numbered right).
PcmClip toOutputClip(const DecodedAudio &audio, int outputRate);

} // namespace yoruka::sound
