// A route's destination signs as part of its document: each edit a step of
// the undo stack, the changes from a stop on staying with their stop when
// stops come, go or move, written with the route's files only when the route
// has signs of its own, a file unchanged written back as it was read, and
// kept by the recovery copy.

#include "tools/editor/RouteDocument.h"

#include "signs/SignFile.h"
#include "tools/editor/RecoveryCopy.h"
#include "tools/editor/SignStops.h"
#include "tools/editor/editor_fixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace yoruka::editor {
namespace {

using signs::SignContents;
using signs::SignStage;

using testing::readAll;
using testing::writeAll;

// Five stops; signs to 停留所5 changing at stop 3 to 停留所3.
SignContents twoStages()
{
    // Stages count stops from 1, and the default contents hold the first stage, which starts at
    // stop 1. The one added here takes over from stop 3.
    SignContents c = signs::defaultSignContents(QStringLiteral("12"), QStringLiteral("停留所5"));
    c.stages.push_back({3, QStringLiteral("停留所3"), {}});
    return c;
}

class RouteSigns : public ::testing::Test
{
protected:
    // Emptying the stack makes this route the starting point: step counts begin at 0, and undoing
    // back to here is clean again.
    RouteSigns()
    {
        document.replaceContent(testing::numberedRoute(5), QStringLiteral("test"));
        document.undoStack()->clear();
        document.undoStack()->setClean();
    }

