#pragma once
// A route as the editor holds it: its stops in travel order, each a fare row
// of the ".hy3" file with the stop's reading, and the records of its
// announcement file. Plain data; RouteDocument holds one and edits it through
// its undo stack.

#include "board/AnnouncementFile.h"
#include "board/EnglishAnnouncements.h"
#include "board/FareTable.h"
#include "board/StopNames.h"
#include "signs/SignContents.h"

#include <QString>

#include <cstdint>
#include <optional>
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
// The Data index of a field, 0 for name, reading and ticket number (and
// the names in other languages).
constexpr int dataIndexOfField(int field)
{
    return field >= FirstDataField && field < kStopFieldCount ? field - FirstDataField + 1 : 0;
}

// After Data(150), the stop's name in each of board::kStopNameLanguages
// (en, zh-Hans, zh-Hant, ko): text, kept in the names file beside the route.
constexpr int kFirstLanguageField = kStopFieldCount;
constexpr int kLanguageFields = 4;
constexpr int kAllStopFieldCount = kFirstLanguageField + kLanguageFields;
constexpr int languageField(int languageIndex)
{
    return kFirstLanguageField + languageIndex;
}
// The index in board::kStopNameLanguages of a field, -1 for another field.
constexpr int languageIndexOfField(int field)
{
    return field >= kFirstLanguageField && field < kAllStopFieldCount ? field - kFirstLanguageField : -1;
}

// A stop's name in a language other than Japanese.
struct LanguageName
{
    QString language; // a BCP 47 tag: en, zh-Hans, zh-Hant, ko or another kept as read
    QString name;
    bool generated = false; // made by romanisation, not typed or from a feed

    bool operator==(const LanguageName &) const = default;
};

struct Stop
{
    board::FareRow row; // StopName, TicketNumber, Data(1..150)
    QString reading;    // 読み (kana) for the announcements; empty: spoken as the name
    // Its names in other languages, in the order they were read or given; a
    // language once. They go wherever the stop goes.
    std::vector<LanguageName> languageNames = {};
    // The name's bytes in the fare data file it was read from (null for a
    // stop not read from one): written back while the name reads as them.
    QByteArray nameAsRead = {};

    // What the stop is; the bytes it was read with are not part of it.
    bool operator==(const Stop &other) const
    {
        return row == other.row && reading == other.reading && languageNames == other.languageNames;
    }
};

// The stop's name in the language, empty without one.
QString nameIn(const Stop &stop, QStringView language);
// Gives the stop its name in the language (an empty name takes it away).
void setNameIn(Stop &stop, const QString &language, const QString &name, bool generated = false);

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
    // Its English announcement as given (the English texts file's row):
    // empty says nothing in English; none: the text made from the Japanese one
    // (board::madeEnglishAnnouncement). It goes wherever the record goes.
    std::optional<QString> english = std::nullopt;
    // Its line in the announcement file it was read from, line end included,
    // when the record was all of that line (null otherwise): written back
    // while the record reads as it.
    QByteArray lineAsRead = {};

    bool operator==(const Announcement &other) const
    {
        return text == other.text && advanceFlag == other.advanceFlag && soundFlag == other.soundFlag
               && followsReading == other.followsReading && english == other.english;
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
    // The names file "N.names.csv" as it was read; null when the route had
    // none. A route without one and without names in other languages is
    // written without it; a table unchanged is written back with these bytes.
    QByteArray stopNamesAsRead = {};
    // The English texts file "Ntp.en.csv" as it was read, the same way.
    QByteArray englishAsRead = {};
    QString destinationReading;
    // The destination signs of its own (its signs file "N.signs.txt", or
    // edited); none: the signs made from its number and last stop
    // (signs::defaultSignContents), and no signs file is written.
    std::optional<signs::SignContents> signs = std::nullopt;
    // The signs file as it was read (null when none was): written back while
    // it reads as the signs.
    QByteArray signsAsRead = {};

    // What the route is; the bytes it was read with are not part of it.
    bool operator==(const RouteContent &other) const
    {
        return stops == other.stops && announcements == other.announcements && destination == other.destination
               && destinationReading == other.destinationReading && signs == other.signs;
    }
};

// The names of the stops in other languages as the names file holds them
// (stop = the stop's row, 1-based), and back: rows of stops the route does
// not have are left out.
board::StopNameTable stopNameTable(const RouteContent &route);
void giveStopNames(RouteContent &route, const board::StopNameTable &table);
// True when the route's save writes the names file: it had one, or a stop
// has a name in another language.
bool hasStopNamesFile(const RouteContent &route);

// The English announcement of record `index` (0-based): the given text, else
// the one made from its Japanese text (with the English pronunciation of its
// stop's name when the names give one); empty for none.
QString englishAnnouncement(const RouteContent &route, int index);
// The one made from its Japanese text, whether given or not.
QString madeEnglishAnnouncement(const RouteContent &route, int index);
// The given English texts by record number (1-based), as the file holds
// them, and back: rows of records the route does not have are left out.
board::EnglishTexts englishTexts(const RouteContent &route);
void giveEnglishTexts(RouteContent &route, const board::EnglishTexts &texts);
// True when the route's save writes the English texts file: it had one, or a
// record has a given English text.
bool hasEnglishFile(const RouteContent &route);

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
