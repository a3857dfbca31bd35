#pragma once
// The fill tools: every fare cell of a route computed from one fare system.
// Each gives the new Data(1..40) of every stop; cells not issued are 0.
//
// A cell (ticket i, stop k) is the fare from the stops before k that issue
// ticket i. When several do (stops from 40 on share ticket 40), the cell
// holds the fare only where it is the same from each of them, and stays blank
// (0) where they differ: a blank cell sends the passenger to the driver.

#include "tools/editor/RouteContent.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace yoruka::editor {

using FareCells = std::array<std::int16_t, board::kFareCells>;

// The fare from stop `from` to stop `to` (0-based, from < to).
using FareRule = std::function<int(int from, int to)>;

// Data(1..40) of every stop under the rule, by the shared-ticket rule above.
// A rule that gives a fare outside -32768..32767 is refused: nullopt and a
// Japanese message naming the two stops.
std::optional<std::vector<FareCells>> fillFares(const std::vector<Stop> &stops, const FareRule &rule,
                                                QString *error = nullptr);

// 均一制: one fare wherever a ticket is issued.
std::optional<std::vector<FareCells>> fillUniform(const std::vector<Stop> &stops, int fare, QString *error = nullptr);

// 区間制: a ride from stop j to stop k passes k - j sections (each stretch
// between two stops in the table is one section). scale[n - 1] is the fare
// for n sections (1区, 2区, ...); longer rides pay the last fare of the
// scale. An empty scale is refused.
std::optional<std::vector<FareCells>> fillBySections(const std::vector<Stop> &stops, const std::vector<int> &scale,
                                                     QString *error = nullptr);

// 区間制 by fare sections (FareSections.h): a ride from stop j to stop k
// touches |section(k) - section(j)| + 1 sections, and pays scale[n - 1] for
// n of them (the last fare beyond the scale). An empty scale, or a stop
// without a section number (0), is refused.
std::optional<std::vector<FareCells>> fillByFareSections(const std::vector<Stop> &stops, const std::vector<int> &scale,
                                                         QString *error = nullptr);

// One band of a distance scale: rides up to upToTenths (in tenths of a
// kilometre, included) pay fare.
struct DistanceBand
{
    int upToTenths = 0;
    int fare = 0;

    bool operator==(const DistanceBand &) const = default;
};

// 対キロ区間制: the distance is the difference of the two stops' kilometre
// posts (Data(kKilometreColumn), tenths of a km; its absolute value); the fare
// is that of the first band (by upToTenths, ascending) reaching it, and the
// last band's beyond. An empty scale is refused.
std::optional<std::vector<FareCells>> fillByDistance(const std::vector<Stop> &stops,
                                                     const std::vector<DistanceBand> &bands, QString *error = nullptr);

} // namespace yoruka::editor
