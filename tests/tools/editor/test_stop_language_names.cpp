// A route's stop names in other languages in the editor: read with the
// route, carried through every edit of the stop list (one step each), typed
// or romanised into their columns, and written with the route only when it
// has them.

#include "tools/editor/RouteDocument.h"
#include "tools/editor/RouteFiles.h"
#include "tools/editor/StopsTableModel.h"

#include "board/FareData.h"
#include "tools/editor/editor_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUndoStack>

#include <gtest/gtest.h>

namespace yoruka::editor {
namespace {

const QString kEn = QStringLiteral("en");
const QString kKo = QStringLiteral("ko");

using testing::readAll;
using testing::writeAll;

// Route 5 of four stops, and beside it a names file written by hand: with a
// byte order mark, LF line ends and its rows not in stop order.
class NamesFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RouteContent route = testing::numberedRoute(4);
        route.stops[0].reading = QStringLiteral("ホンマチサンチョウメ");
        route.stops[0].row.StopName = QStringLiteral("本町三丁目");
        route.stops[1].reading = QStringLiteral("シヤクショマエ");
        route.stops[1].row.StopName = QStringLiteral("市役所前");
        QString error;
        ASSERT_TRUE(saveRoute(route, dir.path() + u'/', QStringLiteral("5"), error)) << error.toStdString();
        ASSERT_TRUE(writeAll(namesPath(), kHandWritten));
        ASSERT_TRUE(document.open(farePath(), &error)) << error.toStdString();
    }
    QString farePath() const { return dir.filePath(QStringLiteral("5.hy3")); }
    QString namesPath() const { return dir.filePath(QStringLiteral("5.names.csv")); }
    QString name(int stop, const QString &language) const { return nameIn(document.stop(stop), language); }
    // The names file as the route's save writes it now.
    board::StopNameTable saved()
    {
        QString error;
        EXPECT_TRUE(document.save(&error)) << error.toStdString();
        board::StopNameTable table;
        EXPECT_EQ(board::readStopNamesFile(namesPath(), table, error), board::StopNamesRead::Loaded)
            << error.toStdString();
        return table;
    }

    const QByteArray kHandWritten = QByteArray("\xEF\xBB\xBFstop,language,name,generated\n"
                                               "3,en,Ekimae,0\n"
                                               "1,en,Honmachi 3-chome,1\n"
                                               "1,ko,혼마치 3초메,0\n"
                                               "2,zh-Hans,市役所,0\n");
    QTemporaryDir dir;
    RouteDocument document;
};

TEST_F(NamesFixture, AreReadWithTheRouteAndWrittenBackAsRead)
{
    EXPECT_EQ(name(0, kEn), QStringLiteral("Honmachi 3-chome"));
    EXPECT_EQ(name(0, kKo), QStringLiteral("혼마치 3초메"));
    EXPECT_EQ(name(2, kEn), QStringLiteral("Ekimae"));
    EXPECT_EQ(document.stopField(1, languageField(1)), QStringLiteral("市役所"));
    EXPECT_TRUE(document.isClean());
    QString error;
    ASSERT_TRUE(document.save(&error)) << error.toStdString();
    EXPECT_EQ(readAll(namesPath()), kHandWritten);
}

// Each edit of the stop list is one step, and the names file then numbers
// every name by the stop's new place.
TEST_F(NamesFixture, FollowTheirStopsThroughDeleteInsertMoveAndPaste)
{
    const RouteContent before = document.content();
    ASSERT_TRUE(document.removeStops(1, 1)); // 市役所前
    EXPECT_EQ(name(1, kEn), QStringLiteral("Ekimae"));
    ASSERT_TRUE(document.insertStops(0));
    EXPECT_TRUE(document.stop(0).languageNames.empty());
    EXPECT_EQ(name(1, kKo), QStringLiteral("혼마치 3초메"));
    ASSERT_TRUE(document.moveStop(2, +1));
    EXPECT_EQ(name(3, kEn), QStringLiteral("Ekimae"));
    const board::StopNameTable table = saved();
    const board::StopNameTable expected{{
        {2, kEn, QStringLiteral("Honmachi 3-chome"), true},
        {2, kKo, QStringLiteral("혼마치 3초메"), false},
        {4, kEn, QStringLiteral("Ekimae"), false},
    }};
    EXPECT_EQ(table, expected);
    for (int i = 0; i < 3; ++i)
        document.undoStack()->undo();
    EXPECT_EQ(document.content(), before);

    // Rows pasted past the last stop bring their names.
    StopsTableModel model(document);
    const int en = StopsTableModel::columnOfField(languageField(0));
    QString why;
    ASSERT_TRUE(model.setCells({{4, StopsTableModel::kNameColumn, QStringLiteral("終点")},
                                {4, en, QStringLiteral("Terminus")},
                                {0, en, QStringLiteral("Honmachi")}},
                               &why))
        << why.toStdString();
    EXPECT_EQ(name(4, kEn), QStringLiteral("Terminus"));
    EXPECT_EQ(name(0, kEn), QStringLiteral("Honmachi"));
    // A name typed is no longer generated.
    EXPECT_FALSE(document.stop(0).languageNames[0].generated);
    document.undoStack()->undo();
    EXPECT_EQ(document.content(), before);
}

