/*
 * Turns a route being edited, with its file details and the time of writing, into compact JSON and
 * back. Writing builds one object per stop and per announcement and puts them in arrays under a
 * root that carries a format name and version. Reading checks that header first, then the required
 * fields, then each record, and stops at the first problem with a message. Parts a route may lack
 * are left out when written, and the reader takes a missing one as not given, so both directions
 * have to agree on which keys are optional.
 */
#include "tools/editor/RecoveryCopy.h"

#include "signs/SignFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>
#include <optional>

namespace yoruka::editor {

namespace {

const QString kFormat = QStringLiteral("yoruka-editor recovery");
// The reader accepts exactly this number, so raising it makes it refuse the copies already
// written. A new key that may be absent, as destinationReading may, needs no new number.
constexpr int kVersion = 1;

QJsonObject stopObject(const Stop &stop)
{
    QJsonArray data;
    // The values carry no keys, just their position, so readStop relies on the same order and on a
    // count of exactly board::kDataValues.
    for (const std::int16_t value : stop.row.data)
        data.append(value);
    QJsonObject object{{QStringLiteral("name"), stop.row.StopName},
                       {QStringLiteral("reading"), stop.reading},
                       {QStringLiteral("ticket"), stop.row.TicketNumber},
                       {QStringLiteral("data"), data}};
    // Only a stop with names in other languages has them: a copy of a route
    // without them is as it always was.
    if (!stop.languageNames.empty()) {
        QJsonArray names;
        for (const LanguageName &name : stop.languageNames)
            names.append(QJsonObject{{QStringLiteral("language"), name.language},
                                     {QStringLiteral("name"), name.name},
                                     {QStringLiteral("generated"), name.generated}});
        object.insert(QStringLiteral("languageNames"), names);
    }
    return object;
}

// English that was given but is empty is still written, so reading it back keeps it apart from
// English that was not given.
QJsonObject announcementObject(const Announcement &record)
{
    QJsonObject object{{QStringLiteral("text"), record.text},
                       {QStringLiteral("advance"), record.advanceFlag},
                       {QStringLiteral("sound"), record.soundFlag},
                       {QStringLiteral("followsReading"), record.followsReading}};
    // Only a record with its English given has it: a copy of a route without
    // them is as it always was.
    if (record.english)
        object.insert(QStringLiteral("english"), *record.english);
    return object;
}

// A whole number that fits a 16-bit value of the files.
std::optional<std::int16_t> int16Value(const QJsonValue &value)
{
    // A missing key arrives here as an undefined value and is refused like a string or null, so
    // callers need no separate test for presence.
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    // The range is tested before the cast because converting a double that doesn't fit is
    // undefined behaviour. 32767 passes, while 32768 and 2.5 are refused.
    if (d != std::floor(d) || d < std::numeric_limits<std::int16_t>::min()
        || d > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return std::int16_t(d);
}

// Fills the stop as it goes, so on false it may be half filled and the caller has to discard it.
// Language names are appended, so the stop passed in must be a fresh one.
bool readStop(const QJsonValue &value, Stop &stop)
{
    // A value that is not an object gives an empty one here, so the lookups below are harmless and
    // the test for it can wait until all fields are checked together.
    const QJsonObject object = value.toObject();
    const QJsonValue name = object.value(QStringLiteral("name"));
    const QJsonValue reading = object.value(QStringLiteral("reading"));
    const std::optional<std::int16_t> ticket = int16Value(object.value(QStringLiteral("ticket")));
    const QJsonArray data = object.value(QStringLiteral("data")).toArray();
    // A missing array reads as an empty one, so the size test catches that as well as a list that
    // is too short or too long.
    if (!value.isObject() || !name.isString() || !reading.isString() || !ticket || data.size() != board::kDataValues)
        return false;
    stop.row.StopName = name.toString();
    stop.reading = reading.toString();
    stop.row.TicketNumber = *ticket;
    for (int i = 0; i < board::kDataValues; ++i) {
        const std::optional<std::int16_t> d = int16Value(data.at(i));
        if (!d)
            return false;
        stop.row.data[std::size_t(i)] = *d;
    }
    // Without the key this is an empty array and the loop does nothing, which is how a stop with
    // no such names is read.
    for (const QJsonValue entry : object.value(QStringLiteral("languageNames")).toArray()) {
        const QJsonObject name = entry.toObject();
        const QJsonValue language = name.value(QStringLiteral("language"));
        const QJsonValue text = name.value(QStringLiteral("name"));
        if (!language.isString() || !text.isString())
            return false;
        // A missing "generated" reads as false, whereas a missing language or name refuses the
        // whole stop.
        stop.languageNames.push_back(
            {language.toString(), text.toString(), name.value(QStringLiteral("generated")).toBool()});
    }
    return true;
}

bool readAnnouncement(const QJsonValue &value, Announcement &record)
{
    const QJsonObject object = value.toObject();
    const QJsonValue text = object.value(QStringLiteral("text"));
    const std::optional<std::int16_t> advance = int16Value(object.value(QStringLiteral("advance")));
    const std::optional<std::int16_t> sound = int16Value(object.value(QStringLiteral("sound")));
    const QJsonValue follows = object.value(QStringLiteral("followsReading"));
    const QJsonValue english = object.value(QStringLiteral("english"));
    // English may be absent or a string. A null is neither, so it refuses the record.
    if (!value.isObject() || !text.isString() || !advance || !sound || !follows.isBool()
        || !(english.isUndefined() || english.isString()))
        return false;
    if (english.isString())
        record.english = english.toString();
    record.text = text.toString();
    record.advanceFlag = *advance;
    record.soundFlag = *sound;
    record.followsReading = follows.toBool();
    return true;
}

} // namespace

QByteArray recoveryBytes(const RecoveryCopy &copy)
{
    QJsonArray stops;
    for (const Stop &stop : copy.content.stops)
        stops.append(stopObject(stop));
    QJsonArray announcements;
    for (const Announcement &record : copy.content.announcements)
        announcements.append(announcementObject(record));
    const QJsonObject file{{QStringLiteral("folder"), copy.folder},
                           {QStringLiteral("route"), copy.routeNumber},
                           {QStringLiteral("farePath"), copy.farePath},
                           {QStringLiteral("new"), copy.isNew}};
    // The time is written in UTC with milliseconds, so it means the same moment if the copy is
    // read in another time zone.
    QJsonObject root{{QStringLiteral("format"), kFormat},
                     {QStringLiteral("version"), kVersion},
                     {QStringLiteral("written"), copy.written.toUTC().toString(Qt::ISODateWithMs)},
                     {QStringLiteral("file"), file},
                     {QStringLiteral("destination"), copy.content.destination},
                     {QStringLiteral("destinationReading"), copy.content.destinationReading},
                     {QStringLiteral("stops"), stops},
                     {QStringLiteral("announcements"), announcements}};
    // Only a route with signs of its own has them, as its signs file says
    // them: a copy of a route without them is as it always was.
    QByteArray signsText;
    QString unused;
    // The signs go in as one string holding the text of a signs file, not as nested JSON, so the
    // reader can hand that string to parseSignFile.
    if (copy.content.signs && signs::encodeSignFile(*copy.content.signs, signsText, unused))
        root.insert(QStringLiteral("signs"), QString::fromUtf8(signsText));
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// On failure `error` says why and `copy` keeps what it held before.
bool recoveryFromBytes(const QByteArray &bytes, RecoveryCopy &copy, QString &error)
{
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError) {
        error = QStringLiteral("not JSON: %1 at byte %2").arg(parse.errorString()).arg(parse.offset);
        return false;
    }
    const QJsonObject root = document.object();
    // A missing or non-numeric version becomes -1, which can't equal kVersion. JSON whose top
    // level is an array gives an empty root and is refused here too.
    if (root.value(QStringLiteral("format")).toString() != kFormat
        || root.value(QStringLiteral("version")).toInt(-1) != kVersion) {
        error = QStringLiteral("not a recovery copy of version %1").arg(kVersion);
        return false;
    }
    const QJsonObject file = root.value(QStringLiteral("file")).toObject();
    const QJsonValue folder = file.value(QStringLiteral("folder"));
    const QJsonValue route = file.value(QStringLiteral("route"));
    const QJsonValue farePath = file.value(QStringLiteral("farePath"));
    const QJsonValue isNew = file.value(QStringLiteral("new"));
    const QJsonValue destination = root.value(QStringLiteral("destination"));
    const QDateTime written = QDateTime::fromString(root.value(QStringLiteral("written")).toString(),
                                                    Qt::ISODateWithMs);
    if (!folder.isString() || !route.isString() || !farePath.isString() || !isNew.isBool() || !destination.isString()
        || !written.isValid()) {
        error = QStringLiteral("the file, destination or time is missing");
        return false;
    }
    const QJsonValue stopsValue = root.value(QStringLiteral("stops"));
    const QJsonValue announcementsValue = root.value(QStringLiteral("announcements"));
    // Tested explicitly because toArray would turn a missing list into an empty one, and a damaged
    // copy would then pass for a route without stops. A list that is present but empty is
    // accepted.
    if (!stopsValue.isArray() || !announcementsValue.isArray()) {
        error = QStringLiteral("the stops or announcements are missing");
        return false;
    }
    // Everything is gathered in this local first, since a later stop, announcement or signs text
    // can still fail after earlier ones were read.
    RecoveryCopy read;
    for (const QJsonValue &value : stopsValue.toArray()) {
        Stop stop;
        if (!readStop(value, stop)) {
            // Counted from 1: with two stops already read, a failure in the next one is reported
            // as stop 3.
            error = QStringLiteral("stop %1 is incomplete").arg(read.content.stops.size() + 1);
            return false;
        }
        read.content.stops.push_back(std::move(stop));
    }
    for (const QJsonValue &value : announcementsValue.toArray()) {
        Announcement record;
        if (!readAnnouncement(value, record)) {
            error = QStringLiteral("announcement %1 is incomplete").arg(read.content.announcements.size() + 1);
            return false;
        }
        read.content.announcements.push_back(std::move(record));
    }
    const QJsonValue signsValue = root.value(QStringLiteral("signs"));
    // No key means the route has no signs of its own. A key that is there but can't be read fails
    // the whole copy instead of dropping the signs unnoticed.
    if (!signsValue.isUndefined()) {
        signs::SignContents contents;
        QString why;
        if (!signsValue.isString()
            || !signs::parseSignFile(signsValue.toString().toUtf8(), QStringLiteral("signs"), contents, why)) {
            error = QStringLiteral("the signs cannot be read: %1").arg(why);
            return false;
        }
        read.content.signs = contents;
    }
    read.content.destination = destination.toString();
    // Absent from copies written before the destination had a reading.
    read.content.destinationReading = root.value(QStringLiteral("destinationReading")).toString();
    read.folder = folder.toString();
    read.routeNumber = route.toString();
    read.farePath = farePath.toString();
    read.isNew = isNew.toBool();
    // Keeps the time in UTC, matching how it was written.
    read.written = written.toUTC();
    copy = std::move(read);
    return true;
}

} // namespace yoruka::editor
