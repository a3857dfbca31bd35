/*
 * Sums clips, MIDI songs and streamed speech into one stereo buffer. Starting a sound only fills
 * in its channel under the mutex; mix() then moves positions, song events and the speech queue on,
 * buffer by buffer. A sound that ends does not turn its channel idle: its position runs on past
 * the length, and the queries compare it with length plus latency. The methods ending in Locked
 * and the three mix helpers rely on the caller holding the mutex, which is not recursive.
 */
#include "sound/Mixer.h"

#include "sound/MidiSynth.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace yoruka::sound {
namespace {

bool validChannel(int channel)
{
    return channel >= 0 && channel < kSoundChannelCount;
}

} // namespace

// The rate is kept at 1 or more because mixSpeech() divides by it.
Mixer::Mixer(int sampleRate, int latencyFrames)
    : m_sampleRate(std::max(1, sampleRate)), m_latencyFrames(std::max(0, latencyFrames))
{}

void Mixer::setSynth(MidiSynth *synth)
{
    std::lock_guard lock(m_mutex);
    m_synth = synth;
}

std::int64_t Mixer::frameOf(std::int64_t timeUs) const
{
    // Multiplying first keeps the fraction until the one division, which drops it: 1'500 us at
    // 44100 Hz is 66.15, so frame 66.
    return timeUs * m_sampleRate / 1'000'000;
}

std::uint64_t Mixer::playClip(int channel, std::shared_ptr<const PcmClip> clip)
{
    if (!clip)
        return 0;
    // Read before the call, as the pointer is moved away among the arguments.
    const std::int64_t lengthFrames = clip->frames();
    return play(channel, Kind::Clip, std::move(clip), nullptr, lengthFrames);
}

std::uint64_t Mixer::playSong(int channel, std::shared_ptr<const MidiSong> song)
{
    if (!song)
        return 0;
    const std::int64_t lengthFrames = frameOf(song->lengthUs);
    return play(channel, Kind::Song, nullptr, std::move(song), lengthFrames);
}

std::uint64_t Mixer::play(int channel, Kind kind, std::shared_ptr<const PcmClip> clip,
                          std::shared_ptr<const MidiSong> song, std::int64_t lengthFrames)
{
    if (!validChannel(channel))
        return 0;
    // Declared before the lock, so the sounds replaced are freed after it is released.
    std::shared_ptr<const PcmClip> oldClip;
    std::shared_ptr<const MidiSong> oldSong;
    std::lock_guard lock(m_mutex);
    Channel &c = m_channels[channel];
    // Must come before the kind is overwritten: it looks at the old kind to see whether a song's
    // synthesizer block needs a reset.
    stopLocked(channel);
    oldClip = std::exchange(c.clip, std::move(clip));
    oldSong = std::exchange(c.song, std::move(song));
    c.kind = kind;
    c.nextEvent = 0;
    c.songReleased = false;
    c.position = 0;
    c.lengthFrames = lengthFrames;
    // Tickets start at 1 and are shared by the channels, so 0 can mean that nothing was started.
    c.ticket = m_nextTicket++;
    return c.ticket;
}

// The caller holds the mutex. The clip and song pointers stay in the channel; play() and stop()
// take them out, to free them after unlocking.
void Mixer::stopLocked(int channel)
{
    Channel &c = m_channels[channel];
    if (c.kind == Kind::Song && m_synth)
        m_synth->resetBlock(channel);
    c.kind = Kind::Idle;
}

void Mixer::stop(int channel)
{
    if (!validChannel(channel))
        return;
    std::shared_ptr<const PcmClip> oldClip;
    std::shared_ptr<const MidiSong> oldSong;
    std::lock_guard lock(m_mutex);
    stopLocked(channel);
    // The locals were declared before the lock, so the sounds are freed after it is released.
    oldClip = std::exchange(m_channels[channel].clip, nullptr);
    oldSong = std::exchange(m_channels[channel].song, nullptr);
}

bool Mixer::playingLocked(const Channel &c) const
{
    // With 48000 frames of sound and 2400 of latency, a sound counts as playing up to position
    // 50399.
    return c.kind != Kind::Idle && c.position < c.lengthFrames + m_latencyFrames;
}

bool Mixer::isPlaying(int channel) const
{
    if (!validChannel(channel))
        return false;
    std::lock_guard lock(m_mutex);
    return playingLocked(m_channels[channel]);
}

bool Mixer::isPlaying(int channel, std::uint64_t ticket) const
{
    if (!validChannel(channel))
        return false;
    std::lock_guard lock(m_mutex);
    const Channel &c = m_channels[channel];
    return c.ticket == ticket && playingLocked(c);
}

bool Mixer::isCurrent(int channel, std::uint64_t ticket) const
{
    if (!validChannel(channel))
        return false;
    std::lock_guard lock(m_mutex);
    const Channel &c = m_channels[channel];
    return c.ticket == ticket && c.kind != Kind::Idle;
}

std::int64_t Mixer::position(int channel) const
{
    if (!validChannel(channel))
        return 0;
    std::lock_guard lock(m_mutex);
    return m_channels[channel].kind == Kind::Idle ? 0 : m_channels[channel].position;
}

void Mixer::pushSpeech(std::span<const std::int16_t> samples)
{
    if (samples.empty())
        return;
    std::lock_guard lock(m_mutex);
    if (m_speechRead > 0) {
        m_speech.erase(m_speech.begin(), m_speech.begin() + std::ptrdiff_t(m_speechRead));
        m_speechRead = 0;
    }
    m_speech.insert(m_speech.end(), samples.begin(), samples.end());
    m_speechActive = true;
    // Speech pushed while the tail is being counted starts that count afresh, so it stays active
    // without a gap.
    m_speechTail = 0;
}

