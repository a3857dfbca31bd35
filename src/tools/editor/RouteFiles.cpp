/*
 * Loads a route from the files in its folder into one RouteContent and writes it back with
 * unchanged parts in their original bytes. Opening starts from the fare file, whose name gives the
 * route number that the paths of the other files are built from. Along with the decoded values,
 * opening stores the bytes they came from in the AsRead fields. The encoders parse those bytes
 * again and reuse them when they still give the present value, else encode afresh. Saving prepares
 * the bytes of each file in memory before the first one is written.
 */
#include "tools/editor/RouteFiles.h"

#include "board/AnnouncementFile.h"
#include "board/EnglishAnnouncements.h"
#include "board/FareData.h"
#include "board/RouteNumber.h"
#include "board/StopNames.h"
#include "files/FileWrite.h"
#include "files/FolderLock.h"
#include "files/MatchedFile.h"
#include "signs/SignFile.h"
#include "text/Cp932.h"
#include "tools/editor/FileForms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace yoruka::editor {

namespace {

// The result ends in a slash, since file names are joined straight onto it. A bare "12.hy3" gives
// "./", and a file in the root gives "/" without a second slash.
QString folderOf(const QString &path)
{
    QString folder = QFileInfo(path).path();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

// An empty folder stays empty: a slash added to it would turn a relative path into one at the
// root.
QString withSeparator(const QString &folder)
{
    return folder.isEmpty() || folder.endsWith(u'/') ? folder : folder + u'/';
}

// The name in place when a twin in another letter case is there already.
QString savePath(const QString &path)
{
    const files::MatchedFile matched = files::matchFileName(path);
    return matched.ok() ? matched.path : path;
}

// For loads that failed. Loaded has no text of its own and would fall through to the "not found"
// message.
QString announcementLoadMessage(board::AnnouncementLoad load, const QString &path)
{
    switch (load) {
    case board::AnnouncementLoad::Loaded:
    case board::AnnouncementLoad::NotFound:
        break;
    case board::AnnouncementLoad::Unreadable:
        return QStringLiteral("%1: 読めません（通常のファイルでないか、開けないか、大きすぎます）").arg(path);
    case board::AnnouncementLoad::NoLines:
        return QStringLiteral("%1: 空のファイルです").arg(path);
    case board::AnnouncementLoad::TooManyRecords:
        return QStringLiteral("%1: 行の数より多くのレコードがあります").arg(path);
    case board::AnnouncementLoad::BadItem:
        return QStringLiteral("%1: フラグが 16 ビットの整数ではありません").arg(path);
    case board::AnnouncementLoad::Incomplete:
        return QStringLiteral("%1: レコードの途中でファイルが終わっています").arg(path);
    }
    return QStringLiteral("%1: 見つかりません").arg(path);
}

// readAnnouncementFile, keeping the bytes read.
board::AnnouncementLoad readAnnouncements(const QString &path, board::AnnouncementTable &table, QByteArray &bytes)
{
    // When parsing fails, the table may still hold the records before the fault, which openRoute
    // can use. When the result is NotFound or Unreadable, nothing has been parsed into it.
    const files::MatchedFile matched = files::matchFileName(path);
    if (matched.state == files::FileState::Missing)
        return board::AnnouncementLoad::NotFound;
    QFile file;
    // The size is tested before reading, so an oversized file is never pulled into memory.
    if (!files::openRegularFile(matched.path, file).ok() || file.size() > board::kMaxAnnouncementFileBytes)
        return board::AnnouncementLoad::Unreadable;
    bytes = file.readAll();
    // readAll returns whatever it got when a read fails, so the error has to be looked at before
    // parsing; otherwise a cut-off read could pass for a damaged file.
    if (file.error() != QFileDevice::NoError)
        return board::AnnouncementLoad::Unreadable;
    return board::parseAnnouncementBytes(bytes, table);
}

// The record a line holds when it holds exactly one (a blank line: an empty one).
std::optional<board::AnnouncementRecord> recordOfLine(const QByteArray &line)
{
    board::AnnouncementTable table;
    if (board::parseAnnouncementBytes(line, table) != board::AnnouncementLoad::Loaded || table.TapeCount() != 1)
        return std::nullopt;
    return table.record(1);
}

// Gives each record its line when the file is one record a line.
void keepLinesAsRead(const QByteArray &bytes, std::vector<Announcement> &records)
{
    // With 5 lines and 4 records, some record does not sit on a line of its own and lines cannot
    // be paired with records by index. No line is kept then, and saving encodes each record anew.
    const std::vector<QByteArray> lines = linesOf(bytes);
    if (lines.size() != records.size())
        return;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Equal counts alone do not prove that line i is record i, so each line is parsed by
        // itself and must give the same text and both flags.
        const std::optional<board::AnnouncementRecord> record = recordOfLine(lines[i]);
        const Announcement &a = records[i];
        if (record && record->Text == a.text && record->AdvanceFlag == a.advanceFlag
            && record->SoundFlag == a.soundFlag)
            records[i].lineAsRead = lines[i];
    }
}

// The names file of the opened route, when it has one, into its stops.
bool readRouteStopNames(OpenedRoute &opened, QString &error)
{
    const QString path = board::stopNamesFilePath(opened.folder, opened.routeNumber);
    const files::MatchedFile matched = files::matchFileName(path);
    // Having no names file is normal and counts as success; a file that is there but cannot be
    // read stops the whole opening.
    if (matched.state == files::FileState::Missing)
        return true;
    board::StopNameTable table;
    if (board::readStopNamesFile(path, table, error) != board::StopNamesRead::Loaded)
        return false;
    QFile file(matched.path);
    // The reader took it: the bytes are what it read, kept to be written back.
    opened.content.stopNamesAsRead = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("");
    // The bytes come from a second read, but nothing depends on it matching the first:
    // encodeRouteStopNames compares what they parse to with the route's names before reusing them.
    giveStopNames(opened.content, table);
    return true;
}

// The English texts file of the opened route, when it has one, into its records.
bool readRouteEnglish(OpenedRoute &opened, QString &error)
{
    const QString path = board::englishAnnouncementFilePath(opened.folder, opened.routeNumber);
    board::EnglishTexts texts;
    switch (board::readEnglishAnnouncementFile(path, texts, error)) {
    case board::EnglishRead::Missing:
        return true;
    case board::EnglishRead::Refused:
        return false;
    case board::EnglishRead::Loaded:
        break;
    }
    QFile file(files::matchFileName(path).path);
    // The reader took it: the bytes are what it read, kept to be written back.
    opened.content.englishAsRead = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("");
    giveEnglishTexts(opened.content, texts);
    return true;
}

// The signs file of the opened route, when it has one it can read. One it
// cannot read leaves the route with the signs made from its stops, and is
// not written over unless the signs are edited.
void readRouteSigns(OpenedRoute &opened)
{
    const QString path = signs::signFilePath(opened.folder, opened.routeNumber);
    const files::MatchedFile matched = files::matchFileName(path);
    if (!matched.ok())
        return;
    QFile file;
    if (!files::openRegularFile(matched.path, file).ok() || file.size() > signs::kMaxSignFileBytes)
        return;
    const QByteArray bytes = file.readAll();
    signs::SignContents contents;
    QString unused;
    if (file.error() != QFileDevice::NoError || !signs::parseSignFile(bytes, matched.path, contents, unused))
        return;
    // Set only after a full parse, and both together, so a failure at any step above leaves the
    // route's own signs in place and no bytes to reuse.
    opened.content.signs = contents;
    opened.content.signsAsRead = bytes;
}

// The rows of a names file as the route holds them: by stop, a stop's in
// file order, none past the last stop.
board::StopNameTable asHeld(board::StopNameTable table, int stopCount)
{
    // Brings the file's rows into the shape stopNameTable gives, so that the two can be compared.
    // With 3 stops, rows for stops 3, 1, 5, 1 become 1, 1, 3. The sort must be stable, or two rows
    // of one stop could swap and an unchanged file would look edited.
    std::erase_if(table.names, [&](const board::StopName &row) { return row.stop < 1 || row.stop > stopCount; });
    std::stable_sort(table.names.begin(), table.names.end(),
                     [](const board::StopName &a, const board::StopName &b) { return a.stop < b.stop; });
    return table;
}

} // namespace

