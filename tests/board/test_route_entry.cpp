/*
 * Picks route and section digits from lists, one digit to a list, first on a bare RouteEntry and
 * then through the board. In most board cases a route file is written first, then digits are
 * picked, and a reset turns them into a loaded route, a row and the cells on the view. The checks
 * read the board's state and what the view recorded. The last case covers sending an entry frame
 * to the back.
 */
#include "board/RouteEntry.h"

#include "board_fixture.h"

#include <gtest/gtest.h>

using namespace yoruka::board;
using namespace yoruka::board::testing;

namespace {

TEST(RouteEntry, ListsWithoutSelectionAddNoDigit)
{
    RouteEntry entry;
    EXPECT_EQ(entry.routeDigits(), "");
    entry.selectRouteItem(1, 4);
    entry.selectRouteItem(3, 0);
    entry.selectSectionItem(2, 7);
    // The lists are joined from left to right and the unset ones are skipped: 4 in list 1 and 0 in
    // list 3 give "40".
    EXPECT_EQ(entry.routeDigits(), "40");
    EXPECT_EQ(entry.sectionText(), "7");
    // An item of -1 takes the selection away again, which leaves only the 0.
    entry.selectRouteItem(1, -1);
    EXPECT_EQ(entry.routeDigits(), "0");
}

TEST(RouteEntry, OutOfRangeListsAndItemsAreIgnored)
{
    RouteEntry entry;
    entry.selectRouteItem(5, 1);
    entry.selectRouteItem(0, 10);
    entry.selectSectionItem(-1, 2);
    EXPECT_EQ(entry.routeDigits(), "");
    EXPECT_EQ(entry.sectionText(), "");
}

class ListEntry : public BoardFixture
{
protected:
    // Sets one list per character from the left. Lists beyond the end of the text are not touched,
    // so a shorter text does not clear digits picked before.
    void select(const QString &route, const QString &section)
    {
        for (int i = 0; i < route.size(); ++i)
            board.selectRouteDigit(i, route.at(i).digitValue());
        for (int i = 0; i < section.size(); ++i)
            board.selectSectionDigit(i, section.at(i).digitValue());
    }
};

TEST_F(ListEntry, RouteListsPlayTheirSoundAndSectionListsTheirs)
{
    board.selectRouteDigit(0, 3);
    board.selectSectionDigit(2, 1);
    EXPECT_EQ(view.log, QStringList({"playSound sound1.wav S1 async 0", "playSound sound0.wav S1 async 0"}));
}

TEST_F(ListEntry, LeadingZerosNameTheFileWithoutThemAndTheSectionPicksRowAndFirstCell)
{
    writeRoute("12", numberedStops(8));
    select("00012", "005");
    view.clearLog();
    board.resetFromLists();

    ASSERT_TRUE(view.messages.isEmpty()) << view.messages.join('\n').toStdString();
    EXPECT_EQ(board.state().RouteDigits, "00012");
    EXPECT_EQ(board.state().SectionNumber, 5);
    // Rows count from 0 and sections from 1, so section 5 is row 4.
    EXPECT_EQ(board.state().CurrentRow, 4);
    EXPECT_EQ(view.chimei, "停留所5");
    for (int cell = 1; cell <= 4; ++cell)
        EXPECT_EQ(view.cells[std::size_t(cell)], "0") << cell;
    for (int cell = 5; cell <= 40; ++cell)
        EXPECT_EQ(view.cells[std::size_t(cell)], QString::number(500 + cell)) << cell;
    EXPECT_EQ(view.calls("loadAnnouncements"), QStringList({"loadAnnouncements " + dir.path() + "/tp/ 12"}));
}

struct SectionCase
{
    const char *section;
    int sectionNumber;
};

void PrintTo(const SectionCase &c, std::ostream *os)
{
    *os << '"' << c.section << "\" -> " << c.sectionNumber;
}

// ListEntry is a test fixture already, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class SectionText : public ListEntry, public ::testing::WithParamInterface<SectionCase>
{
};

TEST_P(SectionText, IsLimitedTo1Through300)
{
    // One stop more than the highest section, so "999" ending at 300 comes from the limit and not
    // from the route's length.
    writeRoute("7", numberedStops(301));
    select("7", GetParam().section);
    board.resetFromLists();
    ASSERT_TRUE(view.messages.isEmpty()) << view.messages.join('\n').toStdString();
    EXPECT_EQ(board.state().SectionNumber, GetParam().sectionNumber);
    EXPECT_EQ(board.state().CurrentRow, GetParam().sectionNumber - 1);
}

INSTANTIATE_TEST_SUITE_P(Sections, SectionText,
                         ::testing::Values(SectionCase{"000", 1}, SectionCase{"", 1}, SectionCase{"999", 300},
                                           SectionCase{"300", 300}, SectionCase{"042", 42}));

TEST_F(ListEntry, AnEmptyOrAllZeroRouteReadsFileZero)
{
    writeRoute("0", numberedStops(3));
    // No digit has been picked yet, so this is the empty route.
    board.resetFromLists();
    EXPECT_TRUE(view.messages.isEmpty());
    EXPECT_EQ(view.chimei, "停留所1");

    select("00000", "2");
    board.resetFromLists();
    EXPECT_TRUE(view.messages.isEmpty());
    EXPECT_EQ(board.state().RouteDigits, "00000");
    EXPECT_EQ(view.chimei, "停留所2");
}

TEST_F(ListEntry, DoubleClickRecordsTheFrameAndSendsItBack)
{
    board.sendEntryFrameBack(1);
    EXPECT_EQ(board.EntryFrame(), 1);
    board.sendEntryFrameBack(0);
    EXPECT_EQ(board.EntryFrame(), 0);
    // A damaged stored value picks no frame.
    board.sendEntryFrameBack(7);
    EXPECT_EQ(board.EntryFrame(), 0);
    // The call with 7 leaves no entry here and keeps the frame at 0.
    EXPECT_EQ(view.log, QStringList({"sendEntryFrameToBack 1", "sendEntryFrameToBack 0"}));
}

} // namespace
