#pragma once
// A route's announcement file ("<route>tp.csv"), the records of its voice tape.
//
// Code page 932 text, no header line, one record a line of three
// comma-separated items: text, advance flag, sound flag. Items are read one
// after another through the whole file, line ends separating them like commas;
// a text that begins with a quote runs to the next quote, commas and line ends
// included. The table is sized by the number of lines, blank lines included.
//
// The writer puts each record on a line of its own ended by CR LF, its text
// quoted:
//   "text",advance,sound
// so that whatever it writes reads back as the same records.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>
#include <vector>

namespace yoruka::board {

struct AnnouncementRecord
{
    QString Text;                 // what is spoken
    std::int16_t AdvanceFlag = 0; // 1: stepping the tape onto it steps the fare display too
    std::int16_t SoundFlag = 0;   // 1..3: the pre-announcement sound, anything else none

    bool operator==(const AnnouncementRecord &) const = default;
};

// Records 1..TapeCount; TapeCount is the line count of the file last loaded.
class AnnouncementTable
{
public:
    std::int32_t TapeCount() const { return std::int32_t(m_records.size()); }
    // Record i (1-based); outside 1..TapeCount an empty record with flags 0.
    const AnnouncementRecord &record(std::int32_t i) const;
    bool contains(std::int32_t i) const { return i >= 1 && i <= TapeCount(); }
    // All records, record 1 first.
    const std::vector<AnnouncementRecord> &records() const { return m_records; }

    // Created anew, every record empty.
    void recreate(std::int32_t count);
    AnnouncementRecord &at(std::int32_t i) { return m_records[std::size_t(i - 1)]; }

private:
    std::vector<AnnouncementRecord> m_records;
};

enum class AnnouncementLoad {
    Loaded,
    NotFound,       // no such file, not even in another letter case
    Unreadable,     // not a regular file, cannot be opened or read, too large
    NoLines,        // an empty file
    TooManyRecords, // more records than lines (a line of six items, say)
    BadItem,        // a flag that is no 16-bit integer
    Incomplete,     // the file ends inside a record
};

// Files larger than this are refused: the table is meant for a route's stops.
inline constexpr qint64 kMaxAnnouncementFileBytes = 16 * 1024 * 1024;

// The file of a route: folder (already ending in its separator, or empty for
// the current folder) + route number text + "tp.csv".
QString announcementFilePath(const QString &folder, const QString &routeText);

// Loads the file into the table. It is counted first (TapeCount, the table
// created anew), then read; a failure leaves the table as far as that step
// got: a missing or unreadable file leaves it untouched.
AnnouncementLoad readAnnouncementFile(const QString &path, AnnouncementTable &table);

// The same steps on the bytes of a file.
AnnouncementLoad parseAnnouncementBytes(const QByteArray &bytes, AnnouncementTable &table);

// Number of lines: every CR LF, CR or LF ends one, and text after the last
// line end is one more; blank lines count.
std::int32_t countAnnouncementLines(const QByteArray &bytes);

// The bytes of a file holding the records. A text cannot hold a quote (it
// would end the text) nor a line end (it would add a line to the count), so
// quotes are left out and every CR or LF is written as a blank. `lossy`
// receives the texts that had characters code page 932 cannot hold (written
// as "?"). No records give an empty file, which the reader refuses (NoLines).
QByteArray announcementFileBytes(std::span<const AnnouncementRecord> records, QStringList *lossy = nullptr);

} // namespace yoruka::board
