/*
 * Turns decoded audio into a mono or stereo clip at the output rate, folding extra channels first
 * so that the resampler handles two at most.
 */
#include "sound/PcmClip.h"

#include "sound/Resampler.h"

namespace yoruka::sound {

PcmClip toOutputClip(const DecodedAudio &audio, int outputRate)
{
    PcmClip clip;
    if (audio.channels <= 0)
        return clip;
    clip.channels = audio.channels == 1 ? 1 : 2;
    std::vector<float> folded;
    const std::vector<float> *source = &audio.samples;
    if (audio.channels > 2) {
        const std::size_t frames = audio.samples.size() / std::size_t(audio.channels);
        // Each side is divided by the number of channels added to it, which keeps the level in
        // range: five channels give three on the left and two on the right.
        const int leftCount = (audio.channels + 1) / 2, rightCount = audio.channels / 2;
        folded.assign(frames * 2, 0.0f);
        for (std::size_t f = 0; f < frames; ++f) {
            for (int c = 0; c < audio.channels; ++c)
                folded[f * 2 + std::size_t(c % 2)] += audio.samples[f * std::size_t(audio.channels) + std::size_t(c)];
            folded[f * 2] /= float(leftCount);
            folded[f * 2 + 1] /= float(rightCount);
        }
        source = &folded;
    }
    clip.samples = resampleCubic(*source, clip.channels, audio.sampleRate, outputRate);
    return clip;
}

} // namespace yoruka::sound
