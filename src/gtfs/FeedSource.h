#pragma once
// Where a feed's table files come from: a zip file (read with libzip) or a
// folder holding the .txt files. Members are found by their name, also inside
// one folder level of the zip and without regard to letter case, as feeds are
// packed in many ways.

#include <QByteArray>
#include <QString>

#include <memory>

namespace yoruka::gtfs {

// No member is read beyond this size: a larger one is refused, not loaded.
constexpr qint64 kMaxMemberBytes = 200LL * 1024 * 1024;

class FeedSource
{
public:
    virtual ~FeedSource() = default;

    // Opens a zip file or a folder; nullptr and a description on failure.
    static std::unique_ptr<FeedSource> open(const QString &path, QString &error);

    virtual bool has(const QString &name) const = 0;
    // The whole member; false and a description naming it when it is missing,
    // unreadable or larger than maxBytes.
    virtual bool read(const QString &name, QByteArray &bytes, QString &error,
                      qint64 maxBytes = kMaxMemberBytes) const = 0;
};

} // namespace yoruka::gtfs
