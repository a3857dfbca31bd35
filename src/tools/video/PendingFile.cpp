/*
 * Reserves a hidden file beside the destination, lets the caller fill it by its path, then renames
 * it into place. create() comes first, then writing to temporaryPath(), then commit(); discard(),
 * also run by the destructor, removes what was not committed. Failures return false with the text
 * left in m_error.
 */
#include "tools/video/PendingFile.h"
#include "files/SystemError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace yoruka::video {

PendingFile::PendingFile(QString destination) : m_destination(std::move(destination)) {}

PendingFile::~PendingFile()
{
    discard();
}

bool PendingFile::create()
{
    const QFileInfo info(m_destination);
    if (info.isDir()) {
        m_error = QCoreApplication::translate("VideoTool", "cannot write %1: it is a folder").arg(m_destination);
        return false;
    }
    const QString folder = info.absolutePath();
    if (!QFileInfo(folder).isDir()) {
        m_error = QCoreApplication::translate("VideoTool", "cannot write %1: no folder %2").arg(m_destination, folder);
        return false;
    }
    // mkstemps: a fresh name nobody else holds, opened exclusively; the
    // extension stays so that anyone looking sees what is being made.
    const QString suffix = QLatin1Char('.') + info.suffix();
    // trip.mp4 gives .trip.part-XXXXXX.mp4 in the same folder, so the later rename stays within
    // one file system.
    QByteArray pattern = QFile::encodeName(
        QDir(folder).filePath(QLatin1Char('.') + info.completeBaseName() + QStringLiteral(".part-XXXXXX") + suffix));
    // mkstemps needs the suffix length in encoded bytes and writes the chosen name over the Xs in
    // pattern, which is read back below.
    const int fd = mkstemps(pattern.data(), int(QFile::encodeName(suffix).size()));
    if (fd < 0) {
        m_error = QCoreApplication::translate("VideoTool", "cannot write %1: %2")
                      .arg(m_destination, files::systemErrorText(errno));
        return false;
    }
    // mkstemps makes the file private; the finished video gets the usual rights.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    ::close(fd);
    m_temporary = QFile::decodeName(pattern);
    return true;
}

bool PendingFile::commit()
{
    if (m_temporary.isEmpty()) {
        m_error = QCoreApplication::translate("VideoTool", "cannot write %1: nothing was written").arg(m_destination);
        return false;
    }
    // rename(2) replaces the destination in one step; QFile::rename would not replace.
    if (std::rename(QFile::encodeName(m_temporary).constData(), QFile::encodeName(m_destination).constData()) != 0) {
        m_error = QCoreApplication::translate("VideoTool", "cannot write %1: %2")
                      .arg(m_destination, files::systemErrorText(errno));
        // Only after the message is built, since removing the file may change errno.
        discard();
        return false;
    }
    // From here the temporary name is no longer ours to remove, and discard() leaves it alone.
    m_committed = true;
    return true;
}

void PendingFile::discard()
{
    if (!m_committed && !m_temporary.isEmpty())
        QFile::remove(m_temporary);
    m_temporary.clear();
}

} // namespace yoruka::video
