/*
 * Derives what a route says aloud from its stops, and undoes that derivation when a route is read
 * back from its files. generatedAnnouncement makes a text on demand from spokenName and
 * spokenDestination, so a record that follows the reading needs no text of its own. routeFromFiles
 * goes the other way: heardName takes generated texts apart, the readings and the destination are
 * recovered from them, and a record is marked as following when generating it again gives the same
 * text. The other functions relate tape records to stops and move names and English texts between
 * the route and its 1-based tables. They work on the arguments alone and keep no state between
 * calls.
 */
#include "tools/editor/RouteContent.h"

#include "board/AnnouncementTexts.h"

#include <QStringList>

#include <algorithm>

namespace yoruka::editor {

namespace {

// What the generated text of record index says of its stop, for the
// position's form; nullopt when the text has not that form.
struct Heard
{
    QString stop;
    QString destination; // of the welcome
};

// The position decides which form is tried, mirroring generatedAnnouncement. Of 5 stops, index 4
// must have the last-stop form, 1 to 3 the next-stop form, and 0 the welcome followed by the
// next-stop form. With a single stop, index 0 is also the last, so the first test must stay first.
std::optional<Heard> heardName(const QString &text, int index, int stopCount)
{
    const auto between = [&](const QString &from, const QString &prefix,
                             const QString &suffix) -> std::optional<QString> {
        // With <= an empty name is refused, and prefix and suffix cannot overlap: fixed parts of 3
        // and 4 characters need a text of at least 8.
        if (from.size() <= prefix.size() + suffix.size() || !from.startsWith(prefix) || !from.endsWith(suffix))
            return std::nullopt;
        return from.mid(prefix.size(), from.size() - prefix.size() - suffix.size());
    };
    // The generator's own fixed parts, found from its output for a marker.
    const QString marker = QStringLiteral("\x01");
    // Cuts a generated form at the marker into what stands before and after the name. The wording
    // is thus taken from the generator itself, and a change of its fixed parts needs no change
    // here.
    const auto split = [&](const QString &form) {
        const qsizetype at = form.indexOf(marker);
        return std::pair{form.left(at), form.mid(at + marker.size())};
    };
    const auto [nextPrefix, nextSuffix] = split(board::nextStopText(marker));
    const auto [lastPrefix, lastSuffix] = split(board::lastStopText(marker));
    if (index == stopCount - 1) {
        if (auto name = between(text, lastPrefix, lastSuffix))
            return Heard{*name, {}};
        return std::nullopt;
    }
    if (index > 0) {
        // "次は、終点、…です。" away from the end is no stop called "終点、…".
        const QString terminal = lastPrefix.startsWith(nextPrefix) ? lastPrefix.mid(nextPrefix.size()) : QString();
        if (auto name = between(text, nextPrefix, nextSuffix);
            name && (terminal.isEmpty() || !name->startsWith(terminal)))
            return Heard{*name, {}};
        return std::nullopt;
    }
    // The first of several: the welcome, then the next stop.
    const auto [welcomePrefix, welcomeSuffix] = split(board::welcomeText(marker));
    if (!text.startsWith(welcomePrefix))
        return std::nullopt;
    // The end of the welcome and the start of the next sentence are searched for as one string, so
    // a destination that merely contains the welcome's suffix does not end early. The test below
    // refuses both a missing boundary (-1) and an empty destination.
    const qsizetype end = text.indexOf(welcomeSuffix + nextPrefix, welcomePrefix.size());
    if (end <= welcomePrefix.size())
        return std::nullopt;
    const QString destination = text.mid(welcomePrefix.size(), end - welcomePrefix.size());
    if (auto name = between(text.mid(end + welcomeSuffix.size()), nextPrefix, nextSuffix))
        return Heard{*name, destination};
    return std::nullopt;
}

// Readings are kana: a spoken name of other characters that differs from the
// stop's name is no reading but a record written for another stop.
bool isKana(const QString &text)
{
    // Accepts the hiragana and katakana blocks, half-width katakana and both the ordinary and the
    // ideographic space. The long vowel mark lies in the katakana block. One character outside
    // these ranges refuses the text, and an empty text is no reading.
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool kana = (u >= 0x3041 && u <= 0x309F) || (u >= 0x30A0 && u <= 0x30FF) || (u >= 0xFF65 && u <= 0xFF9F)
                          || u == u' ' || u == 0x3000;
        if (!kana)
            return false;
    }
    return true;
}

} // namespace

