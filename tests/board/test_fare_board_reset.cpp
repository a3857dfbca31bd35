/*
 * Drives a complete keypad reset against a fake panel that logs its calls, then compares the log,
 * the shown cells and the board state with what the reset should leave behind. A test writes a
 * route file, sets options and view flags, and then calls resetFromKeypad with the route and
 * section as typed text. The flags have to be in place before that call, because the reset acts on
 * them while it runs. The failure cases break off at different steps and check which effects
 * remain.
 */
#include "board_fixture.h"

#include <gtest/gtest.h>

using namespace yoruka::board;
using namespace yoruka::board::testing;
using yoruka::board::TicketDateMode;

namespace {

using Reset = BoardFixture;

TEST_F(Reset, RunsItsStepsInOrder)
{
    writeRoute("12", numberedStops(3));
    options.tsugiwa = 2;
    view.tsugiwa = 1; // what the display had before: restored twice
    resetFromKeypad("12", "1");

    // The selecting text is set in prefix mode 0, then the display's earlier mode 1 is put back.
    // The stop name at the end follows the same pattern but finishes in mode 2, taken from the
    // options.
    QStringList expected{"playSound sound0.wav S1 async 0", "loadAnnouncements " + dir.path() + "/tp/ 12",
                         "setPrefixMode 0", "setStopName 系統選別中", "setPrefixMode 1"};
    for (int cell = 1; cell <= 40; ++cell)
        expected << QStringLiteral("resetSegments %1 lit").arg(cell);
    expected << "processEvents"
             << "lampTestPause 3000";
    for (int cell = 1; cell <= 40; ++cell)
        expected << QStringLiteral("setCellValue %1 0").arg(cell);
    expected << "setControlEnabled StepButtons 1"
             << "setControlEnabled DisplayClear 1"
             << "setPrefixMode 1";
    // numberedStops gives row r the value 100 * r + i in Data(i), so cell 7 of the first stop
    // shows 107.
    for (int cell = 1; cell <= 40; ++cell)
        expected << QStringLiteral("setCellValue %1 %2").arg(cell).arg(100 + cell);
    expected << "RedrawTicketPreview 1"
             << "processEvents"
             << "setPrefixMode 0"
             << "setStopName 停留所1"
             << "setPrefixMode 2";
    EXPECT_EQ(view.log, expected);
    EXPECT_EQ(board.TicketDate(), "03-07-2026");
    EXPECT_EQ(board.state().RowCount, 3);
}

struct DateCase
{
    TicketDateMode mode;
    const char *ticketDate;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of
// DateCase.
void PrintTo(const DateCase &c, std::ostream *os)
{
    *os << c.ticketDate;
}

class ResetTicketDate : public BoardFixture, public ::testing::WithParamInterface<DateCase>
{
};

TEST_P(ResetTicketDate, FollowsTheDateMode)
{
    writeRoute("1", numberedStops(2));
    options.dateMode = GetParam().mode;
    // The slashes set this text apart from the system date's format, which shows that a fixed date
    // is used exactly as typed.
    options.fixedDate = "2026/01/02";
    resetFromKeypad("1", "1");
    EXPECT_EQ(board.TicketDate(), GetParam().ticketDate);
}

INSTANTIATE_TEST_SUITE_P(Modes, ResetTicketDate,
                         ::testing::Values(DateCase{TicketDateMode::SystemAtPrint, "03-07-2026"},
                                           DateCase{TicketDateMode::SystemAtRouteSetting, "03-07-2026"},
                                           DateCase{TicketDateMode::Fixed, "2026/01/02"}));

TEST_F(Reset, ARefusedFileKeepsThePreviousRouteSteppable)
{
    writeRoute("12", numberedStops(5));
    resetFromKeypad("12", "2");
    // Section 2 starts at CurrentRow 1, so one step gives CurrentRow 2 and the third stop.
    board.stepForward();
    const auto cellsBefore = view.cells;
    ASSERT_EQ(view.chimei, "停留所3");

    options.dateMode = TicketDateMode::Fixed; // would change TicketDate if the reset went on
    options.fixedDate = "2000/01/01";
    resetFromKeypad("12", "9");

    EXPECT_EQ(view.messages,
              QStringList({"指定した区間はデータの数よりも多いです...\r\n  解決法：正しい区間を入力して下さい."}));
    EXPECT_EQ(view.log, QStringList({"playSound sound0.wav S1 async 0", "loadAnnouncements " + dir.path() + "/tp/ 12",
                                     "showMessage " + view.messages.first()}));
    // The typed section is stored even though the file is refused. The rows and the position still
    // belong to the earlier reset.
    EXPECT_EQ(board.state().SectionNumber, 9);
    EXPECT_EQ(board.state().RowCount, 5);
    EXPECT_EQ(board.state().CurrentRow, 2);
    EXPECT_EQ(board.TicketDate(), "03-07-2026");
    EXPECT_EQ(view.cells, cellsBefore);
    EXPECT_EQ(view.chimei, "停留所3");

    board.stepForward();
    EXPECT_EQ(board.state().CurrentRow, 3);
    EXPECT_EQ(view.chimei, "停留所4");
}

TEST_F(Reset, AMissingFileAtStartEnablesNothing)
{
    resetFromKeypad("99", "1");
    EXPECT_EQ(view.messages, QStringList({"指定した系統のデータがありません..."}));
    EXPECT_TRUE(view.calls("setControlEnabled").isEmpty());
    // The route number is likewise kept when its file is missing.
    EXPECT_EQ(board.state().RouteDigits, "99");
    EXPECT_EQ(board.state().RowCount, 0);
}

TEST_F(Reset, AFailingAnnouncementLoadDoesNotStopTheReset)
{
    writeRoute("4", numberedStops(2));
    view.announcementThrows = true;
    resetFromKeypad("4", "1");
    EXPECT_TRUE(view.messages.isEmpty());
    EXPECT_EQ(view.chimei, "停留所1");
}

TEST_F(Reset, ALateNightOverflowEndsTheResetWithItsDescription)
{
    auto stops = numberedStops(3);
    stops[0].data[9] = 20000; // Data(10) of row 1 doubles past 32767
    writeRoute("5", stops);
    view.lateNight = true;
    resetFromKeypad("5", "1");

    EXPECT_EQ(view.messages, QStringList({"オーバーフローしました。"}));
    // Cells 1 to 9 were already doubled, 202 to 218, when cell 10 overflowed. The others keep the
    // zeros written earlier in the reset.
    for (int cell = 1; cell <= 9; ++cell)
        EXPECT_EQ(view.cells[std::size_t(cell)], QString::number(2 * (100 + cell))) << cell;
    for (int cell = 10; cell <= 40; ++cell)
        EXPECT_EQ(view.cells[std::size_t(cell)], "0") << cell;
    // The rest of the stop display did not run; what came before stays done.
    EXPECT_TRUE(view.calls("RedrawTicketPreview").isEmpty());
    // The stop name is set after the cells, so the selecting text stays.
    EXPECT_EQ(view.chimei, "系統選別中");
    EXPECT_TRUE(view.enabled.value(PanelControl::StepButtons));
    EXPECT_EQ(board.TicketDate(), "03-07-2026");
    EXPECT_EQ(board.state().RowCount, 3);
}

} // namespace
