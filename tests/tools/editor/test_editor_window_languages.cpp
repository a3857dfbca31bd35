// The stops' names in other languages in the window: their columns come when
// asked for, the English ones are made from the readings, and a check about
// one shows its column.
#include "tools/editor/ChecksPanel.h"
#include "tools/editor/EditorWindow.h"
#include "tools/editor/RecentFiles.h"
#include "tools/editor/RouteContent.h"
#include "tools/editor/RouteDocument.h"
#include "tools/editor/SheetView.h"
#include "tools/editor/StopsTableModel.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace yoruka::editor;

namespace {

// The tests drive an EditorWindow over a demo route copied into a temporary folder and look at the
// stops sheet's language columns. The fixture only copies the files and shows the window; a test
// opens 31.hy3 itself before anything else. It then acts through the window, by an action, a jump
// or a command, and reads visibility from the stops view and names from the model or the document.
// languageColumnsHidden() is the probe the tests share.
const QString kExamples = QStringLiteral(YORUKA_BINARY_DIR "/examples");

class LanguagesFixture : public ::testing::Test
{
protected:
    // A constructor cannot use ASSERT, so a failed copy is only reported here; a missing 31.hy3
    // then stops the test at its own ASSERT on openFile.
    LanguagesFixture()
    {
        // A route imported from the demo feed, with its names file.
        for (const QString &name :
             {QStringLiteral("31.hy3"), QStringLiteral("31tp.csv"), QStringLiteral("31.names.csv")})
            EXPECT_TRUE(QFile::copy(kExamples + u'/' + name, dir.filePath(name)));
        // The list of recent routes is kept in the test's folder, not in the configuration of
        // whoever runs the tests.
        window.setRecentFiles(std::make_unique<RecentFiles>(dir.path()));
        window.setQuestionHook([](QMessageBox &) { return QMessageBox::No; });
        window.resize(1280, 760);
        window.show();
    }
    // True only when all language columns are hidden. One visible column makes it false, so
    // EXPECT_FALSE on it proves that at least one is shown, not that all are.
    bool languageColumnsHidden() const
    {
        SheetView *view = window.stopsView();
        for (int i = 0; i < kLanguageFields; ++i) {
            if (!view->isColumnHidden(StopsTableModel::columnOfField(languageField(i))))
                return false;
        }
        return true;
    }

    // Declared before the window so that it is destroyed after it: the folder outlives the window
    // that has its files open.
    QTemporaryDir dir;
    EditorWindow window;
};

TEST_F(LanguagesFixture, ColumnsComeWhenAskedForAndStayThroughAnOpen)
{
    ASSERT_TRUE(window.openFile(dir.filePath(QStringLiteral("31.hy3"))));
    EXPECT_TRUE(languageColumnsHidden());
    window.languageColumnsAction()->setChecked(true);
    EXPECT_FALSE(languageColumnsHidden());
    const QModelIndex english = window.stopsModel()->index(0, StopsTableModel::columnOfField(languageField(0)));
    EXPECT_FALSE(english.data().toString().isEmpty());
    EXPECT_EQ(window.stopsModel()->headerData(english.column(), Qt::Horizontal).toString(),
              QStringLiteral("英語名 (en)"));
    // Opening a route again must not reset the choice: it belongs to the window, not to the route.
    ASSERT_TRUE(window.openFile(dir.filePath(QStringLiteral("31.hy3"))));
    EXPECT_FALSE(languageColumnsHidden());
    // The other extra columns are a choice of their own.
    EXPECT_TRUE(window.stopsView()->isColumnHidden(StopsTableModel::columnOfField(dataField(43))));
    window.languageColumnsAction()->setChecked(false);
    EXPECT_TRUE(languageColumnsHidden());
}

TEST_F(LanguagesFixture, AFindingAboutANameShowsItsColumn)
{
    ASSERT_TRUE(window.openFile(dir.filePath(QStringLiteral("31.hy3"))));
    // Nothing has checked the columns action here, so the jump itself has to show the column
    // before the cell in it can be current.
    window.jumpTo(EditorTab::Stops, 1, languageField(3));
    EXPECT_FALSE(languageColumnsHidden());
    EXPECT_EQ(window.stopsView()->currentIndex().column(), StopsTableModel::columnOfField(languageField(3)));
    EXPECT_EQ(window.stopsView()->currentIndex().row(), 1);
}

TEST_F(LanguagesFixture, EnglishNamesFromTheReadingsAreOneStepAndShown)
{
    ASSERT_TRUE(window.openFile(dir.filePath(QStringLiteral("31.hy3"))));
    RouteDocument &document = window.document();
    // The imported names file may already hold English names; blanking them makes sure that the
    // names found at the end come from the command.
    for (int k = 0; k < document.stopCount(); ++k)
        document.setStopField(k, languageField(0), QString());
    // Taken after the blanking, so that its steps are not counted: the command must add exactly
    // one, however many stops it fills.
    const int steps = document.undoStack()->index();
    QAction *romanise = window.findChild<QAction *>(QStringLiteral("romaniseEnglishNames"));
    ASSERT_NE(romanise, nullptr);
    romanise->trigger();
    EXPECT_EQ(document.undoStack()->index(), steps + 1);
    EXPECT_FALSE(languageColumnsHidden());
    for (int k = 0; k < document.stopCount(); ++k)
        EXPECT_FALSE(nameIn(document.stop(k), QStringLiteral("en")).isEmpty()) << k;
}

} // namespace
