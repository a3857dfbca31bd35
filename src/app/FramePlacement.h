#pragma once
// Puts a window's outer frame at a place worked out from the frame's size.
//
// A window manager adds its frame only after the window is shown, so the
// frame size is not known when start-up places the window, and a move made
// before then puts the client area, not the frame, at the spot. The placement
// is redone whenever the frame size is found changed during the first seconds
// (on the window's move and resize events, and on a short poll, since a frame
// can arrive without either), and left alone after that. A window has one
// placement at a time: a new one replaces the one before.

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QTimer>

#include <functional>

class QWidget;

namespace yoruka::app {

class FramePlacement : public QObject
{
    Q_OBJECT
public:
    // Where the frame's top-left goes, for a frame of this size on this screen.
    using Target = std::function<QPoint(const QRect &screen, const QSize &frame)>;

    FramePlacement(QWidget *window, Target target);

    void place();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeAgainIfFramed();

    Target m_target;
    QTimer m_poll;
    QPointer<QWidget> m_window;
    QSize m_placedFrame;
    QElapsedTimer m_since;
};

} // namespace yoruka::app
