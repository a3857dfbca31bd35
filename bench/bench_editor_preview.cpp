// The route editor's panel preview: one fare typed into a 301-stop route
// until the preview has painted it. One frame (16 ms) at most.
#include "PaintCount.h"
#include "board/FareTable.h"
#include "tools/editor/PanelPreview.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

std::vector<yoruka::board::FareRow> longRoute()
{
    std::vector<yoruka::board::FareRow> rows(yoruka::board::kFareRows);
    for (int k = 1; k <= yoruka::board::kFareRows; ++k) {
        yoruka::board::FareRow &row = rows[std::size_t(k - 1)];
        row.StopName = QStringLiteral("第%1停留所").arg(k);
        row.TicketNumber = std::int16_t(std::min(k, 40));
        // Row 3 gets 190, 180, 170 and then -1; from row 40 on, cells 1 to 40 hold fares and the
        // rest -1.
        for (int i = 1; i <= yoruka::board::kFareCells; ++i)
            row.Data(i) = std::int16_t(i <= std::min(k, 40) ? 170 + 10 * std::max(0, k - i) : -1);
    }
    return rows;
}

// The editor's preview is the panel scaled down beside the tables.
void BM_EditorFareEditToPaintedPreview(benchmark::State &state)
{
    std::vector<yoruka::board::FareRow> rows = longRoute();
    yoruka::editor::PanelPreview preview;
    preview.resize(534, 268);
    preview.setRows(rows);
    const int stop = 150;
    preview.setStop(stop);
    preview.show();
    PaintCount paints(&preview);
    QApplication::processEvents();
    yoruka::board::FareRow row = rows[std::size_t(stop - 1)];
    std::int16_t fare = 500;
    for (auto _ : state) {
        const int before = paints.count;
        row.Data(20) = fare;
        fare = fare == 500 ? 510 : 500;
        preview.setRow(stop, row);
        while (paints.count == before)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}
BENCHMARK(BM_EditorFareEditToPaintedPreview)->Unit(benchmark::kMicrosecond);

} // namespace
