#pragma once
// The motion of a stop name that does not fit: the strip enters from the right
// edge, moves left by a fixed amount per turn (one turn per millisecond), and
// once it has passed the left edge completely it waits hidden beyond the right
// edge for `ScrollStartWait` milliseconds and enters again.
//
// Each turn moves by (Speed ÷ 200, whole) and then by (Speed / 200, real): the
// whole part before the new position is shown, the real part after it, so the
// shown position of the first turn is only the whole part away from the edge.

#include "widgets/StopNameLayout.h"

#include <QtGlobal>

namespace yoruka::widgets {

class StopNameScroll
{
public:
    // Starts a pass from the right edge for a strip of the given width; the strip
    // stands at startLeft until the first turn, which runs at time 0.
    void start(int stripWidth, int startLeft = kStopNameFrameWidth);
    // Ends the motion; the strip stands at left 0.
    void stop();

    bool isRunning() const { return m_running; }
    // True while the strip waits beyond the right edge to enter again.
    bool isWaiting() const { return m_running && m_waiting; }

    // Read at every turn, as the scroll sliders may change them at any time.
    void setSpeed(qint16 speed) { m_speed = speed; }
    void setStartWait(qint32 ms) { m_startWaitMs = ms; }

    // Runs every turn due up to msSinceStart (turn k runs at time k while the
    // name moves; a re-entry turn lasts ScrollStartWait). Returns the left edge.
    float advanceTo(qint64 msSinceStart);

    // The strip's left position; the pixel it stands on, rounded down.
    float left() const { return m_left; }
    int leftPixel() const;

    int stripWidth() const { return m_stripWidth; }
    qint64 turnsRun() const { return m_turns; }
    // Time at which the next turn runs.
    qint64 nextTurnAt() const { return m_nextTurnAt; }
    // Time of the next turn that changes what is shown (the pixel the strip
    // stands on, or the end of a wait), looking at most lookAhead turns ahead.
    qint64 nextMoveAt(int lookAhead = 1000) const;
    // Time, counted from the start, of the turn at which a pass begun at the
    // right edge has left the left edge completely, at the present speed;
    // -1 when the strip does not move.
    qint64 passEndsAt() const;

private:
    void turn();

    qint16 m_speed = 5;
    qint32 m_startWaitMs = 1500;
    bool m_running = false;
    int m_stripWidth = kStopNameFrameWidth;
    double m_pos = kStopNameFrameWidth;
    float m_left = 0;
    qint64 m_nextTurnAt = 0;
    qint64 m_turnDurationMs = 1;
    qint64 m_turns = 0;
    bool m_waiting = false;
};

} // namespace yoruka::widgets
