#include "clock/BlockingWait.h"

#include "clock/Clock.h"

#include <algorithm>

namespace yoruka::clock {

void waitHoldingInputUntil(clock::Clock &clock, const std::function<bool()> &done, int pollMs)
{
    clock.passUntil(done, pollMs);
}

void waitHoldingInputUntil(const std::function<bool()> &done, int pollMs)
{
    waitHoldingInputUntil(clock::Clock::real(), done, pollMs);
}

void waitHoldingInput(clock::Clock &clock, int ms)
{
    if (ms <= 0)
        return;
    const qint64 start = clock.nowMs();
    // Poll rather than one single shot: a timer may fire a little early, the clock does not lie.
    waitHoldingInputUntil(
        clock, [&] { return clock.nowMs() - start >= ms; }, std::clamp(ms / 20, 1, 10));
}

void waitHoldingInput(int ms)
{
    waitHoldingInput(clock::Clock::real(), ms);
}

} // namespace yoruka::clock
