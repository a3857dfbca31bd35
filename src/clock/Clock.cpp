/*
 * Provides the shared real clock, built on the first call of real(), so its milliseconds count
 * from then.
 */
#include "clock/Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace yoruka::clock {

namespace {

class RealClock final : public Clock
{
public:
    RealClock() { m_started.start(); }

    qint64 nowMs() const override { return m_started.elapsed(); }

    void passUntil(const std::function<bool()> &done, int pollMs) override
    {
        // An interval of 0 would make both the sleep and the timer spin without pause.
        pollMs = std::max(pollMs, 1);
        if (done())
            return;
        // The local event loop serves the application's own thread; elsewhere, or with no
        // application, the wait is plain sleeping between tests.
        if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread()) {
            while (!done())
                QThread::msleep(static_cast<unsigned long>(pollMs));
            return;
        }
        QEventLoop loop;
        QTimer poll;
        poll.setTimerType(Qt::PreciseTimer);
        poll.setInterval(pollMs);
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (done())
                loop.quit();
        });
        poll.start();
        // Blocks here until a timer tick finds done() true and quits the loop.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

private:
    QElapsedTimer m_started;
};

} // namespace

Clock &Clock::real()
{
    static RealClock clock;
    return clock;
}

} // namespace yoruka::clock
