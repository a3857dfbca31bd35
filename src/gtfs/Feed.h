#pragma once
// The parts of a transit feed (GTFS, and its Japanese profile GTFS-JP) that a
// route's fare data and announcements are made from, read from a FeedSource.

#include "gtfs/FeedSource.h"
#include "gtfs/Progress.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

namespace yoruka::gtfs {

struct Stop
{
    QByteArray id;
    QString name;
    QByteArray zone; // zone_id, empty when the feed gives none
    int parent = -1; // index of its parent_station, -1 when it has none
};

struct Route
{
    QByteArray id;
    QByteArray agencyId;
    QString shortName;
    QString longName;
    QByteArray parentRouteId; // jp_parent_route_id (GTFS-JP), empty when not given
    QByteArray networkId;     // network_id, or from route_networks.txt (Fares v2)
    QByteArray color;         // route_color (rrggbb), empty when not given
    QByteArray textColor;     // route_text_color
};

// A feed's trips repeat the same few texts and stop lists: each is held once
// and shared.
struct Trip
{
    QByteArray id;
    int route = -1;      // index into Feed::routes
    int direction = -1;  // direction_id 0 or 1, -1 when not given
    QString headsign;    // trip_headsign
    QString description; // jp_trip_desc (GTFS-JP): 急行, 桜ヶ丘団地止まり, ...
    QByteArray officeId; // jp_office_id (GTFS-JP)
    int stops = -1;      // index into Feed::stopLists, -1 when the trip has no stop times
};

// One row of fare_rules.txt with its fare's price.
struct FareRule
{
    int price = 0;
    QByteArray routeId;         // empty: every route
    QByteArray originZone;      // empty: any origin
    QByteArray destinationZone; // empty: any destination
};

// The rows of fare_rules.txt of one fare with contains_id (and the same
// route and zones): the fare holds for a ride through exactly these zones.
struct ContainsRule
{
    int price = 0;
    QByteArray routeId;
    QByteArray originZone;
    QByteArray destinationZone;
    std::vector<QByteArray> zones; // sorted, each once
};

// One row of fare_leg_rules.txt (GTFS Fares v2) with its product's price.
struct LegRule
{
    int price = 0;
    QByteArray networkId; // empty: any network
    QByteArray fromArea;  // empty: any area
    QByteArray toArea;
    int priority = 0; // rule_priority
};

// How the reader treats faults that lose only something optional (a platform's
// station, a table such as translations.txt or fare_rules.txt): Lenient reads
// on without it and says so in Feed::warnings, Strict refuses the feed.
enum class FeedChecks { Lenient, Strict };

struct Feed
{
    std::vector<Stop> stops;
    std::vector<Route> routes;
    std::vector<Trip> trips; // in the order of trips.txt
    // The stop lists of the trips, each once: indices into stops, in
    // stop_sequence order. Trips that call at the same stops share one.
    std::vector<std::vector<int>> stopLists;
    QHash<QByteArray, int> stopIndex;
    QHash<QByteArray, int> routeIndex;
    QHash<QByteArray, int> tripIndex;
    QHash<QByteArray, QString> agencyNames;
    QString onlyAgencyName;                 // the agency when the feed names exactly one
    QHash<QByteArray, QString> officeNames; // office_jp.txt (GTFS-JP)
    // The via stops (via_stop) of routes_jp.txt (GTFS-JP, first edition) by jp_parent_route_id.
    QHash<QByteArray, QString> viaByParentRoute;
    // stop_headsign where stop_times.txt gives one: by trip index, the
    // position of the call in the trip's stop list (0-based) and the text.
    QHash<int, std::vector<std::pair<int, QString>>> stopHeadsigns;

    bool hasFares = false;           // fare_attributes.txt and fare_rules.txt present
    bool faresLeftOut = false;       // a fare table could not be read: its fares are missing
    std::vector<FareRule> fareRules; // rules without contains_id
    std::vector<ContainsRule> containsRules;

    // GTFS Fares v2: fare_products.txt and fare_leg_rules.txt present.
    bool hasFaresV2 = false;
    bool legRulePriorities = false; // fare_leg_rules.txt has rule_priority
    std::vector<LegRule> legRules;
    QHash<int, std::vector<QByteArray>> areasOfStop; // stop index -> area_ids of stop_areas.txt

    // Readings (ja-Hrkt) of stop names: by stop_id (current translations
    // layout with record_id) and by the name itself (field_value, or the
    // GTFS-JP layout's trans_id).
    QHash<QByteArray, QString> readingByStopId;
    QHash<QString, QString> readingByName;
    // Stop names in the languages a route's names file holds beside Japanese
    // (board::kStopNameLanguages), by the language's usual tag; by stop_id and
    // by the name itself, as the readings.
    struct NameTranslations
    {
        QHash<QByteArray, QString> byStopId;
        QHash<QString, QString> byName;
    };
    QHash<QString, NameTranslations> stopNameTranslations;
    // How many stop names translations.txt translates into each language,
    // by the language's usual tag ("en", "zh-Hans", "zh-Hant", "ko", ...).
    QMap<QString, int> stopNameLanguages;

    // What a lenient read left out, each naming the file and line.
    QStringList warnings;
    // Why a route cannot be imported (a stop time naming no stop, a fare rule
    // naming no fare): by route index, and for every route.
    QHash<int, QString> routeFaults;
    QString everyRouteFault;
    // The fault that keeps a route from being imported, or an empty text.
    QString routeFault(int route) const;

    // The stops of a trip in stop_sequence order; empty without stop times.
    const std::vector<int> &stopsOf(const Trip &trip) const;
    QString agencyName(const Route &route) const;
    // The reading of a stop name as the operator gives it, or an empty text.
    // A platform without a reading of its own takes its parent station's.
    QString reading(const Stop &stop) const;
    // The stop's name in the language (a usual tag), the platform's own or
    // else its parent station's; an empty text when the feed gives none.
    QString translatedName(const Stop &stop, const QString &language) const;
};

// Reads stops, routes, trips, stop times, and optionally agencies, offices,
// fares and translations. A broken required table (a missing file or column,
// a reference to an unknown route or trip, a value that is not a number where
// one is needed) gives false and a description naming the file, line and
// column. Leniently, a fault that makes only some routes wrong is kept in
// routeFaults, and one that loses something optional in warnings; Strict
// refuses the feed for either. progress, when given, is told the bytes read
// of the tables' total; when it says stop the read fails with stoppedText()
// and feed is left empty.
bool loadFeed(const FeedSource &source, Feed &feed, QString &error, FeedChecks checks = FeedChecks::Lenient,
              const Progress &progress = {});

} // namespace yoruka::gtfs
