/*
 * Classifies what stands at a path through stat and turns errno into a FileState. inspectFile is
 * the base: matchFileName calls it for the exact name and again for the twin found in the folder
 * listing, and openRegularFile calls it before the open and then checks the descriptor itself.
 * stateOf and failureOf give both checks the same answers, and describeFileState puts a result
 * into words.
 */
#include "files/MatchedFile.h"
#include "files/SystemError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace yoruka::files {
namespace {

MatchedFile stateOf(const struct stat &st, const QString &path)
{
    if (S_ISDIR(st.st_mode))
        return {FileState::Folder, path, 0};
    if (!S_ISREG(st.st_mode))
        return {FileState::NotRegular, path, 0};
    return {FileState::Regular, path, 0};
}

MatchedFile failureOf(int error, const QString &path)
{
    switch (error) {
    case ENOENT:
    // ENOTDIR means that a part of the path before the last is no folder, so nothing can be at the
    // name either.
    case ENOTDIR:
        return {FileState::Missing, path, error};
    case EACCES:
    case EPERM:
        return {FileState::NoAccess, path, error};
    default:
        return {FileState::Failed, path, error};
    }
}

// Any failure of stat counts as no folder, a refused access included.
bool isFolder(const QString &path)
{
    struct stat st
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

MatchedFile inspectFile(const QString &path)
{
    if (path.isEmpty())
        return {FileState::Missing, path, ENOENT};
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return failureOf(errno, path);
    return stateOf(st, path);
}

MatchedFile matchFileName(const QString &path)
{
    const MatchedFile exact = inspectFile(path);
    // Only a missing name goes on to the search; a folder or a file without access at the exact
    // name is final.
    if (exact.state != FileState::Missing)
        return exact;
    const QString folder = QFileInfo(path).dir().path();
    if (!isFolder(folder))
        return {FileState::FolderMissing, path, ENOENT};

    // Every kind of entry takes part, so that a folder or a FIFO under another
    // case is refused just as it would be under the exact name.
    const QString fileName = QFileInfo(path).fileName();
    const QStringList names = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    QStringList matches;
    for (const QString &name : names) {
        if (name.compare(fileName, Qt::CaseInsensitive) == 0)
            matches.append(name);
    }
    if (matches.isEmpty())
        return exact;
    // With "Bell.wav" and "bell.wav" both there, "BELL.WAV" gives "Bell.wav", as 'B' sorts before
    // 'b'.
    std::sort(matches.begin(), matches.end());
    return inspectFile(QDir(folder).filePath(matches.first()));
}

MatchedFile openRegularFile(const QString &path, QFile &file)
{
    const MatchedFile checked = inspectFile(path);
    if (!checked.ok())
        return checked;

    // O_NONBLOCK so that a FIFO put at the name since the check cannot hold
    // the open; the descriptor's own type is what counts.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return failureOf(errno, path);
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0) {
        // Saved at once, since close may change errno.
        const int error = errno;
        ::close(fd);
        return failureOf(error, path);
    }
    const MatchedFile opened = stateOf(st, path);
    if (!opened.ok()) {
        ::close(fd);
        return opened;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Set before the open, as QFile takes no new name while open. After the open AutoCloseHandle
    // makes file the owner of fd; if it fails, fd is still ours to close.
    file.setFileName(path);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {FileState::Failed, path, EIO};
    }
    return opened;
}

QString describeFileState(const MatchedFile &file)
{
    switch (file.state) {
    case FileState::Regular:
        return QCoreApplication::translate("Files", "a regular file");
    case FileState::Missing:
        return QCoreApplication::translate("Files", "no such file");
    case FileState::FolderMissing:
        return QCoreApplication::translate("Files", "no such folder");
    case FileState::Folder:
        return QCoreApplication::translate("Files", "a folder, not a file");
    case FileState::NotRegular:
        return QCoreApplication::translate("Files", "not a regular file (a FIFO, device or socket)");
    // A Failed result without a number, such as a default MatchedFile, is worded as EIO.
    case FileState::NoAccess:
    case FileState::Failed:
        return QCoreApplication::translate("Files", "cannot be read: %1")
            .arg(files::systemErrorText(file.errorNumber ? file.errorNumber : EIO));
    }
    return QCoreApplication::translate("Files", "cannot be read");
}

} // namespace yoruka::files