// Everything is gathered in a local and moved into route at the very end, so when this returns
// false the caller's route is as it was and error says why.
bool openRoute(const QString &farePath, OpenedRoute &route, QString &error, BrokenAnnouncements broken)
{
    const QString fileName = QFileInfo(farePath).fileName();
    const std::optional<int> number = board::routeOfFareFileName(fileName);
    if (!number) {
        error = QStringLiteral(
                    "%1: 運賃データのファイル名は「系統番号.hy3」です（系統番号は 1 から 99999、12.hy3 など）")
                    .arg(farePath);
        return false;
    }
    const files::MatchedFile fare = files::matchFileName(farePath);
    // A missing file keeps the path asked for, so the reader's message can name it.
    const QString fareFound = fare.state == files::FileState::Missing ? farePath : fare.path;
    std::vector<board::FareRow> rows;
    std::vector<QByteArray> names;
    if (!board::readFareFile(fareFound, rows, error, &names)) {
        // Some of the reader's messages leave the file out.
        if (!error.contains(fareFound))
            error = QStringLiteral("%1: %2").arg(fareFound, error);
        return false;
    }

    OpenedRoute opened;
    opened.folder = folderOf(fareFound);
    opened.routeNumber = QString::number(*number);
    opened.farePath = fareFound;
    const QString announcePath = board::announcementFilePath(opened.folder, opened.routeNumber);
    const files::MatchedFile announce = files::matchFileName(announcePath);
    board::AnnouncementTable table;
    QByteArray announceBytes;
    const board::AnnouncementLoad load = readAnnouncements(announcePath, table, announceBytes);
    // No announcement file is not an error: the records are made from the fare rows. Only this
    // case sets generated; records remade for a broken file are marked by announcementProblem
    // instead.
    if (load == board::AnnouncementLoad::NotFound) {
        opened.content = routeFromRows(rows);
        opened.generated = true;
    } else if (load != board::AnnouncementLoad::Loaded) {
        const QString problem = announcementLoadMessage(load, announce.ok() ? announce.path : announcePath);
        // Unreadable is refused whatever the caller chose, because no record was parsed that could
        // be kept.
        if (broken == BrokenAnnouncements::Refuse || load == board::AnnouncementLoad::Unreadable) {
            error = problem;
            return false;
        }
        opened.announcementProblem = problem;
        opened.announcePath = announce.path;
        if (broken == BrokenAnnouncements::Regenerate) {
            opened.content = routeFromRows(rows);
        } else {
            // The records before the fault; the empty ones the line count left after them go.
            std::vector<board::AnnouncementRecord> records = table.records();
            // Records that are really blank just before the fault go too, as they look the same as
            // the filler. No lines are kept on this path, so saving encodes each of these records
            // anew.
            while (!records.empty() && records.back() == board::AnnouncementRecord{})
                records.pop_back();
            opened.content = routeFromFiles(rows, records);
        }
    } else {
        opened.announcePath = announce.path;
        opened.content = routeFromFiles(rows, table.records());
        keepLinesAsRead(announceBytes, opened.content.announcements);
    }
    // Names are paired with stops by position; the double bound covers lists of different lengths.
    for (std::size_t k = 0; k < names.size() && k < opened.content.stops.size(); ++k)
        opened.content.stops[k].nameAsRead = names[k];
    // These readers add to opened.content, so they must run after the branches above, which assign
    // it whole and would wipe what was added.
    if (!readRouteStopNames(opened, error) || !readRouteEnglish(opened, error))
        return false;
    readRouteSigns(opened);
    route = std::move(opened);
    return true;
}

