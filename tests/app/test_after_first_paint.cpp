/*
 * Checks that afterFirstPaint() makes its call once, after the widget has painted, and not at all
 * if the widget is gone by then. CountedPaints counts the paints, processUntil() waits for what
 * must happen, and settle() gives time to what must not.
 */
#include "app/AfterFirstPaint.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace yoruka;

namespace {

class CountedPaints : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

// Runs the event loop until done() or a limit has passed; whether done().
bool processUntil(const std::function<bool()> &done, int limitMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// The condition is never met, so the loop runs for the full 200 ms and an unwanted call has time
// to arrive.
void settle()
{
    processUntil([] { return false; }, 200);
}

} // namespace

TEST(AfterFirstPaint, CallsOnceAfterThePaint)
{
    CountedPaints window;
    window.resize(120, 80);
    int calls = 0;
    int paintsAtCall = 0;
    app::afterFirstPaint(window, [&] {
        ++calls;
        paintsAtCall = window.paints;
    });
    settle();
    EXPECT_EQ(calls, 0) << "not before the window has been shown";

    window.show();
    ASSERT_TRUE(processUntil([&] { return calls > 0; }));
    EXPECT_EQ(paintsAtCall, 1);

    window.repaint();
    window.update();
    settle();
    EXPECT_GE(window.paints, 2);
    EXPECT_EQ(calls, 1);
}

TEST(AfterFirstPaint, CallsNothingForAWidgetGoneBeforeTheCall)
{
    auto window = std::make_unique<CountedPaints>();
    window->resize(120, 80);
    window->show();
    // The first paint is over before the call is asked for, so the repaint below makes exactly
    // two.
    ASSERT_TRUE(processUntil([&] { return window->paints > 0; }));

    int calls = 0;
    app::afterFirstPaint(*window, [&] { ++calls; });
    window->repaint(); // handled now; the call waits in the queue
    ASSERT_EQ(window->paints, 2);
    // No events have run since the repaint, so the widget goes while the call is still waiting.
    window.reset();
    settle();
    EXPECT_EQ(calls, 0);
}
