#pragma once
// Whole files written so that a failure part-way (a full disk, a size limit)
// never replaces what was there: the bytes go to a temporary file beside the
// target, every write and the final rename are checked, and on any failure
// the temporary file is removed and the old file kept.

#include <QByteArray>
#include <QString>

namespace yoruka::files {

// True when the file at path now holds exactly bytes; otherwise false, the
// old file (if any) untouched and the reason in error.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString &error);

} // namespace yoruka::files
