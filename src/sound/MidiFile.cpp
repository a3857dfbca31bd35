/*
 * Turns the bytes of a MIDI file into channel messages stamped in microseconds. Reading goes in
 * two passes: readTrack collects the events of each track in ticks, then parseMidiFile sorts them
 * all together and walks them once, applying tempo changes as it meets them. The second pass needs
 * the complete list, because a tempo change in one track alters the timing of the others. Any
 * malformed part refuses the whole file, so no half-read song is returned.
 */
#include "sound/MidiFile.h"

#include "files/MatchedFile.h"

#include <QFile>

#include <algorithm>

namespace yoruka::sound {
namespace {

// Ticks beyond this cannot be reached by sensible music and would make the
// tick-to-time arithmetic lose precision.
constexpr std::uint64_t kMaxTicks = std::uint64_t(1) << 40;

// A cursor over bytes owned by the caller, which must outlive it. Its reads report false when the
// bytes run out, but take() does not check. After a failed varLen() some bytes may already be
// consumed, so callers give up rather than retry.
class ByteReader
{
public:
    ByteReader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}

    bool atEnd() const { return m_pos >= m_bytes.size(); }
    std::size_t remaining() const { return m_bytes.size() - m_pos; }
    std::size_t position() const { return m_pos; }

    bool byte(std::uint8_t &out)
    {
        if (atEnd())
            return false;
        out = m_bytes[m_pos++];
        return true;
    }
    bool peek(std::uint8_t &out) const
    {
        if (atEnd())
            return false;
        out = m_bytes[m_pos];
        return true;
    }
    bool bigEndian(int count, std::uint32_t &out)
    {
        if (remaining() < std::size_t(count))
            return false;
        out = 0;
        for (int i = 0; i < count; ++i)
            out = (out << 8) | m_bytes[m_pos++];
        return true;
    }
    // A variable-length quantity of at most four bytes (28 bits), as the file format allows.
    bool varLen(std::uint32_t &out)
    {
        // Each byte adds seven bits, highest first, and a set top bit means another follows: 0x81
        // 0x48 gives (1 << 7) | 72 = 200. A fourth byte that still has its top bit set is refused.
        out = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b;
            if (!byte(b))
                return false;
            out = (out << 7) | (b & 0x7F);
            if (!(b & 0x80))
                return true;
        }
        return false;
    }
    bool skip(std::size_t count)
    {
        if (remaining() < count)
            return false;
        m_pos += count;
        return true;
    }
    bool tag(const char (&name)[5])
    {
        if (remaining() < 4)
            return false;
        const bool same = std::equal(name, name + 4, m_bytes.begin() + std::ptrdiff_t(m_pos));
        // The position moves on even when the name differs, so the length field of an unknown
        // chunk can be read next.
        m_pos += 4;
        return same;
    }
    std::span<const std::uint8_t> take(std::size_t count)
    {
        // Precondition: count is at most remaining(). Both the position and the subspan are wrong
        // otherwise.
        auto part = m_bytes.subspan(m_pos, count);
        m_pos += count;
        return part;
    }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_pos = 0;
};

struct TickEvent
{
    std::uint64_t tick = 0;
    std::uint32_t order = 0; // position in the file, keeps equal ticks in file order
    std::uint32_t tempo = 0; // microseconds per quarter note when this is a tempo change, else 0
    MidiEvent message;       // channel message when tempo is 0
};

// The default value means failure, which is why readTrack refuses a track with a bare return {}.
struct TrackResult
{
    bool ok = false;
    std::uint64_t endTick = 0;
};

int dataBytesOf(std::uint8_t status)
{
    // Program change (0xC) and channel pressure (0xD) carry one data byte, the other channel
    // messages two.
    const int kind = status >> 4;
    return (kind == 0xC || kind == 0xD) ? 1 : 2;
}

