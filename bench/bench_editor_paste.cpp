// The route editor's window on a 301-stop route: a printed fare table of 301
// stops pasted into the fare table of a new route, and one stop deleted,
// each until the panel preview beside the tables has painted the result.
// One frame (16 ms) at most.
#include "PaintCount.h"
#include "board/FareTable.h"
#include "tools/editor/EditorWindow.h"
#include "tools/editor/PanelPreview.h"
#include "tools/editor/RecentFiles.h"
#include "tools/editor/RouteDocument.h"
#include "tools/editor/SheetView.h"

#include <QApplication>
#include <QStringList>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QUndoStack>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using yoruka::editor::EditorWindow;

// The lower-left table of 301 stops as a spreadsheet copies it, the names
// on the diagonal, 170 yen and 10 more for every 5 stops of the ride.
QString printedTable()
{
    QString text;
    for (int a = 0; a < yoruka::board::kFareRows; ++a) {
        QStringList row;
        for (int b = 0; b < a; ++b)
            row << QString::number(170 + 10 * ((a - b) / 5));
        row << QStringLiteral("第%1停留所").arg(a + 1);
        text += row.join(u'\t') + QStringLiteral("\r\n");
    }
    return text;
}

// An editor window with no one's settings or recovery copies, shown at its
// size, its preview watched.
struct ShownEditor
{
    ShownEditor()
    {
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
        window = std::make_unique<EditorWindow>();
        window->setRecentFiles(std::make_unique<yoruka::editor::RecentFiles>(dir.path()));
        window->setQuestionHook([](QMessageBox &) { return QMessageBox::No; });
        window->resize(1280, 760);
        window->show();
        // The fare table shown, as when a user pastes into it.
        window->faresView()->setFocus();
        auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("editorTabs"));
        if (tabs)
            tabs->setCurrentIndex(1);
        paints = std::make_unique<PaintCount>(window->findChild<yoruka::editor::PanelPreview *>());
        settle();
    }
    void settle()
    {
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    QTemporaryDir dir;
    std::unique_ptr<EditorWindow> window;
    std::unique_ptr<PaintCount> paints;
};

void BM_EditorPastePrintedTable301ToPaintedPreview(benchmark::State &state)
{
    const QString table = printedTable();
    ShownEditor editor;
    yoruka::editor::RouteDocument &document = editor.window->document();
    for (auto _ : state) {
        state.PauseTiming();
        document.newDocument();
        editor.settle();
        state.ResumeTiming();
        const int before = editor.paints->count;
        if (!editor.window->faresView()->pasteText(table) || document.stopCount() != yoruka::board::kFareRows) {
            state.SkipWithError("the printed table was not taken");
            break;
        }
        if (!editor.paints->waitFrom(before)) {
            state.SkipWithError("the preview did not paint the pasted route");
            break;
        }
    }
}
BENCHMARK(BM_EditorPastePrintedTable301ToPaintedPreview)->Unit(benchmark::kMicrosecond);

void BM_EditorDeleteStopOf301ToPaintedPreview(benchmark::State &state)
{
    ShownEditor editor;
    yoruka::editor::RouteDocument &document = editor.window->document();
    editor.window->faresView()->pasteText(printedTable());
    // The preview on the stop after the one deleted, which it then shows.
    editor.window->faresView()->setCurrentIndex(editor.window->faresView()->model()->index(0, 151));
    editor.settle();
    for (auto _ : state) {
        const int before = editor.paints->count;
        if (!document.removeStops(150, 150)) {
            state.SkipWithError("the stop was not deleted");
            break;
        }
        if (!editor.paints->waitFrom(before)) {
            state.SkipWithError("the preview did not paint the route without the stop");
            break;
        }
        state.PauseTiming();
        document.undoStack()->undo();
        editor.settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditorDeleteStopOf301ToPaintedPreview)->Unit(benchmark::kMicrosecond);

} // namespace
