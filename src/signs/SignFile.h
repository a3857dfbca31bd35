#pragma once
// A route's destination signs ("<route>.signs.txt", beside the fare data file).
//
// UTF-8 text, one "key=value" a line (CR LF written; LF and a byte order mark
// are read too); blank lines and lines starting with "#" are skipped, blanks
// around a value are dropped. The route's keys, then the first destination,
// then a "from=N" line for each stop N (a row of the fare data file, each
// later than the one before) where the destination changes:
//   number=12
//   number-background=#1e6fb8
//   number-text=#ffffff
//   colours=amber
//   out-of-service=回送
//   destination=ＪＲ桜川駅
//   via=市役所・中央図書館
//   from=8
//   destination=中央図書館
// colours is amber, white or full; number-background and number-text (#rrggbb)
// colour the number box of a full-colour sign; via names the stops passed,
// separated by "・". Each key once per part; every part has a destination.

#include "signs/SignContents.h"

#include <QByteArray>
#include <QString>

namespace yoruka::signs {

enum class SignFileRead {
    Loaded,
    Missing, // no such file: the route's signs come from its stops
    Refused, // unreadable, not a regular file, too large, or a bad line (error says which)
};

inline constexpr qint64 kMaxSignFileBytes = 1024 * 1024;
inline constexpr int kMaxNumberLength = 8;

// The file of a route: folder (ending in its separator, or empty) + the route
// number text ("12", leading zeros dropped) + ".signs.txt".
QString signFilePath(const QString &folder, const QString &routeDigits);

// Reads the file (the exact name, else the name in another letter case; only
// a regular file). Refused: error is "PATH: line N: what is wrong" (or
// "PATH: why it cannot be read") and contents is left as it was given.
SignFileRead readSignFile(const QString &path, SignContents &contents, QString &error);

// The same on the bytes of a file; where names the file in error.
bool parseSignFile(const QByteArray &bytes, const QString &where, SignContents &contents, QString &error);

// The bytes of a file the reader reads back as the same contents; false and
// the reason for contents it would refuse.
bool encodeSignFile(const SignContents &contents, QByteArray &bytes, QString &error);

// Writes the file through the checked writer.
bool writeSignFile(const QString &path, const SignContents &contents, QString &error);

} // namespace yoruka::signs
