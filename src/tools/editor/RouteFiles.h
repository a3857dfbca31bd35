#pragma once
// A route's files: the fare data file "N.hy3", the announcement file
// "Ntp.csv" beside it and, when the route has one, the names of its stops in
// other languages "N.names.csv" (board/StopNames) and its English
// announcements "Ntp.en.csv" (board/EnglishAnnouncements) and its
// destination signs "N.signs.txt" (signs/SignFile), found as the simulator
// finds them (any letter case), and written together, atomically, by
// files/FileWrite.

#include "board/FareCsv.h"
#include "tools/editor/RouteContent.h"

#include <QString>

namespace yoruka::editor {

// What opening does with an announcement file that cannot be read through
// (a record past the lines, a flag that is no number, a file ending inside a
// record, an empty file).
enum class BrokenAnnouncements {
    Refuse,       // the route does not open
    KeepReadable, // the records read before the fault, to be repaired
    Regenerate,   // records made anew from the readings
};

struct OpenedRoute
{
    RouteContent content;
    QString folder;         // of the fare data file, ending in a separator
    QString routeNumber;    // "12" of "12.hy3"
    QString farePath;       // the file read (the name that matched)
    QString announcePath;   // the announcement file read, empty when there was none
    bool generated = false; // no announcement file: the default records were made
    // What is wrong with the announcement file when it was opened anyway
    // (not Refuse); its records are then not on disk as they are.
    QString announcementProblem;
};

// Reads a fare data file, the announcement file of the same route number
// beside it and the names and English texts files when there are (either
// one that cannot be read refuses the route, so that a save never replaces
// it), and the signs file when there is one it can read (one it cannot
// read leaves the signs made and is not written over unless they are
// edited). The fare file must be named "<digits>.hy3" (any letter case).
// A missing announcement file gives the default records (generated = true);
// any other failure of either file gives false and a message naming the file
// and the cause.
bool openRoute(const QString &farePath, OpenedRoute &route, QString &error,
               BrokenAnnouncements broken = BrokenAnnouncements::Refuse);

// The two paths a route saves to: folder + number + ".hy3" / "tp.csv". An
// existing file of the same name in another letter case is written in place
// (so that saving never leaves two twins).
QString fareSavePath(const QString &folder, const QString &routeNumber);
QString announcementSavePath(const QString &folder, const QString &routeNumber);
QString stopNamesSavePath(const QString &folder, const QString &routeNumber);
QString englishSavePath(const QString &folder, const QString &routeNumber);
QString signsSavePath(const QString &folder, const QString &routeNumber);

// The bytes of the names file: the bytes it was read with while the names
// are the ones read, else the table written anew. false and the reason for a
// name the file cannot hold.
bool encodeRouteStopNames(const RouteContent &route, QByteArray &bytes, QString &error);

// The bytes of the English texts file: the bytes it was read with while the
// texts are the ones read, else the texts written anew.
QByteArray encodeRouteEnglish(const RouteContent &route);

// The bytes of the two files. false and a Japanese message when a stop's
// name or an announcement's text has characters code page 932 cannot hold
// (naming the stop or record and the characters), or there are no stops or
// more than 301.
bool encodeRoute(const RouteContent &route, QByteArray &fareBytes, QByteArray &announcementBytes, QString &error);

// The bytes of the signs file (empty for a route without signs of its own):
// the bytes it was read with while they read as the signs, else written
// anew. false and the reason for signs the file cannot hold.
bool encodeRouteSigns(const RouteContent &route, QByteArray &bytes, QString &error);

// Writes the files together (files::writeFilesTogether): either all are
// replaced or none; the names file only when hasStopNamesFile(route), the
// English texts file only when hasEnglishFile(route), the signs file only
// when the route has signs of its own. false and the message (file and cause) on failure.
bool saveRoute(const RouteContent &route, const QString &folder, const QString &routeNumber, QString &error);

// The distinct characters of a text that code page 932 cannot hold, in the
// order they first appear (empty when it can hold all of it).
QString unwritableCharacters(const QString &text);
// "「𠮷」は Shift_JIS で保存できません" for the cell's tooltip; empty when none.
QString unwritableMessage(const QString &text);

// The route as fare CSV (board/FareCsv, the columns yoruka-data dump writes)
// and back: a CSV gives the rows, readings empty and default records.
QByteArray routeToCsv(const RouteContent &route, board::CsvEncoding encoding);
bool routeFromCsv(const QByteArray &bytes, RouteContent &route, QString &error);

} // namespace yoruka::editor
