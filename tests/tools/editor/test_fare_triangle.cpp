// The fare triangle: which cells are issued, the fares a cell takes, and the
// spreadsheet text of copy and paste.

#include "tools/editor/FareTriangle.h"

#include "tools/editor/editor_fixture.h"

#include <gtest/gtest.h>

namespace yoruka::editor {
namespace {

using testing::numberedStops;

// Row r stands for data index r + 1, so rows 0 to 39 cover tickets 1 to 40. Data indices start at
// 1, which leaves 0 free to mean that a field, such as the name or the ticket number, is no data
// column.
TEST(FareTriangle, RowsAreDataIndicesAndStopFields)
{
    EXPECT_EQ(dataIndexOfRow(0), 1);
    EXPECT_EQ(dataIndexOfRow(39), 40);
    EXPECT_EQ(rowOfDataIndex(40), 39);
    EXPECT_EQ(fieldOfRow(0), dataField(1));
    EXPECT_EQ(dataIndexOfField(fieldOfRow(17)), 18);
    EXPECT_EQ(dataIndexOfField(NameField), 0);
    EXPECT_EQ(dataIndexOfField(TicketField), 0);
}

// Cell (row, stop) is issued when a stop before it issues ticket row + 1.
TEST(FareTriangle, IssuedCellsFollowTheTicketsOfEarlierStops)
{
    struct Case
    {
        const char *what;
        // Element k is the ticket number stop k issues; 0 means it issues none.
        std::vector<int> tickets;
        int row;
        int stop;
        bool issued;
    };
    // With tickets {1, 3, 3, 2}, row 1 is ticket 2, issued first by stop 3 itself, so nobody can
    // hold it on arrival there. Row 2 is ticket 3, handed out at stop 1, so it is already valid at
    // stop 2 although that stop issues it again.
    const Case cases[] = {
        {"below the diagonal", {1, 2, 3, 4}, 0, 1, true},
        {"on the diagonal: the ticket of the stop itself", {1, 2, 3, 4}, 2, 2, false},
        {"above the diagonal", {1, 2, 3, 4}, 3, 1, false},
        {"the first stop issues nothing to itself", {1, 2, 3, 4}, 0, 0, false},
        {"a hand-set ticket", {5, 0, 2, 0}, 4, 1, true},
        {"a ticket no stop issues", {5, 0, 2, 0}, 0, 3, false},
        {"ticket 0 issues nothing", {0, 0, 0}, 0, 2, false},
        {"a ticket issued later first", {1, 3, 3, 2}, 1, 3, false},
        {"a ticket issued again later", {1, 3, 3, 2}, 2, 2, true},
    };
    for (const Case &c : cases) {
        std::vector<Stop> stops(c.tickets.size());
        // Names and fares stay at their defaults, so the ticket numbers alone decide the answer.
        for (std::size_t k = 0; k < stops.size(); ++k)
            stops[k].row.TicketNumber = std::int16_t(c.tickets[k]);
        EXPECT_EQ(IssuedTickets(stops).issued(c.row, c.stop), c.issued) << c.what;
    }
}

// Ticket numbers stop rising at 40, so the six stops with indices 39 to 44 share row 39. The first
// of them decides where the row begins: its own cell is not issued, the next stop's is.
TEST(FareTriangle, SharedTicketFortyIsIssuedByEveryStopFromFortyOn)
{
    const IssuedTickets issued(numberedStops(45));
    EXPECT_EQ(issued.stopsIssuing(39), (std::vector<int>{39, 40, 41, 42, 43, 44}));
    EXPECT_EQ(issued.firstStop(39), 39);
    EXPECT_FALSE(issued.issued(39, 39));
    EXPECT_TRUE(issued.issued(39, 40));
    // Rows -1 and 40 lie just outside the 0 to 39 that exist. They give -1 and an empty list, not
    // an access out of range.
    EXPECT_EQ(issued.firstStop(-1), -1);
    EXPECT_TRUE(issued.stopsIssuing(40).empty());
}

TEST(FareTriangle, FaresAreSixteenBitIntegersOrBlank)
{
    struct Case
    {
        QString text;
        // Empty means refused. A blank text is accepted and gives 0, so the two must be kept
        // apart.
        std::optional<std::int16_t> fare;
    };
    // Surrounding spaces are dropped. Both ends of the 16-bit range are tried with the value just
    // past them, and full-width digits are refused.
    const Case cases[] = {
        {"170", 170},  {" 230 ", 230},   {"", 0},
        {"   ", 0},    {"32767", 32767}, {"-32768", -32768},
        {"32768", {}}, {"-32769", {}},   {"99999999999999999999", {}},
        {"12a", {}},   {"1.5", {}},      {"１７０", {}},
    };
    for (const Case &c : cases) {
        QString error;
        EXPECT_EQ(parseFare(c.text, &error), c.fare) << c.text.toStdString();
        // The message is set exactly when the text is refused, so blank input must leave it empty.
        EXPECT_EQ(error.isEmpty(), c.fare.has_value()) << c.text.toStdString();
    }
}

TEST(FareTriangle, SpreadsheetTextParses)
{
    struct Case
    {
        const char *what;
        QString text;
        QList<QStringList> cells;
    };
    // A final line end closes the last row and does not open another: "1\n\n2\n" is three rows,
    // the middle one blank. Short rows are padded on the right, so the result is a rectangle.
    const Case cases[] = {
        {"LF with a final line end", "1\t2\n3\t4\n", {{"1", "2"}, {"3", "4"}}},
        {"CR LF without a final line end", "1\t2\r\n3\t4", {{"1", "2"}, {"3", "4"}}},
        {"empty cells kept", "\t5\t\n", {{"", "5", ""}}},
        {"short rows filled to the widest", "1\n2\t3\t4\r\n", {{"1", "", ""}, {"2", "3", "4"}}},
        {"one cell", "170", {{"170"}}},
        {"a blank line inside is a row", "1\n\n2\n", {{"1"}, {""}, {"2"}}},
        {"nothing", "", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parseTabText(c.text), c.cells) << c.what;
}

TEST(FareTriangle, BlocksGoToTextAndBack)
{
    // The values run row by row: row 1, column 0 is at 1 * 3 + 0 = 3, the -5.
    const FareBlock block{2, 3, {170, 0, 190, -5, 32767, 0}};
    const QString text = fareBlockToText(block);
    // A fare of 0 is written as an empty cell, and the last row too ends in CR LF. Reading it back
    // must therefore turn empty cells into 0 and not count an extra row.
    EXPECT_EQ(text, QStringLiteral("170\t\t190\r\n-5\t32767\t\r\n"));
    const auto back = fareBlockFromText(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rows, 2);
    EXPECT_EQ(back->columns, 3);
    EXPECT_EQ(back->values, block.values);
}

TEST(FareTriangle, PastedTextNamesTheCellItCannotTake)
{
    QString error;
    // The position in the message counts from 1, so the cell at index (1, 1) is reported as row 2,
    // column 2.
    EXPECT_FALSE(fareBlockFromText(QStringLiteral("170\t180\n190\tabc\n"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("2 行目 2 列目"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("abc"))) << error.toStdString();
}

TEST(FareTriangle, BlockOfStopsIsClippedToTheTriangle)
{
    std::vector<Stop> stops = numberedStops(3);
    stops[1].row.Data(1) = 170;
    stops[2].row.Data(1) = 190;
    stops[2].row.Data(2) = 170;
    // In these rectangles x is the stop and y the ticket row. Five columns from stop 1 would reach
    // stop 5, but the last stop is 2, so two columns remain.
    const FareBlock block = fareBlockOf(stops, QRect(1, 0, 5, 2));
    EXPECT_EQ(block.columns, 2);
    EXPECT_EQ(block.rows, 2);
    // Row 0 holds ticket 1 at stops 1 and 2, then row 1 holds ticket 2; the 0 is stop 1's own
    // ticket, on the diagonal.
    EXPECT_EQ(block.values, (std::vector<std::int16_t>{170, 190, 0, 170}));
    // A rectangle starting past the last stop gives no values.
    EXPECT_EQ(fareBlockOf(stops, QRect(5, 0, 1, 1)).values.size(), 0u);
}

} // namespace
} // namespace yoruka::editor
