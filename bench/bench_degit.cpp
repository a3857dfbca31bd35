// Cost of the digit fields on a stop change: every fare cell gets a new value
// and is painted again.
#include "widgets/SegmentDisplay.h"
#include "widgets/SegmentText.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace yoruka::widgets;

static void BM_DegitVisibleText(benchmark::State &state)
{
    const SegmentRules rules{1, 3, 1, 3};
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(segmentVisibleText(SegmentValue(i % 1000), rules));
        ++i;
    }
}
BENCHMARK(BM_DegitVisibleText);

// Forty fare cells set to new fares and painted into one image.
static void BM_FareCellsRepaint(benchmark::State &state)
{
    std::vector<std::unique_ptr<SegmentDisplay>> cells;
    for (int i = 0; i < 40; ++i) {
        auto cell = std::make_unique<SegmentDisplay>();
        cell->setKeta(3);
        cell->setDegitSize(2);
        cell->setDegitStyle(qint16(state.range(0)));
        cells.push_back(std::move(cell));
    }
    QImage target(57, 29, QImage::Format_RGB32);
    int fare = 0;
    for (auto _ : state) {
        for (auto &cell : cells) {
            cell->setValue(fare % 1000);
            cell->render(&target);
            fare += 10;
        }
    }
    state.SetItemsProcessed(state.iterations() * 40);
}
BENCHMARK(BM_FareCellsRepaint)->Arg(0)->Arg(1)->Arg(2);
