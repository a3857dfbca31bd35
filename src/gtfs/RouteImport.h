#pragma once
// A trip pattern turned into a route of the fare board: one fare row per stop
// and one announcement per stop, and the stops' names in other languages.
//
// Stop k issues ticket k and its row holds in Data(i) the fare from the stop
// where ticket i is issued to stop k; tickets not yet issued there are blank
// (0). The panel has 40 cells, so a pattern of more than 40 stops shares
// ticket 40 among stop 40 and every stop after it. Cell 40 then shows a fare
// only where it is the same from each of those stops that the bus has already
// left, and stays blank where they differ: a blank cell sends the passenger to
// the driver, a single number could be wrong for some of them.

#include "board/FareTable.h"
#include "board/StopNames.h"
#include "gtfs/Feed.h"
#include "gtfs/Progress.h"
#include "gtfs/TripPatterns.h"
#include "signs/SignContents.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <vector>

namespace yoruka::gtfs {

constexpr int kMaxRouteStops = 301; // the rows a fare data file can hold

// How many cells each kind of fare rule gave.
struct FareSources
{
    int byZone = 0;     // fare_rules.txt by origin_id and destination_id
    int byContains = 0; // fare_rules.txt by the zones passed (contains_id)
    int flat = 0;       // fare_rules.txt without zones: one fare for the route (均一) or the feed
    int faresV2 = 0;    // fare_leg_rules.txt by the stops' areas

    FareSources &operator+=(const FareSources &other);
};

struct ImportedRoute
{
    std::vector<board::FareRow> rows;
    QStringList announcements;  // one per stop (board/AnnouncementTexts)
    int faresFound = 0;         // stop pairs (boarding before alighting) with a fare
    int faresMissing = 0;       // pairs without a matching fare rule, left blank
    int sharedTicketBlanks = 0; // cells 40 left blank because the fares differ
    int readings = 0;           // announcements that use the operator's reading
    // The stops' names in English, Chinese and Korean as the feed gives them;
    // an English one romanised from the reading where the feed has none.
    board::StopNameTable names;
    int generatedNames = 0; // those of names made from a reading
    FareSources sources;
    signs::SignContents signs; // the destination signs (gtfs/ImportedSigns)
    QStringList warnings;
    QStringList feedWarnings; // those of warnings that hold for every route of the feed
};

// The lowest price among the rules of the route (or of every route) that
// match the two zones; -1 when none does. flat tells whether it came from a
// rule without zones.
class FareLookup
{
public:
    FareLookup(const Feed &feed, const QByteArray &routeId);
    int fare(const QByteArray &originZone, const QByteArray &destinationZone, bool *flat = nullptr) const;

private:
    QHash<QByteArray, std::vector<int>> m_byZones; // "origin\0destination" -> prices
};

// The fare of a ride from fare_leg_rules.txt (GTFS Fares v2): by the network
// of the route and the areas of the two stops (a platform's station's areas
// included). Rules with rule_priority: the highest that match; without: the
// rules naming the network or area are used before those leaving it empty.
// The lowest price among them; -1 when none matches.
class LegFareLookup
{
public:
    LegFareLookup(const Feed &feed, const Route &route);
    int fare(int fromStop, int toStop) const;

private:
    std::vector<QByteArray> areas(int stop) const;

    const Feed &m_feed;
    bool m_priorities = false;
    // By "from\0to" area (either empty for a rule that leaves it empty): the
    // lowest price, and with priorities the lowest at the highest priority.
    struct Best
    {
        int priority = 0;
        int price = -1;
    };
    QHash<QByteArray, Best> m_byAreas;
    QSet<QByteArray> m_fromAreas; // the areas rules name as from_area_id
};

// false and a description for a pattern of fewer than 2 or more than 301
// stops, and for a route the feed gives wrongly (Feed::routeFault).
// progress, when given, is told the boarding stops whose fares are found;
// when it says stop the import fails with stoppedText() and route is empty.
bool importRoute(const Feed &feed, const TripPattern &pattern, ImportedRoute &route, QString &error,
                 const Progress &progress = {});

// The ticket issued at stop k (1-based) of a route of stopCount stops.
int ticketAtStop(int k);

} // namespace yoruka::gtfs
