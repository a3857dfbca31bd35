// Fare tables as operators print them, pasted from a spreadsheet or a PDF:
// which blocks are one and how they are read, and how one goes into a route.
#include "editor_fixture.h"
#include "tools/editor/EditorWindow.h"
#include "tools/editor/FareTriangleModel.h"
#include "tools/editor/PrintedFareTable.h"
#include "tools/editor/RecentFiles.h"
#include "tools/editor/RouteDocument.h"
#include "tools/editor/SheetClipboard.h"
#include "tools/editor/SheetView.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace yoruka::editor;

namespace {

using Rows = std::vector<std::vector<std::int16_t>>;

// Four stops, every pair its own fare, so that a table read turned round or
// shifted by a stop shows.
const QStringList kNames{QStringLiteral("桜川駅前"), QStringLiteral("中町"), QStringLiteral("市民会館前"),
                         QStringLiteral("桜川橋")};
// Row a holds the fares to stop a from each stop before it, so it has a entries and the first row
// is empty. From 中町 (1) to 桜川橋 (3) is kFares[3][1], 200. The same form is expected whichever
// triangle was printed.
const Rows kFares{{}, {170}, {190, 180}, {210, 200, 175}};

// One pasted text and how it should be read. The defaults describe a lower-left triangle without
// names holding kFares, so a case spells out only what differs. For a text that is no printed
// table, the fields after printed are not looked at.
struct LayoutCase
{
    const char *name;
    QString text;
    bool printed;
    PrintedTriangle triangle = PrintedTriangle::LowerLeft;
    PrintedNames names = PrintedNames::None;
    Rows fares = kFares;
};

// gtest finds this by the argument's type and prints the case's name instead of its raw bytes when
// a case fails.
void PrintTo(const LayoutCase &c, std::ostream *os)
{
    *os << c.name;
}

class PrintedLayouts : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(PrintedLayouts, AreReadTheRightWayRoundOrLeftAsAGrid)
{
    const LayoutCase &c = GetParam();
    // The text is split into cells first, as for a paste, so line ends, ragged rows and blank
    // trailing cells are tested together with the recognition.
    const std::optional<PrintedFareTable> table = recognisePrintedFareTable(parseCellBlock(c.text));
    // Checked before the early return, so a text wrongly taken for a table, or a table wrongly
    // left as a grid, fails here.
    ASSERT_EQ(table.has_value(), c.printed);
    if (!table)
        return;
    EXPECT_EQ(table->triangle, c.triangle);
    EXPECT_EQ(table->names, c.names);
    EXPECT_EQ(table->fares, c.fares);
    // Without printed names the list must be empty, not filled with blank names.
    EXPECT_EQ(table->stopNames, c.names == PrintedNames::None ? QStringList() : kNames);
}

// The accepted cases vary side, names and number style over the same four stops. Without names a
// lower-left triangle has one row fewer than stops: rows of 1, 2 and 3 fares make four stops. A
// blank fare inside the triangle is read as 0. The refused ones are blocks that must still paste
// as a plain grid, such as a single 170, which could be one cell as well as a table of two stops.
// Case names become test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Paste, PrintedLayouts,
    ::testing::Values(
        LayoutCase{"lower_left_names_on_the_diagonal",
                   QStringLiteral("桜川駅前\n170\t中町\n190\t180\t市民会館前\n210\t200\t175\t桜川橋\n"), true,
                   PrintedTriangle::LowerLeft, PrintedNames::Diagonal},
        // A spreadsheet's copy of the square: every row as wide as the widest, CR LF.
        LayoutCase{
            "lower_left_names_blank_upper_cells",
            QStringLiteral("桜川駅前\t\t\t\r\n170\t中町\t\t\r\n190\t180\t市民会館前\t\r\n210\t200\t175\t桜川橋\r\n"),
            true, PrintedTriangle::LowerLeft, PrintedNames::Diagonal},
        LayoutCase{"lower_left_without_names", QStringLiteral("170\n190\t180\n210\t200\t175\n"), true},
        // The square selected with its empty first row and diagonal, and a blank line after it.
        LayoutCase{"lower_left_without_names_square",
                   QStringLiteral("\t\t\t\n170\t\t\t\n190\t180\t\t\n210\t200\t175\t\n\n"), true},
        LayoutCase{"upper_right_names_on_the_diagonal",
                   QStringLiteral("桜川駅前\t170\t190\t210\n\t中町\t180\t200\n\t\t市民会館前\t175\n\t\t\t桜川橋\n"),
                   true, PrintedTriangle::UpperRight, PrintedNames::Diagonal},
        LayoutCase{"lower_left_names_on_the_left",
                   QStringLiteral("桜川駅前\n中町\t170\n市民会館前\t190\t180\n桜川橋\t210\t200\t175\n"), true,
                   PrintedTriangle::LowerLeft, PrintedNames::LeftColumn},
        LayoutCase{"upper_right_names_on_the_left",
                   QStringLiteral("桜川駅前\t\t170\t190\t210\n中町\t\t\t180\t200\n市民会館前\t\t\t\t175\n桜川橋\n"),
                   true, PrintedTriangle::UpperRight, PrintedNames::LeftColumn},
        LayoutCase{"yen_signs_commas_and_wide_digits",
                   QStringLiteral("桜川駅前\n¥170\t中町\n190円\t1,180\t市民会館前\n￥2,100\t２００\t175 円\t桜川橋\n"),
                   true, PrintedTriangle::LowerLeft, PrintedNames::Diagonal,
                   Rows{{}, {170}, {190, 1180}, {2100, 200, 175}}},
        // Rows cut at different places, a blank fare inside the triangle.
        LayoutCase{"ragged_rows_and_a_blank_fare",
                   QStringLiteral("桜川駅前\t\n170\t中町\t\t\t\n\t180\t市民会館前\n210\t200\t175\t桜川橋\t\t\n"), true,
                   PrintedTriangle::LowerLeft, PrintedNames::Diagonal, Rows{{}, {170}, {0, 180}, {210, 200, 175}}},
        // The triangle's own cells copied: tickets down, stops across.
        LayoutCase{"copied_from_the_triangle", QStringLiteral("\t170\t190\t210\n\t\t180\t200\n\t\t\t175\n"), false},
        LayoutCase{"a_rectangle_of_fares", QStringLiteral("170\t190\n180\t200\n"), false},
        LayoutCase{"one_row", QStringLiteral("170\t190\t210\n"), false},
        LayoutCase{"lower_left_of_two_stops_without_names", QStringLiteral("170\n"), false},
        LayoutCase{"names_with_fares_on_both_sides", QStringLiteral("桜川駅前\t170\n170\t中町\n"), false},
        LayoutCase{"a_row_without_its_name", QStringLiteral("桜川駅前\n170\t中町\n190\t180\n"), false},
        LayoutCase{"a_word_among_the_fares", QStringLiteral("桜川駅前\n170\t中町\n190\t―\t市民会館前\n"), false},
        LayoutCase{"names_alone", QStringLiteral("桜川駅前\n中町\n市民会館前\n"), false},
        LayoutCase{"names_on_the_diagonal_alone", QStringLiteral("桜川駅前\n\t中町\n\t\t市民会館前\n"), false},
        LayoutCase{"a_header_line", QStringLiteral("乗車\t降車\t運賃\n桜川駅前\t中町\t170\n"), false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PrintedFare, ReadsTheWaysTablesWriteFares)
{
    // No value and 0 are different answers: "0" is a fare, an empty cell is none. Wide digits, the
    // wide comma and a yen mark on one side are accepted; a comma needs digits on both sides.
    // 40000 is refused because a fare has to fit 16 signed bits, at most 32767.
    const std::vector<std::pair<QString, std::optional<std::int16_t>>> cases{{"230", 230},
                                                                             {" 1,200 ", 1200},
                                                                             {"¥230", 230},
                                                                             {"￥1,050", 1050},
                                                                             {"230円", 230},
                                                                             {"¥ 230", 230},
                                                                             {"２３０", 230},
                                                                             {"1，200", 1200},
                                                                             {"0", 0},
                                                                             {"", std::nullopt},
                                                                             {"中町", std::nullopt},
                                                                             {"1,", std::nullopt},
                                                                             {",200", std::nullopt},
                                                                             {"-230", std::nullopt},
                                                                             {"40000", std::nullopt},
                                                                             {"230円¥", std::nullopt},
                                                                             {"2.30", std::nullopt}};
    // The text is added to the message because the loop would not otherwise tell which entry
    // failed.
    for (const auto &[text, fare] : cases)
        EXPECT_EQ(printedFare(text), fare) << text.toStdString();
}

// The table of n stops where the fare from b to a is 100 + 10 a + b, named "駅1"...
PrintedFareTable tableOf(int n, PrintedNames names = PrintedNames::Diagonal)
{
    // Stops count from 0 here, so the fare from stop 1 to stop 3 is 100 + 30 + 1 = 131. Even at
    // 302 stops the largest fare is 100 + 3010 + 300 = 3410, well within 16 bits.
    PrintedFareTable table;
    table.names = names;
    for (int a = 0; a < n; ++a) {
        if (names != PrintedNames::None)
            table.stopNames << QStringLiteral("駅%1").arg(a + 1);
        // The first stop gets a row too, an empty one, so there are as many rows as stops.
        table.fares.emplace_back();
        for (int b = 0; b < a; ++b)
            table.fares.back().push_back(std::int16_t(100 + 10 * a + b));
    }
    return table;
}

// Every issued cell of the document holds the table's fare from the first
// stop issuing the row's ticket to the cell's stop.
void expectFaresOfTable(const RouteDocument &document, const PrintedFareTable &table)
{
    for (int row = 0; row < kTriangleRows; ++row) {
        // Negative when no stop issues the ticket. When several stops share one, the first
        // decides: stops 40 to 45 of a long route all issue ticket 40, and its row holds the fares
        // from stop 40.
        const int boarding = document.issuedTickets().firstStop(row);
        for (int a = 0; a < table.stopCount(); ++a) {
            // Cells at or before the boarding stop, and rows of tickets nobody issues, are
            // expected to be 0. A route that keeps stray fares within the table's stops can't be
            // checked with this.
            const int expected = boarding >= 0 && boarding < a ? table.fare(boarding, a) : 0;
            ASSERT_EQ(document.fare(row, a), expected) << "ticket " << row + 1 << ", stop " << a + 1;
        }
    }
}

TEST(PrintedTablePaste, MakesTheStopsOfANewRouteAsOneStep)
{
    RouteDocument document;
    document.newDocument();
    // Kept so that the undo at the end can be seen to take the added stops away again.
    const int before = document.stopCount();
    // Past 40 stops, the last tickets shared.
    const PrintedFareTable table = tableOf(45);
    ASSERT_TRUE(pastePrintedFareTable(document, table));
    ASSERT_EQ(document.stopCount(), 45);
    for (int k = 0; k < 45; ++k) {
        EXPECT_EQ(document.stop(k).row.StopName, table.stopNames.at(k));
        // There are 40 tickets, so stops 41 to 45 issue ticket 40 again.
        EXPECT_EQ(document.stop(k).row.TicketNumber, std::min(k + 1, 40));
    }
    expectFaresOfTable(document, table);
    // Row 39 is ticket 40. Its fare at the last stop is the one from stop 40, 100 + 440 + 39 =
    // 579, and not one from the later stops sharing the ticket.
    EXPECT_EQ(document.fare(39, 44), table.fare(39, 44));
    // Stops, names, tickets and fares together make a single step, so one undo takes the whole
    // paste back.
    EXPECT_EQ(document.undoStack()->count(), 1);
    // The same table again changes nothing and is no step.
    ASSERT_TRUE(pastePrintedFareTable(document, table));
    EXPECT_EQ(document.undoStack()->count(), 1);
    // The undo has to return to the clean state too, or the untouched document would count as
    // changed.
    document.undoStack()->undo();
    EXPECT_EQ(document.stopCount(), before);
    EXPECT_TRUE(document.isClean());
}

TEST(PrintedTablePaste, NamesOnlyTheStopsWithoutOneAndLeavesTheStopsPastTheTable)
{
    RouteDocument document;
    RouteContent route = yoruka::editor::testing::numberedRoute(6);
    // The one stop without a name, and so the one the table may name.
    route.stops[1].row.StopName.clear();
    route.stops[5].row.Data(3) = 777; // ticket 3 at stop 6, past the table
    document.replaceContent(route, QStringLiteral("route"));
    const PrintedFareTable table = tableOf(4);
    ASSERT_TRUE(pastePrintedFareTable(document, table));
    // A table shorter than the route cuts nothing off: stops 5 and 6 stay.
    EXPECT_EQ(document.stopCount(), 6);
    EXPECT_EQ(document.stop(0).row.StopName, QStringLiteral("停留所1"));
    EXPECT_EQ(document.stop(1).row.StopName, QStringLiteral("駅2"));
    EXPECT_EQ(document.stop(3).row.StopName, QStringLiteral("停留所4"));
    expectFaresOfTable(document, table);
    // Data() counts tickets from 1 while fare() counts tickets and stops from 0, so this is the
    // Data(3) of stop 6 set above.
    EXPECT_EQ(document.fare(2, 5), 777);
}

TEST(PrintedTablePaste, KeepsCellsNoEarlierStopIssues)
{
    RouteDocument document;
    RouteContent route = yoruka::editor::testing::numberedRoute(4);
    // The operator's own tickets: stop 2 issues none, a stray fare on its row.
    route.stops[1].row.TicketNumber = 0;
    // Ticket 2 at stop 4, which is fare(1, 3) below.
    route.stops[3].row.Data(2) = 555;
    document.replaceContent(route, QStringLiteral("route"));
    // Without names, so the paste concerns the fares alone.
    const PrintedFareTable table = tableOf(4, PrintedNames::None);
    ASSERT_TRUE(pastePrintedFareTable(document, table));
    // With no stop issuing ticket 2 there is no boarding stop to look up in the table, so the cell
    // keeps its value instead of being set to 0.
    EXPECT_EQ(document.fare(1, 3), 555);
    EXPECT_EQ(document.fare(0, 3), table.fare(0, 3));
    // The tickets after the gap still take the table's fares: ticket 3 belongs to stop 3 whether
    // or not stop 2 issues one.
    EXPECT_EQ(document.fare(2, 3), table.fare(2, 3));
}

TEST(PrintedTablePaste, RefusesMoreStopsThanARouteHoldsAndChangesNothing)
{
    RouteDocument document;
    document.newDocument();
    QString why;
    // One stop more than the 301 a route can hold. The reason names the limit, and the empty undo
    // stack shows that nothing was pasted in part.
    EXPECT_FALSE(pastePrintedFareTable(document, tableOf(302), &why));
    EXPECT_TRUE(why.contains(QStringLiteral("301")));
    EXPECT_EQ(document.undoStack()->count(), 0);
}

TEST(PrintedTablePaste, NoteSaysWhatWasRecognised)
{
    PrintedFareTable table = tableOf(14);
    EXPECT_EQ(printedTableNote(table),
              QStringLiteral("印刷された運賃表（14 停留所、左下三角、停留所名付き）として貼り付けました"));
    // Changing the two fields is enough: the fares are stored the same way for both triangles, so
    // the note depends on how the table was printed and not on their arrangement.
    table.triangle = PrintedTriangle::UpperRight;
    table.names = PrintedNames::None;
    EXPECT_EQ(printedTableNote(table),
              QStringLiteral("印刷された運賃表（14 停留所、右上三角、停留所名なし）として貼り付けました"));
}

// A route of four stops behind a fare sheet, with what the view reports caught in two strings. The
// member order matters: the model is built on the document and the view shows the model, so they
// are destroyed in the reverse order.
class TrianglePaste : public ::testing::Test
{
protected:
    TrianglePaste() : model(document)
    {
        document.replaceContent(yoruka::editor::testing::numberedRoute(4), QStringLiteral("route"));
        // Emptied so that the tests count only the steps their own pastes make.
        document.undoStack()->clear();
        view.setModel(&model);
        QObject::connect(&view, &SheetView::noted, [this](const QString &note) { noted = note; });
        QObject::connect(&view, &SheetView::refused, [this](const QString &why) { refused = why; });
    }

    RouteDocument document;
    FareTriangleModel model;
    SheetView view;
    QString noted;
    QString refused;
};

TEST_F(TrianglePaste, APrintedTableGoesInAsPrintedWhereverTheCurrentCellIs)
{
    // Ticket 6 at stop 3, a cell the table has nothing to do with. Pasted cell by cell, 170 would
    // land here.
    view.setCurrentIndex(model.index(5, 2));
    ASSERT_TRUE(view.pasteText(QStringLiteral("170\n190\t180\n210\t200\t175\n")));
    EXPECT_EQ(noted, QStringLiteral("印刷された運賃表（4 停留所、左下三角、停留所名なし）として貼り付けました"));
    // Stop 3 reached from stop 2 (ticket 2), stop 4 from stop 1 (ticket 1).
    EXPECT_EQ(document.fare(1, 2), 180);
    // The last printed row starts with the fare from stop 1 to stop 4, so 210 belongs to ticket 1
    // and not to the last row of the sheet.
    EXPECT_EQ(document.fare(0, 3), 210);
    // Still 0, so the current cell did not serve as the corner of the paste.
    EXPECT_EQ(document.fare(5, 2), 0);
    EXPECT_EQ(document.undoStack()->count(), 1);
}

TEST_F(TrianglePaste, APlainGridGoesInCellByCell)
{
    // Ticket 1 at stop 2 takes the block's upper left cell. The second line starts with a blank,
    // so its 180 lands one column further, at ticket 2 and stop 3.
    view.setCurrentIndex(model.index(0, 1));
    ASSERT_TRUE(view.pasteText(QStringLiteral("170\t190\n\t180\n")));
    // No note: the block was not taken for a printed table.
    EXPECT_TRUE(noted.isEmpty());
    EXPECT_EQ(document.fare(0, 1), 170);
    EXPECT_EQ(document.fare(0, 2), 190);
    EXPECT_EQ(document.fare(1, 2), 180);
}

TEST_F(TrianglePaste, TransposedPasteSwapsRowsAndColumnsAsOneStep)
{
    // The action is hidden until a view offers it.
    view.offerTransposedPaste(true);
    EXPECT_TRUE(view.pasteTransposedAction()->isVisible());
    view.setCurrentIndex(model.index(0, 1));
    // Stops down, tickets across: the layout of a printed table without its diagonal.
    ASSERT_TRUE(view.pasteTextTransposed(QStringLiteral("170\n190\t180\n210\t200\t175\n")));
    EXPECT_EQ(document.fare(0, 1), 170);
    EXPECT_EQ(document.fare(0, 2), 190);
    EXPECT_EQ(document.fare(1, 2), 180);
    EXPECT_EQ(document.fare(0, 3), 210);
    EXPECT_EQ(document.fare(2, 3), 175);
    // Six cells were written, yet there is one step to undo.
    EXPECT_EQ(document.undoStack()->count(), 1);
    document.undoStack()->undo();
    EXPECT_EQ(document.fare(0, 3), 0);
}

TEST_F(TrianglePaste, TransposedPasteKeysAreNoneOfThePlatformsStandardKeys)
{
    // An empty sequence would pass the comparisons below without testing anything, hence the check
    // that follows.
    const QKeySequence keys = view.pasteTransposedAction()->shortcut();
    ASSERT_FALSE(keys.isEmpty());
    // HelpContents and Cancel are the ends of Qt's StandardKey values, so the loop covers them
    // all, with the bindings of the platform the test runs on.
    for (int k = QKeySequence::HelpContents; k <= QKeySequence::Cancel; ++k) {
        const auto bindings = QKeySequence::keyBindings(QKeySequence::StandardKey(k));
        EXPECT_FALSE(bindings.contains(keys)) << "standard key " << k;
    }
    // Named outright because they are old keys for copy and paste on some platforms and would be
    // missing from the bindings where they are not in use.
    EXPECT_FALSE(keys.matches(QKeySequence(Qt::CTRL | Qt::Key_Insert)));
    EXPECT_FALSE(keys.matches(QKeySequence(Qt::SHIFT | Qt::Key_Insert)));
}

TEST_F(TrianglePaste, AHiddenTransposedPasteStaysOutOfTheContextMenu)
{
    // With this policy Qt builds the context menu from the widget's own actions and leaves out the
    // invisible ones, so hiding the action is enough to keep it out.
    EXPECT_EQ(view.contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_TRUE(view.actions().contains(view.pasteAction()));
    EXPECT_FALSE(view.pasteTransposedAction()->isVisible());
}

TEST(PrintedTablePasteInTheWindow, TheStatusBarSaysWhatWasPastedAndTheFareTabOffersTheTransposedPaste)
{
    QTemporaryDir dir;
    EditorWindow window;
    // The list of recent files goes into the temporary folder, so the test leaves the user's own
    // list alone.
    window.setRecentFiles(std::make_unique<RecentFiles>(dir.path()));
    // Answers questions with No in place of a person; a message box waiting for a click would hang
    // the test.
    window.setQuestionHook([](QMessageBox &) { return QMessageBox::No; });
    window.openRoute(dir.path(), 30);
    window.show();
    auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("editorTabs"));
    auto *edit = window.findChild<QMenu *>(QStringLiteral("editMenu"));
    ASSERT_TRUE(tabs && edit);
    // Looks through the Edit menu anew on each call, since the action's visibility is expected to
    // follow the tab.
    const auto offersTransposed = [&] {
        for (QAction *action : edit->actions()) {
            if (action->objectName() == QStringLiteral("pasteCellsTransposed") && action->isVisible())
                return true;
        }
        return false;
    };
    // Both tabs are selected outright, so the result does not depend on which one the window opens
    // with.
    tabs->setCurrentIndex(0);
    EXPECT_FALSE(offersTransposed());
    tabs->setCurrentIndex(1);
    EXPECT_TRUE(offersTransposed());

    // Pasted through the view as a user would, so the note has to travel from the view to the
    // window's status bar.
    ASSERT_TRUE(window.faresView()->pasteText(
        QStringLiteral("桜川駅前\n170\t中町\n190\t180\t市民会館前\n210\t200\t175\t桜川橋\n")));
    EXPECT_EQ(window.statusBar()->currentMessage(),
              QStringLiteral("印刷された運賃表（4 停留所、左下三角、停留所名付き）として貼り付けました"));
    // The table's names make the route's stops, four of them.
    ASSERT_EQ(window.document().stopCount(), 4);
    EXPECT_EQ(window.document().stop(3).row.StopName, QStringLiteral("桜川橋"));
    // Ticket 2 at stop 4: the fare from 中町 to 桜川橋, second in the last printed row.
    EXPECT_EQ(window.document().fare(1, 3), 200);
}

} // namespace
