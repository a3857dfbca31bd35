/*
 * Computes each output frame from the four input frames around its position, separately for each
 * channel.
 */
#include "sound/Resampler.h"

#include <algorithm>
#include <cstdint>

namespace yoruka::sound {

std::vector<float> resampleCubic(const std::vector<float> &input, int channels, int inputRate, int outputRate)
{
    if (channels <= 0 || inputRate <= 0 || outputRate <= 0)
        return {};
    if (inputRate == outputRate)
        return input;
    const std::int64_t inFrames = std::int64_t(input.size()) / channels;
    if (inFrames == 0)
        return {};
    // Half the divisor is added to round to the nearest frame: 100 frames from 22050 to 48000 Hz
    // give 217.7, so 218.
    const std::int64_t outFrames = (inFrames * outputRate + inputRate / 2) / inputRate;
    std::vector<float> out(std::size_t(outFrames * channels));
    auto at = [&](std::int64_t frame, int c) {
        // Repeats the edge frames, as the curve reaches one frame before the start and up to two
        // past the end.
        frame = std::clamp<std::int64_t>(frame, 0, inFrames - 1);
        return input[std::size_t(frame * channels + c)];
    };
    const double step = double(inputRate) / outputRate;
    for (std::int64_t o = 0; o < outFrames; ++o) {
        // Multiplied afresh for each frame, so rounding errors do not add up.
        const double position = o * step;
        const auto i = static_cast<std::int64_t>(position);
        const float t = float(position - double(i));
        for (int c = 0; c < channels; ++c) {
            const float p0 = at(i - 1, c), p1 = at(i, c), p2 = at(i + 1, c), p3 = at(i + 2, c);
            const float a = -0.5f * p0 + 1.5f * p1 - 1.5f * p2 + 0.5f * p3;
            const float b = p0 - 2.5f * p1 + 2.0f * p2 - 0.5f * p3;
            const float d = -0.5f * p0 + 0.5f * p2;
            // At t = 0 this gives p1 and towards t = 1 it nears p2, so the curve passes through
            // the input samples.
            out[std::size_t(o * channels + c)] = ((a * t + b) * t + d) * t + p1;
        }
    }
    return out;
}

} // namespace yoruka::sound
