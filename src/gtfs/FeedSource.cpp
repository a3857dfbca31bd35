/*
 * Gives access to the members of a feed, whether they lie in a zip or in a folder.
 * FeedSource::open() looks at the path and picks ZipSource or FolderSource; each finds a member
 * with its own locate(), an exact match first and a looser one after it, and opens it as a
 * ZipStream or FileStream. Their read() drains that same stream through readWhole(), so both ways
 * of reading obey one limit. The limit is tested twice: against the size known beforehand, where
 * there is one, and against the bytes counted while reading. Failures come back as nullptr, false
 * or -1 with the text in error.
 */
#include "gtfs/FeedSource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

#include <zip.h>

namespace yoruka::gtfs {
namespace {

// The limit is shown in whole MB by integer division: the default of 209715200 bytes reads as 200.
QString tooLarge(const QString &name, qint64 size, qint64 maxBytes)
{
    return QCoreApplication::translate("Gtfs", "%1: %2 bytes, larger than the %3 MB a feed file may have")
        .arg(name)
        .arg(size)
        .arg(maxBytes / (1024 * 1024));
}

QString cannotRead(const QString &name, const QString &why)
{
    return QCoreApplication::translate("Gtfs", "%1: cannot read: %2").arg(name, why);
}

QString missing(const QString &name)
{
    return QCoreApplication::translate("Gtfs", "%1: missing from the feed").arg(name);
}

// The rest of a stream. sizeHint (-1: none) is the member's size a moment ago,
// set aside at once: a growing array would reach twice the member on the way.
// The stream's own limit holds whatever comes.
bool readWhole(FeedStream &stream, qint64 sizeHint, QByteArray &bytes, QString &error)
{
    bytes.clear();
    if (sizeHint > 0)
        bytes.reserve(qsizetype(sizeHint));
    char chunk[1 << 16];
    for (;;) {
        const qint64 got = stream.read(chunk, qint64(sizeof chunk), error);
        if (got < 0) {
            // What was read before the failure is dropped, so a caller does not take half a member
            // for a whole one.
            bytes.clear();
            return false;
        }
        if (got == 0)
            return true;
        bytes.append(chunk, qsizetype(got));
    }
}

// Owns the open zip entry and closes it when destroyed. m_read counts the unpacked bytes delivered
// so far, and read() compares it with m_max after each piece.
class ZipStream final : public FeedStream
{
public:
    ZipStream(zip_file_t *file, const QString &name, qint64 maxBytes) : m_file(file), m_name(name), m_max(maxBytes) {}
    ~ZipStream() override { zip_fclose(m_file); }
    ZipStream(const ZipStream &) = delete;
    ZipStream &operator=(const ZipStream &) = delete;

    qint64 read(char *data, qint64 size, QString &error) override
    {
        // The stored size is only a claim: never read past the limit whatever it says.
        const zip_int64_t got = zip_fread(m_file, data, zip_uint64_t(size));
        if (got < 0) {
            error = cannotRead(m_name, QString::fromUtf8(zip_file_strerror(m_file)));
            return -1;
        }
        m_read += got;
        // A member of exactly m_max bytes passes; the first byte beyond it fails the read, though
        // that piece is already in data.
        if (m_read > m_max) {
            error = tooLarge(m_name, m_read, m_max);
            return -1;
        }
        return got;
    }

private:
    zip_file_t *m_file;
    QString m_name;
    qint64 m_max;
    qint64 m_read = 0;
};

// Owns the archive handle from construction on. zip_discard() releases it without writing anything
// back.
class ZipSource final : public FeedSource
{
public:
    explicit ZipSource(zip_t *archive) : m_zip(archive) {}
    ~ZipSource() override { zip_discard(m_zip); }
    ZipSource(const ZipSource &) = delete;
    ZipSource &operator=(const ZipSource &) = delete;

    bool has(const QString &name) const override { return locate(name) >= 0; }

