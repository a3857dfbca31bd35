#pragma once
// What a listing of a feed's trip patterns says of each: the facts the data
// tool's gtfs-list and import summary print and the editor's choice of a
// pattern shows, and the listing lines made of them, so that every listing
// numbers, names and counts a pattern alike.

#include "gtfs/Feed.h"
#include "gtfs/RouteImport.h"
#include "gtfs/TripPatterns.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace yoruka::gtfs {

struct PatternFacts
{
    TripPattern pattern;
    int number = 0;     // k of gtfs-list and --pattern: 1-based over tripPatterns(feed)
    QString routeNames; // "31 みなと台駅－岬温泉": route_short_name and route_long_name, or the route_id
    QString ends;       // "みなと台駅 → 岬温泉": the first and the last stop
    QString label;      // patternLabel: the trip description and headsign
    QString office;     // the office's name (office_jp.txt), when given
    // Known once the pattern has been imported (takeImport):
    bool imported = false;
    int faresMissing = 0;     // stop pairs left blank for want of a fare rule
    QString refusal;          // why the pattern cannot be imported; empty when it can
    QStringList warnings;     // what its import leaves out that concerns this route alone
    QStringList feedWarnings; // what its import leaves out that concerns every route of the feed
};

// "31 みなと台駅－岬温泉": the names the operator gives a route, or its route_id.
QString routeNames(const Route &route);
// "みなと台駅 → 岬温泉"
QString patternEnds(const Feed &feed, const TripPattern &pattern);
// "0", "1", or "-" when the trips give no direction.
QString directionText(int direction);

// The facts of a pattern that the feed itself tells; number is its k.
PatternFacts describePattern(const Feed &feed, TripPattern pattern, int number);
// Adds what an import of the pattern found: the result of importRoute (ok,
// and error when it failed) with the route it made.
void takeImport(PatternFacts &facts, bool ok, const ImportedRoute &route, const QString &error);

enum class ListingDepth {
    Described, // what the feed tells of each pattern
    Imported,  // and what importing it finds: missing fares, refusal, warnings
};

// Every pattern of the feed, numbered and ordered as gtfs-list lists them.
std::vector<PatternFacts> listPatterns(const Feed &feed, ListingDepth depth);

// gtfs-list's line: "pattern 1: direction 0: 13 stops, みなと台駅 → 岬温泉,
// 13 trip(s), e.g. trip T1, "岬温泉", office "みなと営業所"".
QString patternListingLine(const PatternFacts &facts);
// The import summary's line of an imported pattern: "系統 31  pattern 1
// 31 みなと台駅－岬温泉  みなと台駅 → 岬温泉  13 stop(s)  0 fare(s) missing".
QString importedPatternLine(int routeNumber, const PatternFacts &facts);

} // namespace yoruka::gtfs
