/*
 * Keeps a window's frame at its target through an event filter and a 50 ms poll that share one
 * check: when the frame size differs from the last one used, the target function is asked again
 * and the window moved. Once 3000 ms have passed, the check stops the poll and places nothing
 * more.
 */
#include "app/FramePlacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace yoruka::app {

namespace {
constexpr qint64 kSettleMs = 3000;
constexpr int kPollMs = 50;
} // namespace

FramePlacement::FramePlacement(QWidget *window, Target target)
    : QObject(window), m_target(std::move(target)), m_window(window)
{
    // The new object is already a child of the window here, hence the test against this.
    for (FramePlacement *earlier : window->findChildren<FramePlacement *>(Qt::FindDirectChildrenOnly))
        if (earlier != this)
            delete earlier;
    m_since.start();
    window->installEventFilter(this);
    m_poll.setInterval(kPollMs);
    connect(&m_poll, &QTimer::timeout, this, &FramePlacement::placeAgainIfFramed);
    m_poll.start();
}

void FramePlacement::placeAgainIfFramed()
{
    if (!m_window || m_since.elapsed() >= kSettleMs) {
        m_poll.stop();
        return;
    }
    if (m_window->frameGeometry().size() != m_placedFrame)
        place();
}

void FramePlacement::place()
{
    if (!m_window)
        return;
    // Recorded before the move, so a Move event arriving during it finds no size change and does
    // not place again.
    m_placedFrame = m_window->frameGeometry().size();
    // A window's move places its frame, as far as the frame is known yet.
    m_window->move(m_target(m_window->screen()->geometry(), m_placedFrame));
}

bool FramePlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        placeAgainIfFramed();
    return QObject::eventFilter(watched, event);
}

} // namespace yoruka::app
