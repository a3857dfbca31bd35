// GTFS Fares v2 (fare_products.txt, fare_leg_rules.txt, stop_areas.txt,
// route_networks.txt) over a small fixed feed: the input is cut into those
// tables at each "\n~~\n". A feed is refused with a message naming its file,
// or read; then the fare of every ride of every route is the one a plain pass
// over all leg rules gives (the rules as written in RouteImport.h), and each
// route imports into rows that hold only fares that were found.
#include "fuzz_check.h"
#include "memory_source.h"

#include "gtfs/Feed.h"
#include "gtfs/RouteImport.h"
#include "gtfs/TripPatterns.h"

#include <QMap>

#include <algorithm>

using namespace yoruka;
using namespace yoruka::gtfs;

namespace {

// The order is part of the input format: the first piece becomes fare_products.txt, the second
// fare_leg_rules.txt, and so on, so reordering changes what saved inputs mean. An input without a
// separator supplies fare_products.txt alone.
const char *const kTables[] = {"fare_products.txt", "fare_leg_rules.txt", "stop_areas.txt", "route_networks.txt"};

// Stops S1..S4, S1 and S2 platforms of station P; route R1 one way, R2 back.
QMap<QString, QByteArray> fixedFeed()
{
    QMap<QString, QByteArray> f;
    f["agency.txt"] = "agency_id,agency_name,agency_url,agency_timezone\nA,交通,https://x.invalid,Asia/Tokyo\n";
    f["stops.txt"] = "stop_id,stop_name,parent_station,location_type\nP,駅,,1\nS1,駅1,P,0\nS2,駅2,P,0\n"
                     "S3,本町,,0\nS4,温泉,,0\n";
    // There is no network_id column here, so a route's network is left to the input's
    // route_networks.txt.
    f["routes.txt"] = "route_id,agency_id,route_short_name,route_long_name,route_type\nR1,A,1,,3\nR2,A,2,,3\n";
    f["trips.txt"] = "route_id,service_id,trip_id,direction_id\nR1,WD,T1,0\nR2,WD,T2,1\n";
    // R1 leaves from platform S1 and R2 arrives at platform S2, so an area given to station P
    // bears on rides in both directions.
    f["stop_times.txt"] = "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n"
                          "T1,08:00:00,08:00:00,S1,1\nT1,08:05:00,08:05:00,S3,2\nT1,08:09:00,08:09:00,S4,3\n"
                          "T2,09:00:00,09:00:00,S4,1\nT2,09:05:00,09:05:00,S3,2\nT2,09:09:00,09:09:00,S2,3\n";
    return f;
}

// The stop's own areas, then those of its parent station, one level up. Duplicates do no harm, as
// the list is only searched.
std::vector<QByteArray> areasOf(const Feed &feed, int stop)
{
    std::vector<QByteArray> out = feed.areasOfStop.value(stop);
    const int parent = feed.stops[std::size_t(stop)].parent;
    if (parent >= 0) {
        for (const QByteArray &a : feed.areasOfStop.value(parent))
            out.push_back(a);
    }
    return out;
}

// Every rule looked at for every ride.
int plainFare(const Feed &feed, const Route &route, int fromStop, int toStop)
{
    // Settled over the whole list before any rule is picked: without priorities, a single rule
    // naming the route's network shuts out the rules with a blank network.
    bool ofNetwork = false;
    for (const LegRule &rule : feed.legRules)
        ofNetwork = ofNetwork || (!route.networkId.isEmpty() && rule.networkId == route.networkId);
    std::vector<const LegRule *> ofRoute;
    for (const LegRule &rule : feed.legRules) {
        // With priorities, rules with a blank network stay candidates beside those naming the
        // route's network, and priority decides between them later.
        const bool matches = feed.legRulePriorities ? rule.networkId.isEmpty() || rule.networkId == route.networkId
                             : ofNetwork            ? rule.networkId == route.networkId
                                                    : rule.networkId.isEmpty();
        if (matches)
            ofRoute.push_back(&rule);
    }
    const std::vector<QByteArray> from = areasOf(feed, fromStop);
    const std::vector<QByteArray> to = areasOf(feed, toStop);
    const auto in = [](const std::vector<QByteArray> &list, const QByteArray &area) {
        return std::find(list.begin(), list.end(), area) != list.end();
    };
    std::vector<const LegRule *> rules;
    if (feed.legRulePriorities) {
        for (const LegRule *r : ofRoute) {
            if ((r->fromArea.isEmpty() || in(from, r->fromArea)) && (r->toArea.isEmpty() || in(to, r->toArea)))
                rules.push_back(r);
        }
        int top = 0;
        // Seeded from the first rule, not from 0, so that a list of only negative priorities would
        // not be emptied. Priority beats price: 300 at priority 5 wins over 200 at priority 0.
        for (std::size_t i = 0; i < rules.size(); ++i)
            top = i == 0 ? rules[i]->priority : std::max(top, rules[i]->priority);
        std::erase_if(rules, [&](const LegRule *r) { return r->priority != top; });
    } else {
        // Without priorities a blank area is a fallback, not a wildcard: blank rules count only
        // when no rule in the list names one of the stop's areas.
        const auto narrow = [&](const std::vector<const LegRule *> &list, QByteArray LegRule::*field,
                                const std::vector<QByteArray> &stopAreas) {
            std::vector<const LegRule *> named, any;
            for (const LegRule *r : list) {
                if ((r->*field).isEmpty())
                    any.push_back(r);
                else if (in(stopAreas, r->*field))
                    named.push_back(r);
            }
            return named.empty() ? any : named;
        };
        // Origin is narrowed before destination, and the order matters. For a ride from A to B
        // with the rules A to blank at 200 and blank to B at 150, the origin step keeps only the
        // first, so the fare is 200; the other order would give 150.
        rules = narrow(narrow(ofRoute, &LegRule::fromArea, from), &LegRule::toArea, to);
    }
    // -1 means that no rule applies, which keeps a missing fare apart from a fare of 0. Among the
    // rules left, the cheapest wins.
    int best = -1;
    for (const LegRule *r : rules) {
        if (best < 0 || r->price < best)
            best = r->price;
    }
    return best;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    QMap<QString, QByteArray> files = fixedFeed();
    cutIntoFiles(input, kTables, files);
    const MemorySource source(std::move(files));
    Feed feed;
    QString error;
    if (!loadFeed(source, feed, error)) {
        FUZZ_CHECK(error.contains(QStringLiteral(".txt")));
        return 0;
    }
    for (const Route &route : feed.routes) {
        const LegFareLookup legs(feed, route);
        // Each ordered pair is compared, including a stop with itself, station P, and stops the
        // route does not serve.
        for (int a = 0; a < int(feed.stops.size()); ++a) {
            for (int b = 0; b < int(feed.stops.size()); ++b)
                FUZZ_CHECK(legs.fare(a, b) == plainFare(feed, route, a, b));
        }
    }
    for (const TripPattern &pattern : tripPatterns(feed)) {
        ImportedRoute route;
        if (!importRoute(feed, pattern, route, error)) {
            FUZZ_CHECK(!error.isEmpty());
            continue;
        }
        FUZZ_CHECK(route.rows.size() == pattern.stops.size());
        // One fare for each stop and each later one: 3 stops give 3 pairs.
        const int pairs = int(pattern.stops.size() * (pattern.stops.size() - 1) / 2);
        FUZZ_CHECK(route.faresFound + route.faresMissing == pairs);
        FUZZ_CHECK(route.sources.faresV2 == route.faresFound); // the feed has no other fares
        for (std::size_t k = 0; k < route.rows.size(); ++k) {
            // A lookup's -1 for "no fare" must not end up in a cell. Cells are numbered from 1.
            for (int i = 1; i <= board::kFareCells; ++i)
                FUZZ_CHECK(route.rows[k].Data(i) >= 0);
        }
    }
    return 0;
}