TEST_F(NamesFixture, EnglishNamesAreMadeFromTheReadingsInOneStep)
{
    document.setStopField(2, languageField(0), QString()); // Ekimae, typed, goes
    const int made = document.romaniseEnglishNames();
    // Stop 1's generated name is made again, stop 2 gets one, stops 3 and 4
    // have no reading that gives one ("停留所3" is spoken as written).
    EXPECT_EQ(made, 2);
    EXPECT_EQ(name(0, kEn), QStringLiteral("Honmachi 3-chome"));
    EXPECT_EQ(name(1, kEn), QStringLiteral("Shiyakusho-mae"));
    EXPECT_TRUE(document.stop(1).languageNames.back().generated);
    // A typed name stays.
    document.setStopField(1, languageField(0), QStringLiteral("City Hall"));
    document.romaniseEnglishNames();
    EXPECT_EQ(name(1, kEn), QStringLiteral("City Hall"));
    // The second romanisation changed nothing and is no step.
    document.undoStack()->undo(); // City Hall
    document.undoStack()->undo(); // the first romanisation
    EXPECT_TRUE(name(1, kEn).isEmpty());
}

// A route replaced by an import has the names it brings: the file the
// route had is written over, never left with the old stops' numbers.
TEST_F(NamesFixture, AnImportWritesOverTheNamesFile)
{
    document.replaceContent(testing::numberedRoute(2), QStringLiteral("import"));
    EXPECT_TRUE(saved().isEmpty());
    document.undoStack()->undo();
    EXPECT_EQ(saved().names.size(), 4u);
}

TEST_F(NamesFixture, ABrokenNamesFileKeepsTheRouteFromOpening)
{
    ASSERT_TRUE(writeAll(namesPath(), "stop,language,name,generated\r\n0,en,Nowhere,0\r\n"));
    RouteDocument other;
    QString error;
    EXPECT_FALSE(other.open(farePath(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("5.names.csv"))) << error.toStdString();
    EXPECT_EQ(other.stopCount(), 0);
}

TEST(StopLanguageNames, ARouteWithoutThemIsWrittenWithoutTheFile)
{
    QTemporaryDir dir;
    RouteDocument document;
    document.replaceContent(testing::numberedRoute(3), QStringLiteral("test"));
    QString error;
    ASSERT_TRUE(document.saveAs(dir.path(), QStringLiteral("8"), &error)) << error.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    // A name given: the file comes with the next save, in the same commit.
    ASSERT_TRUE(document.setStopField(2, languageField(3), QStringLiteral("  종점 ")));
    ASSERT_TRUE(document.save(&error)) << error.toStdString();
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("8.names.csv"))),
              QByteArray("stop,language,name,generated\r\n3,ko,종점,0\r\n"));
    // A name the file cannot hold refuses the save and replaces no file.
    const QByteArray fare = readAll(dir.filePath(QStringLiteral("8.hy3")));
    RouteContent bad = document.content();
    bad.stops[0].languageNames.push_back({QStringLiteral("not a tag!"), QStringLiteral("x"), false});
    bad.stops[0].row.StopName = QStringLiteral("変えた");
    document.replaceContent(bad, QStringLiteral("test"));
    EXPECT_FALSE(document.save(&error));
    EXPECT_TRUE(error.contains(QStringLiteral("not a tag!"))) << error.toStdString();
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("8.hy3"))), fare);
}

} // namespace
} // namespace yoruka::editor
