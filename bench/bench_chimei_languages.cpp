// The stop name in other languages: changing the language shown against one
// frame's repaint of the name area, the one a scrolling name costs every frame.
#include "common/hand_clock.h"
#include "widgets/StopNameDisplay.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

using yoruka::testing::HandClock;

const QList<yoruka::widgets::StopNameTurn> kTurns = {{QStringLiteral("ja"), QStringLiteral("市役所前")},
                                                     {QStringLiteral("en"), QStringLiteral("City Hall")},
                                                     {QStringLiteral("ko"), QStringLiteral("시청앞")},
                                                     {QStringLiteral("zh-Hans"), QStringLiteral("市政府前")}};

// One change of language: the next name laid out and drawn into the strip
// (its paint is the frame's repaint below, which it asks for once).
void BM_ChimeiLanguageTurn(benchmark::State &state)
{
    HandClock clock;
    yoruka::widgets::StopNameDisplay display;
    display.setClock(clock);
    display.setPrefixMode(2);
    display.show();
    display.setStopNamesInTurn(kTurns, 1000);
    for (int i = 0; i < 8; ++i) // warm the dot cache of every turn
        clock.moveTo(clock.nowMs() + 1000);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        clock.moveTo(clock.nowMs() + 1000);
        benchmark::DoNotOptimize(display.stripImage().constBits());
    }
}
BENCHMARK(BM_ChimeiLanguageTurn);

// One frame of a scrolling name: the name area painted again.
void BM_ChimeiNameAreaRepaint(benchmark::State &state)
{
    yoruka::widgets::StopNameDisplay display;
    display.setPrefixMode(2);
    display.show();
    display.setStopName(QStringLiteral("市役所前"));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        display.Refresh();
        benchmark::DoNotOptimize(display.stripImage().constBits());
    }
}
BENCHMARK(BM_ChimeiNameAreaRepaint);

} // namespace
