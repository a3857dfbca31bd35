// The fill tools: which fare each cell gets under 均一制, 区間制 and 対キロ区間制,
// the shared ticket 40 of long routes included.

#include "tools/editor/FareFill.h"

#include "tools/editor/editor_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace yoruka::editor {
namespace {

using testing::numberedStops;

// One expected fare. The result is indexed the other way round from the order here, first by stop
// and then by row, so {0, 3, 210} reads fares[3][0].
struct Cell
{
    // Row 39 is therefore ticket 40, the one that later stops share.
    int row;  // ticket - 1
    int stop; // alighted at
    int fare;
};

// The fill is wrapped in a closure over the stops so that tools with different parameters can run
// through one loop.
struct FillCase
{
    const char *what;
    std::vector<Stop> stops;
    // Some closures hold the scale or the bands by reference, so those locals have to be declared
    // before the cases and outlive them.
    std::function<std::optional<std::vector<FareCells>>(const std::vector<Stop> &)> fill;
    std::vector<Cell> cells;
};

// 45 stops, posts every 0.5 km but stops 40 and 41 (0-based 39, 40) at the same post.
std::vector<int> longRoutePosts()
{
    std::vector<int> posts;
    // The posts count tenths of a kilometre. Stop 39 is at 195 and stop 40 at 5 * 39 = 195 as
    // well, and the last stop, 44, ends at 215.
    for (int k = 0; k < 45; ++k)
        posts.push_back(5 * (k <= 39 ? k : k - 1));
    return posts;
}

TEST(FareFill, EachToolGivesTheScalesFares)
{
    // The entry is picked by the sections travelled, counted from one. From stop 0 to stop 2 is
    // two sections, so 190; five sections run past the scale and take its last entry, 210.
    const std::vector<int> scale{170, 190, 210};
    // Each band is an upper limit and a fare. In limit order, a distance of 12 fits under 15 and
    // gives 170, 25 gives 200, 40 gives 230, and 100 is beyond the last limit and still gives 230.
    const std::vector<DistanceBand> bands{{30, 200}, {15, 170}, {45, 230}}; // given out of order
    // In the long routes stops 39 to 44 all issue ticket 40, and a cell gets a fare only if the
    // stops already left agree. By sections, stop 41 is two from stop 39 (190) but one from stop
    // 40 (170), so it stays 0. By distance, both are at post 195 and stop 41 at 200, so it gets
    // 170; at stop 44 a distance of 20 gives 200 against 170 from nearer stops, so 0 again.
    const FillCase cases[] = {
        {"uniform: every issued cell, none above the diagonal",
         numberedStops(4),
         [](const auto &s) { return fillUniform(s, 210); },
         {{0, 1, 210}, {0, 3, 210}, {2, 3, 210}, {0, 0, 0}, {1, 1, 0}, {3, 2, 0}, {3, 3, 0}}},
        {"sections: stops passed pick the scale's fare, the last beyond it",
         numberedStops(6),
         [&](const auto &s) { return fillBySections(s, scale); },
         {{0, 1, 170}, {0, 2, 190}, {0, 3, 210}, {0, 5, 210}, {1, 2, 170}, {3, 5, 190}, {4, 4, 0}, {5, 3, 0}}},
        {"sections past 40: ticket 40 only where all its stops left agree",
         numberedStops(45),
         [&](const auto &s) { return fillBySections(s, scale); },
         {{38, 39, 170}, {39, 40, 170}, {39, 41, 0}, {39, 44, 0}, {0, 44, 210}, {38, 44, 210}, {39, 39, 0}}},
        {"uniform past 40: ticket 40's stops all agree",
         numberedStops(45),
         [](const auto &s) { return fillUniform(s, 230); },
         {{39, 41, 230}, {39, 44, 230}, {39, 39, 0}}},
        {"distance: bands by the difference of the posts, the last beyond them",
         numberedStops(5, {0, 12, 25, 40, 100}),
         [&](const auto &s) { return fillByDistance(s, bands); },
         {{0, 1, 170}, {0, 2, 200}, {0, 3, 230}, {1, 3, 200}, {2, 3, 170}, {0, 4, 230}, {1, 2, 170}}},
        {"distance: a band's limit is included, posts may run backwards",
         numberedStops(3, {100, 85, 70}),
         [&](const auto &s) { return fillByDistance(s, bands); },
         {{0, 1, 170}, {0, 2, 200}, {1, 2, 170}}},
        {"distance past 40: two stops at one post give ticket 40 one fare",
         numberedStops(45, longRoutePosts()),
         [&](const auto &s) { return fillByDistance(s, bands); },
         {{39, 40, 170}, {39, 41, 170}, {39, 43, 170}, {39, 44, 0}, {0, 44, 230}}},
    };
    for (const FillCase &c : cases) {
        QString error;
        const auto fares = c.fill(c.stops);
        ASSERT_TRUE(fares) << c.what;
        // There is one set of cells per stop. This has to be an ASSERT, because the loop below
        // indexes by stop.
        ASSERT_EQ(fares->size(), c.stops.size()) << c.what;
        for (const Cell &cell : c.cells)
            EXPECT_EQ((*fares)[std::size_t(cell.stop)][std::size_t(cell.row)], cell.fare)
                << c.what << ": row " << cell.row << ", stop " << cell.stop;
    }
}

TEST(FareFill, HandSetTicketsDecideTheCells)
{
    // Two stops share ticket 1; stop 3 issues none.
    std::vector<Stop> stops = numberedStops(4);
    // The tickets become 1, 1, 0, 4. At stop 2 the fare for ticket 1 would be 200 from stop 0 and
    // 100 from stop 1, so the cell is left 0 and no stop is preferred.
    stops[1].row.TicketNumber = 1;
    stops[2].row.TicketNumber = 0;
    const auto fares = fillBySections(stops, {100, 200, 300});
    ASSERT_TRUE(fares);
    EXPECT_EQ((*fares)[1][0], 100); // only stop 1 left
    EXPECT_EQ((*fares)[2][0], 0);   // from stop 1 two sections, from stop 2 one
    EXPECT_EQ((*fares)[3][1], 0);   // ticket 2 is issued nowhere
    // Ticket 3 lost its issuer when stop 2 was set to 0.
    EXPECT_EQ((*fares)[3][2], 0);
}

// Fares come in as int but the cells hold 16 bits, so a value outside -32768 to 32767 has to be
// refused before it is narrowed. The result is then empty and the message quotes the value.
TEST(FareFill, FaresTheCellsCannotHoldAndEmptyScalesAreRefused)
{
    struct Case
    {
        const char *what;
        std::function<std::optional<std::vector<FareCells>>(const std::vector<Stop> &, QString *)> fill;
        // UTF-8 bytes, hence the fromUtf8 before the comparison.
        const char *inMessage;
    };
    const Case cases[] = {
        {"uniform above 32767", [](const auto &s, QString *e) { return fillUniform(s, 32768, e); }, "32768"},
        {"a section fare below -32768",
         [](const auto &s, QString *e) {
             // The first entry is valid, so the refusal shows that entries after the first are
             // checked too.
             return fillBySections(s, {170, -40000}, e);
         },
         "-40000"},
        {"no sections", [](const auto &s, QString *e) { return fillBySections(s, {}, e); }, "区間"},
        {"no bands", [](const auto &s, QString *e) { return fillByDistance(s, {}, e); }, "距離"},
    };
    for (const Case &c : cases) {
        // Declared inside the loop so that a message left by one case cannot satisfy the next.
        QString error;
        EXPECT_FALSE(c.fill(numberedStops(3), &error)) << c.what;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.inMessage))) << c.what << ": " << error.toStdString();
    }
}

} // namespace
} // namespace yoruka::editor
