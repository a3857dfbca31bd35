#pragma once
// Trip patterns: the trips of a route that call at the same stops in the same
// order, in the same direction.

#include "gtfs/Feed.h"

#include <optional>
#include <vector>

namespace yoruka::gtfs {

struct TripPattern
{
    int route = -1;
    int direction = -1;     // -1 when the trips give none
    std::vector<int> stops; // indices into Feed::stops
    QByteArray exampleTrip; // the first trip of the pattern in trips.txt
    int tripCount = 0;
    // Of the first trip: what tells patterns with the same stops count apart.
    QString headsign;
    QString description;
    QByteArray officeId;
};

// "急行 桜ヶ丘団地止まり": the trip description and the headsign, each when given.
QString patternLabel(const TripPattern &pattern);

// The patterns of one route (route index), or of all routes for -1: by route
// in the order of routes.txt, then by direction, the most frequent first (ties
// in the order their first trip appears). Trips without stop times are left out.
std::vector<TripPattern> tripPatterns(const Feed &feed, int route = -1);

// The pattern to import: that of the given trip, or else the most frequent
// pattern of the route (in the given direction if one is given). false and a
// description when the route or trip is unknown or nothing matches.
bool choosePattern(const Feed &feed, const QByteArray &routeId, std::optional<int> direction, const QByteArray &tripId,
                   TripPattern &pattern, QString &error);

// Pattern k (1-based) of tripPatterns(feed), the number gtfs-list shows.
bool patternByNumber(const Feed &feed, int k, TripPattern &pattern, QString &error);

} // namespace yoruka::gtfs
