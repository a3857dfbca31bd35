/*
 * Wraps a feed source so that bytes read through it, whole or as a stream, are counted and
 * reported to a Progress. Both ways go through advance(), which holds the shared count and the
 * stop flag; once the flag is set, further reads and new streams fail with stoppedText().
 */
#include "gtfs/WatchedSource.h"

#include <algorithm>

namespace yoruka::gtfs {
namespace {

class WatchedStream final : public FeedStream
{
public:
    WatchedStream(std::unique_ptr<FeedStream> stream, const WatchedSource &source)
        : m_stream(std::move(stream)), m_source(source)
    {}

    qint64 read(char *data, qint64 size, QString &error) override
    {
        const qint64 got = m_stream->read(data, size, error);
        if (got > 0 && !m_source.advance(got)) {
            error = stoppedText();
            return -1;
        }
        return got;
    }

private:
    std::unique_ptr<FeedStream> m_stream;
    // A reference, so the WatchedSource must outlive the streams it hands out.
    const WatchedSource &m_source;
};

} // namespace

WatchedSource::WatchedSource(const FeedSource &source, const QStringList &members, Progress progress)
    : m_source(source), m_progress(std::move(progress))
{
    // A negative size counts as 0, so it cannot lower the total.
    for (const QString &name : members)
        m_total += std::max<qint64>(0, source.has(name) ? source.size(name) : 0);
}

bool WatchedSource::advance(qint64 bytes) const
{
    // After a stop the Progress is not called again.
    if (m_stopped)
        return false;
    // A member may be longer than the size it claimed: never past the total.
    m_done = m_total > 0 ? std::min(m_total, m_done + bytes) : m_done + bytes;
    if (m_progress && !m_progress(m_done, m_total))
        m_stopped = true;
    return !m_stopped;
}

bool WatchedSource::read(const QString &name, QByteArray &bytes, QString &error, qint64 maxBytes) const
{
    if (m_stopped) {
        error = stoppedText();
        return false;
    }
    if (!m_source.read(name, bytes, error, maxBytes))
        return false;
    if (!advance(bytes.size())) {
        // The member was read completely, but a stopped read must not hand out its data.
        bytes.clear();
        error = stoppedText();
        return false;
    }
    return true;
}

std::unique_ptr<FeedStream> WatchedSource::stream(const QString &name, QString &error, qint64 maxBytes) const
{
    if (m_stopped) {
        error = stoppedText();
        return nullptr;
    }
    std::unique_ptr<FeedStream> inner = m_source.stream(name, error, maxBytes);
    if (!inner)
        return nullptr;
    return std::make_unique<WatchedStream>(std::move(inner), *this);
}

} // namespace yoruka::gtfs
