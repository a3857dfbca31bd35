/*
 * Plays WAV and MIDI files on a few named channels and can hold the caller until a sound has
 * ended. tryPlaySound() checks the path and channel, silences the channel and calls open(), which
 * decodes the file, gets the output ready and gives the sound to the mixer. The mixer answers with
 * a ticket, by which the wait tells its own sound from a later one on the same channel. There may
 * be no mixer before an output is opened, so the other methods test for it.
 */
#include "sound/SoundPlayer.h"

#include "clock/BlockingWait.h"
#include "files/FileExists.h"
#include "files/MatchedFile.h"
#include "sound/AudioEngine.h"
#include "sound/MidiFile.h"
#include "sound/MidiSynth.h"
#include "sound/Mixer.h"
#include "sound/SoundType.h"
#include "sound/WavFile.h"

#include "clock/Clock.h"

namespace yoruka::sound {
namespace {

// Turns the state of a file that cannot be used into the reason given to the caller; whatever is
// neither missing nor of the wrong kind counts as unreadable.
PlayResult refusalOf(const files::MatchedFile &file)
{
    switch (file.state) {
    case files::FileState::Missing:
    case files::FileState::FolderMissing:
        return PlayResult::NoSuchFile;
    case files::FileState::Folder:
    case files::FileState::NotRegular:
        return PlayResult::NotAFile;
    default:
        return PlayResult::CannotRead;
    }
}

} // namespace

SoundPlayer::SoundPlayer() : SoundPlayer(defaultSoundFontPath()) {}

SoundPlayer::SoundPlayer(const QString &soundFontPath)
    : m_engine(std::make_unique<AudioEngine>(soundFontPath)), m_speech(*m_engine), m_clock(&clock::Clock::real())
{}

bool SoundPlayer::renderOffline(int sampleRate)
{
    return m_engine->openOffline(sampleRate);
}

Mixer *SoundPlayer::mixer() const
{
    return m_engine->mixer();
}

SoundPlayer::~SoundPlayer() = default;

int SoundPlayer::channelIndex(const QString &channel)
{
    // Blanks around the name and its case do not matter: " s2 " gives 1. A name that matches no
    // channel gives -1, which callers must expect.
    const QString name = channel.trimmed().toUpper();
    for (int i = 0; i < kSoundChannelCount; ++i) {
        if (name == QStringLiteral("S%1").arg(i + 1))
            return i;
    }
    return -1;
}

void SoundPlayer::playSound(const QString &path, const QString &channel, int synchronous, int pauseMs)
{
    tryPlaySound(path, channel, synchronous != 0, pauseMs);
}

PlayResult SoundPlayer::tryPlaySound(const QString &path, const QString &channel, bool synchronous, int pauseMs)
{
    // Both tests come before anything else, so a sound already playing goes on.
    if (path.isEmpty())
        return PlayResult::EmptyPath;
    if (!files::FileExists(path))
        return refusalOf(files::inspectFile(path));
    const int index = channelIndex(channel);
    if (index < 0)
        return PlayResult::UnknownChannel;

    // The old sound ends before the new file is opened, so any failure from here on leaves the
    // channel silent.
    if (Mixer *mixer = m_engine->mixer())
        mixer->stop(index);

    std::uint64_t ticket = 0;
    std::int64_t durationMs = 0;
    const PlayResult opened = open(path, index, ticket, durationMs);
    // A sound that is not waited for returns here, so pauseMs has no effect on it.
    if (opened != PlayResult::Played || !synchronous)
        return opened;

    // The mixer says when the last frame has left the device; the clock keeps
    // the wait honest should a device run faster than real time. A sound
    // replaced or closed meanwhile (from a timer, say) ends the wait with it.
    const qint64 start = m_clock->nowMs();
    // open() returned Played, so it has just used the mixer and the pointer is not null.
    const Mixer &mixer = *m_engine->mixer();
    // Two ways out: the ticket is no longer the channel's current one, or the sound has ended and
    // its length has passed. If a 1500 ms sound is reported finished after 1400 ms, the wait lasts
    // 100 ms more.
    clock::waitHoldingInputUntil(*m_clock, [&] {
        return !mixer.isCurrent(index, ticket)
               || (!mixer.isPlaying(index, ticket) && m_clock->nowMs() - start >= durationMs);
    });
    clock::waitHoldingInput(*m_clock, pauseMs);
    return PlayResult::Played;
}

PlayResult SoundPlayer::open(const QString &path, int channel, std::uint64_t &ticket, std::int64_t &durationMs)
{
    const SoundType type = soundTypeOf(path);
    if (type == SoundType::None)
        return PlayResult::NotSoundName;
    QFile file;
    // The file is judged again as it is opened, since it may have changed or gone after the test
    // in tryPlaySound().
    if (const files::MatchedFile opened = files::openRegularFile(path, file); !opened.ok())
        return refusalOf(opened);
    if (type == SoundType::Wave) {
        const std::optional<DecodedAudio> audio = readWavFile(file);
        if (!audio)
            return PlayResult::CannotDecode;
        // The output is opened only once the file has proved readable, and the clip is converted
        // after that because the mixer's rate is not known earlier.
        if (!m_engine->ensureOutput())
            return PlayResult::NoAudioDevice;
        Mixer &mixer = *m_engine->mixer();
        auto clip = std::make_shared<PcmClip>(toOutputClip(*audio, mixer.sampleRate()));
        // Worked out before the clip is moved into the mixer. 66150 frames at 44100 a second give
        // 1500 ms.
        durationMs = clip->frames() * 1000 / mixer.sampleRate();
        ticket = mixer.playClip(channel, std::move(clip));
        return PlayResult::Played;
    }
    std::optional<MidiSong> song = readMidiFile(file);
    if (!song)
        return PlayResult::CannotDecode;
    // A missing sound font or device is passed on as the reason, and the song is not started.
    if (const PlayResult ready = m_engine->prepareMidi(); ready != PlayResult::Played)
        return ready;
    // From microseconds, rounded down, and read before the song is moved away.
    durationMs = song->lengthUs / 1000;
    ticket = m_engine->mixer()->playSong(channel, std::make_shared<const MidiSong>(std::move(*song)));
    return PlayResult::Played;
}

void SoundPlayer::closeChannel(const QString &channel)
{
    // An unknown name gives -1 and is ignored, as is a call made while there is no mixer.
    const int index = channelIndex(channel);
    if (Mixer *mixer = m_engine->mixer(); mixer && index >= 0)
        mixer->stop(index);
}

void SoundPlayer::CloseAllSounds()
{
    // Counts from 1 because the names do: S1 is index 0.
    for (int i = 1; i <= kSoundChannelCount; ++i)
        closeChannel(QStringLiteral("S%1").arg(i));
}

bool SoundPlayer::isPlaying(const QString &channel) const
{
    const Mixer *mixer = m_engine->mixer();
    return mixer && mixer->isPlaying(channelIndex(channel));
}

std::int64_t SoundPlayer::framesMixed(const QString &channel) const
{
    const Mixer *mixer = m_engine->mixer();
    return mixer ? mixer->position(channelIndex(channel)) : 0;
}

bool SoundPlayer::isAnyPlaying() const
{
    const Mixer *mixer = m_engine->mixer();
    if (!mixer)
        return false;
    for (int i = 0; i < kSoundChannelCount; ++i) {
        if (mixer->isPlaying(i))
            return true;
    }
    return false;
}

} // namespace yoruka::sound
