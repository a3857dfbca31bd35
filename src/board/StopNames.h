#pragma once
// A route's stop names in other languages ("<route>.names.csv", beside the
// fare data file, which holds the Japanese names in code page 932 and cannot
// hold Hangul or simplified Chinese).
//
// UTF-8 text, lines ended by CR LF (LF and a byte order mark are read too), a
// header line and then one row per stop and language:
//   stop,language,name,generated
//   3,en,Honmachi 3-chome,1
//   3,zh-Hans,本町三丁目,0
// stop is the stop's row in the fare data file (1..301), language a BCP 47
// tag (en, zh-Hans, zh-Hant, ko; others are kept as they are), name the
// stop's name in it, generated 1 for a name made by romanisation and 0 for
// one from a feed or typed. A field holding a comma, a quote or a blank at
// either end is quoted, its quotes doubled. A route without the file has no
// names but its Japanese ones.

#include "text/NameLanguages.h"
#include <QByteArray>

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace yoruka::board {

// The languages a route's stop names are given in beside Japanese, in the
// order a stop's rows are written.
inline const QStringList &kStopNameLanguages = text::kNameLanguages;

struct StopName
{
    int stop = 0; // 1-based row of the fare data file
    QString language;
    QString name;
    bool generated = false;

    bool operator==(const StopName &) const = default;
};

// The rows of one file, in file order; each stop and language once.
struct StopNameTable
{
    std::vector<StopName> names;

    // The name of the stop in the language, or nothing.
    const StopName *find(int stop, QStringView language) const;
    bool isEmpty() const { return names.empty(); }
    bool operator==(const StopNameTable &) const = default;
};

enum class StopNamesRead {
    Loaded,
    Missing, // no file by that name: the route has no names in other languages
    Refused, // unreadable, not a regular file, too large, or a bad line (error says which)
};

// Files larger than this are refused: a route has at most 301 stops.
inline constexpr qint64 kMaxStopNamesFileBytes = 4 * 1024 * 1024;

// The file of a route: folder (already ending in its separator, or empty for
// the current folder) + route number text + ".names.csv".
QString stopNamesFilePath(const QString &folder, const QString &routeText);

// Reads the file (the exact name, else the name in another letter case; only
// a regular file is opened). Refused: error is "PATH: line N: what is wrong"
// (or "PATH: why it cannot be read") and the table is left empty.
StopNamesRead readStopNamesFile(const QString &path, StopNameTable &table, QString &error);

// The same on the bytes of a file; where names the file in error.
bool parseStopNames(const QByteArray &bytes, const QString &where, StopNameTable &table, QString &error);

// The bytes of a file holding the table, which the reader reads back as the
// same table. false and the reason for a row the reader would refuse (a stop
// outside 1..301, a language that is no tag, an empty name or one holding a
// line end or other control character, a stop and language given twice).
bool encodeStopNames(const StopNameTable &table, QByteArray &bytes, QString &error);

} // namespace yoruka::board
