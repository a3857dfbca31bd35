#pragma once
// The output side shared by the sound channels and the speech channel: the
// device is opened at the first sound, the synthesizer and its SoundFont at
// the first MIDI file. Without a device nothing is heard and nothing fails.
#include "sound/PlayResult.h"

#include <QString>

#include <memory>

namespace yoruka::sound {

class AudioDevice;
class MidiSynth;
class Mixer;

class AudioEngine
{
public:
    explicit AudioEngine(QString soundFontPath);
    ~AudioEngine();
    AudioEngine(const AudioEngine &) = delete;
    AudioEngine &operator=(const AudioEngine &) = delete;

    // Opens the output once; false when there is no audio device (also remembered).
    bool ensureOutput();
    // Makes the output a mixer without a device, whose frames the caller
    // takes with Mixer::mix as it needs them. False once an output is open.
    bool openOffline(int sampleRate);
    // The mixer, once the output is open; null before and without a device.
    Mixer *mixer() const { return m_mixer.get(); }
    // Readies MIDI playback: SoundFont, output and synthesizer on the mixer.
    PlayResult prepareMidi();

private:
    bool loadSynth(int sampleRate);

    QString m_soundFontPath;
    bool m_outputFailed = false;
    // Destroyed in reverse order: the device (and its thread) first, then what it read.
    std::unique_ptr<MidiSynth> m_synth;
    std::unique_ptr<Mixer> m_mixer;
    std::unique_ptr<AudioDevice> m_device;
};

} // namespace yoruka::sound
