// シミュレータで試す (F5): an unchanged route is ridden where it is, without
// saving; a changed one is saved first, or ridden from a copy in a temporary
// folder when it cannot be saved in place. A failed save says why in Japanese.
#include "tools/editor/EditorWindow.h"
#include "tools/editor/RecentFiles.h"
#include "tools/editor/RouteDocument.h"
#include "tools/editor/SheetView.h"
#include "tools/editor/editor_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace yoruka::editor;

namespace {

// The window's ride command is tested without starting a simulator: a launch hook records the
// folder, route, section and tape it would be given. The fixture saves route 5 through a separate
// document and opens it in the window, so each test begins with a clean route on disk. Tests then
// change the document or the files around it, ask for a ride, and compare the recorded launch, the
// file's bytes and the document's state. The last test needs no window and checks the translated
// message of a failed save. This reader gives empty bytes for a file that cannot be opened.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One ride as the hook received it. The defaults match none of the values the tests expect, so a
// field left unset would show.
struct Launch
{
    QString folder;
    int route = -1;
    int section = 0;
    int tape = -1;
};

class TryFixture : public ::testing::Test
{
protected:
    TryFixture()
    {
        // A folder apart from the route's, so that the list of recent routes does not sit among
        // the files under test.
        window.setRecentFiles(std::make_unique<RecentFiles>(settings.path()));
        window.setQuestionHook([this](QMessageBox &box) {
            // Text and details are joined into one entry, so the size of asked is the number of
            // questions.
            asked << box.text() + u' ' + box.informativeText();
            return QMessageBox::Yes;
        });
        // Returning true tells the window that the launch worked; nothing is started.
        window.setLaunchHook([this](const QString &folder, int route, int section, int tape, QString *) {
            launches.push_back({folder, route, section, tape});
            return true;
        });
        RouteDocument document;
        document.replaceContent(yoruka::editor::testing::numberedRoute(3), QStringLiteral("start"));
        for (int k = 0; k < 3; ++k)
            document.setStopField(k, NameField, QStringLiteral("停留所%1").arg(k + 1));
        document.setFare(0, 1, QStringLiteral("170"));
        EXPECT_TRUE(document.saveAs(dir.path(), QStringLiteral("5")));
        fare = dir.filePath(QStringLiteral("5.hy3"));
        // The bytes as first saved, against which the tests see whether the file was written
        // again.
        saved = contents(fare);
        EXPECT_TRUE(window.openFile(fare));
    }

    QTemporaryDir settings;
    QTemporaryDir dir;
    EditorWindow window;
    QString fare;
    QByteArray saved;
    QStringList asked;
    std::vector<Launch> launches;
};

TEST_F(TryFixture, AnUnchangedRouteIsRiddenWhereItIsWithoutSaving)
{
    // The bytes alone would not show a save of the same contents; the time of writing can.
    const QDateTime written = QFileInfo(fare).lastModified();
    window.tryInSimulator();
    ASSERT_EQ(launches.size(), 1u);
    // Compared as QDir rather than as strings, so another spelling of the same folder still
    // matches.
    EXPECT_EQ(QDir(launches[0].folder), QDir(dir.path()));
    EXPECT_EQ(launches[0].route, 5);
    EXPECT_EQ(QFileInfo(fare).lastModified(), written);
    EXPECT_TRUE(asked.isEmpty()) << asked.join(u'\n').toStdString();
}

// F5 rides from section 1 with the tape before its first record; from the
// selected stop, the tape is at the record that brings the display there,
// counted past a notice record between two stops.
TEST_F(TryFixture, TheRideStartsWithTheTapeInStep)
{
    RouteContent route = yoruka::editor::testing::numberedRoute(4);
    // The notice goes in at index 2, so the records of stops 1 to 4 are now at 0, 1, 3 and 4.
    route.announcements.insert(route.announcements.begin() + 2, Announcement{QStringLiteral("お知らせ"), 0, 0, false});
    window.document().replaceContent(route, QStringLiteral("notice"));
    ASSERT_EQ(window.document().announcementCount(), 5);
    const struct
    {
        const char *what;
        int tab;
        int row;
        bool fromSelected;
        // Past the first stop, the tape is one beyond the stop's own record: stop 2 has record 1,
        // so tape 2; stop 3 has record 3, so tape 4. The last stop begins no section, so it gives
        // the same ride as stop 3. F5 ignores the selected row and gives section 1, tape 0.
        int section, tape;
    } cases[] = {
        {"F5 on any stop", 0, 2, false, 1, 0},
        {"the first stop", 0, 0, true, 1, 0},
        {"the second stop", 0, 1, true, 2, 2},
        {"the third stop, after the notice", 0, 2, true, 3, 4},
        {"the last stop rides its last section", 0, 3, true, 3, 4},
        {"the notice record belongs to the stop before it", 2, 2, true, 2, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        launches.clear();
        // The tab matters as much as the row: row 2 is stop 3 on the stops tab, but the notice on
        // the announcements tab.
        window.tabs()->setCurrentIndex(c.tab);
        SheetView *view = c.tab == 0 ? window.stopsView() : window.announcementsView();
        view->setCurrentIndex(view->model()->index(c.row, 0));
        if (c.fromSelected)
            window.tryFromSelectedStop();
        else
            window.tryInSimulator();
        ASSERT_EQ(launches.size(), 1u);
        EXPECT_EQ(launches[0].section, c.section);
        EXPECT_EQ(launches[0].tape, c.tape);
    }
}

TEST_F(TryFixture, AChangedRouteIsSavedFirst)
{
    ASSERT_TRUE(window.document().setStopField(0, NameField, QStringLiteral("駅前")));
    window.tryInSimulator();
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(QDir(launches[0].folder), QDir(dir.path()));
    // The launch hook reads no files, so the changed bytes and the clean document are what show
    // that the save took place.
    EXPECT_NE(contents(fare), saved);
    EXPECT_TRUE(window.document().isClean());
}

TEST_F(TryFixture, ARouteThatCannotBeSavedInPlaceIsRiddenFromACopy)
{
    ASSERT_TRUE(window.document().setStopField(0, NameField, QStringLiteral("駅前")));
    // Something not a file stands where the route's announcement file goes.
    const QString announcements = dir.filePath(QStringLiteral("5tp.csv"));
    // A folder of the same name cannot be opened for writing, whatever the user's rights, so the
    // save in place is sure to fail.
    ASSERT_TRUE(QFile::remove(announcements));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("5tp.csv")));

