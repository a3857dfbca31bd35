#pragma once
// Sound playback of the program: user-chosen WAV and MIDI files on the four
// channels "S1".."S4", plus the speech channel. Owned by the application; one
// instance, used from the GUI thread.
#include "sound/PlayResult.h"
#include "sound/SpeechChannel.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace yoruka::clock {
class Clock;
}

namespace yoruka::sound {

class AudioEngine;
class Mixer;

class SoundPlayer
{
public:
    // The SoundFont for MIDI files: defaultSoundFontPath() unless given.
    SoundPlayer();
    explicit SoundPlayer(const QString &soundFontPath);
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer &) = delete;
    SoundPlayer &operator=(const SoundPlayer &) = delete;

    // Plays `path` on `channel`; a non-zero `synchronous` returns only when the
    // sound has ended (input held back meanwhile) and then waits `pauseMs`.
    // Failures are silent.
    void playSound(const QString &path, const QString &channel, int synchronous, int pauseMs);
    // The same steps, telling why a sound was not played.
    PlayResult tryPlaySound(const QString &path, const QString &channel, bool synchronous, int pauseMs);
    // Closes "S1", "S2", "S3", "S4" in that order.
    void CloseAllSounds();
    void closeChannel(const QString &channel);
    bool isPlaying(const QString &channel) const;
    bool isAnyPlaying() const;
    // Frames of the channel's current sound handed to the device so far (0 when none).
    std::int64_t framesMixed(const QString &channel) const;

    SpeechChannel &speech() { return m_speech; }

    // What the synchronous waits measure time by; the real clock unless set.
    // The clock must outlive the player's use of it.
    void setClock(clock::Clock &clock) { m_clock = &clock; }
    // Mixes without any device from now on: nothing is heard, and whoever
    // renders the sound takes it from mixer() frame by frame. Only before the
    // first sound has opened a device; false after that.
    bool renderOffline(int sampleRate);
    // The mixer, once the output is open (offline or on a device); null before.
    Mixer *mixer() const;

    // 0..3 for "S1".."S4" (letter case and blanks ignored), -1 for anything else.
    static int channelIndex(const QString &channel);

private:
    PlayResult open(const QString &path, int channel, std::uint64_t &ticket, std::int64_t &durationMs);

    std::unique_ptr<AudioEngine> m_engine;
    SpeechChannel m_speech;
    clock::Clock *m_clock;
};

} // namespace yoruka::sound
