/*
 * Computes a route's whole fare table from one pricing scheme. A scheme with a scale checks it
 * first, then hands fillFares a pricing function; fillFares walks every stop and ticket row,
 * prices the boarding stops before that stop and settles the cell. The stops passed in stay
 * unchanged: the caller gets a new table, or nullopt at the first refusal, with a message only if
 * it gave an error pointer.
 */
#include "tools/editor/FareFill.h"

#include "tools/editor/DataColumns.h"
#include "tools/editor/FareSections.h"
#include "tools/editor/FareTriangle.h"

#include <algorithm>
#include <limits>

namespace yoruka::editor {

namespace {

// Must hold before fillFares narrows a fare to std::int16_t, which would otherwise store a
// different number.
bool fitsCell(int fare)
{
    return fare >= std::numeric_limits<std::int16_t>::min() && fare <= std::numeric_limits<std::int16_t>::max();
}

QString stopLabel(const std::vector<Stop> &stops, int k)
{
    return QStringLiteral("%1「%2」").arg(k + 1).arg(stops[std::size_t(k)].row.StopName);
}

} // namespace

std::optional<std::vector<FareCells>> fillFares(const std::vector<Stop> &stops, const FareRule &rule, QString *error)
{
    const IssuedTickets issued(stops);
    std::vector<FareCells> fares(stops.size(), FareCells{});
    for (int k = 0; k < int(stops.size()); ++k) {
        for (int row = 0; row < kTriangleRows; ++row) {
            // The stops already left that issue this ticket.
            int shown = 0;
            // Tells a fare of 0 from no fare yet: fares of 0 and then 200 differ and must leave
            // the cell blank, not 200.
            bool first = true;
            for (const int j : issued.stopsIssuing(row)) {
                // The stops come in ascending order, so the rest can be skipped too. Rules
                // therefore always see from < to, which keeps the scale index below from dropping
                // under 0.
                if (j >= k)
                    break;
                const int fare = rule(j, k);
                if (!fitsCell(fare)) {
                    if (error)
                        *error = QStringLiteral("停留所 %1 から %2 までの運賃 %3 は -32768 から 32767 の外です。")
                                     .arg(stopLabel(stops, j), stopLabel(stops, k))
                                     .arg(fare);
                    return std::nullopt;
                }
                if (first) {
                    shown = fare;
                    first = false;
                } else if (fare != shown) {
                    // One differing fare settles the cell, so later boarding stops are neither
                    // priced nor range-checked.
                    shown = 0;
                    break;
                }
            }
            fares[std::size_t(k)][std::size_t(row)] = std::int16_t(shown);
        }
    }
    return fares;
}

std::optional<std::vector<FareCells>> fillUniform(const std::vector<Stop> &stops, int fare, QString *error)
{
    return fillFares(
        stops, [fare](int, int) { return fare; }, error);
}

std::optional<std::vector<FareCells>> fillBySections(const std::vector<Stop> &stops, const std::vector<int> &scale,
                                                     QString *error)
{
    if (scale.empty()) {
        if (error)
            *error = QStringLiteral("区間ごとの運賃が一つもありません。");
        return std::nullopt;
    }
    // With a scale of 200, 250, 300, a ride from stop 0 to stop 5 reads index min(5, 3) - 1 = 2
    // and pays 300.
    return fillFares(
        stops, [&scale](int from, int to) { return scale[std::min(std::size_t(to - from), scale.size()) - 1]; }, error);
}

std::optional<std::vector<FareCells>> fillByFareSections(const std::vector<Stop> &stops, const std::vector<int> &scale,
                                                         QString *error)
{
    if (scale.empty()) {
        if (error)
            *error = QStringLiteral("区間ごとの運賃が一つもありません。");
        return std::nullopt;
    }
    // Checked up front because a rule can only return a fare, not refuse a stop.
    for (int k = 0; k < int(stops.size()); ++k) {
        if (fareSection(stops[std::size_t(k)]) < 1) {
            if (error)
                *error = QStringLiteral("停留所 %1 に運賃区間の番号がありません（1 から）。").arg(stopLabel(stops, k));
            return std::nullopt;
        }
    }
    return fillFares(
        stops,
        [&](int from, int to) {
            const int n = sectionsTouched(fareSection(stops[std::size_t(from)]), fareSection(stops[std::size_t(to)]));
            return scale[std::min(std::size_t(n), scale.size()) - 1];
        },
        error);
}

std::optional<std::vector<FareCells>> fillByDistance(const std::vector<Stop> &stops,
                                                     const std::vector<DistanceBand> &bands, QString *error)
{
    if (bands.empty()) {
        if (error)
            *error = QStringLiteral("距離ごとの運賃が一つもありません。");
        return std::nullopt;
    }
    std::vector<DistanceBand> sorted = bands;
    // Ascending order lets the first band that reaches the distance win; of bands with equal
    // limits, the one given first counts.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const DistanceBand &a, const DistanceBand &b) { return a.upToTenths < b.upToTenths; });
    return fillFares(
        stops,
        [&](int from, int to) {
            const int distance = std::abs(stops[std::size_t(to)].row.Data(kKilometreColumn)
                                          - stops[std::size_t(from)].row.Data(kKilometreColumn));
            // With bands up to 20 for 200 and up to 50 for 300, a distance of 20 pays 200, 21 pays
            // 300, and 90 falls through to 300.
            for (const DistanceBand &band : sorted) {
                if (distance <= band.upToTenths)
                    return band.fare;
            }
            return sorted.back().fare;
        },
        error);
}

} // namespace yoruka::editor
