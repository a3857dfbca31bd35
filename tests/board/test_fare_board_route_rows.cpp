// A route put on the board from memory must show each stop exactly as the
// same route read from its file, reset at section 1 and stepped there.
#include "board/FareData.h"

#include "board_fixture.h"

#include <gtest/gtest.h>

using namespace yoruka::board;
using namespace yoruka::board::testing;

namespace {

// Turns the records that writeRoute puts in a file into in-memory rows, so that both ways of
// loading start from identical data.
std::vector<FareRow> fareRows(const std::vector<Hy3Record> &records)
{
    std::vector<FareRow> rows;
    for (const Hy3Record &r : records) {
        FareRow row;
        row.StopName = r.name;
        row.TicketNumber = r.ticket;
        row.data = r.data;
        rows.push_back(row);
    }
    return rows;
}

class RouteRows : public BoardFixture
{
protected:
    // What the panel shows: the cells, the name and the prefix mode it was set with.
    struct Shown
    {
        // Cells are numbered from 1 to 40, so the array has 41 entries and the index equals the
        // cell number.
        std::array<QString, 41> cells;
        QString chimei;
        int chimeiMode;
        bool operator==(const Shown &) const = default;
    };
    Shown shown() const { return {view.cells, view.chimei, view.chimeiMode}; }
};

TEST_F(RouteRows, EachStopAsAfterAResetAndSteps)
{
    std::vector<Hy3Record> records = numberedStops(45);
    records[1].data[0] = -1; // a blank fare
    writeRoute("12", records);
    options.tsugiwa = 1;
    for (bool lateNight : {false, true}) {
        view.lateNight = lateNight;
        // The first stop needs no step, the last needs 44. Stop 41 lies just past the number of
        // cells, so its row number has no cell of its own.
        for (int stop : {1, 2, 41, 45}) {
            SCOPED_TRACE(::testing::Message() << "stop " << stop << (lateNight ? " late night" : ""));
            resetFromKeypad("12", "1");
            for (int i = 1; i < stop; ++i)
                board.stepForward();
            const Shown simulator = shown();

            FakePanelView preview;
            preview.lateNight = lateNight;
            // A new view and board for each stop keep leftovers of the previous one from hiding a
            // difference. The fixed day makes the ticket dates comparable.
            FareBoard memory(preview, options, [] { return QDate(2026, 3, 7); });
            memory.setRouteRows(fareRows(records));
            memory.showRow(stop);
            EXPECT_TRUE((Shown{preview.cells, preview.chimei, preview.chimeiMode}) == simulator);
            EXPECT_EQ(memory.state().RowCount, 45);
            EXPECT_EQ(memory.state().CurrentRow, stop - 1);
            EXPECT_EQ(memory.state().SectionNumber, 1);
            EXPECT_EQ(memory.TicketDate(), board.TicketDate());
            // No sound, no file, no lamp test, no message.
            for (const char *call : {"playSound", "loadAnnouncements", "lampTestPause", "showMessage"})
                EXPECT_TRUE(preview.calls(call).isEmpty()) << call;
            EXPECT_TRUE(preview.enabled.value(PanelControl::StepButtons));
        }
    }
}

TEST_F(RouteRows, ReplacesTheRouteAndKeepsWithinIt)
{
    writeRoute("12", numberedStops(10));
    // Section 5 leaves CurrentRow at 4, which is outside the three-row route that follows, so the
    // position has to go back to 0.
    resetFromKeypad("12", "5");
    std::vector<FareRow> rows = fareRows(numberedStops(3));
    board.setRouteRows(rows);
    EXPECT_EQ(board.state().RowCount, 3);
    EXPECT_EQ(board.state().CurrentRow, 0);
    EXPECT_EQ(board.state().table.row(4), FareRow()); // the longer route's rows are gone

    const struct
    {
        // showRow limits the row asked for to the loaded route: 0 and -5 give row 1, while 4 and
        // 301 give row 3.
        int asked, shownRow;
    } cases[] = {{0, 1}, {-5, 1}, {2, 2}, {3, 3}, {4, 3}, {301, 3}};
    for (const auto &c : cases) {
        board.showRow(c.asked);
        EXPECT_EQ(board.state().CurrentRow + 1, c.shownRow) << c.asked;
        EXPECT_EQ(view.chimei, rows[std::size_t(c.shownRow - 1)].StopName) << c.asked;
    }

    FareRow changed = rows[1];
    changed.Data(2) = 999;
    board.setRouteRow(2, changed);
    board.showRow(2);
    EXPECT_EQ(view.cells[2], "999");
    // Unlike showRow, setRouteRow does not limit its row. Rows 1 to 301 exist, and a number
    // outside them raises.
    EXPECT_THROW(board.setRouteRow(0, changed), SubscriptOutOfRange);
    EXPECT_THROW(board.setRouteRow(302, changed), SubscriptOutOfRange);

    // Rows beyond the table's 301 are dropped without an error.
    board.setRouteRows(fareRows(numberedStops(305)));
    EXPECT_EQ(board.state().RowCount, 301);
    board.setRouteRows({});
    EXPECT_EQ(board.state().RowCount, 0);
    // With no rows loaded, showing row 1 must not raise and leaves the stop name empty.
    board.showRow(1);
    EXPECT_EQ(view.chimei, QString());
}

TEST_F(RouteRows, OverflowIsAMessageAsAStepsIs)
{
    std::vector<Hy3Record> records = numberedStops(3);
    records[2].data[4] = 20000;
    board.setRouteRows(fareRows(records));
    // Late night doubles Data(5) of row 3 to 40000, above the 16-bit limit of 32767. The error has
    // to end as a message and not leave showRow as an exception.
    view.lateNight = true;
    board.showRow(3);
    EXPECT_EQ(view.messages.size(), 1);
}

} // namespace