    qint64 size(const QString &name) const override
    {
        const zip_int64_t index = locate(name);
        zip_stat_t st;
        zip_stat_init(&st);
        // libzip marks in st.valid which fields it filled in, so the size counts only when its
        // flag is set.
        if (index < 0 || zip_stat_index(m_zip, zip_uint64_t(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            return -1;
        // A claimed size above kMaxMemberBytes is cut to it, which also keeps the unsigned value
        // within qint64.
        return qint64(std::min<zip_uint64_t>(st.size, zip_uint64_t(kMaxMemberBytes)));
    }

    bool read(const QString &name, QByteArray &bytes, QString &error, qint64 maxBytes) const override
    {
        // Not by the size the zip claims: the member may be far smaller.
        const std::unique_ptr<FeedStream> s = stream(name, error, maxBytes);
        return s && readWhole(*s, -1, bytes, error);
    }

    std::unique_ptr<FeedStream> stream(const QString &name, QString &error, qint64 maxBytes) const override
    {
        const zip_int64_t index = locate(name);
        if (index < 0) {
            error = missing(name);
            return nullptr;
        }
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(m_zip, zip_uint64_t(index), 0, &st) != 0) {
            error = cannotRead(name, QString::fromUtf8(zip_strerror(m_zip)));
            return nullptr;
        }
        // An oversized member is refused before it is opened. Without a known size it goes on, and
        // ZipStream counts the bytes instead.
        if ((st.valid & ZIP_STAT_SIZE) && st.size > zip_uint64_t(maxBytes)) {
            error = tooLarge(name, qint64(st.size), maxBytes);
            return nullptr;
        }
        zip_file_t *file = zip_fopen_index(m_zip, zip_uint64_t(index), 0);
        if (!file) {
            error = cannotRead(name, QString::fromUtf8(zip_strerror(m_zip)));
            return nullptr;
        }
        return std::make_unique<ZipStream>(file, name, maxBytes);
    }

    // The index of the member, or negative when neither search finds it. The exact search comes
    // first so that stops.txt at the top wins over old/stops.txt or STOPS.TXT when a zip holds
    // several.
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

// Must be opened with open() before the first read(); the QFile closes itself when the stream is
// destroyed.
class FileStream final : public FeedStream
{
public:
    FileStream(const QString &path, const QString &name, qint64 maxBytes) : m_file(path), m_name(name), m_max(maxBytes)
    {}

    // false and a description when the file cannot be opened or is too large.
    bool open(QString &error)
    {
        if (!m_file.open(QIODevice::ReadOnly)) {
            error = cannotRead(m_name, m_file.errorString());
            return false;
        }
        if (m_file.size() > m_max) {
            error = tooLarge(m_name, m_file.size(), m_max);
            return false;
        }
        return true;
    }

    qint64 size() const { return m_file.size(); }

    qint64 read(char *data, qint64 size, QString &error) override
    {
        // The size is only what it was a moment ago; the limit holds whatever comes.
        const qint64 got = m_file.read(data, size);
        if (got < 0) {
            error = cannotRead(m_name, m_file.errorString());
            return -1;
        }
        m_read += got;
        if (m_read > m_max) {
            error = tooLarge(m_name, m_read, m_max);
            return -1;
        }
        return got;
    }

private:
    QFile m_file;
    QString m_name;
    qint64 m_max;
    qint64 m_read = 0;
};

class FolderSource final : public FeedSource
{
public:
    explicit FolderSource(const QString &path) : m_dir(path) {}

    bool has(const QString &name) const override { return !locate(name).isEmpty(); }

    qint64 size(const QString &name) const override
    {
        const QString path = locate(name);
        return path.isEmpty() ? -1 : QFileInfo(path).size();
    }

    bool read(const QString &name, QByteArray &bytes, QString &error, qint64 maxBytes) const override
    {
        const std::unique_ptr<FileStream> s = open(name, error, maxBytes);
        // open() has just refused a file above maxBytes, which bounds the memory readWhole() sets
        // aside from this hint.
        return s && readWhole(*s, s->size(), bytes, error);
    }

    std::unique_ptr<FeedStream> stream(const QString &name, QString &error, qint64 maxBytes) const override
    {
        return open(name, error, maxBytes);
    }

private:
    // Shared by read() and stream(). It returns the concrete type because read() needs
    // FileStream::size(), which FeedStream does not have.
    std::unique_ptr<FileStream> open(const QString &name, QString &error, qint64 maxBytes) const
    {
        const QString path = locate(name);
        if (path.isEmpty()) {
            error = missing(name);
            return nullptr;
        }
        auto s = std::make_unique<FileStream>(path, name, maxBytes);
        return s->open(error) ? std::move(s) : nullptr;
    }

    QString locate(const QString &name) const
    {
        const QFileInfo exact(m_dir.filePath(name));
        if (exact.isFile())
            return exact.filePath();
        // Sorted by name, so the same file is picked on each run when several differ from the
        // wanted name only in case.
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

qint64 BytesStream::read(char *data, qint64 size, QString &)
{
    // Once m_pos reaches the end n is 0, which is how a FeedStream reports its end. With 10 bytes
    // held, 8 of them read and a size of 4, n is min(4, 2) = 2.
    const qint64 n = std::min(size, qint64(m_bytes.size() - m_pos));
    std::memcpy(data, m_bytes.constData() + m_pos, std::size_t(n));
    m_pos += qsizetype(n);
    return n;
}

qint64 FeedSource::size(const QString &) const
{
    return -1;
}

std::unique_ptr<FeedStream> FeedSource::stream(const QString &name, QString &error, qint64 maxBytes) const
{
    // For a source that only has read(): the bytes are moved into the stream, which then needs
    // nothing from the source.
    QByteArray bytes;
    if (!read(name, bytes, error, maxBytes))
        return nullptr;
    return std::make_unique<BytesStream>(std::move(bytes));
}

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
        // The text belongs to e, so it is copied into why before zip_error_fini() frees it.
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
