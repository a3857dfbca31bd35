#pragma once
// Blocking steps of the GUI thread (a synchronous sound, the lamp test of the
// reset): the windows keep painting and timers keep running, but mouse and key
// input is held back until the wait is over. Without a Qt application the
// thread simply sleeps. Time is the real clock's unless a clock is given.
#include <functional>

namespace yoruka::clock {
class Clock;
}

namespace yoruka::clock {

// Returns after at least `ms` milliseconds (at once for ms <= 0).
void waitHoldingInput(int ms);
void waitHoldingInput(clock::Clock &clock, int ms);

// Returns once `done()` is true, testing it every `pollMs` milliseconds. A
// clock of its own may end the wait early (see Clock::passUntil).
void waitHoldingInputUntil(const std::function<bool()> &done, int pollMs = 5);
void waitHoldingInputUntil(clock::Clock &clock, const std::function<bool()> &done, int pollMs = 5);

} // namespace yoruka::clock
