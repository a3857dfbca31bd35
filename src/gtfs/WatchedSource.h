#pragma once
// A feed source whose streams tell a Progress the bytes read through them, of
// the total size of the members to be read. Once the Progress says stop,
// every stream fails and no new one opens, so a read ends at its next piece.

#include "gtfs/FeedSource.h"
#include "gtfs/Progress.h"

#include <QStringList>

namespace yoruka::gtfs {

class WatchedSource final : public FeedSource
{
public:
    // members: the names the reader will read, for the total (those missing
    // count nothing).
    WatchedSource(const FeedSource &source, const QStringList &members, Progress progress);

    bool stopped() const { return m_stopped; }

    bool has(const QString &name) const override { return m_source.has(name); }
    qint64 size(const QString &name) const override { return m_source.size(name); }
    bool read(const QString &name, QByteArray &bytes, QString &error, qint64 maxBytes) const override;
    std::unique_ptr<FeedStream> stream(const QString &name, QString &error, qint64 maxBytes) const override;

    // Counts bytes read and asks the Progress; false once it said stop.
    bool advance(qint64 bytes) const;

private:
    const FeedSource &m_source;
    Progress m_progress;
    qint64 m_total = 0;
    mutable qint64 m_done = 0;
    mutable bool m_stopped = false;
};

} // namespace yoruka::gtfs
