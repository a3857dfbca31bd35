#pragma once
// Whole files written so that a failure part-way (a full disk, a size limit)
// never replaces what was there: the bytes go to a temporary file beside the
// target, unbuffered so that every write is checked where it happens, and the
// final rename is checked too; on any failure the temporary file is removed
// and the old file kept. Every file any program writes goes through here.

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <functional>
#include <vector>

namespace yoruka::files {

struct WriteOptions
{
    // Called once all bytes are written, just before the rename (tests of an
    // interrupted write stop the program here).
    std::function<void()> beforeCommit;
    // Receives the kind of the failure (QFileDevice::NoError on success).
    QFileDevice::FileError *failure = nullptr;
};

// True when the file at path now holds exactly bytes; otherwise false, the
// old file (if any) untouched and the reason in error (the system's own
// words, "No space left on device", "File too large", ...).
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString &error,
                         const WriteOptions &options = {});

struct FileContent
{
    QString path;
    QByteArray bytes;
};

// Several files that belong together: each is written in full before any
// replaces what is there, and if one cannot be put in place the ones already
// put in place get their old content back (or are removed when they were
// new). On failure error is "PATH: cannot write: REASON".
bool writeFilesTogether(const std::vector<FileContent> &files, QString &error);

} // namespace yoruka::files
