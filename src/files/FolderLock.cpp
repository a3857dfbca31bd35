/*
 * Polls a non-blocking flock on a lock file in the folder until it is won or a deadline passes,
 * and keeps the open descriptor and the path as the whole state of the hold. A descriptor of -1
 * means nothing is held, so release() can be called at any time, as the destructor, take() and
 * move assignment do. Because a holder unlinks the file when it finishes, a lock just won may be
 * on a file that has lost its name; take() tests for that and starts again with a fresh open.
 */
#include "files/FolderLock.h"

#include "files/SystemError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace yoruka::files {
namespace {

// The open file is still the one at the name (not removed by a holder that
// finished while this one waited).
bool stillAtName(int fd, const QByteArray &path)
{
    struct stat opened
    {
    };
    struct stat named
    {
    };
    // Device and inode together identify a file; a name that is gone or leads to a newer file
    // gives false.
    return ::fstat(fd, &opened) == 0 && ::stat(path.constData(), &named) == 0 && opened.st_dev == named.st_dev
           && opened.st_ino == named.st_ino;
}

} // namespace

FolderLock::~FolderLock()
{
    release();
}

FolderLock::FolderLock(FolderLock &&other) noexcept : m_fd(other.m_fd), m_path(std::move(other.m_path))
{
    // Without this both objects would own the descriptor, and the first one destroyed would end
    // the hold.
    other.m_fd = -1;
}

FolderLock &FolderLock::operator=(FolderLock &&other) noexcept
{
    // Assigning an object to itself would otherwise release the very hold it is to keep.
    if (this != &other) {
        release();
        m_fd = other.m_fd;
        m_path = std::move(other.m_path);
        other.m_fd = -1;
    }
    return *this;
}

bool FolderLock::take(const QString &folder, std::chrono::milliseconds wait, QString &error)
{
    release();
    const QString path = QDir(folder).filePath(kFolderLockName);
    const QByteArray name = QFile::encodeName(path);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0) {
            error = QCoreApplication::translate("Files", "%1: cannot lock the folder: %2")
                        .arg(folder, systemErrorText(errno));
            return false;
        }
        bool locked = false;
        // LOCK_NB returns at once, so waiting is a try every 20 ms; a wait of 0 still gets one
        // try.
        while (!(locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0) && errno == EWOULDBLOCK
               && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (locked && stillAtName(fd, name)) {
            m_fd = fd;
            m_path = path;
            return true;
        }
        // Saved before close(), which may change errno.
        const int reason = errno;
        ::close(fd);
        if (locked)
            continue; // the file was removed by the holder before: take the new one
        error = reason == EWOULDBLOCK
                    ? QCoreApplication::translate("Files",
                                                  "%1: another program is writing into this folder (an import or "
                                                  "the route editor); waited %2 s, try again once it has finished")
                          .arg(folder)
                          .arg(double(wait.count()) / 1000.0)
                    : QCoreApplication::translate("Files", "%1: cannot lock the folder: %2")
                          .arg(folder, systemErrorText(reason));
        return false;
    }
}

void FolderLock::release()
{
    if (m_fd < 0)
        return;
    // Removed while still held, so that no one can take the file being removed.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
    m_path.clear();
}

} // namespace yoruka::files