    QString path(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    RouteDocument document;
};

TEST_F(RouteSigns, AnEditIsOneStepThatUndoRestores)
{
    // signContents gives usable signs even when the route has none of its own; hasOwnSigns tells
    // the two apart. The default follows the route, so its destination is the fifth and last stop.
    const SignContents before = document.signContents();
    EXPECT_FALSE(document.hasOwnSigns());
    EXPECT_EQ(before.stages.at(0).destination, QStringLiteral("停留所5")) << "untouched signs name the last stop";

    QString error;
    ASSERT_TRUE(document.setSigns(twoStages(), -1, &error)) << error.toStdString();
    EXPECT_FALSE(document.isClean());
    EXPECT_EQ(document.undoStack()->count(), 1);
    EXPECT_EQ(document.signContents(), twoStages());

    document.undoStack()->undo();
    EXPECT_TRUE(document.isClean());
    // Undo must bring back the state of having no signs of its own, not a stored copy of the
    // default, or a later save would write a signs file.
    EXPECT_FALSE(document.hasOwnSigns());
    EXPECT_EQ(document.signContents(), before);
    document.undoStack()->redo();
    EXPECT_EQ(document.signContents(), twoStages());
}

TEST_F(RouteSigns, TypingIntoOneFieldIsOneStepAndARefusalChangesNothing)
{
    SignContents c = document.signContents();
    // The second argument of setSigns tells which field is being typed into. Successive edits with
    // the same number join into one step, so 1, 12 and 12A count once; the edit with number 2
    // below starts a new step.
    for (const QString &typed : {QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("12A")}) {
        c.number = typed;
        ASSERT_TRUE(document.setSigns(c, 1));
    }
    c.outOfService = QStringLiteral("回送中");
    ASSERT_TRUE(document.setSigns(c, 2));
    EXPECT_EQ(document.undoStack()->count(), 2) << "the number typed is one step, another field one more";

    SignContents bad = c;
    // The first stage already starts at stop 1, and each stage has to start after the one before
    // it, so the contents are refused and the stack is left alone.
    bad.stages.push_back({1, QStringLiteral("駅"), {}}); // not after the first stop
    QString why;
    EXPECT_FALSE(document.setSigns(bad, 2, &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(document.signContents(), c);
    EXPECT_EQ(document.undoStack()->count(), 2);

    // The first undo takes back only the out-of-service text; the second removes the three typed
    // numbers at once.
    document.undoStack()->undo();
    EXPECT_EQ(document.signContents().number, QStringLiteral("12A"));
    document.undoStack()->undo();
    EXPECT_TRUE(document.isClean());
}

// fromStops and destinations run in parallel, one entry for each stage expected after the edit.
struct StopsCase
{
    const char *what;
    std::function<bool(RouteDocument &)> edit;
    std::vector<int> fromStops; // of the stages after the edit
    QStringList destinations;
};

TEST_F(RouteSigns, ChangesFromAStopOnStayWithTheirStop)
{
    // The edits count stops from 0 and the stages from 1, so the change at stop 3 belongs to index
    // 2. removeStops takes the first and the last index, both included: (2, 4) removes stops 3 to
    // 5. insertStops takes a position and a number of stops: (0, 2) moves the change from 3 to 5.
    // moveStop takes an index and a distance: (1, 1) puts stop 2 behind stop 3, which becomes stop
    // 2 and takes the change along.
    const std::vector<StopsCase> cases = {
        {"a stop deleted before the change",
         [](RouteDocument &d) { return d.removeStops(1, 1); },
         {1, 2},
         {QStringLiteral("停留所5"), QStringLiteral("停留所3")}},
        {"stops inserted before the change",
         [](RouteDocument &d) { return d.insertStops(0, 2); },
         {1, 5},
         {QStringLiteral("停留所5"), QStringLiteral("停留所3")}},
        {"a stop inserted after the change",
         [](RouteDocument &d) { return d.insertStops(3, 1); },
         {1, 3},
         {QStringLiteral("停留所5"), QStringLiteral("停留所3")}},
        {"the stop of the change deleted: the next stop takes it",
         [](RouteDocument &d) { return d.removeStops(2, 2); },
         {1, 3},
         {QStringLiteral("停留所5"), QStringLiteral("停留所3")}},
        {"the last stops deleted with the change: it goes",
         [](RouteDocument &d) { return d.removeStops(2, 4); },
         {1},
         {QStringLiteral("停留所5")}},
        {"the stop of the change moved up",
         [](RouteDocument &d) { return d.moveStop(2, -1); },
         {1, 2},
         {QStringLiteral("停留所5"), QStringLiteral("停留所3")}},
        {"the stop before the change moved down past it",
         [](RouteDocument &d) { return d.moveStop(1, 1); },
         {1, 2},
         {QStringLiteral("停留所5"), QStringLiteral("停留所3")}},
    };
    for (const StopsCase &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh route of five stops with the same two stages, so the cases
        // do not depend on their order.
        document.replaceContent(testing::numberedRoute(5), QStringLiteral("test"));
        ASSERT_TRUE(document.setSigns(twoStages()));
        // The position is taken after the signs are set, so only the steps of the edit itself are
        // counted.
        const int steps = document.undoStack()->index();
        ASSERT_TRUE(c.edit(document));
        EXPECT_EQ(document.undoStack()->index(), steps + 1) << "the signs follow in the same step";
        std::vector<int> from;
        QStringList destinations;
        for (const SignStage &stage : document.signContents().stages) {
            from.push_back(stage.fromStop);
            destinations << stage.destination;
        }
        EXPECT_EQ(from, c.fromStops);
        EXPECT_EQ(destinations, c.destinations);
        // One undo has to restore the stops and the signs together; if they were separate steps,
        // the stages would point at the wrong stops in between.
        document.undoStack()->undo();
        EXPECT_EQ(document.signContents(), twoStages());
    }
}

TEST(SignStops, ChangesMeetingAtOneStopKeepTheLaterOne)
{
    SignContents c = twoStages();
    c.stages.push_back({4, QStringLiteral("停留所4"), {}});
    // Stops 3 and 4 (0-based 2, 3) deleted out of six: both changes come to the old stop 5.
    const SignContents followed = signsFollowingStops(c, {0, 1, 4, 5});
    // The list gives the old index of each remaining stop in its new order. Old index 4 is now at
    // position 2, which is stop 3 when counted from 1. Both changes land there, and two stages
    // cannot start at one stop, so 停留所4 replaces 停留所3.
    ASSERT_EQ(followed.stages.size(), 2u);
    EXPECT_EQ(followed.stages[1], (SignStage{3, QStringLiteral("停留所4"), {}}));
}

TEST_F(RouteSigns, ARouteWithoutSignsSavesNoFileAndOneWithThemSavesItWithTheRoute)
{
    QString error;
    ASSERT_TRUE(document.saveAs(dir.path(), QStringLiteral("12"), &error)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("12.signs.txt"))));
    EXPECT_TRUE(document.isClean());

    ASSERT_TRUE(document.setSigns(twoStages()));
    ASSERT_TRUE(document.save(&error)) << error.toStdString();
    EXPECT_TRUE(document.isClean());
    SignContents saved;
    // The file is read with the signs reader itself, so this check does not depend on the
    // document's own way of opening a route.
    ASSERT_EQ(signs::readSignFile(path(QStringLiteral("12.signs.txt")), saved, error), signs::SignFileRead::Loaded)
        << error.toStdString();
    EXPECT_EQ(saved, twoStages());

    RouteDocument again;
    ASSERT_TRUE(again.open(path(QStringLiteral("12.hy3")), &error)) << error.toStdString();
    EXPECT_TRUE(again.isClean());
    EXPECT_TRUE(again.hasOwnSigns());
    EXPECT_EQ(again.signContents(), twoStages());
}

TEST_F(RouteSigns, AFileReadAndNotChangedIsWrittenBackAsItWasRead)
{
    QString error;
    ASSERT_TRUE(document.saveAs(dir.path(), QStringLiteral("12"), &error)) << error.toStdString();
    // The comment, the blank line and the uneven spacing around the equals signs would not survive
    // being written out again from the parsed contents, so they show whether the bytes were kept.
    const QByteArray asWritten = "# by hand\ndestination = 停留所5\n\nfrom=3\ndestination=停留所3\n";
    ASSERT_TRUE(writeAll(path(QStringLiteral("12.signs.txt")), asWritten));
    ASSERT_TRUE(document.open(path(QStringLiteral("12.hy3")), &error)) << error.toStdString();
    ASSERT_EQ(document.signContents().stages.size(), 2u);

    // Changing a stop's name gives the save something to do while the signs stay as they were
    // read.
    ASSERT_TRUE(document.setStopField(0, NameField, QStringLiteral("駅前")));
    ASSERT_TRUE(document.save(&error)) << error.toStdString();
    EXPECT_EQ(readAll(path(QStringLiteral("12.signs.txt"))), asWritten);

    SignContents c = document.signContents();
    // The file gives no number, so setting one changes the signs, and the save has to write the
    // file anew from the contents.
    c.number = QStringLiteral("12");
    ASSERT_TRUE(document.setSigns(c));
    ASSERT_TRUE(document.save(&error)) << error.toStdString();
    EXPECT_NE(readAll(path(QStringLiteral("12.signs.txt"))), asWritten);
    SignContents saved;
    ASSERT_EQ(signs::readSignFile(path(QStringLiteral("12.signs.txt")), saved, error), signs::SignFileRead::Loaded);
    EXPECT_EQ(saved, c);
}

TEST_F(RouteSigns, RecoveryCopiesKeepTheSignsAndStayAsTheyWereWithoutThem)
{
    RecoveryCopy copy;
    copy.content = document.content();
    copy.written = QDateTime::currentDateTimeUtc();
    // A copy of a route without signs of its own has no field for them.
    EXPECT_FALSE(recoveryBytes(copy).contains("\"signs\""));
    RecoveryCopy back;
    QString error;
    ASSERT_TRUE(recoveryFromBytes(recoveryBytes(copy), back, error)) << error.toStdString();
    EXPECT_FALSE(back.content.signs.has_value());

    SignContents c = twoStages();
    // Fields away from their defaults are set as well, since one that the copy left out would
    // otherwise come back equal by chance.
    c.colours = signs::SignColours::Full;
    c.numberBackground = qRgb(0x1e, 0x6f, 0xb8);
    c.stages[1].via = QStringLiteral("市役所・中央図書館");
    copy.content.signs = c;
    ASSERT_TRUE(recoveryFromBytes(recoveryBytes(copy), back, error)) << error.toStdString();
    EXPECT_EQ(back.content.signs, c);
    EXPECT_EQ(back, copy);

    // Signs the file could not hold are no copy.
    QByteArray broken = recoveryBytes(copy);
    // The signs lie in the copy as the text of a signs file, so the line can be altered in place.
    // Stops count from 1, so a change from stop 0 is not valid, and the whole copy is refused.
    broken.replace("from=3", "from=0");
    EXPECT_FALSE(recoveryFromBytes(broken, back, error));
}

} // namespace
} // namespace yoruka::editor
