#pragma once
// Standard MIDI files (formats 0 and 1) read into one time-ordered list of
// channel messages. Our own reader, because every length in the file is
// checked against the bytes really there: a broken file is refused, never
// read past its end.
#include <QFile>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace yoruka::sound {

struct MidiEvent
{
    std::int64_t timeUs = 0; // from the start of the song
    std::uint8_t status = 0; // channel message: 0x80..0xEF
    std::uint8_t data1 = 0;
    std::uint8_t data2 = 0;
};

struct MidiSong
{
    std::vector<MidiEvent> events; // sorted by time, file order kept for equal times
    std::int64_t lengthUs = 0;     // time of the last event of any track (its end of track)
};

// Songs longer than this are refused: a delta time of days would otherwise
// hold a synchronous sound, and the program with it, for days.
inline constexpr std::int64_t kMaxMidiSongUs = 3600LL * 1000 * 1000;
// Larger files are not sound effects; refusing them bounds the memory spent.
inline constexpr qint64 kMaxMidiFileBytes = 16 * 1024 * 1024;

std::optional<MidiSong> parseMidiFile(std::span<const std::uint8_t> bytes);
std::optional<MidiSong> readMidiFile(const QString &path);
// The same from a file open for reading.
std::optional<MidiSong> readMidiFile(QFile &file);

} // namespace yoruka::sound
