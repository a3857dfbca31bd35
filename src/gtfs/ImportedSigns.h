#pragma once
// The destination signs of an imported trip pattern: the route number from
// route_short_name, the destination from trip_headsign and, where the trip's
// stop_headsign changes it, from that stop on; the via stops of routes_jp.txt;
// the number box in route_color and route_text_color.

#include "gtfs/Feed.h"
#include "gtfs/TripPatterns.h"
#include "signs/SignContents.h"

namespace yoruka::gtfs {

signs::SignContents importedSigns(const Feed &feed, const TripPattern &pattern);

} // namespace yoruka::gtfs
