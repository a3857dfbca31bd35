#include "files/FileWrite.h"

#include "files/SystemError.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <memory>
#include <optional>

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
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = out->write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            error = translatedSystemText(out->errorString());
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
    if (ok && options.beforeCommit)
        options.beforeCommit();
    ok = ok && commit(*out, error, failure);
    if (options.failure)
        *options.failure = failure;
    return ok;
}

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
            old.emplace_back();
            continue;
        }
        if (!current.open(QIODevice::ReadOnly)) {
            error = QCoreApplication::translate("Files", "%1: cannot read the file to be replaced: %2")
                        .arg(file.path, current.errorString());
            return false;
        }
        old.emplace_back(current.readAll());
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

} // namespace yoruka::files