    window.tryInSimulator();
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_NE(QDir(launches[0].folder), QDir(dir.path()));
    EXPECT_EQ(launches[0].route, 5);
    // Opened with a fresh document, so the new name can only have come from the copied files.
    RouteDocument copy;
    ASSERT_TRUE(copy.open(QDir(launches[0].folder).filePath(QStringLiteral("5.hy3"))));
    EXPECT_EQ(copy.stop(0).row.StopName, QStringLiteral("駅前"));
    // The route itself is as it was, and still to be saved.
    EXPECT_EQ(contents(fare), saved);
    EXPECT_FALSE(window.document().isClean());
    // Writing the copy must not bind the document to the temporary folder, or the next save would
    // go there.
    EXPECT_EQ(QDir(window.document().folder()), QDir(dir.path()));
}

// The answer Yes keeps the records that could be read, and No makes one for each stop. Both leave
// the document unsaved, since it now differs from the file, and bring the announcements tab
// forward.
TEST_F(TryFixture, ABrokenAnnouncementFileOpensWithWhatCouldBeReadOrRecordsMadeAnew)
{
    QFile tape(dir.filePath(QStringLiteral("5tp.csv")));
    ASSERT_TRUE(tape.open(QIODevice::WriteOnly));
    // The second line carries two records where one belongs. Keeping what could be read gives "a"
    // and "b", two records for three stops; the surplus "c" is dropped.
    tape.write("\"a\",0,1\r\n\"b\",1,1,\"c\",1,1\r\n");
    tape.close();
    // Neither pass saves, so the second one opens the same broken file.
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep);
        asked.clear();
        window.setQuestionHook([&](QMessageBox &box) {
            asked << box.text() + u' ' + box.informativeText();
            return keep ? QMessageBox::Yes : QMessageBox::No;
        });
        ASSERT_TRUE(window.openFile(fare));
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(asked[0].contains(QStringLiteral("行の数より多くのレコードがあります"))) << asked[0].toStdString();
        EXPECT_EQ(window.document().stopCount(), 3);
        ASSERT_EQ(window.document().announcementCount(), keep ? 2 : 3);
        EXPECT_EQ(window.document().announcementText(1),
                  keep ? QStringLiteral("b") : QStringLiteral("次は、停留所2です。"));
        EXPECT_FALSE(window.document().isClean());
        EXPECT_EQ(window.tabs()->currentIndex(), 2);
        window.document().undoStack()->clear();
        window.document().undoStack()->resetClean();
    }
}

TEST(EditorMessages, AFailedSaveSaysWhyInJapanese)
{
    // As the editor's start loads it (the test program does not sit in bin/).
    auto *japanese = new QTranslator;
    ASSERT_TRUE(japanese->load(QStringLiteral("yoruka-tools_ja"),
                               QStringLiteral(YORUKA_BINARY_DIR "/share/yoruka/translations")));
    // Installed for the whole application, so it has to be in place before the save that makes the
    // message.
    QCoreApplication::installTranslator(japanese);
    QTemporaryDir dir;
    // A folder takes the route file's name, so the file cannot be written.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("12.hy3")));
    RouteDocument document;
    document.replaceContent(yoruka::editor::testing::numberedRoute(2), QStringLiteral("start"));
    document.setStopField(0, NameField, QStringLiteral("A"));
    document.setStopField(1, NameField, QStringLiteral("B"));
    QString error;
    EXPECT_FALSE(document.saveAs(dir.path(), QStringLiteral("12"), &error));
    // The message was translated when it was made and stays Japanese. Taking the translator out
    // before the checks keeps it from reaching other tests, even when a check fails.
    QCoreApplication::removeTranslator(japanese);
    delete japanese;
    EXPECT_TRUE(error.contains(QStringLiteral("書き込めません"))) << error.toStdString();
    // Guards against a message only partly translated, with English wording left beside the
    // Japanese.
    EXPECT_FALSE(error.contains(QStringLiteral("cannot"))) << error.toStdString();
}

} // namespace