void Mixer::stopSpeech()
{
    std::lock_guard lock(m_mutex);
    m_speech.clear();
    m_speechRead = 0;
    m_speechPhase = 0;
    m_speechActive = false;
    m_speechTail = 0;
}

bool Mixer::isSpeechPlaying() const
{
    std::lock_guard lock(m_mutex);
    return m_speechActive;
}

void Mixer::mix(float *out, int frames)
{
    // Cleared first because the helpers add to what is there; a negative count clears nothing.
    std::memset(out, 0, sizeof(float) * 2 * std::size_t(std::max(frames, 0)));
    if (frames <= 0)
        return;
    std::lock_guard lock(m_mutex);
    for (Channel &c : m_channels) {
        if (c.kind == Kind::Clip)
            mixClip(c, out, frames);
    }
    mixSongs(out, frames);
    mixSpeech(out, frames);
    // Limited only after everything is summed: two clips at 0.7 give 1.4, which becomes 1.0.
    for (int i = 0; i < 2 * frames; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void Mixer::mixClip(Channel &c, float *out, int frames)
{
    const PcmClip &clip = *c.clip;
    // At position 900 of 1000 a buffer of 256 gets 100 frames. Past the end the difference is
    // negative and becomes 0.
    const std::int64_t available = std::clamp<std::int64_t>(c.lengthFrames - c.position, 0, frames);
    if (available > 0) {
        const float *in = clip.samples.data() + c.position * clip.channels;
        if (clip.channels == 1) {
            for (std::int64_t i = 0; i < available; ++i) {
                out[2 * i] += in[i];
                out[2 * i + 1] += in[i];
            }
        } else {
            for (std::int64_t i = 0; i < 2 * available; ++i)
                out[i] += in[i];
        }
    }
    // Counts whole buffers even after the last sample, which is how the latency gets waited out.
    if (playingLocked(c))
        c.position += frames;
}

void Mixer::mixSongs(float *out, int frames)
{
    bool anySong = false;
    for (const Channel &c : m_channels)
        anySong = anySong || (c.kind == Kind::Song && playingLocked(c));
    // Released notes may still sound after the last song, so active voices alone are reason enough
    // to render.
    if (!m_synth || (!anySong && !m_synth->hasActiveVoices()))
        return;
    // Render in pieces that end where the next event is due, so every event
    // sounds at its own time rather than at a buffer boundary.
    int done = 0;
    while (done < frames) {
        int pieceEnd = frames;
        for (int ch = 0; ch < kSoundChannelCount; ++ch) {
            Channel &c = m_channels[ch];
            if (c.kind != Kind::Song || c.songReleased)
                continue;
            const std::int64_t now = c.position + done;
            const auto &events = c.song->events;
            // Sending everything due leaves the next event later than `now`, so each piece has at
            // least one frame and the loop ends. From position 1000 with an event at frame 1100,
            // the first piece is 100 frames long.
            while (c.nextEvent < events.size() && frameOf(events[c.nextEvent].timeUs) <= now)
                m_synth->send(ch, events[c.nextEvent++]);
            if (c.nextEvent < events.size()) {
                pieceEnd = int(std::min<std::int64_t>(pieceEnd, frameOf(events[c.nextEvent].timeUs) - c.position));
            } else if (now >= c.lengthFrames) {
                // The song is over: notes still held go into their release.
                m_synth->releaseBlock(ch);
                // Makes the release happen once per song and keeps the ended song from cutting
                // further pieces.
                c.songReleased = true;
            } else {
                pieceEnd = int(std::min<std::int64_t>(pieceEnd, c.lengthFrames - c.position));
            }
        }
        m_synth->renderAdd(out + 2 * done, pieceEnd - done);
        done = pieceEnd;
    }
    // Moved only after the last piece, since `now` is the old position plus `done`.
    for (Channel &c : m_channels) {
        if (c.kind == Kind::Song && playingLocked(c))
            c.position += frames;
    }
}

void Mixer::mixSpeech(float *out, int frames)
{
    if (!m_speechActive)
        return;
    // Speech samples to advance per output frame: 0.5 at 96000 Hz, so every second frame lies
    // halfway between two samples.
    const double step = double(kSpeechSampleRate) / m_sampleRate;
    constexpr float kScale = 1.0f / 32768.0f;
    int i = 0;
    for (; i < frames && m_speechRead < m_speech.size(); ++i) {
        const float s0 = m_speech[m_speechRead];
        // The last queued sample has no neighbour yet and is held.
        const float s1 = m_speechRead + 1 < m_speech.size() ? m_speech[m_speechRead + 1] : s0;
        const float v = (s0 + (s1 - s0) * float(m_speechPhase)) * kScale;
        out[2 * i] += v;
        out[2 * i + 1] += v;
        m_speechPhase += step;
        const auto whole = static_cast<std::size_t>(m_speechPhase);
        m_speechRead += whole;
        m_speechPhase -= double(whole);
    }
    if (m_speechRead >= m_speech.size()) {
        // Counts the frames left silent after the queue ran dry. With a latency of 2400 and
        // buffers of 512, running dry after 100 frames gives 412, 924, 1436, 1948, then 2460, and
        // speech ends there.
        m_speechTail += frames - i;
        if (m_speechTail >= m_latencyFrames)
            m_speechActive = false;
    }
}

} // namespace yoruka::sound
