#pragma once
// Puts a window's outer frame into the bottom-right corner of its screen.
//
// A window manager adds its frame only after the window is shown, so the
// frame size is not known when start-up places the window. The placement is
// redone whenever the frame size is found changed during the first seconds
// (on the window's move and resize events, and on a short poll, since a frame
// can arrive without either), and left alone after that.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QTimer>

class QWidget;

namespace yoruka::app {

class CornerPlacement : public QObject
{
public:
    explicit CornerPlacement(QWidget *window);

    void place();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeAgainIfFramed();

    QTimer m_poll;
    QPointer<QWidget> m_window;
    QSize m_placedFrame;
    QElapsedTimer m_since;
};

} // namespace yoruka::app
