// A stop is a row (the ticket it issues) and a column of the fare triangle:
// inserting, removing or moving stops keeps every other fare with its pair
// of stops, and leaves no fare in a cell no ticket has issued.

#include "tools/editor/RouteDocument.h"

#include "tools/editor/editor_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace yoruka::editor {
namespace {

// Every issued cell holds a fare naming its pair: the first stop issuing the
// ticket (1-based) times 100 plus the stop alighted at. Other cells are blank.
RouteContent routeWithPairFares(int n, const std::function<int(int)> &ticketOf = {})
{
    RouteContent route = testing::numberedRoute(n);
    if (ticketOf) {
        for (int k = 0; k < n; ++k)
            route.stops[std::size_t(k)].row.TicketNumber = std::int16_t(ticketOf(k));
    }
    const IssuedTickets issued(route.stops);
    for (int r = 0; r < kTriangleRows; ++r) {
        for (int k = 0; k < n; ++k) {
            if (issued.issued(r, k))
                route.stops[std::size_t(k)].row.Data(r + 1) = std::int16_t((issued.firstStop(r) + 1) * 100 + k + 1);
        }
    }
    return route;
}

struct StopEdit
{
    const char *what;
    int stops;
    std::function<void(RouteDocument &)> edit;
    // The stop (0-based) each stop after the edit was before it; -1 for a new one.
    std::function<int(int)> wasStop;
    std::function<int(int)> ticketOf = {}; // the route's tickets; default 1, 2, .. 40, 40
};

std::function<int(int)> afterRemoving(int first, int last)
{
    return [=](int k) { return k < first ? k : k + last - first + 1; };
}

std::function<int(int)> afterInserting(int before, int count)
{
    return [=](int k) { return k < before ? k : k < before + count ? -1 : k - count; };
}

std::function<int(int)> afterSwapping(int a, int b)
{
    return [=](int k) { return k == a ? b : k == b ? a : k; };
}

TEST(FaresFollowStops, EachFareStaysWithItsPairOfStops)
{
    const StopEdit cases[] = {
        {"remove the first of 14", 14, [](RouteDocument &d) { d.removeStops(0, 0); }, afterRemoving(0, 0)},
        {"remove the 6th of 14", 14, [](RouteDocument &d) { d.removeStops(5, 5); }, afterRemoving(5, 5)},
        {"remove the last of 14", 14, [](RouteDocument &d) { d.removeStops(13, 13); }, afterRemoving(13, 13)},
        {"remove three in the middle", 14, [](RouteDocument &d) { d.removeStops(4, 6); }, afterRemoving(4, 6)},
        {"insert before the first", 14, [](RouteDocument &d) { d.insertStops(0); }, afterInserting(0, 1)},
        {"insert before the 6th", 14, [](RouteDocument &d) { d.insertStops(5); }, afterInserting(5, 1)},
        {"insert two after the last", 14, [](RouteDocument &d) { d.insertStops(14, 2); }, afterInserting(14, 2)},
        {"move the 6th up", 14, [](RouteDocument &d) { d.moveStop(5, -1); }, afterSwapping(4, 5)},
        {"move the first down", 14, [](RouteDocument &d) { d.moveStop(0, 1); }, afterSwapping(0, 1)},
        {"move the last up", 14, [](RouteDocument &d) { d.moveStop(13, -1); }, afterSwapping(12, 13)},
        {"remove the 6th of 45", 45, [](RouteDocument &d) { d.removeStops(5, 5); }, afterRemoving(5, 5)},
        {"remove the 41st of 45", 45, [](RouteDocument &d) { d.removeStops(40, 40); }, afterRemoving(40, 40)},
        {"remove the last of 45", 45, [](RouteDocument &d) { d.removeStops(44, 44); }, afterRemoving(44, 44)},
        {"insert before the 6th of 45", 45, [](RouteDocument &d) { d.insertStops(5); }, afterInserting(5, 1)},
        {"insert before the 41st of 45", 45, [](RouteDocument &d) { d.insertStops(40); }, afterInserting(40, 1)},
        {"insert into 40 stops", 40, [](RouteDocument &d) { d.insertStops(10); }, afterInserting(10, 1)},
        {"move the 40th down of 45", 45, [](RouteDocument &d) { d.moveStop(39, 1); }, afterSwapping(39, 40)},
        {"move the 42nd up of 45", 45, [](RouteDocument &d) { d.moveStop(41, -1); }, afterSwapping(40, 41)},
        // Tickets of the operator's own: they stay with their stops.
        {"remove a stop of own tickets", 14, [](RouteDocument &d) { d.removeStops(5, 5); }, afterRemoving(5, 5),
         [](int k) { return k == 3   ? 0
                            : k == 7 ? 7
                                     : k + 1; }},
        {"insert a stop among own tickets", 14, [](RouteDocument &d) { d.insertStops(5); }, afterInserting(5, 1),
         [](int k) { return k == 3 ? 0 : k + 1; }},
    };
    for (const StopEdit &c : cases) {
        SCOPED_TRACE(c.what);
        RouteDocument original;
        original.replaceContent(routeWithPairFares(c.stops, c.ticketOf), QStringLiteral("start"));
        RouteDocument document;
        document.replaceContent(original.content(), QStringLiteral("start"));
        document.undoStack()->clear();

        c.edit(document);
        const RouteContent after = document.content();
        ASSERT_NE(after, original.content());
        const auto check = [&] {
            const IssuedTickets &issued = document.issuedTickets();
            for (int r = 0; r < kTriangleRows; ++r) {
                const int boarded = issued.firstStop(r);
                for (int k = 0; k < document.stopCount(); ++k) {
                    SCOPED_TRACE(::testing::Message() << "ticket " << r + 1 << ", stop " << k + 1);
                    const int from = boarded < 0 ? -1 : c.wasStop(boarded);
                    const int to = c.wasStop(k);
                    // The fare of the pair before: the row of the ticket the
                    // boarding stop issued then, in the column of the stop alighted at.
                    std::int16_t expected = 0;
                    if (issued.issued(r, k) && from >= 0 && to >= 0)
                        expected = original.fare(original.stop(from).row.TicketNumber - 1, to);
                    ASSERT_EQ(document.fare(r, k), expected);
                }
            }
        };
        check();

        while (document.undoStack()->canUndo())
            document.undoStack()->undo();
        EXPECT_EQ(document.content(), original.content());
        while (document.undoStack()->canRedo())
            document.undoStack()->redo();
        EXPECT_EQ(document.content(), after);
        check();
    }
}

TEST(FaresFollowStops, AnEditOfTheStopsIsStillOneStep)
{
    RouteDocument document;
    document.replaceContent(routeWithPairFares(14), QStringLiteral("start"));
    document.undoStack()->clear();
    document.removeStops(5, 5);
    document.insertStops(2);
    document.moveStop(7, 1);
    EXPECT_EQ(document.undoStack()->count(), 3);
}

} // namespace
} // namespace yoruka::editor
