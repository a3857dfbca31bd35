// The checks before saving: what each kind of fault gives, and where.

#include "tools/editor/RouteChecks.h"

#include "tools/editor/FareFill.h"
#include "tools/editor/editor_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace yoruka::editor {
namespace {

using testing::numberedRoute;

// The part of a finding that the table compares. The message is left out; its wording is checked
// in a test of its own.
struct Where
{
    Severity severity;
    EditorTab tab;
    // Counted from 0. On the fares tab this is the ticket number less one, so ticket 10 is row 9;
    // on the stops tab it is the stop.
    int row;
    // A field such as NameField on the stops tab, but the stop's index on the fares tab.
    int column;

    // Needed to compare whole vectors with EXPECT_EQ.
    bool operator==(const Where &) const = default;
};

// GoogleTest finds this by its name and argument type; without it a failed comparison would print
// raw bytes.
void PrintTo(const Where &w, std::ostream *os)
{
    *os << (w.severity == Severity::Error ? "error" : "warning") << " tab " << int(w.tab) << " (" << w.row << ", "
        << w.column << ")";
}

// Every issued cell 200: no findings.
RouteContent goodRoute(int n)
{
    RouteContent route = numberedRoute(n);
    // One row of fares for each stop, copied below over the stop's whole row of values.
    const auto fares = fillUniform(route.stops, 200);
    for (int k = 0; k < n; ++k)
        std::copy(fares->at(std::size_t(k)).begin(), fares->at(std::size_t(k)).end(),
                  route.stops[std::size_t(k)].row.data.begin());
    return route;
}

TEST(RouteChecks, EachFaultIsFoundWhereItIs)
{
    struct Case
    {
        const char *what;
        // A function rather than a finished route, so each case changes a fresh one.
        std::function<RouteContent()> route;
        // Compared as a whole: a finding too many or in another order fails as well.
        std::vector<Where> expected;
    };
    const Case cases[] = {
        {"a sound route", [] { return goodRoute(5); }, {}},
        {"no stops", [] { return RouteContent{}; }, {{Severity::Error, EditorTab::Stops, 0, NameField}}},
        {"302 stops", [] { return goodRoute(302); }, {{Severity::Error, EditorTab::Stops, 300, NameField}}},
        {"a blank name",
         [] {
             RouteContent r = goodRoute(4);
             // Spaces alone count as no name.
             r.stops[2].row.StopName = QStringLiteral("  ");
             return r;
         },
         {{Severity::Error, EditorTab::Stops, 2, NameField}}},
        {"a name Shift_JIS cannot hold",
         [] {
             RouteContent r = goodRoute(4);
             r.stops[1].row.StopName = QStringLiteral("𠮷野");
             return r;
         },
         {{Severity::Error, EditorTab::Stops, 1, NameField}}},
        {"a ticket number past 40",
         [] {
             // One past the highest ticket number allowed, 40.
             RouteContent r = goodRoute(4);
             r.stops[3].row.TicketNumber = 41;
             return r;
         },
         {{Severity::Error, EditorTab::Stops, 3, TicketField}}},
        {"tickets that no fare cell uses",
         [] { return numberedRoute(3); },
         {{Severity::Warning, EditorTab::Stops, 0, TicketField},
          {Severity::Warning, EditorTab::Stops, 1, TicketField}}},
        {"a fare falling further on, blanks between ignored",
         [] {
             // Ticket 1 reads 200, blank, 190, 250 from the second stop on. The blank is skipped,
             // so 190 is compared with 200 and found at stop index 3; the rise to 250 adds
             // nothing.
             RouteContent r = goodRoute(5);
             r.stops[2].row.Data(1) = 0;
             r.stops[3].row.Data(1) = 190;
             r.stops[4].row.Data(1) = 250;
             return r;
         },
         {{Severity::Warning, EditorTab::Fares, 0, 3}}},
        {"fares in cells no ticket has issued, one finding a ticket",
         [] {
             RouteContent r = goodRoute(5);
             r.stops[0].row.Data(1) = 200; // the first stop: nothing issued before it
             // Ticket 3 may be used only after the stop that issues it, so the cells at stop
             // indexes 1 and 2 are both wrong. They make one finding, placed at the first.
             r.stops[1].row.Data(3) = 200; // ticket 3 is issued at stop 3
             r.stops[2].row.Data(3) = 210;
             // Row 9 is ticket 10 and column 4 the fifth stop. The findings come in order of
             // ticket.
             r.stops[4].row.Data(10) = 150; // no stop issues ticket 10
             return r;
         },
         {{Severity::Error, EditorTab::Fares, 0, 0},
          {Severity::Error, EditorTab::Fares, 2, 1},
          {Severity::Error, EditorTab::Fares, 9, 4}}},
        {"fewer records than stops",
         [] {
             RouteContent r = goodRoute(4);
             r.announcements.pop_back();
             return r;
         },
         {{Severity::Warning, EditorTab::Announcements, 2, 0}}},
        {"a first record that steps the display",
         [] {
             RouteContent r = goodRoute(4);
             // Only a warning, so the route still counts as free of errors.
             r.announcements[0].advanceFlag = 1;
             return r;
         },
         {{Severity::Warning, EditorTab::Announcements, 0, 0}}},
        {"a reading Shift_JIS cannot hold, found once",
         [] {
             RouteContent r = goodRoute(3);
             r.stops[2].reading = QStringLiteral("🚌てい");
             return r;
         },
         {{Severity::Error, EditorTab::Stops, 2, ReadingField}}},
        {"a record Shift_JIS cannot hold",
         [] {
             RouteContent r = goodRoute(3);
             // Only the record holds the unfit character; the stop's reading stays good, so the
             // finding belongs to the announcements tab.
             r.announcements[1] = {QStringLiteral("次は🚌です。"), 1, 1, false};
             return r;
         },
         {{Severity::Error, EditorTab::Announcements, 1, 0}}},
    };
    for (const Case &c : cases) {
        const std::vector<Finding> findings = checkRoute(c.route());
        std::vector<Where> where;
        for (const Finding &f : findings) {
            where.push_back({f.severity, f.tab, f.row, f.column});
            // Here a message only has to exist.
            EXPECT_FALSE(f.message.isEmpty()) << c.what;
        }
        EXPECT_EQ(where, c.expected) << c.what;
        // Worked out from the expected list, so a case with nothing but warnings must report no
        // errors.
        EXPECT_EQ(hasErrors(findings), std::any_of(c.expected.begin(), c.expected.end(),
                                                   [](const Where &w) { return w.severity == Severity::Error; }))
            << c.what;
    }
}

TEST(RouteChecks, MessagesNameTheStopAndTheFares)
{
    RouteContent route = goodRoute(4);
    // Ticket 2 costs 200 at stop 3 and now 150 at stop 4. Messages count stops from 1, while the
    // index here is 3.
    route.stops[3].row.Data(2) = 150;
    const std::vector<Finding> findings = checkRoute(route);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].message, QStringLiteral("整理券 2 の運賃が停留所 4 で 200 円から 150 円に下がります。"));

    RouteContent early = goodRoute(4);
    // Two stray cells for ticket 3: the message names the first, stop 2, counts one more and gives
    // no amount.
    early.stops[1].row.Data(3) = 180;
    early.stops[2].row.Data(3) = 180;
    // No stop of the four issues ticket 5. With a single stray cell the message gives the fare
    // itself, 230.
    early.stops[3].row.Data(5) = 230;
    const std::vector<Finding> stray = checkRoute(early);
    ASSERT_EQ(stray.size(), 2u);
    EXPECT_EQ(stray[0].message,
              QStringLiteral("整理券 3 はまだ発行されていないのに、停留所 2 ほか 1 か所の欄に運賃があります。"));
    EXPECT_EQ(stray[1].message,
              QStringLiteral("整理券 5 はまだ発行されていないのに、停留所 4 の欄に運賃 230 円があります。"));
}

} // namespace
} // namespace yoruka::editor
