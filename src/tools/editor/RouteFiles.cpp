#include "tools/editor/RouteFiles.h"

#include "board/AnnouncementFile.h"
#include "board/FareData.h"
#include "board/RouteNumber.h"
#include "files/FileWrite.h"
#include "files/MatchedFile.h"
#include "text/Cp932.h"

#include <QDir>
#include <QFileInfo>

namespace yoruka::editor {

namespace {

QString folderOf(const QString &path)
{
    QString folder = QFileInfo(path).path();
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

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

} // namespace

bool openRoute(const QString &farePath, OpenedRoute &route, QString &error)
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
    const QString fareFound = fare.state == files::FileState::Missing ? farePath : fare.path;
    std::vector<board::FareRow> rows;
    if (!board::readFareFile(fareFound, rows, error)) {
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
    const board::AnnouncementLoad load = board::readAnnouncementFile(announcePath, table);
    if (load == board::AnnouncementLoad::NotFound) {
        opened.content = routeFromRows(rows);
        opened.generated = true;
    } else if (load != board::AnnouncementLoad::Loaded) {
        error = announcementLoadMessage(load, announce.ok() ? announce.path : announcePath);
        return false;
    } else {
        opened.announcePath = announce.path;
        opened.content = routeFromFiles(rows, table.records());
    }
    route = std::move(opened);
    return true;
}

QString fareSavePath(const QString &folder, const QString &routeNumber)
{
    return savePath(board::fareFilePath(folder, routeNumber));
}

QString announcementSavePath(const QString &folder, const QString &routeNumber)
{
    return savePath(board::announcementFilePath(withSeparator(folder), board::routeText(routeNumber)));
}

bool encodeRoute(const RouteContent &route, QByteArray &fareBytes, QByteArray &announcementBytes, QString &error)
{
    const int n = int(route.stops.size());
    if (n < 1 || n > board::kFareRows) {
        error = QStringLiteral("停留所が %1 あります。保存できるのは 1 から 301 までです。").arg(n);
        return false;
    }
    for (int k = 0; k < n; ++k) {
        const QString &name = route.stops[std::size_t(k)].row.StopName;
        if (!unwritableCharacters(name).isEmpty()) {
            error = QStringLiteral("停留所 %1「%2」: %3").arg(k + 1).arg(name, unwritableMessage(name));
            return false;
        }
    }
    const std::vector<board::AnnouncementRecord> records = announcementRecords(route);
    if (records.empty()) {
        error = QStringLiteral("放送のレコードがありません。");
        return false;
    }
    for (int i = 0; i < int(records.size()); ++i) {
        const QString &text = records[std::size_t(i)].Text;
        if (!unwritableCharacters(text).isEmpty()) {
            error = QStringLiteral("放送 %1: %2").arg(i + 1).arg(unwritableMessage(text));
            return false;
        }
    }
    if (!board::encodeFareFile(fareRows(route), fareBytes, error))
        return false;
    announcementBytes = board::announcementFileBytes(records);
    return true;
}

bool saveRoute(const RouteContent &route, const QString &folder, const QString &routeNumber, QString &error)
{
    QByteArray fareBytes;
    QByteArray announcementBytes;
    if (!encodeRoute(route, fareBytes, announcementBytes, error))
        return false;
    return files::writeFilesTogether({{fareSavePath(folder, routeNumber), fareBytes},
                                      {announcementSavePath(folder, routeNumber), announcementBytes}},
                                     error);
}

QString unwritableCharacters(const QString &text)
{
    QString found;
    for (const char32_t c : text.toUcs4()) {
        const QString one = QString::fromUcs4(&c, 1);
        if (!text::isCp932Representable(one) && !found.contains(one))
            found += one;
    }
    return found;
}

QString unwritableMessage(const QString &text)
{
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
    return board::fareRowsToCsv(fareRows(route), encoding);
}

bool routeFromCsv(const QByteArray &bytes, RouteContent &route, QString &error)
{
    const board::FareCsvResult result = board::fareRowsFromCsv(bytes);
    if (!result.ok()) {
        error = result.where() + QStringLiteral(": ") + result.error;
        return false;
    }
    route = routeFromRows(result.rows);
    return true;
}

} // namespace yoruka::editor
