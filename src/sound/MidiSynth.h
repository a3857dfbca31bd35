#pragma once
// The one General MIDI synthesizer that renders every MIDI sound. It has a
// block of 16 MIDI channels for each sound channel, so songs on different
// sound channels play together without disturbing each other's instruments.
#include <QString>

#include <cstdint>

struct _fluid_hashtable_t;
struct _fluid_synth_t;

namespace yoruka::sound {

struct FluidSynthApi;
struct MidiEvent;

// Debian's default General MIDI SoundFont, unless YORUKA_SOUNDFONT names another.
QString defaultSoundFontPath();

class MidiSynth
{
public:
    static constexpr int kBlocks = 4;

    MidiSynth(int sampleRate, int blocks = kBlocks);
    ~MidiSynth();
    MidiSynth(const MidiSynth &) = delete;
    MidiSynth &operator=(const MidiSynth &) = delete;

    // Loads the SoundFont; false when the synthesizer could not be made or the file not loaded.
    bool loadSoundFont(const QString &path);
    bool ready() const { return m_synth && m_soundFontLoaded; }
    int sampleRate() const { return m_sampleRate; }

    // Puts a block back to its power-on state, silencing it at once.
    void resetBlock(int block);
    // Lets held notes of a block go into their release, as at the end of a song.
    void releaseBlock(int block);
    void send(int block, const MidiEvent &event);
    bool hasActiveVoices() const;
    // Adds `frames` frames of interleaved stereo to `out`.
    void renderAdd(float *out, int frames);

private:
    const FluidSynthApi *m_fs = nullptr; // nullptr when FluidSynth cannot be loaded
    _fluid_hashtable_t *m_settings = nullptr;
    _fluid_synth_t *m_synth = nullptr;
    int m_sampleRate = 0;
    int m_blocks = 0;
    bool m_soundFontLoaded = false;
    float m_left[256];
    float m_right[256];
};

} // namespace yoruka::sound
