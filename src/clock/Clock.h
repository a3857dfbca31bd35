#pragma once
// The program's sense of time: what the scroll of the stop name, the pause of
// the lamp test and the waits for synchronous sounds measure. The real clock
// is the default everywhere; a command that renders a trip into a video puts
// a clock of its own in its place, which moves on frame by frame, as fast as
// the frames can be made.

#include <QObject>

#include <functional>

namespace yoruka::clock {

class Clock : public QObject
{
    Q_OBJECT
public:
    // Milliseconds since a fixed start; never goes back.
    virtual qint64 nowMs() const = 0;

    // Lets time pass until done() is true, testing it every pollMs
    // milliseconds. The real clock waits in a local event loop: the windows
    // keep painting and timers keep running, but user input is held back. A
    // clock of its own moves itself on instead; it may also give up early
    // (when what it feeds has failed), so callers must not rely on done().
    virtual void passUntil(const std::function<bool()> &done, int pollMs) = 0;

    // The real, monotonic clock, shared by everything that is given no other.
    static Clock &real();

signals:
    // A clock of its own moved on: whatever follows time catches up now. The
    // real clock never says so; its followers run on their own timers.
    void advanced();
};

} // namespace yoruka::clock
