// The editor's window: 「保存しますか？」 before unsaved changes are lost,
// saving through it, the fill tools from the menu's request, and the checks
// panel jumping to the cell of a finding.
#include "common/dialog_watch.h"
#include "tools/editor/ChecksPanel.h"
#include "tools/editor/EditorWindow.h"
#include "tools/editor/FareTriangleModel.h"
#include "tools/editor/FillToolDialog.h"
#include "tools/editor/RecentFiles.h"
#include "tools/editor/RouteDocument.h"
#include "tools/editor/SheetView.h"
#include "tools/editor/StopsTableModel.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace yoruka::editor;

namespace {

class WindowFixture : public ::testing::Test
{
protected:
    WindowFixture()
    {
        window.setRecentFiles(std::make_unique<RecentFiles>(dir.path()));
        window.setQuestionHook([this](QMessageBox &box) {
            asked << box.text();
            for (QAbstractButton *b : box.buttons())
                buttons << b->text();
            return answer;
        });
        window.openRoute(dir.path(), 30);
        window.show();
    }

    // Three named stops and a fare: a route that saves.
    void makeRoute()
    {
        RouteDocument &doc = window.document();
        // A route not there yet starts as two empty stops, clean.
        ASSERT_EQ(doc.stopCount(), 2);
        ASSERT_TRUE(doc.isClean());
        ASSERT_TRUE(doc.insertStops(2, 1));
        doc.renumberTickets();
        for (int k = 0; k < 3; ++k)
            ASSERT_TRUE(doc.setStopField(k, NameField, QStringLiteral("停留所%1").arg(k + 1)));
        ASSERT_TRUE(doc.setFare(0, 1, QStringLiteral("170")));
    }

    QTemporaryDir dir;
    EditorWindow window;
    QStringList asked;
    QStringList buttons;
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
};

TEST_F(WindowFixture, ClosingWithUnsavedChangesAsksAndCancelKeepsTheWindow)
{
    makeRoute();
    test_common::DialogWatch watch;
    answer = QMessageBox::Cancel;
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(asked, QStringList{QStringLiteral("保存しますか？")});
    EXPECT_TRUE(watch.seen.contains(QStringLiteral("QMessageBox"))) << watch.seen.join(u' ').toStdString();
    // The buttons speak Japanese, as the simulator's do.
    EXPECT_TRUE(buttons.contains(QStringLiteral("はい(&Y)"))) << buttons.join(u' ').toStdString();
    EXPECT_TRUE(buttons.contains(QStringLiteral("いいえ(&N)")));
    EXPECT_TRUE(buttons.contains(QStringLiteral("キャンセル")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("30.hy3"))));

    // No: the changes are given up and the window closes.
    answer = QMessageBox::No;
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("30.hy3"))));
}

TEST_F(WindowFixture, YesSavesBothFilesWhereTheRouteWasAskedForAndCloses)
{
    makeRoute();
    answer = QMessageBox::Yes;
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("30.hy3"))).size() > 0);
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("30tp.csv"))).size() > 0);
    EXPECT_TRUE(window.document().isClean());
    EXPECT_EQ(RecentFiles(dir.path()).files().value(0),
              QFileInfo(dir.filePath(QStringLiteral("30.hy3"))).canonicalFilePath());
}

TEST_F(WindowFixture, ACleanRouteClosesWithoutAQuestion)
{
    makeRoute();
    ASSERT_TRUE(window.save());
    asked.clear();
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(asked.isEmpty()) << asked.join(u' ').toStdString();

    // Opened again, it is clean; one edit and its undo make it clean again.
    EditorWindow again;
    again.setRecentFiles(std::make_unique<RecentFiles>(dir.path()));
    again.setQuestionHook([this](QMessageBox &box) {
        asked << box.text();
        return QMessageBox::Cancel;
    });
    ASSERT_TRUE(again.openFile(dir.filePath(QStringLiteral("30.hy3"))));
    ASSERT_TRUE(again.document().setStopField(0, NameField, QStringLiteral("変更")));
    again.document().undoStack()->undo();
    EXPECT_TRUE(again.close());
    EXPECT_TRUE(asked.isEmpty()) << asked.join(u' ').toStdString();
}

TEST_F(WindowFixture, TheSectionScaleFillsTheTriangleAsOneStep)
{
    makeRoute();
    const int before = window.document().undoStack()->count();
    FillRequest request;
    request.kind = FillRequest::Kind::Sections;
    request.sectionFares = {170, 190};
    ASSERT_TRUE(window.fill(request));
    FareTriangleModel *fares = window.faresModel();
    // Ticket 1: one section to stop 2, two to stop 3; ticket 2: one section to stop 3.
    EXPECT_EQ(fares->index(0, 1).data().toString(), QStringLiteral("170"));
    EXPECT_EQ(fares->index(0, 2).data().toString(), QStringLiteral("190"));
    EXPECT_EQ(fares->index(1, 2).data().toString(), QStringLiteral("170"));
    EXPECT_EQ(window.document().undoStack()->count(), before + 1);
}

TEST_F(WindowFixture, AFindingJumpsToItsCell)
{
    makeRoute();
    ASSERT_TRUE(window.document().setStopField(2, NameField, QString()));
    window.runChecks();
    const std::vector<Finding> &findings = window.checks()->findings();
    const auto empty = std::find_if(findings.begin(), findings.end(), [](const Finding &f) {
        return f.severity == Severity::Error && f.tab == EditorTab::Stops && f.row == 2;
    });
    ASSERT_NE(empty, findings.end());
    window.tabs()->setCurrentIndex(1);
    QListWidget *list = window.checks()->list();
    emit list->itemClicked(list->item(int(empty - findings.begin())));
    EXPECT_EQ(window.tabs()->currentIndex(), 0);
    EXPECT_EQ(window.stopsView()->currentIndex().row(), 2);
    EXPECT_EQ(window.stopsView()->currentIndex().column(), StopsTableModel::kNameColumn);

    // A fare's finding opens the fare table at the cell.
    window.jumpTo(EditorTab::Fares, 1, 2);
    EXPECT_EQ(window.tabs()->currentIndex(), 1);
    EXPECT_EQ(window.faresView()->currentIndex(), window.faresModel()->index(1, 2));
    // The preview follows the stop of the cell.
    EXPECT_EQ(window.selectedStop(), 2);
}

} // namespace
