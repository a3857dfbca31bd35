#pragma once
// Counts the paints of one widget, so that a benchmark can run the events
// until what it changed has been painted.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget *widget) : m_widget(widget) { widget->installEventFilter(this); }
    int count = 0;

    // Runs the events until the widget has painted once more than `before`;
    // false when it has not within two seconds.
    bool waitFrom(int before) const
    {
        QElapsedTimer waited;
        waited.start();
        while (count == before && waited.elapsed() < 2000)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        return count != before;
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (object == m_widget && event->type() == QEvent::Paint)
            ++count;
        return false;
    }

private:
    QWidget *m_widget;
};
