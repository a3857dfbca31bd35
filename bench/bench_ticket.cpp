// The ticket preview's work at each stop display: reading the plugin file
// and drawing the ticket, with the full sample plugin.
#include "ticket/PluginHost.h"
#include "ticket/TicketPlugin.h"
#include "ticket/TicketRenderer.h"

#include <QFile>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

const QString FullPlugin = QStringLiteral(YORUKA_BENCH_SOURCE_DIR "/examples/full-ticket.4SP");

// Times the load alone. Each pass reads the plugin afresh, and the result is destroyed at the end
// of the pass, so its clean-up is counted too.
void BM_TicketReadPluginFile(benchmark::State &state)
{
    for (auto _ : state) {
        auto read = yoruka::ticket::readTicketPlugin(FullPlugin);
        if (!read.plugin)
            state.SkipWithError("the sample plugin does not load");
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_TicketReadPluginFile);

void BM_TicketDrawOnly(benchmark::State &state)
{
    // Loaded once before the loop, so the timed passes hold only the fill and the drawing.
    const auto read = yoruka::ticket::readTicketPlugin(FullPlugin);
    if (!read.plugin) {
        state.SkipWithError("the sample plugin does not load");
        // Leaves before the loop, which dereferences the plugin on each pass.
        return;
    }
    QImage surface(230, 112, QImage::Format_RGB32);
    // The same values as BM_TicketStopDisplay passes; change both together, or the two figures no
    // longer compare.
    const yoruka::ticket::TicketInputs in{QStringLiteral("市立総合医療センター前"),
                                          QStringLiteral("03-07-2026"),
                                          QStringLiteral("08:15:00"),
                                          12,
                                          9,
                                          9,
                                          1};
    for (auto _ : state) {
        // A new QImage's pixels are uninitialised, and later passes would draw over the previous
        // ticket; the fill's cost is part of the figure.
        surface.fill(Qt::white);
        yoruka::ticket::drawTicket(surface, *read.plugin, in);
        benchmark::DoNotOptimize(surface.constBits());
    }
}
BENCHMARK(BM_TicketDrawOnly);

// What one stop display costs the preview: the host call reads and draws.
void BM_TicketStopDisplay(benchmark::State &state)
{
    QImage surface(230, 112, QImage::Format_RGB32);
    for (auto _ : state) {
        surface.fill(Qt::white);
        // Takes the plugin's path, not a loaded plugin, so loading falls inside each timed pass.
        yoruka::ticket::drawTicket(FullPlugin, surface, QStringLiteral("市立総合医療センター前"),
                                   QStringLiteral("03-07-2026"), QStringLiteral("08:15:00"), 12, 9, 9, 1);
        benchmark::DoNotOptimize(surface.constBits());
    }
}
BENCHMARK(BM_TicketStopDisplay);

} // namespace