QString fareSavePath(const QString &folder, const QString &routeNumber)
{
    return savePath(board::fareFilePath(folder, routeNumber));
}

QString announcementSavePath(const QString &folder, const QString &routeNumber)
{
    // The separator makes "routes" and "routes/" lead to the same file.
    return savePath(board::announcementFilePath(withSeparator(folder), board::routeText(routeNumber)));
}

QString stopNamesSavePath(const QString &folder, const QString &routeNumber)
{
    return savePath(board::stopNamesFilePath(withSeparator(folder), board::routeText(routeNumber)));
}

// The test is on meaning, not bytes: if the file as read still parses to the route's present
// names, its own row order and layout are kept. Any difference has the whole table encoded again.
bool encodeRouteStopNames(const RouteContent &route, QByteArray &bytes, QString &error)
{
    const board::StopNameTable table = stopNameTable(route);
    board::StopNameTable read;
    QString unused;
    if (!route.stopNamesAsRead.isNull() && board::parseStopNames(route.stopNamesAsRead, {}, read, unused)
        && asHeld(read, int(route.stops.size())) == table) {
        bytes = route.stopNamesAsRead;
        return true;
    }
    if (board::encodeStopNames(table, bytes, error))
        return true;
    error = QStringLiteral("他言語の停留所名: %1").arg(error);
    return false;
}

QString englishSavePath(const QString &folder, const QString &routeNumber)
{
    return savePath(board::englishAnnouncementFilePath(withSeparator(folder), board::routeText(routeNumber)));
}

