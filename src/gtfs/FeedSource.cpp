#include "gtfs/FeedSource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <zip.h>

namespace yoruka::gtfs {
namespace {

QString tooLarge(const QString &name, qint64 size, qint64 maxBytes)
{
    return QCoreApplication::translate("Gtfs", "%1: %2 bytes, larger than the %3 MB a feed file may have")
        .arg(name)
        .arg(size)
        .arg(maxBytes / (1024 * 1024));
}

class ZipSource final : public FeedSource
{
public:
    explicit ZipSource(zip_t *archive) : m_zip(archive) {}
    ~ZipSource() override { zip_discard(m_zip); }
    ZipSource(const ZipSource &) = delete;
    ZipSource &operator=(const ZipSource &) = delete;

    bool has(const QString &name) const override { return locate(name) >= 0; }

    bool read(const QString &name, QByteArray &bytes, QString &error, qint64 maxBytes) const override
    {
        const zip_int64_t index = locate(name);
        if (index < 0) {
            error = QCoreApplication::translate("Gtfs", "%1: missing from the feed").arg(name);
            return false;
        }
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(m_zip, zip_uint64_t(index), 0, &st) != 0) {
            error = QCoreApplication::translate("Gtfs", "%1: cannot read: %2")
                        .arg(name, QString::fromUtf8(zip_strerror(m_zip)));
            return false;
        }
        if ((st.valid & ZIP_STAT_SIZE) && st.size > zip_uint64_t(maxBytes)) {
            error = tooLarge(name, qint64(st.size), maxBytes);
            return false;
        }
        zip_file_t *file = zip_fopen_index(m_zip, zip_uint64_t(index), 0);
        if (!file) {
            error = QCoreApplication::translate("Gtfs", "%1: cannot read: %2")
                        .arg(name, QString::fromUtf8(zip_strerror(m_zip)));
            return false;
        }
        // The stored size is only a claim: never read past the limit whatever it says.
        bytes.clear();
        QByteArray chunk(1 << 16, Qt::Uninitialized);
        bool ok = true;
        for (;;) {
            const zip_int64_t got = zip_fread(file, chunk.data(), zip_uint64_t(chunk.size()));
            if (got < 0) {
                error = QCoreApplication::translate("Gtfs", "%1: cannot read: %2")
                            .arg(name, QString::fromUtf8(zip_file_strerror(file)));
                ok = false;
                break;
            }
            if (got == 0)
                break;
            if (bytes.size() + got > maxBytes) {
                error = tooLarge(name, bytes.size() + got, maxBytes);
                ok = false;
                break;
            }
            bytes.append(chunk.constData(), qsizetype(got));
        }
        zip_fclose(file);
        if (!ok)
            bytes.clear();
        return ok;
    }

private:
    zip_int64_t locate(const QString &name) const
    {
        const QByteArray n = name.toUtf8();
        const zip_int64_t exact = zip_name_locate(m_zip, n.constData(), 0);
        if (exact >= 0)
            return exact;
        // A feed packed inside a folder, or written with other letter cases.
        return zip_name_locate(m_zip, n.constData(), ZIP_FL_NOCASE | ZIP_FL_NODIR);
    }

    zip_t *m_zip;
};

class FolderSource final : public FeedSource
{
public:
    explicit FolderSource(const QString &path) : m_dir(path) {}

    bool has(const QString &name) const override { return !locate(name).isEmpty(); }

    bool read(const QString &name, QByteArray &bytes, QString &error, qint64 maxBytes) const override
    {
        const QString path = locate(name);
        if (path.isEmpty()) {
            error = QCoreApplication::translate("Gtfs", "%1: missing from the feed").arg(name);
            return false;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            error = QCoreApplication::translate("Gtfs", "%1: cannot read: %2").arg(name, file.errorString());
            return false;
        }
        if (file.size() > maxBytes) {
            error = tooLarge(name, file.size(), maxBytes);
            return false;
        }
        // By the size it has: QFile::read(n) would set aside n bytes first.
        // The size is only what it was a moment ago; the limit holds whatever comes.
        bytes.clear();
        bytes.reserve(qsizetype(file.size()));
        QByteArray chunk(1 << 16, Qt::Uninitialized);
        for (;;) {
            const qint64 got = file.read(chunk.data(), chunk.size());
            if (got < 0) {
                error = QCoreApplication::translate("Gtfs", "%1: cannot read: %2").arg(name, file.errorString());
                bytes.clear();
                return false;
            }
            if (got == 0)
                return true;
            if (bytes.size() + got > maxBytes) {
                error = tooLarge(name, bytes.size() + got, maxBytes);
                bytes.clear();
                return false;
            }
            bytes.append(chunk.constData(), qsizetype(got));
        }
    }

private:
    QString locate(const QString &name) const
    {
        const QFileInfo exact(m_dir.filePath(name));
        if (exact.isFile())
            return exact.filePath();
        const QStringList entries = m_dir.entryList(QDir::Files, QDir::Name);
        for (const QString &entry : entries) {
            if (entry.compare(name, Qt::CaseInsensitive) == 0)
                return m_dir.filePath(entry);
        }
        return {};
    }

    QDir m_dir;
};

} // namespace

std::unique_ptr<FeedSource> FeedSource::open(const QString &path, QString &error)
{
    const QFileInfo info(path);
    if (info.isDir())
        return std::make_unique<FolderSource>(path);
    if (!info.exists()) {
        error = QCoreApplication::translate("Gtfs", "%1: no such file or folder").arg(path);
        return nullptr;
    }
    int code = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    if (!archive) {
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        const QString why = QString::fromUtf8(zip_error_strerror(&e));
        zip_error_fini(&e);
        error = code == ZIP_ER_NOZIP
                    ? QCoreApplication::translate("Gtfs", "%1: not a zip file (nor a folder of .txt files)").arg(path)
                    : QCoreApplication::translate("Gtfs", "%1: cannot open the zip file: %2").arg(path, why);
        return nullptr;
    }
    return std::make_unique<ZipSource>(archive);
}

} // namespace yoruka::gtfs
