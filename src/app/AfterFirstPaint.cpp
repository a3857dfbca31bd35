/*
 * Runs a callback once after a widget's next paint: an event filter sees the paint event, takes
 * itself off and queues the call for the event loop.
 */
#include "app/AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>

namespace yoruka::app {

namespace {

class FirstPaintWatch : public QObject
{
public:
    // The widget is the parent, so a watch that has seen no paint is deleted with it and its
    // callback is dropped.
    FirstPaintWatch(QWidget &widget, std::function<void()> done) : QObject(&widget), m_done(std::move(done))
    {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued: the paint itself runs once this filter has returned.
            QTimer::singleShot(0, this, [this] {
                m_done();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> m_done;
};

} // namespace

void afterFirstPaint(QWidget &widget, std::function<void()> done)
{
    new FirstPaintWatch(widget, std::move(done));
}

} // namespace yoruka::app
