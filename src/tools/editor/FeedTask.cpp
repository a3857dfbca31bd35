/*
 * Runs one piece of work at a time on its own thread and settles the result on the object's
 * thread. readFeed and importPattern hand a function to start; while it runs, report sends
 * progress out and brings the stop request in, and end then fixes the outcome before finished() is
 * emitted. The work writes the result members directly, so they are to be read only after
 * finished().
 */
#include "tools/editor/FeedTask.h"

#include <QThread>

namespace yoruka::editor {
namespace {

constexpr qint64 kReportSteps = 1000; // how finely progress is told

} // namespace

FeedTask::FeedTask(QObject *parent) : QObject(parent) {}

FeedTask::~FeedTask()
{
    if (!m_thread)
        return;
    // The work learns of this from its next report. The thread uses this object's members, so it
    // has to end before they are destroyed.
    m_stopRequested = true;
    m_thread->wait();
    delete m_thread;
}

void FeedTask::readFeed(const QString &path)
{
    m_feed = {};
    start([this, path](const gtfs::Progress &progress, QString &error) {
        GtfsFeed feed;
        if (!feed.open(path, error, progress))
            return false;
        m_feed = std::move(feed);
        return true;
    });
}

void FeedTask::importPattern(const GtfsFeed &feed, const gtfs::TripPattern &pattern)
{
    m_route = {};
    m_warnings.clear();
    // The pattern is copied into the work, the feed only referred to.
    start([this, &feed, pattern](const gtfs::Progress &progress, QString &error) {
        return feed.importPattern(pattern, m_route, error, &m_warnings, progress);
    });
}

void FeedTask::stop()
{
    if (m_thread)
        m_stopRequested = true;
}

void FeedTask::start(std::function<bool(const gtfs::Progress &progress, QString &error)> work)
{
    if (m_thread)
        return;
    m_stopRequested = false;
    m_reportedStep = -1;
    m_workSucceeded = m_succeeded = m_stopped = false;
    m_error.clear();
    m_thread = QThread::create([this, work = std::move(work)] {
        m_workSucceeded = work([this](qint64 done, qint64 total) { return report(done, total); }, m_error);
    });
    // Queued: after every progress report the thread made.
    connect(m_thread, &QThread::finished, this, &FeedTask::end, Qt::QueuedConnection);
    m_thread->start();
}

bool FeedTask::report(qint64 done, qint64 total)
{
    // With a known total, 2500 of 10000 is step 250, and further reports within that step are
    // dropped. Without one, done itself is the step.
    const qint64 step = total > 0 ? done * kReportSteps / total : done;
    if (step != m_reportedStep) {
        m_reportedStep = step;
        QMetaObject::invokeMethod(
            this, [this, done, total] { emit progressChanged(done, total); }, Qt::QueuedConnection);
    }
    return !m_stopRequested;
}

void FeedTask::end()
{
    // QThread emits finished() slightly before the thread has ended, and deleting it while it
    // still runs would abort the program.
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_stopped = m_stopRequested;
    m_succeeded = m_workSucceeded && !m_stopped;
    if (!m_succeeded) {
        m_feed = {};
        m_route = {};
        m_warnings.clear();
    }
    if (m_stopped)
        m_error = QStringLiteral("取り消しました");
    emit finished();
}

} // namespace yoruka::editor
