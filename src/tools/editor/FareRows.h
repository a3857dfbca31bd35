#pragma once
// The rows of the fare triangle when the stops or their tickets change. A
// row belongs to the first stop issuing its ticket, a column to the stop
// alighted at; when the stop list changes, each row goes with its stop, so
// that every fare stays with its pair of stops.

#include "tools/editor/FareFill.h"
#include "tools/editor/RouteContent.h"

#include <cstdint>
#include <vector>

namespace yoruka::editor {

// How a stop list changed: for each stop now, the stop (0-based) it was
// before, -1 for a new one; and the tickets of the stops before.
struct StopListChange
{
    std::vector<int> wasStop;
    std::vector<std::int16_t> ticketsBefore;
};

// Data(1..40) of `stops` (the stop list after the change, still with the
// tickets they had) once they issue `tickets` (one per stop). In every
// column, row t takes the row of the ticket that t's first stop issued until
// now. Blank are: a row whose first stop is new, a row no stop issues any
// more though one did before, and a cell no ticket issues now that held the
// fare of an issued cell before (a pair of stops turned round, or boarding
// at a stop gone). A row or cell no stop issued before keeps what it holds.
std::vector<FareCells> faresFollowingTickets(const std::vector<Stop> &stops, const std::vector<std::int16_t> &tickets,
                                             const StopListChange &change);

} // namespace yoruka::editor
