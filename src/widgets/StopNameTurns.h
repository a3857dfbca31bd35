#pragma once
// When the stop-name display changes language: the names of one stop in turn
// (Japanese first), each for its dwell; a name that scrolls stays up until its
// first pass has ended even when that is later, then the next one, and after
// the last the first again. Plain arithmetic on a clock's milliseconds: the
// display feeds it the time and draws whatever turn it says.

#include <QtGlobal>

namespace yoruka::widgets {

class StopNameTurns
{
public:
    // Starts the first turn at nowMs; fewer than two turns never change.
    void start(int turnCount, qint64 dwellMs, qint64 nowMs);
    void stop();

    bool isRunning() const { return m_count > 1; }
    int turn() const { return m_turn; }
    int turnCount() const { return m_count; }

    // The turn shown now has a scrolling name whose first pass ends at
    // passEndMs (on the same clock); -1: it does not scroll.
    void setPassEnd(qint64 passEndMs) { m_passEndMs = passEndMs; }

    // When the turn shown now ends; -1 when nothing changes.
    qint64 turnEndsAt() const;

    // Moves to the next turn when the present one has ended by nowMs: true
    // when it did. At most one turn a call, since the next turn's pass end is
    // known only once its name is drawn; the new turn begins when the old one
    // ended, not at nowMs, so a late call keeps the rhythm.
    bool advanceTo(qint64 nowMs);

private:
    int m_count = 0;
    int m_turn = 0;
    qint64 m_dwellMs = 0;
    qint64 m_turnStartMs = 0;
    qint64 m_passEndMs = -1;
};

} // namespace yoruka::widgets
