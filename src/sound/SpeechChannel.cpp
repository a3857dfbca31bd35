#include "sound/SpeechChannel.h"

#include "sound/AudioEngine.h"
#include "sound/Mixer.h"

namespace yoruka::sound {

static_assert(SpeechChannel::kSampleRate == kSpeechSampleRate);

bool SpeechChannel::push(std::span<const std::int16_t> samples)
{
    if (!engine_.ensureOutput())
        return false;
    engine_.mixer()->pushSpeech(samples);
    return true;
}

void SpeechChannel::stop()
{
    if (Mixer *mixer = engine_.mixer())
        mixer->stopSpeech();
}

bool SpeechChannel::isPlaying() const
{
    const Mixer *mixer = engine_.mixer();
    return mixer && mixer->isSpeechPlaying();
}

}  // namespace yoruka::sound
