// The 行先 tab: a route's destination signs edited by section of the route,
// drawn live, read with the route and saved beside it; a route whose signs
// were never touched is saved without a signs file, as before. Its edits are
// the document's: undone with the others and asked about before a close.
#include "signs/SignFile.h"
#include "tools/editor/EditorWindow.h"
#include "tools/editor/RouteDocument.h"
#include "tools/editor/SignsPage.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace yoruka;
using namespace yoruka::editor;

namespace {

// The tests edit destination signs through the widgets of the signs page and check the document,
// the undo stack and the file on disk. An edit in a cell or field goes to the document, which
// refuses contents that do not fit and otherwise records an undo step; the page in turn follows
// the document, as after an undo. The fixture opens route 30 with three named stops and answers
// questions with the member answer, recording their texts. The signs file appears only on a save,
// and only when the route has signs of its own.
class SignsTab : public ::testing::Test
{
protected:
    SignsTab()
    {
        window.setQuestionHook([this](QMessageBox &box) {
            asked << box.text();
            return answer;
        });
        window.openRoute(dir.path(), 30);
        RouteDocument &doc = window.document();
        // A new route has two stops; the third gives a second section a later stop to start from.
        doc.insertStops(doc.stopCount(), 1);
        for (int k = 0; k < 3; ++k)
            doc.setStopField(k, NameField, QStringLiteral("停留所%1").arg(k + 1));
    }

    QString signsPath() const { return dir.filePath(QStringLiteral("30.signs.txt")); }

    QTemporaryDir dir;
    EditorWindow window;
    QStringList asked;
    QMessageBox::StandardButton answer = QMessageBox::Yes;
};

TEST_F(SignsTab, UntouchedSignsWriteNoFileAndEditedOnesAreSavedAndReadBack)
{
    ASSERT_EQ(window.document().stopCount(), 3);
    ASSERT_TRUE(window.save());
    EXPECT_FALSE(QFile::exists(signsPath()));

    SignsPage &page = *window.signsPage();
    QTableWidget &stages = *page.stagesTable();
    ASSERT_EQ(stages.rowCount(), 1);
    // Column 0 holds the stop a section starts from and column 1 its destination. Setting an
    // item's text emits the table's change signal, as typing into the cell does.
    stages.item(0, 1)->setText(QStringLiteral("本町"));
    page.findChild<QPushButton *>(QStringLiteral("addSignStage"))->click();
    ASSERT_EQ(stages.rowCount(), 2);
    // Stops are counted from 1 here, so 3 is the last stop, while the table's rows count from 0.
    stages.item(1, 0)->setText(QStringLiteral("3"));
    stages.item(1, 1)->setText(QStringLiteral("駅"));
    EXPECT_TRUE(window.document().hasOwnSigns());

    // The preview follows the chosen stop: stop 3 shows the second destination.
    page.previewStop()->setValue(1);
    // The image is a value of its own, so it keeps what stop 1 showed after the preview moves on.
    const QImage atFirst = page.preview(0);
    page.previewStop()->setValue(3);
    EXPECT_NE(page.preview(0), atFirst);

    ASSERT_TRUE(window.save());
    signs::SignContents saved;
    QString error;
    // Read with the sign file's own reader rather than through the editor, so the check is of what
    // is on disk.
    ASSERT_EQ(signs::readSignFile(signsPath(), saved, error), signs::SignFileRead::Loaded) << error.toStdString();
    ASSERT_EQ(saved.stages.size(), 2u);
    EXPECT_EQ(saved.stages[0].destination, QStringLiteral("本町"));
    EXPECT_EQ(saved.stages[1], (signs::SignStage{3, QStringLiteral("駅"), {}}));

    // A second window has nothing in memory from the first: what it shows was read from the file.
    EditorWindow again;
    again.openRoute(dir.path(), 30);
    EXPECT_TRUE(again.document().hasOwnSigns());
    EXPECT_EQ(again.document().signContents(), saved);
    EXPECT_EQ(again.signsPage()->stagesTable()->item(1, 1)->text(), QStringLiteral("駅"));
}

TEST_F(SignsTab, ContentsTheFileCannotHoldAreNotTakenAndSaidWhy)
{
    SignsPage &page = *window.signsPage();
    EXPECT_EQ(window.document().signContents().stages[0].destination, QStringLiteral("停留所3"))
        << "untouched signs follow the last stop";
    EXPECT_FALSE(window.document().hasOwnSigns());
    const signs::SignContents before = window.document().signContents();
    page.findChild<QPushButton *>(QStringLiteral("addSignStage"))->click();
    QTableWidget &stages = *page.stagesTable();
    ASSERT_EQ(window.document().signContents().stages.size(), 2u);
    // The document refuses the value and keeps the last good one, stop 2, while the page's label
    // says what is wrong.
    stages.item(1, 0)->setText(QStringLiteral("1")); // not after the first stop
    EXPECT_FALSE(page.findChild<QLabel *>(QStringLiteral("signProblem"))->text().isEmpty());
    ASSERT_EQ(window.document().signContents().stages.size(), 2u);
    EXPECT_EQ(window.document().signContents().stages[1].fromStop, 2) << "the row as added, before the bad stop";
    // The document already holds 2, yet typing it must still clear the message left by the refused
    // 1.
    stages.item(1, 0)->setText(QStringLiteral("2"));
    EXPECT_TRUE(page.findChild<QLabel *>(QStringLiteral("signProblem"))->text().isEmpty());
    EXPECT_EQ(window.document().signContents().stages[1].fromStop, 2);
    EXPECT_NE(window.document().signContents(), before);
}

TEST_F(SignsTab, SignEditsAreUndoneWithTheOthersAndAskedAboutBeforeClosing)
{
    window.show();
    // Saved first, so that the sign edit is the only thing that can make the document unsaved.
    ASSERT_TRUE(window.save());
    ASSERT_TRUE(window.document().isClean());
    auto *number = window.signsPage()->findChild<QLineEdit *>(QStringLiteral("signNumber"));
    ASSERT_NE(number, nullptr);
    const QString before = number->text();
    const int steps = window.document().undoStack()->count();
    number->setFocus();
    // Moves the cursor to the end without selecting, so the keys add to the number instead of
    // replacing it.
    number->end(false);
    // The space is for a moment the last character. A field refilled with trimmed text after each
    // key would lose it and end as "AB".
    QTest::keyClicks(number, QStringLiteral("A B"));
    EXPECT_EQ(number->text(), before + QStringLiteral("A B")) << "what is typed stays as typed";
    EXPECT_EQ(window.document().undoStack()->count(), steps + 1) << "typing into one field is one step";
    EXPECT_FALSE(window.document().isClean());
    EXPECT_TRUE(window.isWindowModified());

    // Only sign edits unsaved: closing asks, and Cancel keeps them.
    asked.clear();
    answer = QMessageBox::Cancel;
    EXPECT_FALSE(window.close());
    EXPECT_EQ(asked, QStringList{QStringLiteral("保存しますか？")});

    // One undo takes back all three keys, and with them the unsaved state.
    window.document().undoStack()->undo();
    EXPECT_EQ(number->text(), before);
    EXPECT_TRUE(window.document().isClean());
    asked.clear();
    // The answer is still Cancel, so if the window asked here, it would stay open and this would
    // fail.
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(asked.isEmpty()) << asked.join(u' ').toStdString();
    EXPECT_FALSE(QFile::exists(signsPath()));
}

} // namespace
