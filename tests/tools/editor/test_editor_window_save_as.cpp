// Saving under another route number: the files of a route already there are
// replaced only after 「上書きしますか？」 names them and is answered yes.
#include "tools/editor/EditorWindow.h"
#include "tools/editor/RecentFiles.h"
#include "tools/editor/RouteDocument.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace yoruka::editor;

namespace {

// Saving a route under another number is tested by the bytes left on disk and by what the window
// asked. The fixture opens route 30 in an empty temporary folder and edits it, so each test starts
// with unsaved changes. Its question hook records the box's text, details and buttons and returns
// the member answer, which has to be set before the save. The records pile up over calls, so a
// test clears asked before it expects silence. This reader gives empty bytes for a file that
// cannot be opened.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when all the bytes were taken. The file is closed as the function returns, so the
// window finds the full contents.
bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

class SaveAsFixture : public ::testing::Test
{
protected:
    SaveAsFixture()
    {
        window.setRecentFiles(std::make_unique<RecentFiles>(dir.path()));
        // The box lives only as long as the question, so its texts are copied out here for the
        // tests to compare later.
        window.setQuestionHook([this](QMessageBox &box) {
            asked << box.text();
            details << box.informativeText();
            for (QAbstractButton *b : box.buttons())
                buttons << b->text();
            return answer;
        });
        window.openRoute(dir.path(), 30);
        RouteDocument &doc = window.document();
        // Names and a fare make a filled-in route. A question about anything else would also land
        // in asked and break the exact comparisons in the tests.
        for (int k = 0; k < 2; ++k)
            doc.setStopField(k, NameField, QStringLiteral("停留所%1").arg(k + 1));
        doc.setFare(0, 1, QStringLiteral("170"));
    }

    QTemporaryDir dir;
    EditorWindow window;
    QStringList asked;
    QStringList details;
    QStringList buttons;
    // No by default, so a question a test did not expect cannot replace a file.
    QMessageBox::StandardButton answer = QMessageBox::No;
};

TEST_F(SaveAsFixture, AnotherRoutesFilesAreReplacedOnlyWhenTheUserSaysSo)
{
    const QString fare = dir.filePath(QStringLiteral("12.hy3"));
    const QString announcements = dir.filePath(QStringLiteral("12tp.csv"));
    // The contents need not be a route: the question depends on the files being there, and the
    // bytes show whether they were replaced.
    ASSERT_TRUE(write(fare, "the operator's route"));
    ASSERT_TRUE(write(announcements, "its announcements"));

    answer = QMessageBox::No;
    EXPECT_FALSE(window.saveAsRoute(dir.path(), 12));
    // Two files are in the way but one question is asked; its details name both.
    ASSERT_EQ(asked, QStringList{QStringLiteral("上書きしますか？")});
    // The box shows paths with the platform's own separators, so the expected path is converted
    // too.
    EXPECT_TRUE(details.value(0).contains(QDir::toNativeSeparators(fare))) << details.value(0).toStdString();
    EXPECT_TRUE(details.value(0).contains(QDir::toNativeSeparators(announcements)));
    EXPECT_TRUE(buttons.contains(QStringLiteral("はい(&Y)"))) << buttons.join(u' ').toStdString();
    EXPECT_TRUE(buttons.contains(QStringLiteral("いいえ(&N)")));
    EXPECT_EQ(contents(fare), "the operator's route");
    EXPECT_EQ(contents(announcements), "its announcements");
    // A refused save must leave the changes marked as unsaved.
    EXPECT_FALSE(window.document().isClean());

    answer = QMessageBox::Yes;
    EXPECT_TRUE(window.saveAsRoute(dir.path(), 12));
    EXPECT_NE(contents(fare), "the operator's route");
    EXPECT_NE(contents(announcements), "its announcements");
    EXPECT_TRUE(window.document().isClean());
    // After the save the document is route 12, no longer route 30.
    EXPECT_EQ(window.document().routeNumber(), QStringLiteral("12"));
}

TEST_F(SaveAsFixture, ARouteNotThereYetAndTheRouteItselfSaveWithoutAQuestion)
{
    // Only the announcement file of route 13 is there: it is asked about too.
    ASSERT_TRUE(write(dir.filePath(QStringLiteral("13tp.csv")), "left over"));
    // The answer is still the fixture's No, so this save is refused and the document stays route
    // 30.
    EXPECT_FALSE(window.saveAsRoute(dir.path(), 13));
    EXPECT_EQ(asked, QStringList{QStringLiteral("上書きしますか？")});
    asked.clear();

    EXPECT_TRUE(window.saveAsRoute(dir.path(), 14));
    ASSERT_TRUE(window.document().setStopField(0, NameField, QStringLiteral("駅前")));
    // The files of route 14 exist by now, but they are the document's own, so replacing them needs
    // no question.
    EXPECT_TRUE(window.saveAsRoute(dir.path(), 14));
    EXPECT_TRUE(window.save());
    EXPECT_TRUE(asked.isEmpty()) << asked.join(u' ').toStdString();
}

} // namespace
