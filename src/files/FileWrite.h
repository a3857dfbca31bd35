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

// Many files that belong together, more than can be held open or in memory at
// once (the routes of an import and their index): each is written in full
// under a hidden temporary name beside its target as it is added, and none
// replaces anything before commit() puts them all in place, in the order they
// were added. Until then a failure costs only the temporary files; if a file
// cannot be put in place, the ones put in place before it get their old files
// back (or are removed when they were new). Whatever is not committed is
// removed when the batch ends.
class PendingFiles
{
public:
    struct CommitOptions
    {
        // Called just before the file at this target is put in place (tests of
        // a failure part-way through the commit break it here).
        std::function<void(const QString &target)> beforePlacing;
    };

    PendingFiles() = default;
    ~PendingFiles();
    PendingFiles(const PendingFiles &) = delete;
    PendingFiles &operator=(const PendingFiles &) = delete;

    // false and "PATH: cannot write: REASON" when its bytes cannot all be
    // written; the batch is as before then.
    bool add(const QString &path, const QByteArray &bytes, QString &error);
    // Removes the last count files added (a route refused after its first file).
    void dropLast(std::size_t count);
    // false and "PATH: cannot write: REASON" naming the file that could not be
    // put in place; every target is then as before.
    bool commit(QString &error, const CommitOptions &options = {});
    // Removes every temporary file not yet committed.
    void discard();

    std::size_t size() const { return m_files.size(); }

private:
    struct Pending
    {
        QString target;
        QString temporary;
    };
    std::vector<Pending> m_files;
};

} // namespace yoruka::files
