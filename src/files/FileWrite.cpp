/*
 * Replaces files by writing the new bytes to temporary files first and giving them their final
 * names by a rename. writeFileAtomically does this for one file; writeFilesTogether prepares a
 * whole set, remembers the old contents in memory and puts them back if a later rename fails.
 * PendingFiles spreads the same work over several calls: add() prepares temporaries, dropLast()
 * and discard() throw them away, and commit() places them in order, keeping the old files under
 * second names until all are in place. Failures come back as false with a text in `error`.
 */
#include "files/FileWrite.h"

#include "files/SystemError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <memory>
#include <optional>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace yoruka::files {
namespace {

// An opened temporary file with all its bytes written, not yet renamed.
std::unique_ptr<QSaveFile> writeTemporary(const QString &path, const QByteArray &bytes, QString &error,
                                          QFileDevice::FileError &failure)
{
    auto out = std::make_unique<QSaveFile>(path);
    // Unbuffered: a failed write is seen by the write itself, not lost in a
    // flush whose result nobody gets to read.
    if (!out->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error = translatedSystemText(out->errorString());
        failure = out->error();
        return nullptr;
    }
    // A write may take fewer bytes than asked: if 6 of 10 go out, the next round asks for the
    // remaining 4. Empty content skips the loop and gives an empty file.
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = out->write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            error = translatedSystemText(out->errorString());
            // A write that makes no progress may leave no error code, so the caller is given
            // WriteError and not NoError.
            failure = out->error() == QFileDevice::NoError ? QFileDevice::WriteError : out->error();
            out->cancelWriting();
            return nullptr;
        }
        done += n;
    }
    return out;
}

bool commit(QSaveFile &out, QString &error, QFileDevice::FileError &failure)
{
    if (out.commit())
        return true;
    error = translatedSystemText(out.errorString());
    failure = out.error();
    return false;
}

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString &error, const WriteOptions &options)
{
    QFileDevice::FileError failure = QFileDevice::NoError;
    const std::unique_ptr<QSaveFile> out = writeTemporary(path, bytes, error, failure);
    bool ok = out != nullptr;
    // Runs only when all the bytes are in the temporary file and the target still has its old
    // content.
    if (ok && options.beforeCommit)
        options.beforeCommit();
    ok = ok && commit(*out, error, failure);
    // Set on success too, as NoError, so the caller need not reset it.
    if (options.failure)
        *options.failure = failure;
    return ok;
}

// Works in three passes: write all temporaries, read all old contents, then rename. A failure in
// the first two changes no target, because a QSaveFile destroyed without a commit discards its
// temporary.
bool writeFilesTogether(const std::vector<FileContent> &files, QString &error)
{
    const auto failed = [&error](const QString &path, const QString &reason) {
        error = QCoreApplication::translate("Files", "%1: cannot write: %2").arg(path, reason);
        return false;
    };
    QFileDevice::FileError failure = QFileDevice::NoError;
    QString reason;
    std::vector<std::unique_ptr<QSaveFile>> written;
    for (const FileContent &file : files) {
        written.push_back(writeTemporary(file.path, file.bytes, reason, failure));
        if (!written.back())
            return failed(file.path, reason);
    }
    // What is there now, to be put back should a later file fail.
    std::vector<std::optional<QByteArray>> old;
    for (const FileContent &file : files) {
        QFile current(file.path);
        if (!current.exists()) {
            // No value means there was no file, unlike an empty array for an existing empty file;
            // the undo removes the first and rewrites the second.
            old.emplace_back();
            continue;
        }
        if (!current.open(QIODevice::ReadOnly)) {
            error = QCoreApplication::translate("Files", "%1: cannot read the file to be replaced: %2")
                        .arg(file.path, current.errorString());
            return false;
        }
        old.emplace_back(current.readAll());
        // readAll() does not report failure in its result; without this check a partial copy could
        // later be restored as the old content.
        if (current.error() != QFileDevice::NoError) {
            error = QCoreApplication::translate("Files", "%1: cannot read the file to be replaced: %2")
                        .arg(file.path, current.errorString());
            return false;
        }
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (commit(*written[i], reason, failure))
            continue;
        failed(files[i].path, reason);
        // Only the files before `i` were replaced: if the third of three fails, the first two are
        // restored. A failed restore adds to the message and the loop goes on with the rest.
        for (std::size_t j = 0; j < i; ++j) {
            QString restoreError;
            const bool restored = old[j] ? writeFileAtomically(files[j].path, *old[j], restoreError)
                                         : QFile::remove(files[j].path);
            if (!restored)
                error += QCoreApplication::translate("Files", "; %1 could not be given its old content back")
                             .arg(files[j].path);
        }
        return false;
    }
    return true;
}

