// The window keeps its views on the document: the preview shows the stop
// chosen in any tab with every edit at once, the extra columns come when asked
// for, and a GTFS feed's pattern comes in through the import dialog.
#include "tools/editor/DataColumns.h"
#include "tools/editor/EditorWindow.h"
#include "tools/editor/FareTriangleModel.h"
#include "tools/editor/GtfsImportDialog.h"
#include "tools/editor/PanelPreview.h"
#include "tools/editor/RecentFiles.h"
#include "tools/editor/RouteContent.h"
#include "tools/editor/RouteDocument.h"
#include "tools/editor/SheetView.h"
#include "tools/editor/StopsTableModel.h"

#include <QAction>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace yoruka::editor;

namespace {

const QString kExamples = QStringLiteral(YORUKA_BINARY_DIR "/examples");

class FollowFixture : public ::testing::Test
{
protected:
    FollowFixture()
    {
        for (const QString &name : {QStringLiteral("12.hy3"), QStringLiteral("12tp.csv")})
            EXPECT_TRUE(QFile::copy(kExamples + u'/' + name, dir.filePath(name)));
        window.setRecentFiles(std::make_unique<RecentFiles>(dir.path()));
        window.setQuestionHook([](QMessageBox &) { return QMessageBox::No; });
        window.resize(1280, 760);
        window.show();
    }

    // What a preview of its own shows of the document's route at a stop (1-based).
    QImage freshPreview(int stop)
    {
        PanelPreview fresh;
        fresh.setRows(fareRows(window.document().content()));
        fresh.setStop(stop);
        return fresh.panelImage();
    }

    QTemporaryDir dir;
    EditorWindow window;
};

TEST_F(FollowFixture, ThePreviewShowsTheChosenStopWithEveryEdit)
{
    ASSERT_TRUE(window.openFile(dir.filePath(QStringLiteral("12.hy3"))));
    // The cell of ticket 2 at stop 6 chosen in the fare table: the preview shows stop 6.
    window.tabs()->setCurrentIndex(1);
    FareTriangleModel *fares = window.faresModel();
    window.faresView()->setCurrentIndex(fares->index(1, 5));
    EXPECT_EQ(window.selectedStop(), 5);
    const QImage shown = window.preview()->panelImage();
    EXPECT_TRUE(shown == freshPreview(6));

    ASSERT_TRUE(fares->setData(fares->index(1, 5), QStringLiteral("990")));
    EXPECT_FALSE(window.preview()->panelImage() == shown);
    EXPECT_TRUE(window.preview()->panelImage() == freshPreview(6));

    window.document().undoStack()->undo();
    EXPECT_TRUE(window.preview()->panelImage() == shown);

    // A stop chosen in the stop table, and the name changed there.
    window.tabs()->setCurrentIndex(0);
    StopsTableModel *stops = window.stopsModel();
    window.stopsView()->setCurrentIndex(stops->index(2, StopsTableModel::kNameColumn));
    ASSERT_TRUE(stops->setData(stops->index(2, StopsTableModel::kNameColumn), QStringLiteral("新町")));
    EXPECT_TRUE(window.preview()->panelImage() == freshPreview(3));
    // A stop inserted before it moves it on; the preview has the whole route again.
    ASSERT_TRUE(window.document().insertStops(0));
    EXPECT_TRUE(window.preview()->panelImage() == freshPreview(window.selectedStop() + 1));
}

TEST_F(FollowFixture, TheExtraColumnsAreHiddenUntilAskedFor)
{
    ASSERT_TRUE(window.openFile(dir.filePath(QStringLiteral("12.hy3"))));
    SheetView *view = window.stopsView();
    const auto hidden = [view](int dataIndex) {
        return view->isColumnHidden(StopsTableModel::columnOfField(dataField(dataIndex)));
    };
    // Shown: the columns with a use of their own; hidden: the rest.
    EXPECT_FALSE(hidden(kStepSoundColumn));
    EXPECT_FALSE(hidden(kInfoValueColumn));
    EXPECT_FALSE(hidden(kKilometreColumn));
    EXPECT_TRUE(hidden(43));
    EXPECT_TRUE(hidden(149));
    window.extraColumnsAction()->setChecked(true);
    EXPECT_FALSE(hidden(43));
    EXPECT_FALSE(hidden(149));
    // Still so after the route is opened again (a reset of the table).
    ASSERT_TRUE(window.openFile(dir.filePath(QStringLiteral("12.hy3"))));
    EXPECT_FALSE(hidden(43));
    window.extraColumnsAction()->setChecked(false);
    EXPECT_TRUE(hidden(43));
}

TEST_F(FollowFixture, AFeedsPatternIsImportedThroughTheDialog)
{
    GtfsImportDialog dialog(&window);
    ASSERT_FALSE(dialog.loadFeed(dir.filePath(QStringLiteral("none"))));
    EXPECT_FALSE(dialog.chosenPattern().has_value());
    ASSERT_TRUE(dialog.loadFeed(QStringLiteral(YORUKA_SOURCE_DIR "/examples/gtfs-demo")));
    QTreeWidget *tree = dialog.tree();
    ASSERT_GE(tree->topLevelItemCount(), 1);
    ASSERT_GE(tree->topLevelItem(0)->childCount(), 1);
    // The first pattern is chosen at once; a route line alone is not a pattern.
    const std::optional<yoruka::gtfs::TripPattern> pattern = dialog.chosenPattern();
    ASSERT_TRUE(pattern.has_value());
    tree->setCurrentItem(tree->topLevelItem(0));
    EXPECT_FALSE(dialog.chosenPattern().has_value());

    QString error;
    ASSERT_TRUE(window.document().importGtfs(dialog.feed(), *pattern, &error)) << error.toStdString();
    EXPECT_EQ(window.document().stopCount(), int(pattern->stops.size()));
    EXPECT_EQ(window.stopsModel()->rowCount(), window.document().stopCount());
    EXPECT_EQ(window.faresModel()->columnCount(), window.document().stopCount());
    EXPECT_TRUE(window.preview()->panelImage() == freshPreview(window.selectedStop() + 1));
}

} // namespace
