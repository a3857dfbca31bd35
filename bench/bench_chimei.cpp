// Showing a stop name against printing the same name plainly with QPainter on
// a surface of the display's size.
#include "widgets/StopNameDisplay.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

const QString EightCells = QStringLiteral("中央図書館入口前");

void BM_ChimeiSetChimeiEightCells(benchmark::State &state)
{
    yoruka::widgets::StopNameDisplay display;
    display.setStopName(EightCells); // warm the dot cache
    for (auto _ : state) {
        display.setStopName(EightCells);
        benchmark::DoNotOptimize(display.stripImage().constBits());
    }
}
BENCHMARK(BM_ChimeiSetChimeiEightCells);

void BM_ChimeiPlainDrawTextEightCells(benchmark::State &state)
{
    QImage surface(432, 56, QImage::Format_RGB32);
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(19);
    {
        QPainter warm(&surface);
        warm.setFont(font);
        warm.drawText(QPoint(0, 17), EightCells);
    }
    for (auto _ : state) {
        surface.fill(Qt::darkGray);
        QPainter painter(&surface);
        painter.setFont(font);
        painter.setPen(Qt::yellow);
        painter.drawText(QPoint(0, 17), EightCells);
        painter.end();
        benchmark::DoNotOptimize(surface.constBits());
    }
}
BENCHMARK(BM_ChimeiPlainDrawTextEightCells);

} // namespace
