/*
 * Both waits come down to polling a condition: waitHoldingInput turns a duration into a test of
 * elapsed time and passes it to waitHoldingInputUntil, which sleeps between tests or runs a nested
 * event loop, depending on the calling thread.
 */
#include "sound/BlockingWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace yoruka::sound {

void waitHoldingInputUntil(const std::function<bool()> &done, int pollMs)
{
    pollMs = std::max(pollMs, 1);
    if (done())
        return;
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
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void waitHoldingInput(int ms)
{
    if (ms <= 0)
        return;
    // The polling step is a twentieth of the wait, kept within 1 to 10 ms: 100 ms is tested every
    // 5 ms.
    QElapsedTimer clock;
    clock.start();
    // Poll rather than one single shot: a timer may fire a little early, the clock does not lie.
    waitHoldingInputUntil([&] { return clock.elapsed() >= ms; }, std::clamp(ms / 20, 1, 10));
}

}  // namespace yoruka::sound
