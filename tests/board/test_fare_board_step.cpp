/*
 * Checks which sound a step plays and what a step does to the display. stepSoundIndex is tested
 * alone first, as a choice made from the options and one row. The Stepping fixture then loads a
 * four-stop route, clears the log and moves with stepForward and stepBack, so the log holds just
 * what the steps did. Both directions take the sound from the row moved to and stop at the ends of
 * the route.
 */
#include "board/StepSound.h"

#include "board_fixture.h"

#include <gtest/gtest.h>

using namespace yoruka::board;
using namespace yoruka::board::testing;

namespace {

// A soundBox of -1 means that no sound is played.
struct StepSoundCase
{
    bool always;
    int column;
    std::int16_t code;
    int soundBox;
};

void PrintTo(const StepSoundCase &c, std::ostream *os)
{
    *os << (c.always ? "always" : "column ") << c.column << " code " << c.code << " -> box " << c.soundBox;
}

class StepSoundChoice : public ::testing::TestWithParam<StepSoundCase>
{
};

// With stepAlways the result is box 7 whatever the row holds. Otherwise codes 1 to 3 in the chosen
// column give 7 + code, so code 2 gives box 9, and other codes give -1. Columns 0 and 151 lie
// outside Data(1..150) and must give -1 without raising.
TEST_P(StepSoundChoice, ComesFromTheOptionOrTheDataColumn)
{
    const StepSoundCase &c = GetParam();
    yoruka::board::FixedOptions options;
    options.stepAlways = c.always;
    options.stepColumn = c.column;
    FareRow row;
    row.Data(45) = c.code;
    EXPECT_EQ(stepSoundIndex(options, row), c.soundBox);
}

INSTANTIATE_TEST_SUITE_P(Codes, StepSoundChoice,
                         ::testing::Values(StepSoundCase{true, 45, 2, 7}, StepSoundCase{false, 45, 1, 8},
                                           StepSoundCase{false, 45, 2, 9}, StepSoundCase{false, 45, 3, 10},
                                           StepSoundCase{false, 45, 0, -1}, StepSoundCase{false, 45, 4, -1},
                                           StepSoundCase{false, 45, -1, -1}, StepSoundCase{false, 44, 2, -1},
                                           StepSoundCase{false, 0, 2, -1}, StepSoundCase{false, 151, 2, -1}));

class Stepping : public BoardFixture
{
protected:
    void SetUp() override
    {
        auto stops = numberedStops(4);
        // Code 2 selects a sound, while the codes 0 and 4 on the next two rows lie just outside
        // the valid range.
        stops[1].data[44] = 2; // Data(45) of row 2
        stops[2].data[44] = 0;
        stops[3].data[44] = 4;
        writeRoute("20", stops);
        options.stepAlways = false;
        options.stepColumn = 45;
        resetFromKeypad("20", "1");
        view.clearLog();
    }
};

TEST_F(Stepping, TheDataColumnChoosesTheSoundAndEveryStopIsShown)
{
    board.stepForward();
    EXPECT_EQ(view.log.first(), "playSound sound9.wav S2 async 0");
    EXPECT_EQ(view.chimei, "停留所2");
    for (int row : {3, 4}) {
        view.clearLog();
        board.stepForward();
        EXPECT_TRUE(view.calls("playSound").isEmpty()) << row;
        EXPECT_EQ(view.chimei, QStringLiteral("停留所%1").arg(row));
    }
    // Back uses the stop moved to as well.
    view.clearLog();
    // Going back from row 4 reaches row 3, code 0, and then row 2, code 2. That makes one sound;
    // using the row being left would give none.
    board.stepBack();
    board.stepBack();
    EXPECT_EQ(view.calls("playSound"), QStringList({"playSound sound9.wav S2 async 0"}));
    EXPECT_EQ(view.chimei, "停留所2");
}

TEST_F(Stepping, ASynchronousSoundComesBeforeTheNewStop)
{
    // The route is already loaded here, so the step has to follow options changed after the reset.
    options.stepAlways = true;
    options.stepSync = true;
    board.stepForward();
    ASSERT_GE(view.log.size(), 2);
    EXPECT_EQ(view.log.first(), "playSound sound7.wav S2 sync 0");
    EXPECT_EQ(view.log.at(1), "setCellValue 1 201");
}

TEST_F(Stepping, IsSilentAtBothEnds)
{
    options.stepAlways = true;
    board.stepBack();
    // A step past an end leaves the log empty, so it does not redraw the current stop either.
    EXPECT_TRUE(view.log.isEmpty());
    EXPECT_EQ(board.state().CurrentRow, 0);

    for (int i = 0; i < 3; ++i)
        board.stepForward();
    view.clearLog();
    board.stepForward();
    EXPECT_TRUE(view.log.isEmpty());
    EXPECT_EQ(board.state().CurrentRow, 3);
}

TEST_F(Stepping, BackGoesBelowTheStartingSection)
{
    // Section 3 sets the starting row to 2, but it is no lower limit for stepping back.
    resetFromKeypad("20", "3");
    board.stepBack();
    board.stepBack();
    EXPECT_EQ(board.state().CurrentRow, 0);
    EXPECT_EQ(view.chimei, "停留所1");
    EXPECT_EQ(view.cells[2], "0"); // cells below the section keep the reset's 0
    EXPECT_EQ(view.cells[3], "103");
}

TEST(SteppingBeforeARoute, DoesNothing)
{
    FakePanelView view;
    yoruka::board::FixedOptions options;
    FareBoard board(view, options);
    board.stepForward();
    board.stepBack();
    EXPECT_TRUE(view.log.isEmpty());
    EXPECT_EQ(board.state().CurrentRow, 0);
}

TEST_F(Stepping, ALateNightOverflowIsReportedAndTheEarlierCellsStay)
{
    auto stops = numberedStops(3);
    // Doubled, this is -40000, below the 16-bit minimum of -32768.
    stops[1].data[19] = -20000; // Data(20) of row 2
    writeRoute("21", stops);
    resetFromKeypad("21", "1");
    // Switched on after the reset, so the first stop is shown with plain fares and cell 20 holds
    // 120.
    view.lateNight = true;
    view.clearLog();
    board.stepForward();

    EXPECT_EQ(view.messages, QStringList({"オーバーフローしました。"}));
    EXPECT_EQ(view.cells[19], "438");
    EXPECT_EQ(view.cells[20], "120"); // still the previous stop's fare
    EXPECT_EQ(view.chimei, "停留所1");
    // The position moves before the cells are drawn and is not taken back on overflow. The next
    // step therefore goes on to row 3.
    EXPECT_EQ(board.state().CurrentRow, 1);

    // The board goes on working.
    board.stepForward();
    EXPECT_EQ(view.chimei, "停留所3");
    EXPECT_EQ(view.cells[20], "640");
}

} // namespace
