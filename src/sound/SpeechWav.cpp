/*
 * Turns decoded audio into 16-bit mono speech at a requested rate. Both public functions work in
 * floats between -1 and 1, resample only when the rates differ, and come back to 16 bits through
 * toSample().
 */
#include "sound/SpeechWav.h"

#include "sound/PcmClip.h"
#include "sound/Resampler.h"
#include "sound/WavFile.h"

#include <QByteArray>

#include <algorithm>

namespace yoruka::sound {
namespace {

// Clipped to 16 bits and rounded to nearest, halves away from zero as
// std::lround does, but inline: lround is a library call per sample.
std::int16_t toSample(float v)
{
    // The cast cuts toward zero, so the added half does the rounding: 0.5 gives 16383.5, then
    // 16384. The clamp keeps results within -32767..32767.
    const float scaled = std::clamp(v, -1.0f, 1.0f) * 32767.0f;
    return std::int16_t(scaled + (scaled < 0 ? -0.5f : 0.5f));
}

// The channels averaged; a mono synthesis (what the voices give) is taken as it is.
std::vector<float> toMono(DecodedAudio &audio)
{
    const int channels = audio.channels;
    if (channels == 1)
        return std::move(audio.samples);
    // Integer division: samples of an incomplete last frame are left out.
    std::vector<float> mono(audio.samples.size() / std::size_t(channels));
    for (std::size_t f = 0; f < mono.size(); ++f) {
        float sum = 0;
        for (int c = 0; c < channels; ++c)
            sum += audio.samples[f * std::size_t(channels) + std::size_t(c)];
        mono[f] = sum / float(channels);
    }
    return mono;
}

} // namespace

std::optional<SpeechPcm> speechFromWav(std::string_view wav, int sampleRate, std::size_t maxSamples)
{
    // fromRawData() makes no copy, so the bytes behind `wav` must stay in place during the call.
    std::optional<DecodedAudio> audio = readWavBytes(QByteArray::fromRawData(wav.data(), qsizetype(wav.size())));
    if (!audio || sampleRate <= 0)
        return std::nullopt;
    // May move the samples out of `audio`; only its sample rate is used after this.
    std::vector<float> mono = toMono(*audio);
    const std::vector<float> atRate = audio->sampleRate == sampleRate
                                          ? std::move(mono)
                                          : resampleCubic(mono, 1, audio->sampleRate, sampleRate);
    SpeechPcm pcm;
    pcm.sampleRate = sampleRate;
    // Cut after the conversion, so the limit counts samples at the new rate.
    pcm.samples.resize(std::min(atRate.size(), maxSamples));
    std::transform(atRate.begin(), atRate.begin() + std::ptrdiff_t(pcm.samples.size()), pcm.samples.begin(), toSample);
    return pcm;
}

SpeechPcm atSampleRate(const SpeechPcm &pcm, int sampleRate)
{
    // With no samples or no valid rate there is nothing to resample; the copy is merely labelled
    // with the requested rate if that is positive.
    if (pcm.sampleRate == sampleRate || pcm.samples.empty() || pcm.sampleRate <= 0 || sampleRate <= 0) {
        SpeechPcm same = pcm;
        same.sampleRate = sampleRate > 0 ? sampleRate : pcm.sampleRate;
        return same;
    }
    std::vector<float> in(pcm.samples.size());
    std::transform(pcm.samples.begin(), pcm.samples.end(), in.begin(), [](std::int16_t s) { return s / 32768.0f; });
    const std::vector<float> out = resampleCubic(in, 1, pcm.sampleRate, sampleRate);
    SpeechPcm converted;
    converted.sampleRate = sampleRate;
    converted.samples.resize(out.size());
    std::transform(out.begin(), out.end(), converted.samples.begin(), toSample);
    return converted;
}

} // namespace yoruka::sound
