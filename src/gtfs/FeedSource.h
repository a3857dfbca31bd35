#pragma once
// Where a feed's table files come from: a zip file (read with libzip) or a
// folder holding the .txt files. Members are found by their name, also inside
// one folder level of the zip and without regard to letter case, as feeds are
// packed in many ways. A member is read as a stream, piece by piece, so that
// a large one (stop_times.txt) is never held whole.

#include <QByteArray>
#include <QString>

#include <memory>

namespace yoruka::gtfs {

// No member is read beyond this size: a larger one is refused, not loaded.
constexpr qint64 kMaxMemberBytes = 200LL * 1024 * 1024;

// One member, read from its start to its end.
class FeedStream
{
public:
    virtual ~FeedStream() = default;
    // Up to size bytes into data: how many, 0 at the end, or -1 and a
    // description naming the member when it cannot be read or grows past
    // the size it may have.
    virtual qint64 read(char *data, qint64 size, QString &error) = 0;
};

// A member already in memory.
class BytesStream final : public FeedStream
{
public:
    explicit BytesStream(QByteArray bytes) : m_bytes(std::move(bytes)) {}
    qint64 read(char *data, qint64 size, QString &error) override;

private:
    QByteArray m_bytes;
    qsizetype m_pos = 0;
};

class FeedSource
{
public:
    virtual ~FeedSource() = default;

    // Opens a zip file or a folder; nullptr and a description on failure.
    static std::unique_ptr<FeedSource> open(const QString &path, QString &error);

    virtual bool has(const QString &name) const = 0;
    // The member's size as the source gives it before reading, or -1 when it
    // gives none: only a measure of progress, never a limit.
    virtual qint64 size(const QString &name) const;
    // The whole member; false and a description naming it when it is missing,
    // unreadable or larger than maxBytes.
    virtual bool read(const QString &name, QByteArray &bytes, QString &error,
                      qint64 maxBytes = kMaxMemberBytes) const = 0;
    // The member as a stream, which must not outlive the source; nullptr and
    // a description when it is missing, cannot be opened or is known to be
    // larger than maxBytes. The stream fails with the same description when
    // it turns out larger as it is read. By default read() whole.
    virtual std::unique_ptr<FeedStream> stream(const QString &name, QString &error,
                                               qint64 maxBytes = kMaxMemberBytes) const;
};

} // namespace yoruka::gtfs
