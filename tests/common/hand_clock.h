#pragma once
// A clock of its own that a test (or a benchmark) moves by hand: it stands
// until moved, and tells its followers through advanced() at every move, as a
// video's frame clock does.

#include "clock/Clock.h"

#include <functional>

namespace yoruka::testing {

class HandClock : public clock::Clock
{
public:
    qint64 nowMs() const override { return m_now; }
    void passUntil(const std::function<bool()> &done, int) override
    {
        while (!done())
            moveTo(m_now + 1);
    }
    void moveTo(qint64 ms)
    {
        m_now = ms;
        emit advanced();
    }

private:
    qint64 m_now = 0;
};

} // namespace yoruka::testing
