#pragma once
// A feed read or a pattern's import run on a thread of its own, so that the
// windows keep painting through a large feed: it tells how far it has come
// and can be stopped. A stopped or failed task gives nothing, so nothing the
// caller holds changes.

#include "gtfs/TripPatterns.h"
#include "tools/editor/GtfsChoice.h"
#include "tools/editor/RouteContent.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class QThread;

namespace yoruka::editor {

class FeedTask : public QObject
{
    Q_OBJECT

public:
    explicit FeedTask(QObject *parent = nullptr);
    // Stops a running task and waits for its thread.
    ~FeedTask() override;

    // Each starts the work unless a task is running; finished() follows.
    void readFeed(const QString &path);
    // feed must stay alive and unchanged until finished().
    void importPattern(const GtfsFeed &feed, const gtfs::TripPattern &pattern);

    // Asks the work to stop at its next piece; finished() follows with
    // wasStopped(). A task that ended meanwhile counts as stopped too.
    void stop();

    bool isRunning() const { return m_thread != nullptr; }
    // After finished():
    bool succeeded() const { return m_succeeded; }
    bool wasStopped() const { return m_stopped; }
    const QString &error() const { return m_error; }
    // The feed read (readFeed), moved out.
    GtfsFeed takeFeed() { return std::move(m_feed); }
    // The route imported and the import's remarks (importPattern).
    const RouteContent &route() const { return m_route; }
    const QStringList &warnings() const { return m_warnings; }

signals:
    // done of total (bytes read, or boarding stops imported; total 0 when not
    // known), at most about a thousand times a task.
    void progressChanged(qint64 done, qint64 total);
    void finished();

private:
    // work runs on the thread: true on success, else false and the error.
    void start(std::function<bool(const gtfs::Progress &progress, QString &error)> work);
    bool report(qint64 done, qint64 total); // on the thread
    void end();

    QThread *m_thread = nullptr;
    std::atomic<bool> m_stopRequested{false};
    qint64 m_reportedStep = -1; // on the thread only
    bool m_workSucceeded = false;
    bool m_succeeded = false;
    bool m_stopped = false;
    QString m_error;
    GtfsFeed m_feed;
    RouteContent m_route;
    QStringList m_warnings;
};

} // namespace yoruka::editor
