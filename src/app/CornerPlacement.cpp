#include "app/CornerPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace yoruka::app {

namespace {
constexpr qint64 kSettleMs = 3000;
constexpr int kPollMs = 50;
} // namespace

CornerPlacement::CornerPlacement(QWidget *window)
    : QObject(window), m_window(window)
{
    m_since.start();
    window->installEventFilter(this);
    m_poll.setInterval(kPollMs);
    connect(&m_poll, &QTimer::timeout, this, &CornerPlacement::placeAgainIfFramed);
    m_poll.start();
}

void CornerPlacement::placeAgainIfFramed()
{
    if (!m_window || m_since.elapsed() >= kSettleMs) {
        m_poll.stop();
        return;
    }
    if (m_window->frameGeometry().size() != m_placedFrame)
        place();
}

void CornerPlacement::place()
{
    if (!m_window)
        return;
    const QRect screen = m_window->screen()->geometry();
    m_placedFrame = m_window->frameGeometry().size();
    m_window->move(screen.right() + 1 - m_placedFrame.width(), screen.bottom() + 1 - m_placedFrame.height());
}

bool CornerPlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        placeAgainIfFramed();
    return QObject::eventFilter(watched, event);
}

} // namespace yoruka::app
