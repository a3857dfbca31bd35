#pragma once
// A synthesizer's WAV output as speech samples at the rate the speech channel
// plays: the channels averaged, the rate converted, 16 bits.
#include "sound/OpenJTalk.h"

#include <cstddef>
#include <string_view>

namespace yoruka::sound {

// At most `maxSamples` samples of the WAV at `sampleRate`; nothing when it is no WAV.
std::optional<SpeechPcm> speechFromWav(std::string_view wav, int sampleRate, std::size_t maxSamples);
// The samples at `sampleRate` (a copy when they are at it already).
SpeechPcm atSampleRate(const SpeechPcm &pcm, int sampleRate);

} // namespace yoruka::sound
