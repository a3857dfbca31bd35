/*
 * Works out the current turn from the times passed in: start() sets the state, setPassEnd() may
 * lengthen the turn, and advanceTo() moves on once it has ended.
 */
#include "widgets/StopNameTurns.h"

#include <algorithm>

namespace yoruka::widgets {

void StopNameTurns::start(int turnCount, qint64 dwellMs, qint64 nowMs)
{
    m_count = std::max(turnCount, 0);
    m_turn = 0;
    m_dwellMs = std::max<qint64>(dwellMs, 1);
    m_turnStartMs = nowMs;
    m_passEndMs = -1;
}

void StopNameTurns::stop()
{
    m_count = 0;
    m_turn = 0;
    m_passEndMs = -1;
}

qint64 StopNameTurns::turnEndsAt() const
{
    if (!isRunning())
        return -1;
    // Started at 1000 with a dwell of 3000 and a pass end of 5200, the turn ends at 5200, not
    // 4000.
    return std::max(m_turnStartMs + m_dwellMs, m_passEndMs);
}

bool StopNameTurns::advanceTo(qint64 nowMs)
{
    const qint64 end = turnEndsAt();
    if (end < 0 || nowMs < end)
        return false;
    m_turn = (m_turn + 1) % m_count;
    m_turnStartMs = end;
    m_passEndMs = -1;
    return true;
}

} // namespace yoruka::widgets
