// The figures of docs/performance.md that are not start-up: a stop name never
// drawn before, a 301-row fare data file, and a stepping click until the fare
// panel has been painted again.
#include "app/FarePanelWindow.h"
#include "app/Program.h"
#include "board/FareBoard.h"
#include "board/FareData.h"
#include "text/Cp932.h"
#include "widgets/StopNameDisplay.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Every character of the first JIS level of kanji, in code order: each one
// is new to a display that has not drawn it.
std::vector<QString> levelOneKanji()
{
    std::vector<QString> out;
    for (int lead = 0x88; lead <= 0x9F; ++lead) {
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F || (lead == 0x88 && trail < 0x9F))
                continue;
            QByteArray code(2, '\0');
            code[0] = char(lead);
            code[1] = char(trail);
            const QString c = yoruka::text::fromCp932(code);
            if (c.size() == 1 && c != QChar::ReplacementCharacter)
                out.push_back(c);
        }
    }
    return out;
}

void BM_ChimeiFreshCharacter(benchmark::State &state)
{
    static const std::vector<QString> kanji = levelOneKanji();
    yoruka::widgets::StopNameDisplay display;
    display.setStopName(QStringLiteral("駅")); // the faces and the work surface are ready
    std::size_t next = 0;
    for (auto _ : state) {
        if (next == kanji.size()) {
            state.SkipWithError("ran out of fresh characters");
            break;
        }
        display.setStopName(kanji[next++]);
        benchmark::DoNotOptimize(display.stripImage().constBits());
    }
}
// Fixed, so that every iteration meets a character it has never drawn.
BENCHMARK(BM_ChimeiFreshCharacter)->Iterations(2000)->Unit(benchmark::kMicrosecond);

void BM_ChimeiWarmCharacter(benchmark::State &state)
{
    yoruka::widgets::StopNameDisplay display;
    display.setStopName(QStringLiteral("駅"));
    for (auto _ : state) {
        display.setStopName(QStringLiteral("駅"));
        benchmark::DoNotOptimize(display.stripImage().constBits());
    }
}
BENCHMARK(BM_ChimeiWarmCharacter)->Unit(benchmark::kMicrosecond);

void putInt16(QByteArray &bytes, int v)
{
    bytes.append(char(v & 0xFF));
    bytes.append(char((v >> 8) & 0xFF));
}

void BM_FareLoad301Rows(benchmark::State &state)
{
    QTemporaryDir dir;
    QByteArray bytes;
    putInt16(bytes, 301);
    for (int k = 1; k <= 301; ++k) {
        const QByteArray name = yoruka::text::toCp932(QStringLiteral("停留所第%1番目前").arg(k));
        putInt16(bytes, int(name.size()));
        bytes.append(name);
        putInt16(bytes, k);
        for (int i = 1; i <= 150; ++i)
            putInt16(bytes, 10 * i);
    }
    QFile file(dir.filePath(QStringLiteral("12.hy3")));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        state.SkipWithError("cannot write the fare data file");
        return;
    }
    file.close();
    yoruka::board::FareBoardState board;
    for (auto _ : state) {
        const auto r = yoruka::board::LoadFareFile(board, yoruka::board::fareFilePath(dir.path(), QStringLiteral("12")),
                                                   1);
        if (r.outcome != yoruka::board::FareLoadOutcome::Accepted) {
            state.SkipWithError("the file was refused");
            break;
        }
        benchmark::DoNotOptimize(board.RowCount);
    }
}
BENCHMARK(BM_FareLoad301Rows)->Unit(benchmark::kMicrosecond);

// Counts the paints of any widget of the fare panel window. Qt paints every
// widget a change touched in one pass, within one round of the event loop.
class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget *window) : m_window(window) { qApp->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType()
            && static_cast<QWidget *>(object)->window() == m_window)
            ++count;
        return false;
    }

private:
    QWidget *m_window;
};

void BM_StepClickToRepaintedPanel(benchmark::State &state)
{
    yoruka::app::Program program;
    program.startUp();
    program.setFareDataFolder(QStringLiteral(YORUKA_BINARY_DIR "/examples"));
    yoruka::board::FareBoard &board = program.fareBoard();
    if (board.EntryFrame() == 0)
        board.sendEntryFrameBack(0);
    for (int key : {10, 1, 2, 11, 1})
        board.pressKey(key);
    board.resetFromKeypad();
    if (board.state().RowCount == 0) {
        state.SkipWithError("route 12 of the sample was refused");
        return;
    }
    yoruka::app::FarePanelWindow &panel = program.farePanel();
    PaintCount paints(&panel);
    QApplication::processEvents();
    // Rows 1 and 2 of the sample route, whose names fit: no scrolling.
    int forward = 1;
    for (auto _ : state) {
        const int before = paints.count;
        board.step(forward);
        forward = 1 - forward;
        while (paints.count == before)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}
BENCHMARK(BM_StepClickToRepaintedPanel)->Unit(benchmark::kMicrosecond);

} // namespace
