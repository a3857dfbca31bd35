#include "widgets/StopNameScroll.h"

#include <cmath>

namespace yoruka::widgets {

void StopNameScroll::start(int stripWidth, int startLeft)
{
    m_running = true;
    // A strip is never narrower than a pixel, so a pass always takes turns.
    m_stripWidth = qMax(stripWidth, 1);
    m_pos = kStopNameFrameWidth;
    m_left = float(startLeft);
    m_nextTurnAt = 0;
    m_turnDurationMs = 1;
    m_turns = 0;
    m_waiting = false;
}

void StopNameScroll::stop()
{
    m_running = false;
    m_waiting = false;
    m_left = 0;
}

float StopNameScroll::advanceTo(qint64 msSinceStart)
{
    while (m_running && m_nextTurnAt <= msSinceStart) {
        turn();
        m_nextTurnAt += m_turnDurationMs;
    }
    return m_left;
}

qint64 StopNameScroll::nextMoveAt(int lookAhead) const
{
    if (!m_running)
        return m_nextTurnAt;
    StopNameScroll ahead = *this;
    for (int i = 0; i < lookAhead; ++i) {
        const qint64 at = ahead.m_nextTurnAt;
        ahead.turn();
        ahead.m_nextTurnAt += ahead.m_turnDurationMs;
        if (ahead.leftPixel() != leftPixel() || ahead.m_waiting != m_waiting)
            return at;
    }
    return ahead.m_nextTurnAt;
}

qint64 StopNameScroll::passEndsAt() const
{
    if (m_speed <= 0)
        return -1;
    StopNameScroll pass = *this;
    pass.start(m_stripWidth);
    for (;;) {
        const qint64 at = pass.m_nextTurnAt;
        pass.turn();
        if (pass.m_waiting)
            return at;
        pass.m_nextTurnAt += pass.m_turnDurationMs;
    }
}

int StopNameScroll::leftPixel() const
{
    return int(std::floor(m_left));
}

void StopNameScroll::turn()
{
    ++m_turns;
    m_pos -= m_speed / 200; // whole pixels, truncated towards zero
    m_left = float(m_pos);
    if (m_left <= float(-m_stripWidth)) {
        // Passed the left edge completely: wait hidden beyond the right edge.
        m_left = kStopNameFrameWidth;
        m_pos = kStopNameFrameWidth;
        // A negative pause would stall the display for ever; treat it as none.
        m_turnDurationMs = qMax<qint64>(m_startWaitMs, 0);
        m_waiting = true;
    } else {
        m_turnDurationMs = 1;
        m_waiting = false;
    }
    m_pos -= m_speed / 200.0;
}

} // namespace yoruka::widgets
