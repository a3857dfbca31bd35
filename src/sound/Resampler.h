#pragma once
// Sample-rate conversion by four-point cubic (Catmull-Rom) interpolation:
// clearly cleaner than linear interpolation on the short sounds played here,
// and cheap enough to do once when a sound is opened.
#include <vector>

namespace yoruka::sound {

// `input` holds `channels` interleaved channels at `inputRate`; the result the
// same channels at `outputRate`, its length scaled by outputRate / inputRate.
std::vector<float> resampleCubic(const std::vector<float> &input, int channels, int inputRate, int outputRate);

} // namespace yoruka::sound
