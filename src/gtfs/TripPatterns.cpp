/*
 * Groups the trips of a feed by route, direction and stop list, counts each group, and picks one
 * group for import. The two pickers call tripPatterns anew each time and copy one entry into the
 * caller's pattern, so a pattern number holds only as long as the feed and the sort order stay the
 * same. When a picker fails it fills error, leaves pattern as it was and returns false.
 */
#include "gtfs/TripPatterns.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <map>
#include <tuple>

namespace yoruka::gtfs {

std::vector<TripPattern> tripPatterns(const Feed &feed, int route)
{
    // Trips with the same stops share one stop list: its index tells them.
    using Key = std::tuple<int, int, int>;
    // Maps a key to a position in patterns, not to an element: push_back may move the elements,
    // but positions stay valid until the sort, after which index is no longer used.
    std::map<Key, std::size_t> index;
    std::vector<TripPattern> patterns;
    for (const Trip &trip : feed.trips) {
        // A negative route lets the trips of all routes through. A negative trip.stops means there
        // is no stop list to group by.
        if ((route >= 0 && trip.route != route) || trip.stops < 0)
            continue;
        // For a new key this stores the position that the push_back below is about to fill; for a
        // known key it changes nothing and returns the old position. Keys A, B, A give 0, 1, 0.
        const auto [it, fresh] = index.try_emplace(Key{trip.route, trip.direction, trip.stops}, patterns.size());
        if (fresh)
            patterns.push_back(TripPattern{trip.route, trip.direction, feed.stopsOf(trip), trip.id, 0, trip.headsign,
                                           trip.description, trip.officeId});
        // A new pattern starts with a count of 0, so its first trip is counted here like the later
        // ones.
        ++patterns[it->second].tripCount;
    }
    // patterns is in first-trip order, so a stable sort keeps that order among equals.
    std::stable_sort(patterns.begin(), patterns.end(), [](const TripPattern &a, const TripPattern &b) {
        // The counts are swapped between the two sides so that larger ones come first: with a at 5
        // and b at 3, 3 < 5 holds and a goes before b.
        return std::tie(a.route, a.direction, b.tripCount) < std::tie(b.route, b.direction, a.tripCount);
    });
    return patterns;
}

QString patternLabel(const TripPattern &pattern)
{
    QStringList parts;
    if (!pattern.description.isEmpty())
        parts << pattern.description;
    // A headsign equal to the description is shown once, not twice.
    if (!pattern.headsign.isEmpty() && pattern.headsign != pattern.description)
        parts << pattern.headsign;
    return parts.join(u' ');
}

bool patternByNumber(const Feed &feed, int k, TripPattern &pattern, QString &error)
{
    const std::vector<TripPattern> patterns = tripPatterns(feed);
    // Valid numbers run from 1 to the size, so an empty feed refuses every k.
    if (k < 1 || k > int(patterns.size())) {
        error = QCoreApplication::translate("Gtfs",
                                            "no pattern %1: the feed has %2 (yoruka-data gtfs-list numbers them)")
                    .arg(k)
                    .arg(patterns.size());
        return false;
    }
    pattern = patterns[std::size_t(k - 1)];
    return true;
}

bool choosePattern(const Feed &feed, const QByteArray &routeId, std::optional<int> direction, const QByteArray &tripId,
                   TripPattern &pattern, QString &error)
{
    const auto route = feed.routeIndex.constFind(routeId);
    if (route == feed.routeIndex.cend()) {
        error = QCoreApplication::translate("Gtfs",
                                            "no route \"%1\" in routes.txt (yoruka-data gtfs-list shows the routes)")
                    .arg(QString::fromUtf8(routeId));
        return false;
    }
    const std::vector<TripPattern> patterns = tripPatterns(feed, *route);
    if (!tripId.isEmpty()) {
        const auto trip = feed.tripIndex.constFind(tripId);
        if (trip == feed.tripIndex.cend()) {
            error = QCoreApplication::translate("Gtfs", "no trip \"%1\" in trips.txt").arg(QString::fromUtf8(tripId));
            return false;
        }
        const Trip &t = feed.trips[std::size_t(*trip)];
        if (t.route != *route) {
            error = QCoreApplication::translate("Gtfs", "the trip \"%1\" runs on route \"%2\", not on \"%3\"")
                        .arg(QString::fromUtf8(tripId), QString::fromUtf8(feed.routes[std::size_t(t.route)].id),
                             QString::fromUtf8(routeId));
            return false;
        }
        // Without a direction this check is skipped; a given -1 matches a trip that has none.
        if (direction && t.direction != *direction) {
            error = QCoreApplication::translate("Gtfs", "the trip \"%1\" does not run in direction %2")
                        .arg(QString::fromUtf8(tripId))
                        .arg(*direction);
            return false;
        }
        for (const TripPattern &p : patterns) {
            // The list holds this route only, so direction and stops are enough to find the
            // pattern. The stops are compared by content, because a pattern keeps no stop list
            // index.
            if (p.direction == t.direction && p.stops == feed.stopsOf(t)) {
                pattern = p;
                // Only exampleTrip changes to the trip asked for; the other fields stay those of
                // the pattern.
                pattern.exampleTrip = t.id;
                return true;
            }
        }
        error = QCoreApplication::translate("Gtfs", "the trip \"%1\" has no stop times").arg(QString::fromUtf8(tripId));
        return false;
    }
    // Points into the local patterns, so the result has to be copied out before the function
    // returns.
    const TripPattern *best = nullptr;
    for (const TripPattern &p : patterns) {
        if (direction && p.direction != *direction)
            continue;
        // The list is sorted by count only within a direction, so without a given direction it has
        // to be scanned whole. The strict comparison keeps the earlier one of equals: 7 and 4 in
        // direction 0, then 7 in direction 1, gives the first.
        if (!best || p.tripCount > best->tripCount)
            best = &p;
    }
    if (!best) {
        error = direction
                    ? QCoreApplication::translate(
                          "Gtfs",
                          "no trip of route \"%1\" runs in direction %2 (yoruka-data gtfs-list shows the directions)")
                          .arg(QString::fromUtf8(routeId))
                          .arg(*direction)
                    : QCoreApplication::translate("Gtfs", "no trip of route \"%1\" has stop times")
                          .arg(QString::fromUtf8(routeId));
        return false;
    }
    pattern = *best;
    return true;
}

} // namespace yoruka::gtfs