namespace {

QString cannotWrite(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("Files", "%1: cannot write: %2").arg(path, reason);
}

// lstat looks at a symbolic link itself, so one that points nowhere still counts as something to
// keep before it is replaced.
bool exists(const QByteArray &path)
{
    struct stat st
    {
    };
    return ::lstat(path.constData(), &st) == 0;
}

// A symbolic link to a folder gives false here, so commit() treats the link like a file.
bool isFolder(const QByteArray &path)
{
    struct stat st
    {
    };
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

// After a successful commit() the list is empty, so files already in place are not touched.
PendingFiles::~PendingFiles()
{
    discard();
}

bool PendingFiles::add(const QString &path, const QByteArray &bytes, QString &error)
{
    const QFileInfo target(path);
    QFile out;
    // A new hidden name beside the target, so that the rename stays in one file system.
    for (int attempt = 0;; ++attempt) {
        out.setFileName(target.dir().filePath(QStringLiteral(".%1.pending-%2")
                                                  .arg(target.fileName())
                                                  .arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0'))));
        // NewOnly refuses a name already in use, so another file is never overwritten.
        if (out.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            break;
        // Only a taken name is worth another try, up to 17 in all; a failure that leaves no file
        // at the name, such as a missing folder, ends the loop at once.
        if (attempt == 16 || !out.exists()) {
            error = cannotWrite(path, out.errorString());
            return false;
        }
    }
    const auto failed = [&](const QString &reason) {
        out.close();
        out.remove();
        error = cannotWrite(path, reason);
        return false;
    };
    // The rename brings the temporary's permissions along, so an existing target's are copied onto
    // it first.
    if (target.exists() && !out.setPermissions(target.permissions()))
        return failed(out.errorString());
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = out.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return failed(out.errorString());
        done += n;
    }
    out.close();
    // Checked after close(), since closing can itself fail; only a complete temporary enters the
    // list.
    if (out.error() != QFileDevice::NoError)
        return failed(out.errorString());
    m_files.push_back(Pending{path, out.fileName()});
    return true;
}

// A count beyond the list's length just empties it. Targets are not touched, as nothing has been
// renamed yet.
void PendingFiles::dropLast(std::size_t count)
{
    for (; count > 0 && !m_files.empty(); --count) {
        QFile::remove(m_files.back().temporary);
        m_files.pop_back();
    }
}

// Places the files in the order they were added. The list ends up empty on success and on failure
// alike, so another attempt has to add the files again.
bool PendingFiles::commit(QString &error, const CommitOptions &options)
{
    // For each file put in place: where its old file waits until the end
    // (empty for a new file).
    std::vector<QByteArray> kept;
    const auto undo = [&](std::size_t placed, const QString &path, int reason) {
        error = cannotWrite(path, systemErrorText(reason));
        // Goes backwards so that a target added twice ends with its original: the second entry's
        // old file is the first entry's new one, and must be put back before the original is.
        for (std::size_t j = placed; j-- > 0;) {
            const QByteArray target = QFile::encodeName(m_files[j].target);
            const bool restored = kept[j].isEmpty() ? ::unlink(target.constData()) == 0
                                                    : ::rename(kept[j].constData(), target.constData()) == 0;
            if (!restored)
                error += QCoreApplication::translate("Files", "; %1 could not be given its old content back")
                             .arg(m_files[j].target);
        }
        // Placed entries no longer have a temporary, so they leave the list before discard()
        // removes the others. If the second of three fails, the first is erased and two
        // temporaries are deleted.
        m_files.erase(m_files.begin(), m_files.begin() + std::ptrdiff_t(placed));
        discard();
        return false;
    };
    for (std::size_t i = 0; i < m_files.size(); ++i) {
        if (options.beforePlacing)
            options.beforePlacing(m_files[i].target);
        const QByteArray target = QFile::encodeName(m_files[i].target);
        const QByteArray temporary = QFile::encodeName(m_files[i].temporary);
        QByteArray old;
        bool linked = false;
        // A folder at the name is not an old file to replace: moved aside, it
        // would be lost behind a hidden name.
        if (isFolder(target))
            return undo(i, m_files[i].target, EISDIR);
        if (exists(target)) {
            // A second name for the old file keeps it whole and in place
            // until the new one takes its name; where the file system has no
            // hard links it is moved aside instead.
            old = temporary + "-old";
            linked = ::link(target.constData(), old.constData()) == 0;
            if (!linked && ::rename(target.constData(), old.constData()) != 0)
                return undo(i, m_files[i].target, errno);
        }
        // This file is not in `kept` yet, so undo() would not restore it; its second name is
        // removed, or its moved file put back, right here.
        if (::rename(temporary.constData(), target.constData()) != 0) {
            // Saved first because the calls below may overwrite errno.
            const int reason = errno;
            if (linked)
                ::unlink(old.constData());
            else if (!old.isEmpty())
                ::rename(old.constData(), target.constData());
            return undo(i, m_files[i].target, reason);
        }
        // Added only after the rename, so kept[j] belongs to m_files[j] for each file in place;
        // undo() relies on this.
        kept.push_back(old);
    }
    // The old files go only once every new one is in place, as no undo can follow. A failed
    // removal does not fail the commit.
    for (const QByteArray &old : kept) {
        if (!old.isEmpty())
            ::unlink(old.constData());
    }
    m_files.clear();
    return true;
}

void PendingFiles::discard()
{
    for (const Pending &file : m_files)
        QFile::remove(file.temporary);
    m_files.clear();
}

} // namespace yoruka::files
