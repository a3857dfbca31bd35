// Edits through the window: what is chosen after a stop is inserted, and what
// the status bar keeps after a refused edit and one that worked.
#include "tools/editor/EditorWindow.h"
#include "tools/editor/RecentFiles.h"
#include "tools/editor/RouteDocument.h"
#include "tools/editor/SheetView.h"
#include "tools/editor/StopsTableModel.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace yoruka::editor;

namespace {

// Drives a real EditorWindow through its button, action and sheets, then reads the document, the
// selection and the status bar. The fixture opens route 30 in an empty temporary folder and fills
// it with four named stops, so a test can tell by name which stop moved or went. The tests share
// no state, as each gets its own folder and window.
class EditsFixture : public ::testing::Test
{
protected:
    EditsFixture()
    {
        window.setRecentFiles(std::make_unique<RecentFiles>(dir.path()));
        // Answers the question about unsaved changes without a dialog, which would otherwise wait
        // for a user.
        window.setQuestionHook([](QMessageBox &) { return QMessageBox::No; });
        window.openRoute(dir.path(), 30);
        window.show();
        // Four stops named 停留所1..4.
        RouteDocument &doc = window.document();
        // The new route already has two stops, so two more at index 2 make four. EXPECT is used
        // because ASSERT returns from the function, which a constructor does not allow.
        EXPECT_TRUE(doc.insertStops(2, 2));
        for (int k = 0; k < 4; ++k)
            EXPECT_TRUE(doc.setStopField(k, NameField, QStringLiteral("停留所%1").arg(k + 1)));
    }

    // Finds an action by its object name; the result is null when no action has that name.
    QAction *action(const char *name) { return window.findChild<QAction *>(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    EditorWindow window;
};

TEST_F(EditsFixture, AnInsertedStopIsChosenAloneSoADeleteRemovesOnlyIt)
{
    SheetView *view = window.stopsView();
    // Row 1 is 停留所2; the new stop takes that row and pushes 停留所2 to row 2.
    view->setCurrentIndex(view->model()->index(1, StopsTableModel::kNameColumn));
    // Ctrl held, as after choosing rows with it.
    auto *button = window.findChild<QPushButton *>(QStringLiteral("insertStopButton"));
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton, Qt::ControlModifier);
    ASSERT_EQ(window.document().stopCount(), 5);
    // A row left selected from before, such as the pushed-down row 2, would be removed along with
    // the new one.
    for (const QModelIndex &i : view->selectionModel()->selectedIndexes())
        EXPECT_EQ(i.row(), 1);
    EXPECT_EQ(view->currentIndex().row(), 1);

    action("removeStops")->trigger();
    ASSERT_EQ(window.document().stopCount(), 4);
    // 停留所2 is back at index 1, so the delete took the inserted stop and not its neighbour.
    EXPECT_EQ(window.document().content().stops[1].row.StopName, QStringLiteral("停留所2"));
}

TEST_F(EditsFixture, AnEditThatWorksClearsTheRefusalShownBefore)
{
    window.tabs()->setCurrentIndex(1);
    SheetView *fares = window.faresView();
    fares->setCurrentIndex(fares->model()->index(1, 0));
    // Text that is not a fare is refused, and the refusal leaves a message in the status bar.
    ASSERT_FALSE(fares->pasteText(QStringLiteral("運賃")));
    ASSERT_FALSE(window.statusBar()->currentMessage().isEmpty());

    ASSERT_TRUE(fares->pasteText(QStringLiteral("170")));
    EXPECT_EQ(window.statusBar()->currentMessage(), QString());
}

TEST_F(EditsFixture, AnEditThatWorksLeavesOtherMessagesAlone)
{
    // Stands for a message that no refused edit has put there; a successful paste must not wipe
    // it.
    window.statusBar()->showMessage(QStringLiteral("書き出しました"));
    window.tabs()->setCurrentIndex(1);
    SheetView *fares = window.faresView();
    fares->setCurrentIndex(fares->model()->index(1, 0));
    ASSERT_TRUE(fares->pasteText(QStringLiteral("170")));
    EXPECT_EQ(window.statusBar()->currentMessage(), QStringLiteral("書き出しました"));
}

} // namespace
