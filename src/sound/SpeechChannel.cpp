/*
 * Passes speech on to the engine's mixer. push() has the engine ensure an output before it uses
 * the mixer; stop() and isPlaying() do not, and take a missing mixer as silence.
 */
#include "sound/SpeechChannel.h"

#include "sound/AudioEngine.h"
#include "sound/Mixer.h"

namespace yoruka::sound {

static_assert(SpeechChannel::kSampleRate == kSpeechSampleRate);

bool SpeechChannel::push(std::span<const std::int16_t> samples)
{
    if (!m_engine.ensureOutput())
        return false;
    m_engine.mixer()->pushSpeech(samples);
    return true;
}

void SpeechChannel::stop()
{
    if (Mixer *mixer = m_engine.mixer())
        mixer->stopSpeech();
}

bool SpeechChannel::isPlaying() const
{
    const Mixer *mixer = m_engine.mixer();
    return mixer && mixer->isSpeechPlaying();
}

} // namespace yoruka::sound
