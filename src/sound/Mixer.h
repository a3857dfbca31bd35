#pragma once
// The mixer: independent channels summed into one interleaved stereo float
// stream. Four channels carry whole sounds (decoded clips or MIDI songs), one
// more carries streamed speech. The audio thread calls mix(); every other call
// comes from the GUI thread. One mutex guards all of it; mix() holds it only
// for the arithmetic of one buffer, and memory is never freed inside mix().
#include "sound/MidiFile.h"
#include "sound/PcmClip.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace yoruka::sound {

class MidiSynth;

inline constexpr int kSoundChannelCount = 4;
// The rate Open JTalk's voices speak at, so the common case needs no conversion.
inline constexpr int kSpeechSampleRate = 48000;

class Mixer
{
public:
    // `latencyFrames`: how far the device plays behind mix(); a sound counts
    // as playing until that much has passed after its last frame was mixed.
    Mixer(int sampleRate, int latencyFrames);

    int sampleRate() const { return m_sampleRate; }
    int latencyFrames() const { return m_latencyFrames; }

    // The synthesizer is owned elsewhere and must outlive the mixer's use of it.
    void setSynth(MidiSynth *synth);

    // Starts a sound on a channel, replacing what it held. The returned ticket
    // tells this sound apart from any later one on the same channel.
    std::uint64_t playClip(int channel, std::shared_ptr<const PcmClip> clip);
    std::uint64_t playSong(int channel, std::shared_ptr<const MidiSong> song);
    void stop(int channel);
    bool isPlaying(int channel) const;
    bool isPlaying(int channel, std::uint64_t ticket) const;
    // True while the ticket's sound holds the channel, ended or not.
    bool isCurrent(int channel, std::uint64_t ticket) const;
    // Frames of the channel's current sound mixed so far.
    std::int64_t position(int channel) const;

    // Speech: mono 16-bit samples at kSpeechSampleRate, queued behind what is still to be played.
    void pushSpeech(std::span<const std::int16_t> samples);
    void stopSpeech();
    bool isSpeechPlaying() const;

    // Audio thread: fills `frames` frames of interleaved stereo.
    void mix(float *out, int frames);

private:
    enum class Kind { Idle, Clip, Song };
    struct Channel
    {
        Kind kind = Kind::Idle;
        std::shared_ptr<const PcmClip> clip;
        std::shared_ptr<const MidiSong> song;
        std::size_t nextEvent = 0;
        bool songReleased = false;
        std::int64_t position = 0;
        std::int64_t lengthFrames = 0;
        std::uint64_t ticket = 0;
    };

    // Puts the sound (a clip or a song, the other null) on the channel.
    std::uint64_t play(int channel, Kind kind, std::shared_ptr<const PcmClip> clip,
                       std::shared_ptr<const MidiSong> song, std::int64_t lengthFrames);
    bool playingLocked(const Channel &channel) const;
    void stopLocked(int channel);
    std::int64_t frameOf(std::int64_t timeUs) const;
    void mixClip(Channel &channel, float *out, int frames);
    void mixSongs(float *out, int frames);
    void mixSpeech(float *out, int frames);

    const int m_sampleRate;
    const int m_latencyFrames;
    mutable std::mutex m_mutex;
    Channel m_channels[kSoundChannelCount];
    MidiSynth *m_synth = nullptr;
    std::uint64_t m_nextTicket = 1;

    std::vector<std::int16_t> m_speech;
    std::size_t m_speechRead = 0;
    double m_speechPhase = 0;
    bool m_speechActive = false;
    std::int64_t m_speechTail = 0;
};

} // namespace yoruka::sound
