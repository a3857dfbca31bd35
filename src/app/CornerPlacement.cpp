#include "app/CornerPlacement.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace yoruka::app {

namespace {
constexpr qint64 kSettleMs = 3000;
}

CornerPlacement::CornerPlacement(QWidget *window)
    : QObject(window), m_window(window)
{
    m_since.start();
    window->installEventFilter(this);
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
    if (watched == m_window && (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        && m_since.elapsed() < kSettleMs && m_window->frameGeometry().size() != m_placedFrame)
        place();
    return QObject::eventFilter(watched, event);
}

} // namespace yoruka::app
