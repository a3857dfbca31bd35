/*
 * Keeps one document's unsaved state on disk through m_store. The undo stack and document signals
 * all lead to documentChanged, which discards the stored copy when the document is clean and
 * otherwise records the change in m_schedule and arms the timer. The timeout runs writeNow, which
 * settles the schedule on success or sets a retry on failure. The document and store are held by
 * reference, so both must live as long as the keeper is in use.
 */
#include "tools/editor/RecoveryKeeper.h"

#include "tools/editor/RecoveryCopy.h"
#include "tools/editor/RecoveryStore.h"
#include "tools/editor/RouteDocument.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTimer>
#include <QUndoStack>

namespace yoruka::editor {

namespace {

class QtRecoveryTimer : public RecoveryTimer
{
public:
    QtRecoveryTimer() { m_timer.setSingleShot(true); }
    void start(qint64 ms, std::function<void()> onTimeout) override
    {
        // The same QTimer serves every start; without this, old callbacks would stay connected and
        // one timeout would run them all.
        QObject::disconnect(&m_timer, &QTimer::timeout, nullptr, nullptr);
        QObject::connect(&m_timer, &QTimer::timeout, std::move(onTimeout));
        m_timer.start(int(ms));
    }
    void stop() override { m_timer.stop(); }

private:
    QTimer m_timer;
};

RecoveryKeeper::Clock monotonicClock()
{
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    return [started] { return started->elapsed(); };
}

} // namespace

RecoveryKeeper::RecoveryKeeper(RouteDocument &document, RecoveryStore &store, QObject *parent,
                               std::unique_ptr<RecoveryTimer> timer, Clock clock)
    : QObject(parent), m_document(document), m_store(store),
      m_timer(timer ? std::move(timer) : std::make_unique<QtRecoveryTimer>()),
      m_clock(clock ? std::move(clock) : monotonicClock())
{
    // An edit, its undo or redo; the clean state reached or left (a save,
    // an open that made records); the file bound to the document.
    connect(m_document.undoStack(), &QUndoStack::indexChanged, this, &RecoveryKeeper::documentChanged);
    connect(&m_document, &RouteDocument::cleanChanged, this, &RecoveryKeeper::documentChanged);
    connect(&m_document, &RouteDocument::fileChanged, this, &RecoveryKeeper::documentChanged);
}

RecoveryKeeper::~RecoveryKeeper() = default;

RecoveryCopy RecoveryKeeper::currentCopy() const
{
    RecoveryCopy copy;
    copy.content = m_document.content();
    copy.isNew = !m_document.hasFile();
    if (copy.isNew) {
        // Without a target source the folder and number stay empty; calling an empty std::function
        // would throw.
        if (m_target) {
            const Target target = m_target();
            copy.folder = target.folder;
            copy.routeNumber = target.routeNumber;
        }
    } else {
        copy.folder = m_document.folder();
        copy.routeNumber = m_document.routeNumber();
        copy.farePath = m_document.farePath();
    }
    copy.written = QDateTime::currentDateTimeUtc();
    return copy;
}

void RecoveryKeeper::documentChanged()
{
    if (m_document.isClean()) {
        discard();
        return;
    }
    m_schedule.changed(m_clock());
    arm();
}

void RecoveryKeeper::arm()
{
    // A due time already passed gives 0, not a negative interval. Due at 30000 with the clock at
    // 29900 waits 100 ms.
    m_timer->start(std::max<qint64>(0, m_schedule.dueAt() - m_clock()), [this] { writeNow(); });
}

bool RecoveryKeeper::writeNow()
{
    // A direct call may come while the timer is armed; stopping it prevents a second write of the
    // same state.
    m_timer->stop();
    if (m_document.isClean()) {
        m_schedule.settled();
        return true;
    }
    QString error;
    if (!m_store.write(currentCopy(), error)) {
        // Must come before arm, which reads the due time this sets.
        m_schedule.failed(m_clock());
        arm();
        emit writeFailed(error);
        return false;
    }
    m_schedule.settled();
    return true;
}

void RecoveryKeeper::discard()
{
    m_timer->stop();
    m_schedule.settled();
    m_store.remove();
}

} // namespace yoruka::editor
