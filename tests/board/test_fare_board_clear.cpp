/*
 * Drives a board through clearing its display and showing it again, and checks what reaches the
 * view. The setup puts a stop on display and empties the view's log, so a test can compare the
 * calls that follow. Clearing blanks the cells and switches controls off; the release draws the
 * current stop anew under the settings of that moment.
 */
#include "board_fixture.h"

#include <gtest/gtest.h>

using namespace yoruka::board;
using namespace yoruka::board::testing;

namespace {

class DisplayClear : public BoardFixture
{
protected:
    // The reset at stop 4 and one step forward leave row 5 on display with the section still at 4.
    void SetUp() override
    {
        writeRoute("30", numberedStops(6));
        resetFromKeypad("30", "4");
        board.stepForward();
        view.clearLog();
    }
};

TEST_F(DisplayClear, BlanksThePanelAndLocksTheControls)
{
    board.setDisplayCleared(true);
    QStringList expected{"setStopName "};
    for (int cell = 1; cell <= 40; ++cell)
        expected << QStringLiteral("resetSegments %1 blank").arg(cell);
    expected << "setClockTimerOn 0"
             << "setClockDigitText 0 "
             << "setClockDigitText 1 "
             << "setControlEnabled EntryFrames 0"
             << "setControlEnabled StepButtons 0"
             << "setControlEnabled Tape 0"
             << "setControlEnabled Frame6 0";
    // The comparison covers the order as well: name, cells 1 to 40, clock, then controls.
    EXPECT_EQ(view.log, expected);
    EXPECT_TRUE(view.calls("playSound").isEmpty());
}

struct ReleaseCase
{
    bool voice;
    bool clockVisible;
};

void PrintTo(const ReleaseCase &c, std::ostream *os)
{
    *os << (c.voice ? "voice" : "no voice") << (c.clockVisible ? ", clock shown" : "");
}

class DisplayClearRelease : public DisplayClear, public ::testing::WithParamInterface<ReleaseCase>
{
};

TEST_P(DisplayClearRelease, ShowsTheStopAgainFromTheSection)
{
    view.voiceAvailable = GetParam().voice;
    view.clockVisible = GetParam().clockVisible;
    board.setDisplayCleared(true);
    // Clearing logs setClockTimerOn 0, which would spoil the check of the clock calls below.
    view.clearLog();
    board.setDisplayCleared(false);

    EXPECT_EQ(view.enabled.value(PanelControl::Tape), GetParam().voice);
    EXPECT_EQ(view.calls("setClockTimerOn"),
              GetParam().clockVisible ? QStringList{"setClockTimerOn 1"} : QStringList{});
    for (PanelControl control : {PanelControl::EntryFrames, PanelControl::StepButtons, PanelControl::ScrollSliders})
        EXPECT_TRUE(view.enabled.value(control)) << controlName(control).toStdString();
    EXPECT_EQ(view.chimei, "停留所5");
    for (int cell = 1; cell <= 3; ++cell)
        EXPECT_EQ(view.cells[std::size_t(cell)], "blank") << cell;
    // Cell 4 is the first from the section on and shows 504, column 4 of row 5.
    for (int cell = 4; cell <= 40; ++cell)
        EXPECT_EQ(view.cells[std::size_t(cell)], QString::number(500 + cell)) << cell;
}

INSTANTIATE_TEST_SUITE_P(Voice, DisplayClearRelease,
                         ::testing::Values(ReleaseCase{true, false}, ReleaseCase{false, false},
                                           ReleaseCase{true, true}));

TEST_F(DisplayClear, AnOverflowAtReleaseIsReported)
{
    auto stops = numberedStops(6);
    stops[4].data[39] = 30000; // Data(40) of row 5
    writeRoute("31", stops);
    resetFromKeypad("31", "4");
    board.stepForward();
    board.setDisplayCleared(true);
    // Switched on only now, so doubling first happens at the release: cell 39 gets 539 * 2 = 1078,
    // then 30000 * 2 exceeds 32767 and cell 40 keeps its blank.
    view.lateNight = true;
    board.setDisplayCleared(false);

    EXPECT_EQ(view.messages, QStringList({"オーバーフローしました。"}));
    EXPECT_EQ(view.cells[39], "1078");
    EXPECT_EQ(view.cells[40], "blank");
}

} // namespace
