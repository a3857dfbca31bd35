#include "sound/AudioEngine.h"

#include "sound/AudioDevice.h"
#include "sound/MidiSynth.h"
#include "sound/Mixer.h"

namespace yoruka::sound {

AudioEngine::AudioEngine(QString soundFontPath) : soundFontPath_(std::move(soundFontPath)) {}

AudioEngine::~AudioEngine()
{
    device_.reset();
}

bool AudioEngine::ensureOutput()
{
    if (mixer_)
        return true;
    if (outputFailed_)
        return false;
    auto device = std::make_unique<AudioDevice>();
    if (!device->open()) {
        outputFailed_ = true;
        return false;
    }
    mixer_ = std::make_unique<Mixer>(device->sampleRate(), device->bufferFrames());
    device_ = std::move(device);
    device_->start(mixer_.get());
    return true;
}

bool AudioEngine::openOffline(int sampleRate)
{
    if (mixer_ || sampleRate <= 0)
        return false;
    // Nothing plays behind the mix: a sound has ended when its last frame is mixed.
    mixer_ = std::make_unique<Mixer>(sampleRate, 0);
    return true;
}

PlayResult AudioEngine::prepareMidi()
{
    // The SoundFont is loaded before the output opens, so that the stream
    // starts with the song rather than with the wait for the SoundFont.
    if (!loadSynth(mixer_ ? mixer_->sampleRate() : AudioDevice::kWantedRate))
        return PlayResult::NoSoundFont;
    if (!ensureOutput())
        return PlayResult::NoAudioDevice;
    // Only when the device chose another rate than the one asked for.
    if (!loadSynth(mixer_->sampleRate()))
        return PlayResult::NoSoundFont;
    mixer_->setSynth(synth_.get());
    return PlayResult::Played;
}

bool AudioEngine::loadSynth(int sampleRate)
{
    if (synth_ && synth_->sampleRate() != sampleRate) {
        if (mixer_)
            mixer_->setSynth(nullptr);
        synth_.reset();
    }
    if (!synth_)
        synth_ = std::make_unique<MidiSynth>(sampleRate);
    // A missing SoundFont is looked for again at the next MIDI file.
    return synth_->loadSoundFont(soundFontPath_);
}

}  // namespace yoruka::sound