// Appends to the list shared by all tracks and continues their common order count. On failure the
// events added so far stay in the list; the caller then drops everything.
TrackResult readTrack(std::span<const std::uint8_t> chunk, std::vector<TickEvent> &out, std::uint32_t &order)
{
    ByteReader in(chunk);
    std::uint64_t tick = 0;
    std::uint8_t running = 0;
    while (!in.atEnd()) {
        std::uint32_t delta;
        if (!in.varLen(delta))
            return {};
        tick += delta;
        // Checked after each delta of at most 28 bits, so the 64-bit sum cannot wrap before it is
        // caught.
        if (tick > kMaxTicks)
            return {};
        std::uint8_t first;
        if (!in.peek(first))
            return {};
        // Running status: a data byte here means the previous channel status applies again. It was
        // only peeked at, so the loop below still reads it as the first data byte. After 90 3C 40,
        // the bytes 00 3E 40 are a delta of 0 and another 0x90 message.
        if (first < 0x80) {
            if (!running) // a data byte with no status to run on
                return {};
        } else {
            in.byte(first);
        }
        const std::uint8_t status = first < 0x80 ? running : first;
        if (status < 0xF0) {
            running = status;
            std::uint8_t data[2] = {0, 0};
            for (int i = 0; i < dataBytesOf(status); ++i) {
                if (!in.byte(data[i]) || data[i] >= 0x80)
                    return {};
            }
            TickEvent e;
            e.tick = tick;
            e.order = order++;
            e.message.status = status;
            e.message.data1 = data[0];
            e.message.data2 = data[1];
            out.push_back(e);
            continue;
        }
        running = 0; // system messages cancel running status
        // System exclusive data is stepped over by its length; its delta time has already counted.
        if (status == 0xF0 || status == 0xF7) {
            std::uint32_t length;
            if (!in.varLen(length) || !in.skip(length))
                return {};
            continue;
        }
        if (status != 0xFF)
            return {};
        std::uint8_t type;
        std::uint32_t length;
        if (!in.byte(type) || !in.varLen(length) || in.remaining() < length)
            return {};
        const auto body = in.take(length);
        if (type == 0x2F) // end of track: what follows in the chunk is not music
            return {true, tick};
        if (type == 0x51 && length == 3) {
            const std::uint32_t tempo = (std::uint32_t(body[0]) << 16) | (std::uint32_t(body[1]) << 8) | body[2];
            // A tempo of 0 is dropped, since TickEvent uses 0 to mark a channel message. The bytes
            // 07 A1 20 give 500000, half a second per quarter note.
            if (tempo > 0) {
                TickEvent e;
                e.tick = tick;
                e.order = order++;
                e.tempo = tempo;
                out.push_back(e);
            }
        }
    }
    // A track without its end-of-track event ends with its last event.
    return {true, tick};
}

} // namespace

