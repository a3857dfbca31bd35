#pragma once
// SIGTERM, SIGHUP and SIGINT turned into a Qt signal in the event loop, so
// that a logout, `kill PID` or Ctrl+C end the program as its own exit does.
//
// The handler only writes the signal's number into a pipe (a write is safe in
// a signal handler); the event loop reads it and emits received(). While an
// EndSignals exists it owns the three signals; the dispositions they had
// before come back when it is destroyed. One at a time. A SIGHUP ignored from
// the start (`nohup yoruka`) stays ignored: the terminal closing is no end.

#include <QObject>

#include <csignal>

class QSocketNotifier;

namespace yoruka::app {

class EndSignals : public QObject
{
    Q_OBJECT

public:
    explicit EndSignals(QObject *parent = nullptr);
    ~EndSignals() override;

    // False when the pipe could not be made (the signals then keep their
    // default action, which ends the program all the same).
    bool isActive() const { return m_notifier != nullptr; }

signals:
    void received(int signalNumber);

private:
    void readPipe();

    int m_readEnd = -1;
    QSocketNotifier *m_notifier = nullptr;
    struct sigaction m_before[3];
    bool m_taken[3] = {};
};

} // namespace yoruka::app
