#pragma once
// Choosing a route of a GTFS feed for the editor: the feed's routes, their
// trip patterns with the facts the data tool lists of them (gtfs/PatternListing,
// numbered as gtfs-list numbers them), what the feed's faults leave out, and
// one pattern turned into a route (gtfs/RouteImport), its readings and
// destination taken back from the generated announcements.

#include "gtfs/Feed.h"
#include "gtfs/PatternListing.h"
#include "gtfs/TripPatterns.h"
#include "tools/editor/RouteContent.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace yoruka::editor {

struct GtfsRouteEntry
{
    int route = -1;  // index into Feed::routes
    QString label;   // "R31 駅前線 (ヨルカ交通)": short name, long name, agency as given
    QString refusal; // why none of its patterns can be imported (file, line, column); empty when they can
};

struct GtfsPatternEntry
{
    gtfs::PatternFacts facts; // its number k, ends, stops, missing fares, refusal, warnings
    QString label;            // "往路 12 停留所 5 便 温泉行き": direction, stops, trips, patternLabel
    bool importable() const { return facts.refusal.isEmpty(); }
};

class GtfsFeed
{
public:
    // Reads a feed (zip file or folder) leniently and imports each pattern
    // once to learn its missing fares, refusal and warnings; false and a
    // message on failure (also when `progress` stops it).
    bool open(const QString &path, QString &error, const gtfs::Progress &progress = {});

    const gtfs::Feed &feed() const { return m_feed; }
    std::vector<GtfsRouteEntry> routes() const;
    std::vector<GtfsPatternEntry> patterns(int route) const;
    // The patterns of every route, in gtfs-list order.
    const std::vector<gtfs::PatternFacts> &listing() const { return m_listing; }

    // What reading and importing the feed left out, as the data tool warns
    // of it: the feed's own faults (file, line and what was not used), those
    // that hold for every route once, then each pattern's own, led by
    // "運行パターン k：".
    QStringList warnings() const;

    // The pattern as a route: rows and announcements of gtfs::importRoute,
    // readings and destination from the announcements. false and a message
    // for a pattern of fewer than 2 or more than 301 stops, or of a route
    // the feed gives wrongly. warnings receives the import's remarks
    // (missing fares, lossy names).
    bool importPattern(const gtfs::TripPattern &pattern, RouteContent &route, QString &error,
                       QStringList *warnings = nullptr, const gtfs::Progress &progress = {}) const;

private:
    gtfs::Feed m_feed;
    std::vector<gtfs::PatternFacts> m_listing;
};

} // namespace yoruka::editor
