#pragma once
// Choosing a route of a GTFS feed for the editor: the feed's routes, their
// trip patterns, and one pattern turned into a route (gtfs/RouteImport), its
// readings and destination taken back from the generated announcements.

#include "gtfs/Feed.h"
#include "gtfs/TripPatterns.h"
#include "tools/editor/RouteContent.h"

#include <QString>

#include <memory>
#include <vector>

namespace yoruka::editor {

struct GtfsRouteEntry
{
    int route = -1; // index into Feed::routes
    QString label;  // "R31 駅前線 (ヨルカ交通)": short name, long name, agency as given
};

struct GtfsPatternEntry
{
    gtfs::TripPattern pattern;
    QString label; // "往路 12 停留所 5 便 温泉行き": direction, stops, trips, patternLabel
};

class GtfsFeed
{
public:
    // Reads a feed (zip file or folder); false and a message on failure.
    bool open(const QString &path, QString &error, const gtfs::Progress &progress = {});

    const gtfs::Feed &feed() const { return m_feed; }
    std::vector<GtfsRouteEntry> routes() const;
    std::vector<GtfsPatternEntry> patterns(int route) const;

    // The pattern as a route: rows and announcements of gtfs::importRoute,
    // readings and destination from the announcements. false and a message
    // for a pattern of fewer than 2 or more than 301 stops. warnings receives
    // the import's remarks (missing fares, lossy names).
    bool importPattern(const gtfs::TripPattern &pattern, RouteContent &route, QString &error,
                       QStringList *warnings = nullptr, const gtfs::Progress &progress = {}) const;

private:
    gtfs::Feed m_feed;
};

} // namespace yoruka::editor
