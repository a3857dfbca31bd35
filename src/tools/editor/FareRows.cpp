/*
 * Carries fares over when stops are added, removed, moved or given other tickets. It finds the
 * first stop issuing each ticket before and after the change, picks for each new row the old row
 * to read, then copies or blanks cell by cell. The stops are only read; the result is a new table.
 */
#include "tools/editor/FareRows.h"

#include <array>

namespace yoruka::editor {

namespace {

constexpr int kRows = board::kFareCells;

// The first stop (0-based) issuing each ticket's row; -1 where none does.
std::array<int, kRows> firstStops(const std::vector<std::int16_t> &tickets)
{
    std::array<int, kRows> first;
    first.fill(-1);
    // Runs backwards so that the earliest stop is written last and wins: tickets 1, 2, 2 leave row
    // 1 with stop 1.
    for (int k = int(tickets.size()) - 1; k >= 0; --k) {
        const int ticket = tickets[std::size_t(k)];
        if (ticket >= 1 && ticket <= kRows)
            first[std::size_t(ticket - 1)] = k;
    }
    return first;
}

} // namespace

std::vector<FareCells> faresFollowingTickets(const std::vector<Stop> &stops, const std::vector<std::int16_t> &tickets,
                                             const StopListChange &change)
{
    const std::array<int, kRows> before = firstStops(change.ticketsBefore);
    const std::array<int, kRows> now = firstStops(tickets);
    const auto wasStop = [&](int k) {
        return std::size_t(k) < change.wasStop.size() ? change.wasStop[std::size_t(k)] : -1;
    };
    // The row each row takes its fares from; -1: blank.
    std::array<int, kRows> source{};
    for (int r = 0; r < kRows; ++r) {
        const int first = now[std::size_t(r)];
        if (first < 0) {
            source[std::size_t(r)] = before[std::size_t(r)] >= 0 ? -1 : r;
        } else {
            // The stop still carries its old ticket here, and that names its old row. Removing the
            // first of three stops with tickets 1, 2, 3 makes row 0 read old row 1.
            const int issued = stops[std::size_t(first)].row.TicketNumber;
            const bool onTriangle = issued >= 1 && issued <= kRows;
            source[std::size_t(r)] = wasStop(first) < 0 || !onTriangle ? -1 : issued - 1;
        }
    }
    std::vector<FareCells> fares(stops.size());
    for (int k = 0; k < int(stops.size()); ++k) {
        const int was = wasStop(k);
        for (int r = 0; r < kRows; ++r) {
            const int from = source[std::size_t(r)];
            const bool issuedNow = now[std::size_t(r)] >= 0 && now[std::size_t(r)] < k;
            const bool issuedThen = from >= 0 && was >= 0 && before[std::size_t(from)] >= 0
                                    && before[std::size_t(from)] < was;
            // When stops 1 and 2 swap, the fare from 1 to 2 was issued then but is not now, so it
            // is dropped.
            const bool keep = from >= 0 && (issuedNow || !issuedThen);
            fares[std::size_t(k)][std::size_t(r)] = keep ? stops[std::size_t(k)].row.data[std::size_t(from)] : 0;
        }
    }
    return fares;
}

} // namespace yoruka::editor
