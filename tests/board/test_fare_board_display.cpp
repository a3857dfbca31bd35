/*
 * Checks what the display of a stop puts into the view, first through the fare and date rules
 * alone, then through a whole board. The board tests write a route file, set options or the
 * late-night box, reset from the keypad and read the view's cells, name and messages. The last
 * ones call the board again while a display is handling events, where the newer call has to win.
 */
#include "board/FareBoardRules.h"

#include "board_fixture.h"

#include <gtest/gtest.h>

using namespace yoruka::board;
using namespace yoruka::board::testing;

namespace {

struct DoublingCase
{
    std::int16_t fare;
    bool lateNight;
    int shown; // or kOverflow
};
// Lies outside the 16-bit range, so no doubled fare can equal it.
constexpr int kOverflow = 99999;

void PrintTo(const DoublingCase &c, std::ostream *os)
{
    *os << c.fare << (c.lateNight ? " late-night" : "") << " -> " << c.shown;
}

class LateNightDoubling : public ::testing::TestWithParam<DoublingCase>
{
};

TEST_P(LateNightDoubling, DoublesAllButMinusOneWithin16Bits)
{
    const DoublingCase &c = GetParam();
    if (c.shown == kOverflow)
        EXPECT_THROW(lateNightFare(c.fare, c.lateNight), ArithmeticOverflow);
    else
        EXPECT_EQ(lateNightFare(c.fare, c.lateNight), c.shown);
}

// Only -1 is exempt, as -5 still doubles to -10. The edges are uneven: 16383 gives 32766 and 16384
// overflows, while -16384 gives exactly -32768 and -16385 overflows.
INSTANTIATE_TEST_SUITE_P(Fares, LateNightDoubling,
                         ::testing::Values(DoublingCase{230, true, 460}, DoublingCase{-1, true, -1},
                                           DoublingCase{0, true, 0}, DoublingCase{-5, true, -10},
                                           DoublingCase{230, false, 230}, DoublingCase{20000, false, 20000},
                                           DoublingCase{16383, true, 32766}, DoublingCase{16384, true, kOverflow},
                                           DoublingCase{-16384, true, -32768}, DoublingCase{-16385, true, kOverflow}));

TEST(TicketDateText, IsMonthDayYearOrTheFixedText)
{
    using yoruka::board::TicketDateMode;
    // Each mode ignores the other's argument: x is not used here, nor the date below.
    EXPECT_EQ(ticketDateText(TicketDateMode::SystemAtPrint, QDate(2027, 12, 1), "x"), "12-01-2027");
    EXPECT_EQ(ticketDateText(TicketDateMode::Fixed, QDate(2027, 12, 1), "2026/05/04"), "2026/05/04");
}

using StopDisplay = BoardFixture;

TEST_F(StopDisplay, LateNightBoxIsReadAtEveryDisplay)
{
    auto stops = numberedStops(3);
    stops[0].data[0] = 230;
    stops[0].data[1] = -1;
    stops[0].data[2] = 0;
    stops[0].data[3] = -5;
    writeRoute("8", stops);
    resetFromKeypad("8", "1");
    EXPECT_EQ(view.cells[1], "230");

    view.lateNight = true; // no effect until the next display
    EXPECT_EQ(view.cells[1], "230");
    board.displayRow(1);
    EXPECT_EQ(QStringList({view.cells[1], view.cells[2], view.cells[3], view.cells[4], view.cells[40]}),
              QStringList({"460", "-1", "0", "-10", "280"}));
}

TEST_F(StopDisplay, ASectionBeyondTheCellsWritesOnlyTheInformationDigits)
{
    writeRoute("3", numberedStops(50));
    // Options count cells from 0, so 39 is cell 40. Section 45 lies past the last cell, which
    // leaves no fare to write.
    options.position = {true, 39};
    resetFromKeypad("3", "45");
    for (int cell = 1; cell <= 39; ++cell)
        EXPECT_EQ(view.cells[std::size_t(cell)], "0") << cell;
    EXPECT_EQ(view.cells[40], "45");
    EXPECT_EQ(view.chimei, "停留所45");
}

TEST_F(StopDisplay, InformationDigitsOverwriteFaresInTheirOrder)
{
    auto stops = numberedStops(3);
    stops[0].data[44] = 77; // Data(45)
    writeRoute("12", stops);
    options.position = {true, 0};
    options.fromZero = true;
    // Shares index 39, cell 40, with the data value below. The digits are written as position,
    // ticket number, route number, data value, so the last one overwrites the ticket's 1 with 77.
    options.ticketNumber = {true, 39};
    options.routeNumber = {true, 20};
    options.dataValue = {true, 39};
    options.dataColumn = 45;
    resetFromKeypad("00012", "1");

    EXPECT_EQ(view.cells[1], "0");      // position counted from 0 at row 1
    EXPECT_EQ(view.cells[21], "00012"); // the route digits as typed
    EXPECT_EQ(view.cells[40], "77");    // the data value wins over the ticket number
    EXPECT_EQ(view.cells[2], "102");
    const QStringList afterFares = view.log.mid(view.log.indexOf("setCellValue 40 140") + 1, 5);
    EXPECT_EQ(afterFares, QStringList({"setCellValue 1 0", "setCellValue 40 1", "setCellText 21 00012",
                                       "setCellValue 40 77", "RedrawTicketPreview 1"}));
}

TEST_F(StopDisplay, AnInformationDigitWithoutCellIsLeftOut)
{
    writeRoute("2", numberedStops(3));
    // Switched on but with no cell: it is skipped without a message, and the fares still appear.
    options.ticketNumber = {true, -1};
    resetFromKeypad("2", "1");
    EXPECT_TRUE(view.messages.isEmpty());
    EXPECT_EQ(view.cells[1], "101");
}

TEST_F(StopDisplay, ADataDigitWithoutColumnIsReportedNotRead)
{
    writeRoute("2", numberedStops(3));
    options.dataValue = {true, 5};
    options.dataColumn = 0;
    resetFromKeypad("2", "1");
    EXPECT_EQ(view.messages, QStringList({subscriptOutOfRangeText()}));
}

TEST_F(StopDisplay, OnlyTheFirstRowOfTheDataGoesWithoutPrefix)
{
    writeRoute("6", numberedStops(8));
    options.tsugiwa = 2;
    resetFromKeypad("6", "1");
    EXPECT_EQ(view.chimei, "停留所1");
    EXPECT_EQ(view.chimeiMode, 0);
    EXPECT_EQ(view.tsugiwa, 2); // back in place for the next stop

    board.stepForward();
    EXPECT_EQ(view.chimei, "停留所2");
    EXPECT_EQ(view.chimeiMode, 2);

    // The first display after a reset has its prefix here, because being row 1 decides and not the
    // reset.
    resetFromKeypad("6", "5");
    EXPECT_EQ(view.chimei, "停留所5");
    EXPECT_EQ(view.chimeiMode, 2);
}

TEST_F(StopDisplay, AStepHandledDuringTheEventsKeepsTheNewestStopName)
{
    writeRoute("6", numberedStops(8));
    resetFromKeypad("6", "3");
    view.clearLog();
    // The hook runs in the middle of displayRow(3): the inner step shows stop 4, and the outer
    // call must not write over it afterwards, or fares of row 3 would stand under the name of stop
    // 4.
    view.onProcessEvents = [this] { board.stepForward(); };
    board.displayRow(3);
    EXPECT_EQ(board.state().CurrentRow, 3);
    EXPECT_EQ(view.calls("setStopName"), QStringList({"setStopName 停留所4"}));
    EXPECT_EQ(view.cells[10], "410");
}

TEST_F(StopDisplay, ADisplayClearDuringTheEventsStaysClear)
{
    writeRoute("6", numberedStops(8));
    resetFromKeypad("6", "3");
    // The clear comes while the step to row 4 is under way; the step must not fill the blanked
    // cells afterwards.
    view.onProcessEvents = [this] { board.setDisplayCleared(true); };
    board.stepForward();
    EXPECT_EQ(view.chimei, "");
    EXPECT_EQ(view.cells[10], "blank");
}

TEST_F(StopDisplay, AResetHandledDuringTheEventsShowsItsOwnRoute)
{
    writeRoute("6", numberedStops(8));
    writeRoute("7", numberedStops(4));
    resetFromKeypad("6", "3");
    // The new route number is typed beforehand and takes effect with the reset in the hook. Row 3
    // carries over from the first reset, so cell 40 shows 340; the interrupted step would have
    // left 440.
    board.pressKey(Keypad::kSystemKey);
    board.pressKey(7);
    view.onProcessEvents = [this] { board.resetFromKeypad(); };
    board.stepForward(); // to row 4 of route 6, then route 7 row 3 during its events
    EXPECT_TRUE(view.messages.isEmpty()) << view.messages.join('\n').toStdString();
    EXPECT_EQ(board.state().RouteDigits, "7");
    EXPECT_EQ(view.chimei, "停留所3");
    EXPECT_EQ(view.cells[40], "340");
}

} // namespace