std::optional<MidiSong> parseMidiFile(std::span<const std::uint8_t> bytes)
{
    ByteReader in(bytes);
    std::uint32_t headerLength, format, trackCount, division;
    if (!in.tag("MThd") || !in.bigEndian(4, headerLength) || headerLength < 6 || headerLength > in.remaining())
        return std::nullopt;
    if (!in.bigEndian(2, format) || !in.bigEndian(2, trackCount) || !in.bigEndian(2, division))
        return std::nullopt;
    // Cannot fail: the whole header was checked to be there, and six bytes of it have been read.
    // Longer headers are accepted and their extra bytes ignored.
    in.skip(headerLength - 6);
    if (format > 1 || trackCount == 0 || (format == 0 && trackCount != 1))
        return std::nullopt;

    // Microseconds per tick is either tempo/ticksPerQuarter or fixed by the frame rate.
    double usPerTickFixed = 0;
    std::uint32_t ticksPerQuarter = 0;
    if (division & 0x8000) {
        // The high byte is the negated frame rate, the low byte the ticks per frame. 0xE728 is 25
        // frames of 40 ticks: 1000 ticks a second, 1000 microseconds each. A rate of 29 stands for
        // 29.97.
        const int frames = -static_cast<std::int8_t>(division >> 8);
        const int ticksPerFrame = division & 0xFF;
        if ((frames != 24 && frames != 25 && frames != 29 && frames != 30) || ticksPerFrame == 0)
            return std::nullopt;
        const double fps = frames == 29 ? 30000.0 / 1001.0 : frames;
        usPerTickFixed = 1e6 / (fps * ticksPerFrame);
    } else {
        ticksPerQuarter = division;
        if (ticksPerQuarter == 0)
            return std::nullopt;
    }

    std::vector<TickEvent> events;
    std::uint32_t order = 0;
    std::uint64_t endTick = 0;
    std::uint32_t tracksRead = 0;
    while (tracksRead < trackCount) {
        std::uint32_t length;
        // Every pass consumes at least the eight bytes of a chunk header, so the loop ends even
        // when unknown chunks, which do not count as tracks, fill the file.
        if (in.remaining() < 8)
            return std::nullopt; // fewer tracks than the header announces
        const bool isTrack = in.tag("MTrk");
        if (!in.bigEndian(4, length) || length > in.remaining())
            return std::nullopt;
        const auto chunk = in.take(length);
        if (!isTrack)
            continue; // chunks of unknown kinds are skipped, as the format asks
        const TrackResult track = readTrack(chunk, events, order);
        if (!track.ok)
            return std::nullopt;
        endTick = std::max(endTick, track.endTick);
        ++tracksRead;
    }

    // The order count runs on from track to track, so at equal ticks the events of an earlier
    // track come first.
    std::stable_sort(events.begin(), events.end(), [](const TickEvent &a, const TickEvent &b) {
        return a.tick < b.tick || (a.tick == b.tick && a.order < b.order);
    });

    MidiSong song;
    // Until the first tempo change a quarter note lasts 500000 microseconds, which is 120 beats a
    // minute.
    double usPerTick = usPerTickFixed ? usPerTickFixed : 500000.0 / ticksPerQuarter;
    double nowUs = 0;
    std::uint64_t lastTick = 0;
    // Time is summed as a double and rounded only when stored, so rounding errors do not pile up
    // over a long song.
    auto advance = [&](std::uint64_t tick) {
        nowUs += double(tick - lastTick) * usPerTick;
        lastTick = tick;
        return nowUs <= double(kMaxMidiSongUs);
    };
    for (const TickEvent &e : events) {
        if (!advance(e.tick))
            return std::nullopt;
        // The time up to this tick was added at the old tempo, and the new one counts from here.
        // With 480 ticks per quarter, tick 480 falls at 500000; a change to 250000 there puts tick
        // 960 at 750000. Files timed by frame rate ignore tempo.
        if (e.tempo) {
            if (!usPerTickFixed)
                usPerTick = double(e.tempo) / ticksPerQuarter;
            continue;
        }
        MidiEvent message = e.message;
        message.timeUs = static_cast<std::int64_t>(nowUs + 0.5);
        song.events.push_back(message);
    }
    // A track may end after its last message, and that silence counts towards the length and the
    // limit. The max keeps the unsigned subtraction in advance() from going below zero.
    if (!advance(std::max(endTick, lastTick)))
        return std::nullopt;
    song.lengthUs = static_cast<std::int64_t>(nowUs + 0.5);
    return song;
}

std::optional<MidiSong> readMidiFile(const QString &path)
{
    QFile file;
    if (!files::openRegularFile(path, file).ok())
        return std::nullopt;
    return readMidiFile(file);
}

std::optional<MidiSong> readMidiFile(QFile &file)
{
    if (file.size() > kMaxMidiFileBytes)
        return std::nullopt;
    // Asking for one byte more than the limit reveals a file that holds more than size() reported.
    const QByteArray data = file.read(kMaxMidiFileBytes + 1);
    if (data.size() > kMaxMidiFileBytes)
        return std::nullopt;
    return parseMidiFile(std::span(reinterpret_cast<const std::uint8_t *>(data.constData()), std::size_t(data.size())));
}

} // namespace yoruka::sound
