#pragma once
// The announcement data of a route ("<route>tp.csv"): one record a line, three
// comma-separated items (text, advance flag, sound flag), code page 932 text.
#include <QString>

#include <cstdint>
#include <vector>

namespace yoruka::sound {

struct AnnouncementRecord {
    QString Text;
    std::int16_t AdvanceFlag = 0;  // 1: stepping the tape onto it steps the fare display too
    std::int16_t SoundFlag = 0;    // 1..3: the pre-announcement sound, anything else none
};

// Records 1..TapeCount; TapeCount is the line count of the file last loaded.
class AnnouncementTable {
public:
    std::int32_t TapeCount() const { return std::int32_t(records_.size()); }
    // Record i (1-based); outside 1..TapeCount an empty record with flags 0.
    const AnnouncementRecord &record(std::int32_t i) const;
    bool contains(std::int32_t i) const { return i >= 1 && i <= TapeCount(); }

    // Created anew, every record empty.
    void recreate(std::int32_t count);
    AnnouncementRecord &at(std::int32_t i) { return records_[std::size_t(i - 1)]; }

private:
    std::vector<AnnouncementRecord> records_;
};

enum class AnnouncementLoad {
    Loaded,
    NotFound,        // no such file, not even in another letter case
    Unreadable,      // not a regular file, cannot be opened or read, too large
    NoLines,         // an empty file
    TooManyRecords,  // more records than lines (a line of six items, say)
    BadItem,         // a flag that is no 16-bit integer
    Incomplete,      // the file ends inside a record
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
std::int32_t countLines(const QByteArray &bytes);

}  // namespace yoruka::sound
