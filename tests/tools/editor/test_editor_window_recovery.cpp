// The window over the recovery copies: at a start it asks about the copy a
// gone editor left; Yes gives back the changes as an unsaved document of
// their file, No removes the copy; closing after a save or after giving the
// changes up removes this editor's copy.

#include "tools/editor/EditorWindow.h"
#include "tools/editor/RecentFiles.h"
#include "tools/editor/RecoveryKeeper.h"
#include "tools/editor/RecoveryStore.h"
#include "tools/editor/RouteDocument.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace yoruka::editor {
namespace {

const QString kQuestion = QStringLiteral("前回保存されなかった変更があります。復元しますか？");

class RecoveryWindowTest : public ::testing::Test
{
protected:
    QString recoveryFolder() const { return dir.path() + QStringLiteral("/recovery"); }
    QStringList copies() const { return QDir(recoveryFolder()).entryList({QStringLiteral("*.json")}, QDir::Files); }

    std::unique_ptr<EditorWindow> makeWindow()
    {
        auto window = std::make_unique<EditorWindow>();
        window->setRecentFiles(std::make_unique<RecentFiles>(dir.path()));
        window->setQuestionHook([this](QMessageBox &box) {
            asked << box.text();
            return answer;
        });
        window->keepRecoveryCopies(recoveryFolder());
        return window;
    }

    // A saved route 30 of three stops, opened and edited in a window that
    // then ends as a signal or a crash ends it, its copy written.
    RouteContent editAndLeave(bool saveFirst)
    {
        std::unique_ptr<EditorWindow> window = makeWindow();
        window->openRoute(dir.path(), 30);
        RouteDocument &doc = window->document();
        EXPECT_TRUE(doc.insertStops(2, 1));
        doc.renumberTickets();
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(doc.setStopField(k, NameField, QStringLiteral("停留所%1").arg(k + 1)));
        if (saveFirst) {
            EXPECT_TRUE(window->save());
        }
        EXPECT_TRUE(doc.setStopField(1, NameField, QStringLiteral("𠮷野家前")));
        EXPECT_TRUE(doc.setFare(0, 1, QStringLiteral("170")));
        doc.setDestination(QStringLiteral("車庫"));
        EXPECT_TRUE(window->recoveryKeeper()->writeNow());
        return doc.content();
    }

    QTemporaryDir dir;
    QStringList asked;
    QMessageBox::StandardButton answer = QMessageBox::Yes;
};

TEST_F(RecoveryWindowTest, YesGivesBackTheChangesBoundToTheirFile)
{
    const RouteContent edited = editAndLeave(true);
    std::unique_ptr<EditorWindow> window = makeWindow();
    window->newRoute();
    window->offerRecovery();
    ASSERT_EQ(asked, QStringList{kQuestion});
    RouteDocument &doc = window->document();
    EXPECT_EQ(doc.content(), edited);
    EXPECT_FALSE(doc.isClean());
    EXPECT_EQ(QFileInfo(doc.farePath()), QFileInfo(dir.filePath(QStringLiteral("30.hy3"))));
    EXPECT_TRUE(window->isWindowModified());
    // The old copy went; this editor keeps its own.
    ASSERT_EQ(copies().size(), 1);
    // Undo goes back to the file as saved.
    doc.undoStack()->undo();
    EXPECT_TRUE(doc.isClean());
    EXPECT_EQ(doc.stop(1).row.StopName, QStringLiteral("停留所2"));
    EXPECT_TRUE(copies().isEmpty());
}

TEST_F(RecoveryWindowTest, ARouteNeverSavedComesBackToBeSavedWhereItWasToGo)
{
    const RouteContent edited = editAndLeave(false);
    std::unique_ptr<EditorWindow> window = makeWindow();
    window->newRoute();
    window->offerRecovery();
    ASSERT_EQ(asked, QStringList{kQuestion});
    EXPECT_EQ(window->document().content(), edited);
    EXPECT_FALSE(window->document().isClean());
    EXPECT_FALSE(window->document().hasFile());
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("30.hy3（新規）")))
        << window->windowTitle().toStdString();
    // 𠮷 cannot be saved in code page 932: the name that can is typed in.
    ASSERT_TRUE(window->document().setStopField(1, NameField, QStringLiteral("吉野家前")));
    asked.clear();
    answer = QMessageBox::Yes; // the checks' question, if any
    ASSERT_TRUE(window->save());
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("30.hy3"))).size() > 0);
    EXPECT_TRUE(copies().isEmpty());
}

TEST_F(RecoveryWindowTest, NoRemovesTheCopyAndKeepsTheDocument)
{
    editAndLeave(true);
    std::unique_ptr<EditorWindow> window = makeWindow();
    window->newRoute();
    answer = QMessageBox::No;
    window->offerRecovery();
    ASSERT_EQ(asked, QStringList{kQuestion});
    EXPECT_TRUE(window->document().isClean());
    EXPECT_FALSE(window->document().hasFile());
    EXPECT_TRUE(copies().isEmpty());

    asked.clear();
    makeWindow()->offerRecovery();
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(RecoveryWindowTest, ClosingAfterGivingTheChangesUpRemovesTheCopy)
{
    std::unique_ptr<EditorWindow> window = makeWindow();
    window->openRoute(dir.path(), 30);
    window->show();
    ASSERT_TRUE(window->document().setStopField(0, NameField, QStringLiteral("駅前")));
    ASSERT_TRUE(window->recoveryKeeper()->writeNow());
    ASSERT_EQ(copies().size(), 1);
    answer = QMessageBox::No; // 保存しますか？
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(copies().isEmpty());
}

} // namespace
} // namespace yoruka::editor
