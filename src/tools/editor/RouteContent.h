#pragma once
// A route as the editor holds it: its stops in travel order, each a fare row
// of the ".hy3" file with the stop's reading, and the records of its
// announcement file. Plain data; RouteDocument holds one and edits it through
// its undo stack.

#include "board/AnnouncementFile.h"
#include "board/FareTable.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace yoruka::editor {

// The fields of a stop, as the stop table's columns number them: name,
// reading, ticket number, then Data(1..150).
enum StopField : int {
    NameField = 0,    // 停留所名
    ReadingField = 1, // 読み
    TicketField = 2,  // 整理券番号
    FirstDataField = 3,
};
constexpr int kStopFieldCount = FirstDataField + board::kDataValues;
// The field of Data(i), i = 1..150.
constexpr int dataField(int i)
{
    return FirstDataField + i - 1;
}
// The Data index of a field, 0 for name, reading and ticket number.
constexpr int dataIndexOfField(int field)
{
    return field >= FirstDataField ? field - FirstDataField + 1 : 0;
}

struct Stop
{
    board::FareRow row; // StopName, TicketNumber, Data(1..150)
    QString reading;    // 読み (kana) for the announcements; empty: spoken as the name
    // The name's bytes in the fare data file it was read from (null for a
    // stop not read from one): written back while the name reads as them.
    QByteArray nameAsRead = {};

    // What the stop is; the bytes it was read with are not part of it.
    bool operator==(const Stop &other) const { return row == other.row && reading == other.reading; }
};

// One record of the announcement file. A record that follows the reading
// speaks the generated text of its stop (the record's position) and changes
// with the stop's name and reading; `text` is then unused. Editing the text
// by hand ends the following.
struct Announcement
{
    QString text;
    std::int16_t advanceFlag = 0; // 1: stepping the tape onto it steps the fare display too
    std::int16_t soundFlag = 0;   // 1..3: the pre-announcement sound
    bool followsReading = false;
    // Its line in the announcement file it was read from, line end included,
    // when the record was all of that line (null otherwise): written back
    // while the record reads as it.
    QByteArray lineAsRead = {};

    bool operator==(const Announcement &other) const
    {
        return text == other.text && advanceFlag == other.advanceFlag && soundFlag == other.soundFlag
               && followsReading == other.followsReading;
    }
};

struct RouteContent
{
    std::vector<Stop> stops;
    std::vector<Announcement> announcements;
    // Where the bus goes, as the welcome at the first stop names it; empty:
    // the last stop. Its reading is what the welcome says; empty: the
    // reading it takes from the stops (defaultDestinationReading).
    QString destination;
    QString destinationReading;

    bool operator==(const RouteContent &) const = default;
};

// What a stop is called aloud: its reading, or its name when it has none
// (without quotes, which the announcement file cannot hold).
QString spokenName(const Stop &stop);

// The reading an empty reading of the destination stands for: the last
// stop's reading when there is no destination, else the reading of the
// stop of the destination's name (the last of them; "温泉行き" names 温泉).
// Empty when no such stop has one.
QString defaultDestinationReading(const RouteContent &route);

// What the welcome says the bus is going to: the destination's reading, or
// the default one, or the destination as written, or the last stop's name.
QString spokenDestination(const RouteContent &route);

// The generated text of record `index` (0-based) of the route:
// board::routeAnnouncements over the stops' spoken names and the destination.
// Empty for an index past the last stop.
QString generatedAnnouncement(const RouteContent &route, int index);

// The text record `index` speaks: generated when it follows the reading.
QString announcementText(const RouteContent &route, int index);

// The stop (0-based) the fare display shows once the tape has stepped onto
// record `index` (0-based): each record with the advance flag steps it on,
// so a notice record between two stops belongs to the stop before it.
int stopOfRecord(const RouteContent &route, int index);

// The tape position (1-based record, 0 before the first) in step with the
// display starting at stop `stop` (0-based): before the first record for the
// first stop, else the record that steps the display onto the stop (the
// last record when none does).
int tapePositionAtStop(const RouteContent &route, int stop);

// A new record for stop `index`, following the reading, with the flags a
// route's tape has by default (the first: advance 0, the others 1; sound 1).
Announcement defaultAnnouncement(int index);

// One record per stop, all following the readings.
std::vector<Announcement> defaultAnnouncements(int stopCount);

// The rows of the fare data file and the records of the announcement file.
std::vector<board::FareRow> fareRows(const RouteContent &route);
std::vector<board::AnnouncementRecord> announcementRecords(const RouteContent &route);

// A route read from its two files. Each record whose text has the generated
// form of its position gives the stop its reading back (none when the spoken
// name is the stop's name) and follows the reading, so that the readings
// survive a save and a reopen; the welcome gives the destination back (empty
// when it is the last stop's spoken name, the stop's name when it is the
// reading of a stop). Readings are kana: a record naming
// in other characters something else than its stop's name (a record written
// for another stop) gives no reading and is kept as written.
RouteContent routeFromFiles(const std::vector<board::FareRow> &rows,
                            const std::vector<board::AnnouncementRecord> &records);

// A route of these rows without readings and with the default records.
RouteContent routeFromRows(const std::vector<board::FareRow> &rows);

} // namespace yoruka::editor
