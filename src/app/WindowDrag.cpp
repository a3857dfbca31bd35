/*
 * Starts a window drag on a left press, by the window system if it agrees, otherwise by moving the
 * window on each mouse event.
 */
#include "app/WindowDrag.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace yoruka::app {

void WindowDrag::press(QWidget &window, QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    m_bySystem = window.windowHandle() && window.windowHandle()->startSystemMove();
    if (m_bySystem)
        return;
    m_byHand = true;
    // With the frame at (100, 200), a press at (110, 220) keeps (10, 20); a pointer at (150, 260)
    // then puts it at (140, 240).
    m_offset = event->globalPosition().toPoint() - window.frameGeometry().topLeft();
}

bool WindowDrag::follow(QWidget &window, QMouseEvent *event)
{
    if (!m_byHand || !(event->buttons() & Qt::LeftButton))
        return false;
    window.move(event->globalPosition().toPoint() - m_offset);
    return true;
}

void WindowDrag::release(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_byHand = false;
    m_bySystem = false;
}

} // namespace yoruka::app