QString signsSavePath(const QString &folder, const QString &routeNumber)
{
    return savePath(signs::signFilePath(withSeparator(folder), board::routeText(routeNumber)));
}

bool encodeRouteSigns(const RouteContent &route, QByteArray &bytes, QString &error)
{
    // No signs gives empty bytes and success, so the caller must look at route.signs to know
    // whether there is a file to write, as saveRoute does.
    if (!route.signs) {
        bytes.clear();
        return true;
    }
    signs::SignContents read;
    QString unused;
    if (!route.signsAsRead.isNull() && signs::parseSignFile(route.signsAsRead, {}, read, unused)
        && read == *route.signs) {
        bytes = route.signsAsRead;
        return true;
    }
    if (signs::encodeSignFile(*route.signs, bytes, error))
        return true;
    error = QStringLiteral("行先: %1").arg(error);
    return false;
}

QByteArray encodeRouteEnglish(const RouteContent &route)
{
    const board::EnglishTexts texts = englishTexts(route);
    board::EnglishTexts read;
    QString unused;
    if (!route.englishAsRead.isNull() && board::parseEnglishAnnouncements(route.englishAsRead, {}, read, unused)) {
        // Rows past the last record are not the route's: they neither count nor go.
        read.removeIf([&](const auto &row) { return row.key() > int(route.announcements.size()); });
        if (read == texts)
            return route.englishAsRead;
    }
    return board::englishAnnouncementBytes(texts);
}

// The outputs are good only when this returns true: announcementBytes is filled record by record
// and may be left half done by a failure.
bool encodeRoute(const RouteContent &route, QByteArray &fareBytes, QByteArray &announcementBytes, QString &error)
{
    const int n = int(route.stops.size());
    if (n < 1 || n > board::kFareRows) {
        error = QStringLiteral("停留所が %1 あります。保存できるのは 1 から 301 までです。").arg(n);
        return false;
    }
    // What was read is written back as it was; what changed takes the forms
    // the files use.
    Cp932Forms forms;
    // CP932 has more than one byte form for some characters. All names and lines must be learned
    // before the first is encoded, since both loops below draw on the same forms.
    for (const Stop &stop : route.stops)
        forms.learn(stop.nameAsRead);
    for (const Announcement &record : route.announcements)
        forms.learn(record.lineAsRead);

    std::vector<QByteArray> names;
    for (int k = 0; k < n; ++k) {
        const Stop &stop = route.stops[std::size_t(k)];
        const QString &name = stop.row.StopName;
        // A name whose bytes still decode to the same text skips the writable test, so an old name
        // that could not be typed in anew does not block saving.
        const bool asRead = !stop.nameAsRead.isNull() && text::fromCp932(stop.nameAsRead) == name;
        if (!asRead && !unwritableCharacters(name).isEmpty()) {
            error = QStringLiteral("停留所 %1「%2」: %3").arg(k + 1).arg(name, unwritableMessage(name));
            return false;
        }
        names.push_back(textBytes(name, stop.nameAsRead, forms));
    }
    const std::vector<board::AnnouncementRecord> records = announcementRecords(route);
    if (records.empty()) {
        error = QStringLiteral("放送のレコードがありません。");
        return false;
    }
    announcementBytes.clear();
    for (int i = 0; i < int(records.size()); ++i) {
        const board::AnnouncementRecord &record = records[std::size_t(i)];
        // announcementRecords may give more records than the route holds in announcements; those
        // past the end have no line and are encoded.
        const QByteArray line = std::size_t(i) < route.announcements.size()
                                    ? route.announcements[std::size_t(i)].lineAsRead
                                    : QByteArray();
        // A line that does not hold exactly one record gives no value, which never equals a
        // record, so it is encoded instead of copied.
        const bool asRead = !line.isNull() && recordOfLine(line) == record;
        if (!asRead && !unwritableCharacters(record.Text).isEmpty()) {
            error = QStringLiteral("放送 %1: %2").arg(i + 1).arg(unwritableMessage(record.Text));
            return false;
        }
        // A last line read without its line end gets one when more follow.
        if (!announcementBytes.isEmpty() && !announcementBytes.endsWith('\n') && !announcementBytes.endsWith('\r'))
            announcementBytes += "\r\n";
        // Records are encoded one at a time so that kept lines and new ones can stand side by side
        // in one file.
        announcementBytes += asRead ? line : forms.prefer(board::announcementFileBytes({&record, 1}));
    }
    // The name bytes chosen above go along with the rows, so the fare file gets those and not a
    // fresh encoding.
    return board::encodeFareFile(fareRows(route), fareBytes, error, &names);
}