QString spokenName(const Stop &stop)
{
    // The announcement file quotes each text; a quote inside would end it.
    QString name = stop.reading.isEmpty() ? stop.row.StopName : stop.reading;
    return name.remove(u'"');
}

QString defaultDestinationReading(const RouteContent &route)
{
    if (route.stops.empty())
        return {};
    const QString name = board::destinationName(route.destination);
    if (name.isEmpty())
        return route.stops.back().reading;
    // Searching from the end lets the later of two stops of the same name win, but a stop without
    // a reading is passed over: if the last 温泉 has none and an earlier one has おんせん, the result is
    // おんせん.
    for (auto stop = route.stops.rbegin(); stop != route.stops.rend(); ++stop) {
        if (!stop->reading.isEmpty() && stop->row.StopName.trimmed() == name)
            return stop->reading;
    }
    return {};
}

QString spokenDestination(const RouteContent &route)
{
    // The announcement file quotes each text; a quote inside would end it.
    QString reading = board::destinationName(route.destinationReading);
    // Each fallback is tried only while the result is still empty. With neither a destination nor
    // a reading for it, the result equals spokenName of the last stop; routeFromFiles counts on
    // this when it leaves the destination empty.
    if (reading.isEmpty())
        reading = defaultDestinationReading(route);
    if (reading.isEmpty())
        reading = board::destinationName(route.destination);
    if (reading.isEmpty() && !route.stops.empty())
        reading = route.stops.back().row.StopName;
    return reading.remove(u'"');
}

QString generatedAnnouncement(const RouteContent &route, int index)
{
    const int n = int(route.stops.size());
    if (index < 0 || index >= n)
        return {};
    const Stop &stop = route.stops[std::size_t(index)];
    // A lone stop is both first and last. It gets the last-stop text without a welcome, which is
    // also the form heardName expects for it.
    if (n == 1)
        return board::lastStopText(spokenName(stop));
    if (index == n - 1)
        return board::lastStopText(spokenName(stop));
    if (index > 0)
        return board::nextStopText(spokenName(stop));
    // routeAnnouncements for the first only, without building all of them.
    return board::welcomeText(spokenDestination(route)) + board::nextStopText(spokenName(stop));
}

QString announcementText(const RouteContent &route, int index)
{
    // The bound here is the number of records, while generatedAnnouncement checks the number of
    // stops. A following record beyond the last stop therefore passes this test and still speaks
    // an empty text.
    if (index < 0 || index >= int(route.announcements.size()))
        return {};
    const Announcement &record = route.announcements[std::size_t(index)];
    return record.followsReading ? generatedAnnouncement(route, index) : record.text;
}

int stopOfRecord(const RouteContent &route, int index)
{
    // Counts the advance flags up to and including the record. Flags 0, 1, 0, 1 put the records at
    // stops 0, 1, 1, 2; with just two stops the last one is held at 1. A route without stops also
    // gives 0, so a caller must check that the stop exists.
    int stop = 0;
    for (int i = 0; i <= index && i < int(route.announcements.size()); ++i)
        stop += route.announcements[std::size_t(i)].advanceFlag == 1 ? 1 : 0;
    return std::clamp(stop, 0, std::max(0, int(route.stops.size()) - 1));
}

int tapePositionAtStop(const RouteContent &route, int stop)
{
    if (stop <= 0)
        return 0;
    // With flags 0, 1, 0, 1, stop 1 gives position 2 and stop 2 gives position 4. Stop 3 is not
    // reached and gives 4, the end of the tape.
    int reached = 0;
    for (int i = 0; i < int(route.announcements.size()); ++i) {
        reached += route.announcements[std::size_t(i)].advanceFlag == 1 ? 1 : 0;
        if (reached >= stop)
            return i + 1;
    }
    return int(route.announcements.size());
}

