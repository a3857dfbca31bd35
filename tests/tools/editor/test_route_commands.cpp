// The document's undo commands: an edit that changes nothing leaves no step,
// each kind of value set is one step with its own name that undo and redo
// take back and forth, typing back to where a cell was leaves nothing (and
// the saved state with it), and nothing outside the commands can change the
// document behind the stack.

#include "tools/editor/RouteDocument.h"

#include "tools/editor/DataColumns.h"
#include "tools/editor/editor_fixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

namespace yoruka::editor {
namespace {

// The document's own apply calls are out of reach: only its commands run them.
template<typename D, typename = void>
struct CanMove : std::false_type
{
};
// Chosen only when applyMove(0, 1) compiles on a non-const document as seen from here. Access is
// checked during substitution, so a private function drops this specialization and the primary
// template's false remains. The expression must keep the function's real name and argument types,
// because a call that fails to compile for any other reason also gives false.
template<typename D>
struct CanMove<D, std::void_t<decltype(std::declval<D &>().applyMove(0, 1))>> : std::true_type
{
};
template<typename D, typename = void>
struct CanRemove : std::false_type
{
};
template<typename D>
struct CanRemove<D, std::void_t<decltype(std::declval<D &>().applyRemove(0, 0, -1, -2))>> : std::true_type
{
};
// Checked while compiling, so making either function callable from here stops the build before a
// test can run.
static_assert(!CanMove<RouteDocument>::value, "moving a stop bypasses the undo stack");
static_assert(!CanRemove<RouteDocument>::value, "removing stops bypasses the undo stack");

// One row of the tables below. SCOPED_TRACE prints the label, so a failure names its row, and two
// of the loops also compare the label to single out a case.
struct Edit
{
    const char *what;
    std::function<void(RouteDocument &)> run;
    // Stays null in the tables that do not compare undo names.
    const char *stepText = nullptr; // the step's name in the undo menu
};

// Four numbered stops with a fare, a hand-made record and a destination.
RouteContent startRoute()
{
    // The tables below depend on these exact values: stops named 停留所1 onwards with tickets counted
    // from 1. Fare row r lies in Data(r + 1) of the column's stop, so Data(1) of stop 1 is the
    // cell that setFare(0, 1) writes.
    RouteContent route = testing::numberedRoute(4);
    route.stops[1].row.Data(1) = 170;
    route.stops[1].reading = QStringLiteral("にばん");
    route.announcements[3] = {QStringLiteral("終点です。"), 1, 2, false};
    route.destination = QStringLiteral("駅前");
    return route;
}

RouteDocument *startDocument(RouteDocument &document)
{
    document.replaceContent(startRoute(), QStringLiteral("start"));
    // replaceContent is a step of its own, so the stack is emptied here to let the tests count
    // from zero.
    document.undoStack()->clear();
    return &document;
}

TEST(RouteCommands, AnEditThatChangesNothingIsNotPushed)
{
    // Each edit writes what the route already holds. Points and rectangles take the stop as x and
    // the fare row as y, so the paste at (1, 0) puts 170 into fare(0, 1) and 0 into fare(0, 2).
    // Numbers typed as text compare by value: " 3 " equals ticket 3 and a blank equals 0.
    const Edit edits[] = {
        {"the same name", [](RouteDocument &d) { d.setStopField(0, NameField, QStringLiteral("停留所1")); }},
        {"the same ticket as text", [](RouteDocument &d) { d.setStopField(2, TicketField, QStringLiteral(" 3 ")); }},
        {"a blank Data that is 0", [](RouteDocument &d) { d.setStopField(2, dataField(60), QString()); }},
        {"the same fare", [](RouteDocument &d) { d.setFare(0, 1, QStringLiteral("170")); }},
        {"a paste of what is there", [](RouteDocument &d) { d.pasteFares(QPoint(1, 0), QStringLiteral("170\t0")); }},
        {"blanking blank cells", [](RouteDocument &d) { d.clearFares(QRect(2, 0, 2, 2)); }},
        {"fill right over equal cells", [](RouteDocument &d) { d.fillRight(QRect(2, 0, 2, 1)); }},
        {"the same record text", [](RouteDocument &d) { d.setAnnouncementText(3, QStringLiteral("終点です。")); }},
        {"the same flags", [](RouteDocument &d) { d.setAnnouncementFlags(3, 1, 2); }},
        {"renumbering numbered tickets", [](RouteDocument &d) { d.renumberTickets(); }},
        {"the same destination", [](RouteDocument &d) { d.setDestination(QStringLiteral("駅前")); }},
        {"the same content", [](RouteDocument &d) { d.replaceContent(startRoute(), QStringLiteral("again")); }},
        {"a uniform fill giving the same fares",
         [](RouteDocument &d) {
             // Taking the 170 away makes the replacement a real change, which is the one step the
             // loop below expects. The fill with 0 then finds nothing to alter.
             RouteContent flat = startRoute();
             for (Stop &s : flat.stops)
                 s.row.Data(1) = 0;
             d.replaceContent(flat, QStringLiteral("flat"));
             d.fillUniform(0);
         }},
    };
    for (const Edit &e : edits) {
        SCOPED_TRACE(e.what);
        RouteDocument document;
        startDocument(document);
        // The label selects this branch, so rewording it would send the case to the checks for an
        // empty stack, where its preparing step would fail.
        if (QString::fromLatin1(e.what).contains(QLatin1String("uniform"))) {
            // The step that prepares it is one; the fill adds none.
            e.run(document);
            EXPECT_EQ(document.undoStack()->count(), 1);
            continue;
        }
        int signalsSent = 0;
        // Qt lets a functor take fewer arguments than the signal sends, so one counter serves all
        // four signals. They are connected after startDocument, which keeps the set-up out of the
        // count.
        const auto count = [&signalsSent] { ++signalsSent; };
        QObject::connect(&document, &RouteDocument::stopsChanged, count);
        QObject::connect(&document, &RouteDocument::fareCellsChanged, count);
        QObject::connect(&document, &RouteDocument::documentAboutToBeReset, count);
        QObject::connect(&document, &RouteDocument::announcementsChanged, count);
        e.run(document);
        EXPECT_EQ(document.undoStack()->count(), 0);
        EXPECT_EQ(document.content(), startRoute());
        EXPECT_EQ(signalsSent, 0);
    }
}

TEST(RouteCommands, EachKindOfValueIsOneNamedStepBackAndForth)
{
    const Edit edits[] = {
        {"a name", [](RouteDocument &d) { d.setStopField(1, NameField, QStringLiteral("本町")); }, "停留所名の変更"},
        {"a reading", [](RouteDocument &d) { d.setStopField(1, ReadingField, QStringLiteral("ほんまち")); },
         "読みの変更"},
        {"a ticket", [](RouteDocument &d) { d.setStopField(3, TicketField, 2); }, "整理券番号の変更"},
        {"a Data column", [](RouteDocument &d) { d.setStopField(0, dataField(41), 7); }, "Data 41 の変更"},
        {"a fare", [](RouteDocument &d) { d.setFare(1, 2, QStringLiteral("210")); }, "運賃の変更"},
        {"a block of fares", [](RouteDocument &d) { d.pasteFares(QPoint(2, 0), QStringLiteral("1\t2\n3\t4")); },
         "運賃の貼り付け"},
        {"fill down", [](RouteDocument &d) { d.fillDown(QRect(1, 0, 1, 3)); }, "下へコピー"},
        {"every fare", [](RouteDocument &d) { d.fillUniform(200); }, "均一制で埋める"},
        {"a record's text", [](RouteDocument &d) { d.setAnnouncementText(0, QStringLiteral("発車します。")); },
         "放送文の変更"},
        {"a record's flags", [](RouteDocument &d) { d.setAnnouncementFlags(1, 0, 3); }, "放送のフラグの変更"},
        {"a record following again", [](RouteDocument &d) { d.followReading(3); }, "読みから放送文を作る"},
        {"every record", [](RouteDocument &d) { d.regenerateAnnouncements(); }, "放送を作り直す"},
        {"every ticket",
         [](RouteDocument &d) {
             // Ticket 9 gives the renumbering something to change. Clearing the stack afterwards
             // leaves the renumbering as the only step, so undo must return to ticket 9 and not to
             // 4.
             d.setStopField(3, TicketField, 9);
             d.undoStack()->clear();
             d.renumberTickets();
         },
         "整理券番号の振り直し"},
        {"the destination", [](RouteDocument &d) { d.setDestination(QStringLiteral("温泉")); }, "行先の変更"},
        {"the content",
         [](RouteDocument &d) { d.replaceContent(testing::numberedRoute(2), QStringLiteral("取り込み")); }, "取り込み"},
    };
    for (const Edit &e : edits) {
        SCOPED_TRACE(e.what);
        RouteDocument document;
        startDocument(document);
        e.run(document);
        // The state that undo must reach is built in a second document, because the ticket case
        // changes its starting point inside run. A copy taken before run would still hold ticket 4
        // there.
        const RouteContent before = [&] {
            RouteDocument fresh;
            startDocument(fresh);
            if (QString::fromLatin1(e.what) == QLatin1String("every ticket"))
                fresh.setStopField(3, TicketField, 9);
            return fresh.content();
        }();
        const RouteContent after = document.content();
        // Without a real change the undo and redo checks below would pass while proving nothing.
        ASSERT_NE(after, before);
        ASSERT_EQ(document.undoStack()->count(), 1);
        EXPECT_EQ(document.undoStack()->undoText(), QString::fromUtf8(e.stepText));
        document.undoStack()->undo();
        EXPECT_EQ(document.content(), before);
        document.undoStack()->redo();
        EXPECT_EQ(document.content(), after);
    }
}

TEST(RouteCommands, TypingBackToTheSavedValueLeavesTheDocumentClean)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each sequence ends on the value that was there at the save, after passing through at least
    // one other value.
    const Edit typings[] = {
        {"a name",
         [](RouteDocument &d) {
             for (const char *typed : {"停", "停留所1"})
                 d.setStopField(0, NameField, QString::fromUtf8(typed));
         }},
        {"a fare",
         [](RouteDocument &d) {
             for (const char *typed : {"1", "17", "170"})
                 d.setFare(0, 1, QString::fromLatin1(typed));
         }},
        {"a record",
         [](RouteDocument &d) {
             for (const char *typed : {"終", "終点です。"})
                 d.setAnnouncementText(3, QString::fromUtf8(typed));
         }},
    };
    for (const Edit &e : typings) {
        SCOPED_TRACE(e.what);
        RouteDocument document;
        startDocument(document);
        // Saving marks this state as the clean one. The signal is connected only afterwards, so
        // the list holds nothing but what the typing causes.
        ASSERT_TRUE(document.saveAs(dir.path(), QStringLiteral("5")));
        QList<bool> clean;
        QObject::connect(&document, &RouteDocument::cleanChanged, [&clean](bool on) { clean << on; });
        e.run(document);
        EXPECT_TRUE(document.isClean());
        // The keystrokes merge into one step, and once that step ends where it began it is dropped
        // from the stack.
        EXPECT_FALSE(document.undoStack()->canUndo());
        // The fare case types three values but still gives two signals: "17" merges into a step
        // that is already dirty, so the clean state does not change there.
        EXPECT_EQ(clean, QList<bool>({false, true})); // dirty at the first key, clean at the last
    }
}

} // namespace
} // namespace yoruka::editor
