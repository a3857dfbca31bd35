#pragma once
// Dragging a frameless window by any point of it: the window system moves it
// as if its title bar were held, and where there is no window manager to do
// so, the window follows the mouse itself.

#include <QPoint>

class QMouseEvent;
class QWidget;

namespace yoruka::app {

class WindowDrag
{
public:
    // A left press starts a drag of the window (accepted); any other button
    // is left to others (ignored).
    void press(QWidget &window, QMouseEvent *event);
    // Follows the mouse while dragging by hand; true when the window moved.
    bool follow(QWidget &window, QMouseEvent *event);
    // A left release ends the drag.
    void release(QMouseEvent *event);
    // The window system moves the window for the user: from the press to the
    // next release, or until forget().
    bool bySystem() const { return m_bySystem; }
    void forget() { m_bySystem = false; }

private:
    bool m_byHand = false;
    bool m_bySystem = false;
    QPoint m_offset;
};

} // namespace yoruka::app
