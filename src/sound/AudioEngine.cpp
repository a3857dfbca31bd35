#include "sound/AudioEngine.h"

#include "sound/AudioDevice.h"
#include "sound/MidiSynth.h"
#include "sound/Mixer.h"

namespace yoruka::sound {

AudioEngine::AudioEngine(QString soundFontPath) : m_soundFontPath(std::move(soundFontPath)) {}

AudioEngine::~AudioEngine()
{
    m_device.reset();
}

bool AudioEngine::ensureOutput()
{
    if (m_mixer)
        return true;
    if (m_outputFailed)
        return false;
    auto device = std::make_unique<AudioDevice>();
    if (!device->open()) {
        m_outputFailed = true;
        return false;
    }
    m_mixer = std::make_unique<Mixer>(device->sampleRate(), device->bufferFrames());
    m_device = std::move(device);
    m_device->start(m_mixer.get());
    return true;
}

bool AudioEngine::openOffline(int sampleRate)
{
    if (m_mixer || sampleRate <= 0)
        return false;
    // Nothing plays behind the mix: a sound has ended when its last frame is mixed.
    m_mixer = std::make_unique<Mixer>(sampleRate, 0);
    return true;
}

PlayResult AudioEngine::prepareMidi()
{
    // The SoundFont is loaded before the output opens, so that the stream
    // starts with the song rather than with the wait for the SoundFont.
    if (!loadSynth(m_mixer ? m_mixer->sampleRate() : AudioDevice::kWantedRate))
        return PlayResult::NoSoundFont;
    if (!ensureOutput())
        return PlayResult::NoAudioDevice;
    // Only when the device chose another rate than the one asked for.
    if (!loadSynth(m_mixer->sampleRate()))
        return PlayResult::NoSoundFont;
    m_mixer->setSynth(m_synth.get());
    return PlayResult::Played;
}

bool AudioEngine::loadSynth(int sampleRate)
{
    if (m_synth && m_synth->sampleRate() != sampleRate) {
        if (m_mixer)
            m_mixer->setSynth(nullptr);
        m_synth.reset();
    }
    if (!m_synth)
        m_synth = std::make_unique<MidiSynth>(sampleRate);
    // A missing SoundFont is looked for again at the next MIDI file.
    return m_synth->loadSoundFont(m_soundFontPath);
}

} // namespace yoruka::sound