bool saveRoute(const RouteContent &route, const QString &folder, const QString &routeNumber, QString &error)
{
    QByteArray fareBytes;
    QByteArray announcementBytes;
    // Done before the lock is taken, so a route that cannot be encoded never makes an import wait.
    if (!encodeRoute(route, fareBytes, announcementBytes, error))
        return false;
    // Not among the files an import is writing into the same folder.
    files::FolderLock lock;
    // A folder that does not exist yet cannot be locked, so the lock is skipped for it. The lock
    // is a local of the whole function because it has to last through the write at the end.
    if (QFileInfo(folder).isDir() && !lock.take(folder, files::kFolderLockWait, error))
        return false;
    // The save paths are looked up under the lock, since they depend on which names, in which
    // letter case, are already in the folder.
    std::vector<files::FileContent> written{{fareSavePath(folder, routeNumber), fareBytes},
                                            {announcementSavePath(folder, routeNumber), announcementBytes}};
    if (hasStopNamesFile(route)) {
        QByteArray namesBytes;
        if (!encodeRouteStopNames(route, namesBytes, error))
            return false;
        written.push_back({stopNamesSavePath(folder, routeNumber), namesBytes});
    }
    if (hasEnglishFile(route))
        written.push_back({englishSavePath(folder, routeNumber), encodeRouteEnglish(route)});
    if (route.signs) {
        QByteArray signsBytes;
        if (!encodeRouteSigns(route, signsBytes, error))
            return false;
        written.push_back({signsSavePath(folder, routeNumber), signsBytes});
    }
    // Reached only when each file has been encoded, so an error in the names or signs leaves the
    // fare and announcement files untouched as well.
    return files::writeFilesTogether(written, error);
}

QString unwritableCharacters(const QString &text)
{
    QString found;
    // Goes by code point, not by QChar, so a character stored as a surrogate pair is tested and
    // reported whole. Each is listed once, in order of first appearance: "あ😀い😀" gives "😀".
    for (const char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        if (!text::isCp932Representable(one) && !found.contains(one))
            found += one;
    }
    return found;
}

QString unwritableMessage(const QString &text)
{
    // Empty when the whole text can be written; otherwise each character is put in its own
    // brackets, as in 「😀」「🎵」.
    const QString found = unwritableCharacters(text);
    if (found.isEmpty())
        return {};
    QStringList quoted;
    for (const char32_t c : found.toUcs4())
        quoted << QStringLiteral("「%1」").arg(QString::fromUcs4(&c, 1));
    return QStringLiteral("%1 は Shift_JIS で保存できません").arg(quoted.join(QString()));
}

QByteArray routeToCsv(const RouteContent &route, board::CsvEncoding encoding)
{
    // The readings go along when there are any, for the import to take back.
    QStringList readings;
    for (const Stop &stop : route.stops)
        readings << stop.reading;
    // If each reading is empty, an empty list is passed instead of a list of blanks. Otherwise
    // there is one entry per stop, blanks included, so that positions match the rows.
    const bool anyReading = std::any_of(readings.begin(), readings.end(),
                                        [](const QString &r) { return !r.isEmpty(); });
    return board::fareRowsToCsv(fareRows(route), encoding, anyReading ? readings : QStringList());
}

bool routeFromCsv(const QByteArray &bytes, RouteContent &route, QString &error)
{
    const board::FareCsvResult result = board::fareRowsFromCsv(bytes);
    if (!result.ok()) {
        error = result.where() + QStringLiteral(": ") + result.error;
        return false;
    }
    // Replaces the whole route, so bytes as read, signs and other content of the earlier one are
    // gone. A CSV that fails to parse returns before this and leaves the route alone.
    route = routeFromRows(result.rows);
    // A reading is spoken inside a quoted text on one line of the announcement file.
    for (std::size_t k = 0; k < route.stops.size(); ++k) {
        QString reading = result.readings.value(qsizetype(k));
        // A quote or line break here would end the quoted text or the line early. A"B, a line
        // break, then C becomes "AB C": breaks turn into spaces, quotes are dropped, and
        // simplified() trims the ends and joins runs of spaces.
        reading.replace(u'\r', u' ').replace(u'\n', u' ').remove(u'"');
        route.stops[k].reading = reading.simplified();
    }
    return true;
}

} // namespace yoruka::editor
