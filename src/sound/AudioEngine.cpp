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

bool AudioEngine::ensureSynth()
{
    if (!ensureOutput())
        return false;
    if (synth_ && synth_->ready())
        return true;
    if (!synth_)
        synth_ = std::make_unique<MidiSynth>(mixer_->sampleRate());
    // A missing SoundFont is looked for again at the next MIDI file.
    if (!synth_->loadSoundFont(soundFontPath_))
        return false;
    mixer_->setSynth(synth_.get());
    return true;
}

bool AudioEngine::soundFontLoaded() const
{
    return synth_ && synth_->ready();
}

}  // namespace yoruka::sound
