#pragma once
// A settings file as text: one field a line, "name value", in file order, so
// that a user can read and compare what is stored.

#include <QByteArray>
#include <QString>

namespace yoruka::settings {

struct DumpResult
{
    int exitCode = 0; // 0 read whole, 1 missing, unreadable, damaged or short
    QByteArray out;   // UTF-8
    QByteArray err;   // UTF-8
};

// Texts are quoted (with \" \\ and \xNN escapes), colours are 0x00BBGGRR,
// everything else decimal. A file that ends early lists what it holds and
// says where it ends; a damaged field is reported with its error.
DumpResult dumpSettingsFile(const QString &path);

} // namespace yoruka::settings
