/*
 * Reads a whole file up to a size limit and returns its bytes, or a state and a message saying why
 * there are none. The result starts out as Refused, so the later failures only clear the bytes and
 * set the error.
 */
#include "files/SmallFileRead.h"

#include "files/MatchedFile.h"

#include <QCoreApplication>
#include <QFile>

namespace yoruka::files {

SmallFile readSmallFile(const QString &path, qint64 maxBytes)
{
    const MatchedFile matched = matchFileName(path);
    SmallFile read;
    read.path = matched.path;
    // The one outcome without an error text; a missing folder goes on to the open below, which
    // supplies its message.
    if (matched.state == FileState::Missing) {
        read.state = SmallFileState::Missing;
        return read;
    }
    QFile file;
    const MatchedFile opened = openRegularFile(matched.path, file);
    if (!opened.ok()) {
        read.state = matched.state == FileState::FolderMissing ? SmallFileState::FolderMissing
                                                               : SmallFileState::Refused;
        read.error = QCoreApplication::translate("Files", "%1: %2").arg(matched.path, describeFileState(opened));
        return read;
    }
    // Up to one byte past the limit, to notice a file that grew past it meanwhile.
    read.bytes = file.size() > maxBytes ? QByteArray() : file.read(maxBytes + 1);
    // With a limit of 100, up to 101 bytes are asked for, and getting 101 proves the file too
    // large.
    if (file.size() > maxBytes || read.bytes.size() > maxBytes) {
        read.bytes.clear();
        read.error = QCoreApplication::translate("Files", "%1: larger than %2 bytes").arg(matched.path).arg(maxBytes);
        return read;
    }
    if (file.error() != QFileDevice::NoError) {
        read.bytes.clear();
        read.error
            = QCoreApplication::translate("Files", "%1: cannot be read: %2").arg(matched.path, file.errorString());
        return read;
    }
    read.state = SmallFileState::Read;
    return read;
}

} // namespace yoruka::files
