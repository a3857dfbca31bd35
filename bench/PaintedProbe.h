#pragma once
// Start-up measurement: prints "painted" on standard output (and flushes) as
// soon as every given window has finished its first paint, so that a parent
// process can time exec → painted.

#include <QApplication>
#include <QEvent>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <cstdio>

class PaintedProbe : public QObject
{
public:
    explicit PaintedProbe(QList<QWidget *> windows) : m_waiting(windows.begin(), windows.end())
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_waiting.isEmpty() && object->isWidgetType()) {
            m_waiting.remove(static_cast<QWidget *>(object)->window());
            // After this paint has been flushed to the screen.
            if (m_waiting.isEmpty()) {
                // Done watching: the filter would otherwise sit on every
                // event the program handles from now on.
                qApp->removeEventFilter(this);
                QTimer::singleShot(0, [] {
                    std::fputs("painted\n", stdout);
                    std::fflush(stdout);
                });
            }
        }
        return false;
    }

private:
    QSet<QWidget *> m_waiting;
};
