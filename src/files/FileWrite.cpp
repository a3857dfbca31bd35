#include "files/FileWrite.h"

#include <QSaveFile>

namespace yoruka::files {

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString &error)
{
    QSaveFile out(path);
    // Unbuffered: a failed write is seen by the write itself, not lost in a
    // flush whose result nobody gets to read.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error = out.errorString();
        return false;
    }
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = out.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            error = out.errorString();
            out.cancelWriting();
            return false;
        }
        done += n;
    }
    if (!out.commit()) {
        error = out.errorString();
        return false;
    }
    return true;
}

} // namespace yoruka::files