Announcement defaultAnnouncement(int index)
{
    // The display starts on the first stop, so the first record must not advance it. With 0 there
    // and 1 on the others, stopOfRecord puts record k at stop k.
    return Announcement{{}, std::int16_t(index == 0 ? 0 : 1), 1, true};
}

std::vector<Announcement> defaultAnnouncements(int stopCount)
{
    std::vector<Announcement> records;
    for (int k = 0; k < stopCount; ++k)
        records.push_back(defaultAnnouncement(k));
    return records;
}

std::vector<board::FareRow> fareRows(const RouteContent &route)
{
    std::vector<board::FareRow> rows;
    rows.reserve(route.stops.size());
    for (const Stop &stop : route.stops)
        rows.push_back(stop.row);
    return rows;
}

std::vector<board::AnnouncementRecord> announcementRecords(const RouteContent &route)
{
    std::vector<board::AnnouncementRecord> records;
    records.reserve(route.announcements.size());
    for (int i = 0; i < int(route.announcements.size()); ++i) {
        // The resolved text is written out, so the record does not say whether it followed the
        // reading. routeFromFiles finds that out again by comparison.
        const Announcement &a = route.announcements[std::size_t(i)];
        records.push_back({announcementText(route, i), a.advanceFlag, a.soundFlag});
    }
    return records;
}

RouteContent routeFromFiles(const std::vector<board::FareRow> &rows,
                            const std::vector<board::AnnouncementRecord> &records)
{
    RouteContent route;
    for (const board::FareRow &row : rows)
        route.stops.push_back({row, {}});
    const int n = int(route.stops.size());
    for (const board::AnnouncementRecord &r : records)
        route.announcements.push_back({r.Text, r.AdvanceFlag, r.SoundFlag, false});
    // Readings first, so that the welcome's destination is compared with the
    // last stop's spoken name as it will be generated.
    QString welcomeDestination;
    bool welcomeHeard = false;
    // Only positions that have both a stop and a record are compared. Records past the last stop
    // keep their text as read.
    for (int k = 0; k < std::min(n, int(records.size())); ++k) {
        const auto heard = heardName(records[std::size_t(k)].Text, k, n);
        if (!heard)
            continue;
        Stop &stop = route.stops[std::size_t(k)];
        // A text that speaks the stop's own name leaves the reading empty, which spokenName
        // already takes as the name. Hearing おんせん at 温泉 sets the reading; hearing 市役所 there skips
        // the record, and at the first stop its destination with it.
        if (heard->stop != stop.row.StopName) {
            if (!isKana(heard->stop))
                continue;
            stop.reading = heard->stop;
        }
        if (k == 0 && n > 1) {
            welcomeDestination = heard->destination;
            welcomeHeard = true;
        }
    }
    // A destination equal to the last stop's spoken name stays empty, so that it keeps following
    // the last stop when that changes later. welcomeHeard implies at least two stops, so back() is
    // valid here.
    if (welcomeHeard && welcomeDestination != spokenName(route.stops.back())) {
        // The reading of a stop names that stop, whose name is shown again.
        route.destination = welcomeDestination;
        // Searched from the end like defaultDestinationReading, so that the name stored here leads
        // back to the same reading when the welcome is generated.
        for (auto stop = route.stops.rbegin(); stop != route.stops.rend(); ++stop) {
            if (stop->reading == welcomeDestination) {
                route.destination = stop->row.StopName;
                break;
            }
        }
    }
    // A record follows the reading only when generating it gives its text back.
    for (int k = 0; k < std::min(n, int(records.size())); ++k) {
        Announcement &a = route.announcements[std::size_t(k)];
        // This must come after the readings and the destination are in place, since the generated
        // text depends on them. The text is cleared because a following record does not use it,
        // and a leftover would make it unequal to a default record.
        if (generatedAnnouncement(route, k) == a.text) {
            a.followsReading = true;
            a.text.clear();
        }
    }
    return route;
}

RouteContent routeFromRows(const std::vector<board::FareRow> &rows)
{
    RouteContent route;
    for (const board::FareRow &row : rows)
        route.stops.push_back({row, {}});
    route.announcements = defaultAnnouncements(int(route.stops.size()));
    return route;
}

