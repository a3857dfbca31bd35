#pragma once
// Keeps the recovery copy of a document up to date: follows its undo stack,
// writes the copy when RecoverySchedule says, removes it when the document
// is clean again (saved, or undone to what was saved). The clock and the
// timer are given so that tests run the schedule without waiting.

#include "tools/editor/RecoverySchedule.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace yoruka::editor {

class RecoveryStore;
class RouteDocument;
struct RecoveryCopy;

// One single-shot timer.
class RecoveryTimer
{
public:
    virtual ~RecoveryTimer() = default;
    virtual void start(qint64 ms, std::function<void()> onTimeout) = 0;
    virtual void stop() = 0;
};

class RecoveryKeeper : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<qint64()>;
    // The folder and number a route never saved is to be saved as (the
    // window knows them); both may be empty.
    struct Target
    {
        QString folder;
        QString routeNumber;
    };
    using TargetSource = std::function<Target()>;

    // Without a clock or timer: a monotonic clock and a QTimer.
    RecoveryKeeper(RouteDocument &document, RecoveryStore &store, QObject *parent = nullptr,
                   std::unique_ptr<RecoveryTimer> timer = {}, Clock clock = {});
    ~RecoveryKeeper() override;

    void setTargetSource(TargetSource source) { m_target = std::move(source); }

    // The copy of the document as it is now.
    RecoveryCopy currentCopy() const;
    // Writes the copy now when the document has unsaved changes (a signal
    // ends the program); true when nothing is left unkept.
    bool writeNow();
    // The document's changes were given up: the copy goes.
    void discard();

    const RecoverySchedule &schedule() const { return m_schedule; }

signals:
    // A copy could not be written (the reason as the writer gives it).
    void writeFailed(const QString &error);

private:
    void documentChanged();
    void arm();

    RouteDocument &m_document;
    RecoveryStore &m_store;
    std::unique_ptr<RecoveryTimer> m_timer;
    Clock m_clock;
    TargetSource m_target;
    RecoverySchedule m_schedule;
};

} // namespace yoruka::editor
