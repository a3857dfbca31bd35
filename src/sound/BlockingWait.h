#pragma once
// Blocking steps of the GUI thread (a synchronous sound, the lamp test of the
// reset): the windows keep painting and timers keep running, but mouse and key
// input is held back until the wait is over. Without a Qt application the
// thread simply sleeps.
#include <functional>

namespace yoruka::sound {

// Returns after at least `ms` milliseconds (at once for ms <= 0).
void waitHoldingInput(int ms);

// Returns once `done()` is true, testing it every `pollMs` milliseconds.
void waitHoldingInputUntil(const std::function<bool()> &done, int pollMs = 5);

}  // namespace yoruka::sound
