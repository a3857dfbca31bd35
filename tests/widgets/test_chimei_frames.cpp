// How often a scrolling name is painted on screen: never more than the strip
// moves, never more than 25 frames a second, and each frame shows where the
// strip stands at that moment.
#include "widgets/StopNameDisplay.h"
#include "widgets/StopNameStrip.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <gtest/gtest.h>

namespace {

using namespace yoruka::widgets;

// Records the strip's left edge at each of its paint events.
class PaintLog : public QObject
{
public:
    explicit PaintLog(StopNameStrip *strip) : m_strip(strip) { strip->installEventFilter(this); }
    QList<int> lefts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_strip && event->type() == QEvent::Paint)
            lefts << m_strip->left();
        return false;
    }

private:
    StopNameStrip *m_strip;
};

struct FrameCase
{
    qint16 speed;
    int msPerPixel; // how often the shown pixel changes at this speed, 0 for every frame
};

void PrintTo(const FrameCase &c, std::ostream *os)
{
    *os << "speed " << c.speed;
}

class ChimeiFrames : public ::testing::TestWithParam<FrameCase>
{
};

TEST_P(ChimeiFrames, AreNoMoreThanTheMotionAndTwentyFiveASecond)
{
    const FrameCase c = GetParam();
    StopNameDisplay display;
    display.setScrollStartWait(0);
    display.show();
    auto *strip = display.findChild<StopNameStrip *>();
    ASSERT_NE(strip, nullptr);
    display.setSpeed(c.speed);
    display.setStopName(QString::fromUtf16(u"一二三四五六七八九"));
    ASSERT_TRUE(display.isScrolling());
    QCoreApplication::processEvents(); // the first picture

    PaintLog log(strip);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 600)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const qint64 elapsed = clock.elapsed();

    const int frameMs = std::max(40, c.msPerPixel);
    EXPECT_LE(log.lefts.size(), elapsed / frameMs + 2) << log.lefts.size() << " frames in " << elapsed << " ms";
    if (c.msPerPixel < 300) {
        EXPECT_GE(log.lefts.size(), 1) << "a moving name is painted";
    }
    for (qsizetype i = 1; i < log.lefts.size(); ++i)
        EXPECT_NE(log.lefts[i], log.lefts[i - 1]) << "frame " << i << " repeats the picture before it";
    if (!log.lefts.isEmpty()) {
        EXPECT_EQ(log.lefts.last(), display.stripLeft());
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, ChimeiFrames,
                         ::testing::Values(FrameCase{1, 200},   // 0.005 pixels a turn
                                           FrameCase{5, 40},    // the default: a pixel every 40 turns
                                           FrameCase{2000, 0}), // 10 pixels a turn
                         [](const auto &info) { return "Speed" + std::to_string(info.param.speed); });

} // namespace
