// The document: every kind of edit undone and redone, typing merged into one
// step, the records following the readings, and the signals the item models
// follow.

#include "tools/editor/RouteDocument.h"

#include "board/FareCsv.h"
#include "text/Cp932.h"
#include "tools/editor/DataColumns.h"
#include "tools/editor/editor_fixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace yoruka::editor {
namespace {

using testing::numberedRoute;

// One row of the undo table. The same check runs after the edit and again after redo, so it may
// look only at the document and not at how it got there.
struct EditCase
{
    const char *what;
    std::function<void(RouteDocument &)> edit;
    std::function<void(const RouteDocument &)> check;  // after the edit and after redo
    std::function<void(RouteDocument &)> prepare = {}; // before, not undone
};

// A 5-stop route with a few fares and a hand-made record.
RouteContent startRoute()
{
    // The fares are fare(0, 1) = 170, fare(0, 2) = 190 and fare(1, 2) = 170. The two rows differ
    // at stop 2, and stops 1 and 2 differ in row 0, so a fill down or right has a visible effect.
    RouteContent route = numberedRoute(5);
    route.stops[1].row.Data(1) = 170;
    route.stops[2].row.Data(1) = 190;
    route.stops[2].row.Data(2) = 170;
    route.stops[3].reading = QStringLiteral("よんばん");
    // The last record does not follow its reading and has sound flag 2, so the cases can tell
    // whether it travels with its stop or is made anew.
    route.announcements[4] = {QStringLiteral("終点です。"), 1, 2, false};
    return route;
}

// Writes a three-stop CSV whose names are CP932 bytes, so the import has to decode them. Returns
// an empty path when the file can't be opened or is written short, which the caller asserts on.
QString csvWithCp932Names(const QTemporaryDir &dir)
{
    QStringList header = board::fareCsvHeader();
    QByteArray bytes = header.join(u',').toUtf8() + "\r\n";
    for (const char *name : {"駅前", "本町", "温泉"}) {
        QByteArray line = text::toCp932(QString::fromUtf8(name)) + ",1";
        // The row needs a zero for each Data column to match the width of the header.
        for (int i = 0; i < board::kDataValues; ++i)
            line += ",0";
        bytes += line + "\r\n";
    }
    const QString path = dir.filePath(QStringLiteral("route.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    // The QFile is closed as it goes out of scope here, so the bytes are on disk before the import
    // opens the path.
    return path;
}

TEST(RouteDocument, EveryKindOfEditIsUndoneAndRedone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString csv = csvWithCp932Names(dir);
    ASSERT_FALSE(csv.isEmpty());
    const EditCase cases[] = {
        {"stop name", [](RouteDocument &d) { d.setStopField(0, NameField, QStringLiteral("駅前")); },
         [](const RouteDocument &d) {
             EXPECT_EQ(d.stop(0).row.StopName, QStringLiteral("駅前"));
             // Record 0 holds the welcome followed by the first stop's announcement, so a new name
             // for stop 0 shows at its end.
             EXPECT_TRUE(d.announcementText(0).endsWith(QStringLiteral("次は、駅前です。")));
         }},
        {"reading", [](RouteDocument &d) { d.setStopField(4, ReadingField, QStringLiteral("しゅうてん")); },
         [](const RouteDocument &d) {
             EXPECT_EQ(d.stop(4).reading, QStringLiteral("しゅうてん"));
             // The route has no destination of its own, so the welcome names the last stop, and a
             // new reading there must reach record 0 as well.
             EXPECT_TRUE(d.announcementText(0).contains(QStringLiteral("しゅうてん行き")));
         }},
        {"an extra column as text", [](RouteDocument &d) { d.setStopField(2, dataField(41), QStringLiteral("2")); },
         [](const RouteDocument &d) { EXPECT_EQ(d.stop(2).row.Data(41), 2); }},
        {"one fare", [](RouteDocument &d) { d.setFare(0, 3, QStringLiteral("210")); },
         [](const RouteDocument &d) { EXPECT_EQ(d.fare(0, 3), 210); }},
        {"a pasted block", [](RouteDocument &d) { d.pasteFares(QPoint(3, 0), QStringLiteral("1\t2\n3\t4\n")); },
         [](const RouteDocument &d) {
             // A tab moves on to the next stop and a line break to the next fare row, so 2 lands
             // in fare(0, 4) and 3 in fare(1, 3).
             EXPECT_EQ(d.fare(0, 3), 1);
             EXPECT_EQ(d.fare(0, 4), 2);
             EXPECT_EQ(d.fare(1, 3), 3);
             EXPECT_EQ(d.fare(1, 4), 4);
         }},
        {"one cell pasted over a selection",
         [](RouteDocument &d) { d.pasteFares(QPoint(1, 0), QStringLiteral("5\r\n"), nullptr, QRect(1, 0, 2, 2)); },
         [](const RouteDocument &d) {
             // A single copied value fills the whole selection, here stops 1 and 2 in rows 0 and
             // 1. Stop 3 lies just outside and keeps its 0.
             EXPECT_EQ(d.fare(0, 1), 5);
             EXPECT_EQ(d.fare(1, 2), 5);
             EXPECT_EQ(d.fare(0, 3), 0);
         }},
        {"cells blanked", [](RouteDocument &d) { d.clearFares(QRect(1, 0, 2, 2)); },
         [](const RouteDocument &d) {
             EXPECT_EQ(d.fare(0, 1), 0);
             EXPECT_EQ(d.fare(0, 2), 0);
             EXPECT_EQ(d.fare(1, 2), 0);
         }},
        {"fill down", [](RouteDocument &d) { d.fillDown(QRect(2, 0, 1, 3)); },
         [](const RouteDocument &d) {
             // The top row of the selection is the source: 190 replaces the 170 in row 1 and the 0
             // in row 2.
             EXPECT_EQ(d.fare(1, 2), 190);
             EXPECT_EQ(d.fare(2, 2), 190);
         }},
        {"fill right", [](RouteDocument &d) { d.fillRight(QRect(1, 0, 4, 1)); },
         [](const RouteDocument &d) {
             // The leftmost cell is the source, so its 170 also overwrites the 190 at stop 2.
             for (int k = 1; k < 5; ++k)
                 EXPECT_EQ(d.fare(0, k), 170) << k;
         }},
        {"stops inserted", [](RouteDocument &d) { d.insertStops(2, 2); },
         [](const RouteDocument &d) {
             // The arguments are a position and a count. Two stops go in before index 2, so the
             // old stop 2 moves to 4 and the hand-made record from 4 to 6. A failed ASSERT here
             // leaves only this lambda; the loop goes on.
             ASSERT_EQ(d.stopCount(), 7);
             EXPECT_EQ(d.announcementCount(), 7);
             EXPECT_EQ(d.stop(4).row.StopName, QStringLiteral("停留所3"));
             EXPECT_EQ(d.stop(4).row.TicketNumber, 5); // still numbered in order
             EXPECT_EQ(d.stop(2).row.TicketNumber, 3);
             EXPECT_TRUE(d.announcement(2).followsReading);
             EXPECT_EQ(d.announcementText(6), QStringLiteral("終点です。"));
         }},
        {"stops removed", [](RouteDocument &d) { d.removeStops(1, 2); },
         [](const RouteDocument &d) {
             // Unlike insertStops, the arguments are the first and last index, both included.
             // Stops 1 and 2 go, so the old stop 3 comes to index 1 and its ticket 4 becomes 2.
             ASSERT_EQ(d.stopCount(), 3);
             EXPECT_EQ(d.announcementCount(), 3);
             EXPECT_EQ(d.stop(1).row.StopName, QStringLiteral("停留所4"));
             EXPECT_EQ(d.stop(1).row.TicketNumber, 2);
             EXPECT_EQ(d.announcementText(1), QStringLiteral("次は、よんばんです。"));
         }},
        // The first record is spoken at the first stop: whatever record comes
        // to the head, the tape's first step does not step the display.
        {"the first stop removed", [](RouteDocument &d) { d.removeStops(0, 0); },
         [](const RouteDocument &d) {
             // The old record 1 is now at the head, so it takes on the welcome text and its
             // advance flag drops from 1 to 0.
             ASSERT_EQ(d.announcementCount(), 4);
             EXPECT_TRUE(d.announcementText(0).startsWith(QStringLiteral("ご乗車ありがとうございます。")));
             EXPECT_EQ(d.announcement(0).advanceFlag, 0);
             EXPECT_EQ(d.announcement(1).advanceFlag, 1);
         }},
        {"a stop inserted first", [](RouteDocument &d) { d.insertStops(0, 2); },
         [](const RouteDocument &d) {
             // The reverse also has to hold: the old head record moves to index 2 and must gain
             // the advance flag it did not have.
             ASSERT_EQ(d.announcementCount(), 7);
             EXPECT_EQ(d.announcement(0).advanceFlag, 0);
             for (int i = 1; i < 7; ++i)
                 EXPECT_EQ(d.announcement(i).advanceFlag, 1) << i;
         }},
        {"the first stop moved down", [](RouteDocument &d) { d.moveStop(0, 1); },
         [](const RouteDocument &d) {
             // The second argument of moveStop is an offset, not a target index: 1 is one place
             // down and -1 one place up.
             EXPECT_EQ(d.stop(0).row.StopName, QStringLiteral("停留所2"));
             EXPECT_EQ(d.announcement(0).advanceFlag, 0);
             EXPECT_EQ(d.announcement(1).advanceFlag, 1);
         }},
        {"the second stop moved up", [](RouteDocument &d) { d.moveStop(1, -1); },
         [](const RouteDocument &d) {
             EXPECT_EQ(d.announcement(0).advanceFlag, 0);
             EXPECT_EQ(d.announcement(1).advanceFlag, 1);
         }},
        {"a stop moved down", [](RouteDocument &d) { d.moveStop(3, 1); },
         [](const RouteDocument &d) {
             // Stops 3 and 4 change places together with their records, so the hand-made text now
             // stands at 3.
             EXPECT_EQ(d.stop(4).row.StopName, QStringLiteral("停留所4"));
             EXPECT_EQ(d.stop(3).row.StopName, QStringLiteral("停留所5"));
             EXPECT_EQ(d.announcementText(3), QStringLiteral("終点です。"));
             // The moved stop is the last now, its record says so.
             EXPECT_EQ(d.announcementText(4), QStringLiteral("次は、終点、よんばんです。"));
         }},
        {"tickets renumbered", [](RouteDocument &d) { d.renumberTickets(); },
         [](const RouteDocument &d) {
             EXPECT_EQ(d.stop(1).row.TicketNumber, 2);
             EXPECT_EQ(d.stop(4).row.TicketNumber, 5);
         },
         [](RouteDocument &d) {
             // An untouched route is already numbered, and renumbering it would leave no step.
             // These two changes come before the stack is cleared, so undo stops at tickets 7 and
             // 0.
             d.setStopField(1, TicketField, 7);
             d.setStopField(4, TicketField, 0);
         }},
        {"uniform fill", [](RouteDocument &d) { d.fillUniform(200); },
         [](const RouteDocument &d) {
             // Row 4 belongs to ticket 5, the last stop's own, and the fill leaves its cell at
             // that same stop at 0.
             EXPECT_EQ(d.fare(0, 4), 200);
             EXPECT_EQ(d.fare(4, 4), 0);
         }},
        {"section fill",
         [](RouteDocument &d) {
             d.fillBySections({150, 160});
         },
         [](const RouteDocument &d) {
             // One stop away takes the first value, 150. Four stops away is past the end of the
             // two-value list, so the last value, 160, carries on.
             EXPECT_EQ(d.fare(0, 1), 150);
             EXPECT_EQ(d.fare(0, 4), 160);
         }},
        {"distance fill",
         [](RouteDocument &d) {
             // The first band reaches to 50, so 55 at the last stop falls into the second band and
             // costs 220, while stop 3 stays in the first at 170. Setting the column is a step of
             // its own, so this case leaves two.
             d.setStopField(4, dataField(kKilometreColumn), 55);
             d.fillByDistance({{50, 170}, {100, 220}});
         },
         [](const RouteDocument &d) {
             EXPECT_EQ(d.fare(0, 3), 170);
             EXPECT_EQ(d.fare(0, 4), 220);
         }},
        {"announcement text", [](RouteDocument &d) { d.setAnnouncementText(1, QStringLiteral("次は\"本町\"\nです")); },
         [](const RouteDocument &d) {
             // Typing a text ends the link to the reading. The text is also tidied on the way in:
             // the double quotes are dropped and the line break becomes a space.
             EXPECT_FALSE(d.announcement(1).followsReading);
             EXPECT_EQ(d.announcementText(1), QStringLiteral("次は本町 です"));
         }},
        {"announcement flags", [](RouteDocument &d) { d.setAnnouncementFlags(2, 0, 3); },
         [](const RouteDocument &d) {
             EXPECT_EQ(d.announcement(2).advanceFlag, 0);
             EXPECT_EQ(d.announcement(2).soundFlag, 3);
         }},
        {"a record follows the reading again", [](RouteDocument &d) { d.followReading(4); },
         [](const RouteDocument &d) { EXPECT_EQ(d.announcementText(4), QStringLiteral("次は、終点、停留所5です。")); }},
        {"records made anew", [](RouteDocument &d) { d.regenerateAnnouncements(); },
         [](const RouteDocument &d) {
             // Making the records anew discards the hand-made one completely, its sound flag 2
             // going back to 1 along with the text.
             EXPECT_TRUE(d.announcement(4).followsReading);
             EXPECT_EQ(d.announcement(4).soundFlag, 1);
         }},
        {"destination", [](RouteDocument &d) { d.setDestination(QStringLiteral("おんせん")); },
         [](const RouteDocument &d) {
             // No stop has this name, so the welcome says the destination just as it was typed.
             EXPECT_TRUE(d.announcementText(0).startsWith(
                 QStringLiteral("ご乗車ありがとうございます。このバスはおんせん行きです。")));
         }},
        {"destination reading",
         [](RouteDocument &d) {
             // Two steps again. The destination's own reading takes the place of its name in the
             // welcome.
             d.setDestination(QStringLiteral("温泉"));
             d.setDestinationReading(QStringLiteral("ゆのさと"));
         },
         [](const RouteDocument &d) {
             EXPECT_TRUE(d.announcementText(0).startsWith(
                 QStringLiteral("ご乗車ありがとうございます。このバスはゆのさと行きです。")));
         }},
        {"CSV import", [&csv](RouteDocument &d) { ASSERT_TRUE(d.importCsv(csv)); },
         [](const RouteDocument &d) {
             // The import replaces the whole route, so five stops become three and the last record
             // is worded for the new terminus.
             ASSERT_EQ(d.stopCount(), 3);
             EXPECT_EQ(d.stop(2).row.StopName, QStringLiteral("温泉"));
             EXPECT_EQ(d.announcementText(2), QStringLiteral("次は、終点、温泉です。"));
         }},
    };
    for (const EditCase &c : cases) {
        SCOPED_TRACE(c.what);
        RouteDocument document;
        document.replaceContent(startRoute(), QStringLiteral("start"));
        if (c.prepare)
            c.prepare(document);
        // Clearing after prepare makes the prepared state the bottom of the stack, which is where
        // undo has to end.
        document.undoStack()->clear();
        const RouteContent before = document.content();
        c.edit(document);
        const RouteContent after = document.content();
        // Stops a case whose edit did nothing, such as a failed import, before the undo checks
        // could pass on it.
        ASSERT_NE(after, before);
        c.check(document);
        ASSERT_TRUE(document.undoStack()->canUndo());
        // Some edits push more than one step, so undo and redo run to the end of the stack instead
        // of once.
        while (document.undoStack()->canUndo())
            document.undoStack()->undo();
        EXPECT_EQ(document.content(), before);
        while (document.undoStack()->canRedo())
            document.undoStack()->redo();
        EXPECT_EQ(document.content(), after);
        c.check(document);
    }
}

TEST(RouteDocument, StructuralEditsAreOneStepEach)
{
    RouteDocument document;
    document.replaceContent(startRoute(), QStringLiteral("start"));
    document.undoStack()->clear();
    // The blank stop goes in at 0, moves to 1 and is removed from there. Undoing only the removal
    // brings the count back to 6, with the blank stop at index 1 and ticket 2.
    document.insertStops(0);
    document.moveStop(0, 1);
    document.removeStops(1, 1);
    EXPECT_EQ(document.undoStack()->count(), 3);
    document.undoStack()->undo();
    EXPECT_EQ(document.stopCount(), 6);
    EXPECT_EQ(document.stop(1).row.StopName, QString()); // the inserted stop, moved down
    EXPECT_EQ(document.stop(1).row.TicketNumber, 2);
}

TEST(RouteDocument, TypingIntoOneCellIsOneStep)
{
    RouteDocument document;
    document.replaceContent(startRoute(), QStringLiteral("start"));
    document.undoStack()->clear();
    // Merging goes by cell: the three values for fare(0, 4) make one step, the other fare a
    // second, the name a third and the record text a fourth.
    for (const char *typed : {"1", "17", "170"})
        document.setFare(0, 4, QString::fromLatin1(typed));
    document.setFare(1, 4, QStringLiteral("5"));
    for (const char *typed : {"停", "停留", "停留所"})
        document.setStopField(0, NameField, QString::fromUtf8(typed));
    for (const char *typed : {"次", "次は"})
        document.setAnnouncementText(1, QString::fromUtf8(typed));
    EXPECT_EQ(document.undoStack()->count(), 4);
    document.undoStack()->undo();
    // Undo restores the record's link to its reading as well as its text.
    EXPECT_TRUE(document.announcement(1).followsReading);
    document.undoStack()->undo();
    EXPECT_EQ(document.stop(0).row.StopName, QStringLiteral("停留所1"));
    document.undoStack()->undo();
    // The two fares were typed one after the other but stay separate, so this undo leaves 170 in
    // the first cell.
    EXPECT_EQ(document.fare(1, 4), 0);
    EXPECT_EQ(document.fare(0, 4), 170);
    document.undoStack()->undo();
    // The merged step goes back to the value before the first keystroke, not to "17".
    EXPECT_EQ(document.fare(0, 4), 0);

    // Typing back what was there leaves no step behind.
    document.setFare(0, 4, QStringLiteral("2"));
    // An empty text counts as 0, the value the cell had before the 2, so the merged step changes
    // nothing and is removed.
    document.setFare(0, 4, QStringLiteral(""));
    EXPECT_FALSE(document.undoStack()->canUndo());
}

TEST(RouteDocument, RefusedValuesChangeNothing)
{
    struct Case
    {
        const char *what;
        std::function<bool(RouteDocument &, QString *)> edit;
    };
    // The numbers lie outside the signed 16-bit range, 32768 by just one. The bad paste has three
    // good cells before the x, and none of them may be written. Index 5 is one past the last of
    // five stops.
    const Case cases[] = {
        {"a fare too large", [](RouteDocument &d, QString *e) { return d.setFare(0, 2, QStringLiteral("40000"), e); }},
        {"a fare that is no number",
         [](RouteDocument &d, QString *e) { return d.setFare(0, 2, QStringLiteral("x"), e); }},
        {"a ticket number too small",
         [](RouteDocument &d, QString *e) { return d.setStopField(1, TicketField, -40000, e); }},
        {"a Data value as text too large",
         [](RouteDocument &d, QString *e) { return d.setStopField(1, dataField(100), QStringLiteral("32768"), e); }},
        {"a paste with a bad cell",
         [](RouteDocument &d, QString *e) { return d.pasteFares(QPoint(0, 0), QStringLiteral("1\t2\n3\tx\n"), e); }},
        {"a field outside the stops",
         [](RouteDocument &d, QString *e) { return d.setStopField(5, NameField, QStringLiteral("x"), e); }},
    };
    for (const Case &c : cases) {
        RouteDocument document;
        document.replaceContent(startRoute(), QStringLiteral("start"));
        const RouteContent before = document.content();
        // The stack is not cleared here, so the check compares the count with the one before the
        // edit instead of with zero.
        const int steps = document.undoStack()->count();
        QString error;
        EXPECT_FALSE(c.edit(document, &error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
        EXPECT_EQ(document.content(), before) << c.what;
        EXPECT_EQ(document.undoStack()->count(), steps) << c.what;
    }
    RouteDocument full;
    full.replaceContent(numberedRoute(300), QStringLiteral("start"));
    // Position 300 is the end of the route, so this appends the 301st stop. That is the most the
    // document takes, and the next insertion is refused wherever it is placed.
    EXPECT_TRUE(full.insertStops(300));
    EXPECT_FALSE(full.insertStops(0));
    EXPECT_EQ(full.stopCount(), 301);
}

TEST(RouteDocument, HandEditedRecordsStopFollowingTheReading)
{
    RouteDocument document;
    document.replaceContent(startRoute(), QStringLiteral("start"));
    document.setAnnouncementText(2, QStringLiteral("次は、三番です。お忘れ物のないように。"));
    // Record k announces stop k. Both readings change, but only record 1 still follows its stop,
    // so record 2 keeps the typed text.
    document.setStopField(2, ReadingField, QStringLiteral("さんばん"));
    document.setStopField(1, ReadingField, QStringLiteral("にばん"));
    EXPECT_EQ(document.announcementText(2), QStringLiteral("次は、三番です。お忘れ物のないように。"));
    EXPECT_EQ(document.announcementText(1), QStringLiteral("次は、にばんです。"));
}

TEST(RouteDocument, SignalsTellTheModelsWhatChanged)
{
    RouteDocument document;
    document.replaceContent(startRoute(), QStringLiteral("start"));
    QStringList seen;
    // Connected after the route is loaded, so the list starts empty. Each signal becomes a line of
    // text, which lets the comparisons below check order as well as arguments.
    QObject::connect(&document, &RouteDocument::stopsAboutToBeInserted,
                     [&](int a, int b) { seen << QStringLiteral("aboutToInsert %1 %2").arg(a).arg(b); });
    QObject::connect(&document, &RouteDocument::stopsInserted,
                     [&](int a, int b) { seen << QStringLiteral("inserted %1 %2").arg(a).arg(b); });
    QObject::connect(&document, &RouteDocument::stopsRemoved,
                     [&](int a, int b) { seen << QStringLiteral("removed %1 %2").arg(a).arg(b); });
    QObject::connect(&document, &RouteDocument::stopMoved,
                     [&](int a, int b) { seen << QStringLiteral("moved %1 %2").arg(a).arg(b); });
    QObject::connect(&document, &RouteDocument::fareCellsChanged, [&](const QRect &r) {
        seen << QStringLiteral("cells %1 %2 %3 %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    });
    QObject::connect(&document, &RouteDocument::stopsChanged, [&](int s0, int s1, int f0, int f1) {
        seen << QStringLiteral("stops %1 %2 %3 %4").arg(s0).arg(s1).arg(f0).arg(f1);
    });

    document.setFare(1, 3, QStringLiteral("180"));
    // The last two numbers are fields: the ticket is field 2 and Data(n) is field n + 2, so fare
    // row 1, kept in Data(2), is field 4. The rectangle gives the stop as x and the row as y. The
    // stop signal comes first.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("stops 3 3 4 4"), QStringLiteral("cells 3 1 1 1")}));
    seen.clear();
    document.pasteFares(QPoint(2, 0), QStringLiteral("1\t2\n3\t4\n"));
    // A block sends each signal once for its whole extent, not once per cell: stops 2 to 3 with
    // fields 3 to 4, then a 2 by 2 rectangle.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("stops 2 3 3 4"), QStringLiteral("cells 2 0 2 2")}));
    seen.clear();
    document.setStopField(2, TicketField, 9);
    // A ticket number decides which fare rows are in use, so the whole table is reported, 5 stops
    // by 40 rows.
    EXPECT_EQ(seen, (QStringList{QStringLiteral("stops 2 2 2 2"), QStringLiteral("cells 0 0 5 40")}));
    // Row 8 is ticket 9, now given out at stop 2, so a rider can hold it at stop 3.
    EXPECT_TRUE(document.isIssued(8, 3));
    seen.clear();
    // Takes the ticket change back before the insertion. Its signals land in the same list, which
    // is why the checks from here on look for one entry instead of comparing the whole list.
    document.undoStack()->undo();
    document.insertStops(1);
    EXPECT_TRUE(seen.contains(QStringLiteral("aboutToInsert 1 1")));
    EXPECT_TRUE(seen.contains(QStringLiteral("inserted 1 1")));
    seen.clear();
    document.moveStop(1, -1);
    EXPECT_TRUE(seen.contains(QStringLiteral("moved 1 0")));
    seen.clear();
    document.undoStack()->undo();
    // Undoing a move sends the same signal with its ends exchanged, so a model needs no separate
    // handling for undo.
    EXPECT_TRUE(seen.contains(QStringLiteral("moved 0 1")));
    seen.clear();
    document.undoStack()->undo();
    // The second undo reaches the insertion and reports it as a removal of the same range.
    EXPECT_TRUE(seen.contains(QStringLiteral("removed 1 1")));
}

} // namespace
} // namespace yoruka::editor
