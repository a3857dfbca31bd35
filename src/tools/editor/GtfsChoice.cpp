/*
 * Holds one GTFS feed in memory and answers the editor's questions from it. open() must succeed
 * first: it fills the feed and the pattern listing that routes(), patterns() and warnings() then
 * read. A route's index from routes() selects its patterns, and a pattern from the listing goes to
 * importPattern(), which runs the import for it and hands over a finished route.
 */
#include "tools/editor/GtfsChoice.h"

#include "gtfs/FeedSource.h"
#include "gtfs/ImportedTape.h"
#include "gtfs/RouteImport.h"

namespace yoruka::editor {

bool GtfsFeed::open(const QString &path, QString &error, const gtfs::Progress &progress)
{
    const std::unique_ptr<gtfs::FeedSource> source = gtfs::FeedSource::open(path, error);
    if (!source)
        return false;
    gtfs::Feed feed;
    if (!gtfs::loadFeed(*source, feed, error, gtfs::FeedChecks::Lenient, progress))
        return false;
    // Replaced only once loading has succeeded, so a failure leaves the earlier feed and its
    // listing paired. The listing's route indices count into this very feed, so the two must
    // change together.
    m_feed = std::move(feed);
    m_listing = gtfs::listPatterns(m_feed, gtfs::ListingDepth::Imported);
    return true;
}

std::vector<GtfsRouteEntry> GtfsFeed::routes() const
{
    std::vector<GtfsRouteEntry> entries;
    for (int i = 0; i < int(m_feed.routes.size()); ++i) {
        const gtfs::Route &r = m_feed.routes[std::size_t(i)];
        QStringList parts;
        for (const QString &part : {r.shortName, r.longName})
            if (!part.isEmpty())
                parts << part;
        // A route with neither name would otherwise get a blank label.
        if (parts.isEmpty())
            parts << QString::fromUtf8(r.id);
        const QString agency = m_feed.agencyName(r);
        QString label = parts.join(u' ');
        if (!agency.isEmpty())
            label += QStringLiteral(" (%1)").arg(agency);
        entries.push_back({i, label, m_feed.routeFault(i)});
    }
    return entries;
}

std::vector<GtfsPatternEntry> GtfsFeed::patterns(int route) const
{
    std::vector<GtfsPatternEntry> entries;
    for (const gtfs::PatternFacts &facts : m_listing) {
        if (facts.pattern.route != route)
            continue;
        const gtfs::TripPattern &pattern = facts.pattern;
        QStringList parts;
        // A direction other than 0 or 1 adds no word, so the label then begins with the stop
        // count.
        if (pattern.direction == 0)
            parts << QStringLiteral("往路");
        else if (pattern.direction == 1)
            parts << QStringLiteral("復路");
        parts << QStringLiteral("%1 停留所 %2 便").arg(pattern.stops.size()).arg(pattern.tripCount);
        if (!facts.label.isEmpty())
            parts << facts.label;
        entries.push_back({facts, parts.join(u' ')});
    }
    return entries;
}

QStringList GtfsFeed::warnings() const
{
    QStringList everyRoute;
    QStringList ofPatterns;
    for (const gtfs::PatternFacts &facts : m_listing) {
        // A remark shared by three patterns is kept once here and sorted later; a pattern's own
        // remarks stay in listing order.
        for (const QString &w : facts.feedWarnings)
            if (!everyRoute.contains(w))
                everyRoute << w;
        for (const QString &w : facts.warnings)
            ofPatterns << QStringLiteral("運行パターン %1：%2").arg(facts.number).arg(w);
    }
    everyRoute.sort();
    return m_feed.warnings + everyRoute + ofPatterns;
}

bool GtfsFeed::importPattern(const gtfs::TripPattern &pattern, RouteContent &route, QString &error,
                             QStringList *warnings, const gtfs::Progress &progress) const
{
    gtfs::ImportedRoute imported;
    if (!gtfs::importRoute(m_feed, pattern, imported, error, progress))
        return false;
    std::vector<board::AnnouncementRecord> records = gtfs::importedTapeRecords(imported.announcements);
    // This assigns the whole route, so the names and signs have to be added after it.
    route = routeFromFiles(imported.rows, records);
    // The names in other languages and the signs come with the route, as
    // the data tool's import writes them beside it.
    giveStopNames(route, imported.names);
    route.signs = imported.signs;
    if (warnings)
        *warnings = imported.warnings;
    return true;
}

} // namespace yoruka::editor
