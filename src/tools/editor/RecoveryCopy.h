#pragma once
// The recovery copy of an edited route: everything the document holds that a
// crash would lose (stops with their readings, fares, the announcement
// records with whether they follow the readings and their English texts
// given, the destination, the destination signs of its own) and the
// file it belongs to, as UTF-8 JSON. The route's own files cannot stand in:
// code page 932 does not hold every character a name may have while it is
// being typed, and they do not say which records follow the readings.

#include "tools/editor/RouteContent.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace yoruka::editor {

struct RecoveryCopy
{
    RouteContent content;
    // The file the document saves to. For a route never saved (isNew) the
    // folder and number it was to be saved as, when it had them.
    QString folder;
    QString routeNumber;
    QString farePath; // the fare data file it was opened from; empty when new
    bool isNew = true;
    QDateTime written; // UTC

    bool operator==(const RecoveryCopy &) const = default;
};

QByteArray recoveryBytes(const RecoveryCopy &copy);
// false and the reason (English, for the log) for anything but a complete
// copy in the format recoveryBytes writes; `copy` is then untouched.
bool recoveryFromBytes(const QByteArray &bytes, RecoveryCopy &copy, QString &error);

} // namespace yoruka::editor