QString nameIn(const Stop &stop, QStringView language)
{
    for (const LanguageName &name : stop.languageNames) {
        if (name.language == language)
            return name.name;
    }
    return {};
}

void setNameIn(Stop &stop, const QString &language, const QString &name, bool generated)
{
    auto &names = stop.languageNames;
    const auto at = std::find_if(names.begin(), names.end(),
                                 [&](const LanguageName &n) { return n.language == language; });
    // Keeps one entry per language. An existing entry is changed in place, so the order stays, and
    // its generated mark is replaced along with the name: typing over a romanised name makes it
    // the user's.
    if (name.isEmpty()) {
        if (at != names.end())
            names.erase(at);
    } else if (at != names.end()) {
        at->name = name;
        at->generated = generated;
    } else {
        names.push_back({language, name, generated});
    }
}

board::StopNameTable stopNameTable(const RouteContent &route)
{
    board::StopNameTable table;
    for (int k = 0; k < int(route.stops.size()); ++k) {
        for (const LanguageName &name : route.stops[std::size_t(k)].languageNames)
            table.names.push_back({k + 1, name.language, name.name, name.generated});
    }
    return table;
}

void giveStopNames(RouteContent &route, const board::StopNameTable &table)
{
    // Cleared first, so that a stop the table does not mention ends up without names instead of
    // keeping old ones. Table row 1 is stops[0].
    for (Stop &stop : route.stops)
        stop.languageNames.clear();
    for (const board::StopName &row : table.names) {
        if (row.stop >= 1 && row.stop <= int(route.stops.size()))
            route.stops[std::size_t(row.stop - 1)].languageNames.push_back({row.language, row.name, row.generated});
    }
}

bool hasStopNamesFile(const RouteContent &route)
{
    // Tests for null, not for empty: a names file read as an empty but non-null array still counts
    // as one the route had.
    return !route.stopNamesAsRead.isNull() || std::any_of(route.stops.begin(), route.stops.end(), [](const Stop &stop) {
        return !stop.languageNames.empty();
    });
}

QString madeEnglishAnnouncement(const RouteContent &route, int index)
{
    if (index < 0 || index >= int(route.announcements.size()))
        return {};
    // The stop the record is spoken at is all the maker looks up.
    const int stop = stopOfRecord(route, index);
    board::StopNameTable names;
    // stopOfRecord gives 0 even for a route without stops, hence the check. The name rows and the
    // call below must use the same 1-based stop number.
    if (stop < int(route.stops.size())) {
        for (const LanguageName &name : route.stops[std::size_t(stop)].languageNames)
            names.names.push_back({stop + 1, name.language, name.name, name.generated});
    }
    return board::madeEnglishAnnouncement(announcementText(route, index), stop + 1, &names);
}

QString englishAnnouncement(const RouteContent &route, int index)
{
    if (index < 0 || index >= int(route.announcements.size()))
        return {};
    const std::optional<QString> &given = route.announcements[std::size_t(index)].english;
    return given ? *given : madeEnglishAnnouncement(route, index);
}

board::EnglishTexts englishTexts(const RouteContent &route)
{
    board::EnglishTexts texts;
    // Made texts are left out, so that after a reload they are still made from the Japanese text
    // and change with it. Record 0 has key 1.
    for (int i = 0; i < int(route.announcements.size()); ++i) {
        if (const std::optional<QString> &given = route.announcements[std::size_t(i)].english)
            texts.insert(i + 1, *given);
    }
    return texts;
}

void giveEnglishTexts(RouteContent &route, const board::EnglishTexts &texts)
{
    for (int i = 0; i < int(route.announcements.size()); ++i) {
        // A record without a row is set back to none, which drops a text given earlier and returns
        // it to the made one.
        const auto found = texts.constFind(i + 1);
        route.announcements[std::size_t(i)].english = found != texts.constEnd() ? std::optional<QString>(*found)
                                                                                : std::nullopt;
    }
}

bool hasEnglishFile(const RouteContent &route)
{
    return !route.englishAsRead.isNull()
           || std::any_of(route.announcements.begin(), route.announcements.end(),
                          [](const Announcement &record) { return record.english.has_value(); });
}

} // namespace yoruka::editor
