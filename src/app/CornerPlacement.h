#pragma once
// Puts a window's outer frame into the bottom-right corner of its screen.
//
// A window manager adds its frame only after the window is shown, so the
// frame size is not known when start-up places the window. The placement is
// redone whenever the frame size changes during the first seconds, and left
// alone after that (or once the user has moved the window).

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QSize>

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
    QPointer<QWidget> m_window;
    QSize m_placedFrame;
    QElapsedTimer m_since;
};

} // namespace yoruka::app
