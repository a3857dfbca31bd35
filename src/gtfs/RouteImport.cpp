#include "gtfs/RouteImport.h"

#include "board/AnnouncementTexts.h"
#include "text/Cp932.h"

#include <QSet>

#include <algorithm>

namespace yoruka::gtfs {
namespace {

QByteArray zoneKey(const QByteArray &origin, const QByteArray &destination)
{
    QByteArray key = origin;
    key += '\0';
    key += destination;
    return key;
}

// Line breaks and other control characters have no place in a one-line name.
QString oneLine(QString text)
{
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    return text;
}

} // namespace

FareLookup::FareLookup(const Feed &feed, const QByteArray &routeId)
{
    for (const FareRule &rule : feed.fareRules) {
        if (rule.routeId.isEmpty() || rule.routeId == routeId)
            m_byZones[zoneKey(rule.originZone, rule.destinationZone)].push_back(rule.price);
    }
}

int FareLookup::fare(const QByteArray &originZone, const QByteArray &destinationZone) const
{
    // A rule's empty origin or destination matches any zone.
    const QByteArray keys[] = {zoneKey(originZone, destinationZone), zoneKey(originZone, {}),
                               zoneKey({}, destinationZone), zoneKey({}, {})};
    int best = -1;
    for (qsizetype i = 0; i < 4; ++i) {
        if (i > 0 && keys[i] == keys[0])
            continue;
        const auto found = m_byZones.constFind(keys[i]);
        if (found == m_byZones.cend())
            continue;
        for (int price : *found) {
            if (best < 0 || price < best)
                best = price;
        }
    }
    return best;
}

int ticketAtStop(int k)
{
    return std::min(k, board::kFareCells);
}

bool importRoute(const Feed &feed, const TripPattern &pattern, ImportedRoute &route, QString &error)
{
    route = ImportedRoute{};
    const int n = int(pattern.stops.size());
    if (n < 2) {
        error = QStringLiteral("the pattern has %1 stop(s); a route needs at least 2").arg(n);
        return false;
    }
    if (n > kMaxRouteStops) {
        error
            = QStringLiteral("the pattern has %1 stops; a fare data file holds at most %2").arg(n).arg(kMaxRouteStops);
        return false;
    }
    const Route &r = feed.routes[std::size_t(pattern.route)];
    const FareLookup lookup(feed, r.id);
    const auto stopAt = [&](int k) -> const Stop & {
        return feed.stops[std::size_t(pattern.stops[std::size_t(k - 1)])];
    };

    // fares[j][k]: from stop j to stop k (1-based, j < k), -1 when no rule gives it.
    std::vector<std::vector<int>> fares(std::size_t(n + 1), std::vector<int>(std::size_t(n + 1), -1));
    QHash<QByteArray, int> byZones;
    for (int k = 2; k <= n; ++k) {
        for (int j = 1; j < k; ++j) {
            const QByteArray key = zoneKey(stopAt(j).zone, stopAt(k).zone);
            auto cached = byZones.constFind(key);
            if (cached == byZones.cend())
                cached = byZones.insert(key, lookup.fare(stopAt(j).zone, stopAt(k).zone));
            fares[std::size_t(j)][std::size_t(k)] = *cached;
            ++(*cached >= 0 ? route.faresFound : route.faresMissing);
        }
    }
    if (!feed.hasFares)
        route.warnings << QStringLiteral(
            "the feed has no fare_attributes.txt and fare_rules.txt: every fare cell is blank");
    else if (std::all_of(pattern.stops.begin(), pattern.stops.end(),
                         [&](int s) { return feed.stops[std::size_t(s)].zone.isEmpty(); }))
        route.warnings << QStringLiteral(
            "no stop of the route has a zone_id in stops.txt: only fare rules without zones apply");
    if (feed.containsRulesSkipped > 0)
        route.warnings << QStringLiteral(
                              "%1 fare rule(s) by contains_id were not used (they give no fare per pair of stops)")
                              .arg(feed.containsRulesSkipped);

    QSet<QString> lossy;
    QStringList spokenStops;
    for (int k = 1; k <= n; ++k) {
        const Stop &stop = stopAt(k);
        board::FareRow row;
        const QString name = oneLine(stop.name);
        row.StopName = text::fromCp932(text::toCp932(name));
        if (row.StopName != name && !lossy.contains(name)) {
            lossy.insert(name);
            route.warnings << QStringLiteral("stop %1 \"%2\": characters Shift_JIS cannot hold are written as \"?\"")
                                  .arg(QString::fromUtf8(stop.id), name);
        }
        row.TicketNumber = std::int16_t(ticketAtStop(k));
        for (int i = 1; i <= board::kFareCells; ++i) {
            // The stops already left that issue ticket i.
            const int first = i;
            const int last = i < board::kFareCells ? i : n;
            int shown = 0;
            bool differ = false;
            for (int j = first; j <= std::min(last, k - 1); ++j) {
                const int f = fares[std::size_t(j)][std::size_t(k)];
                if (f < 0 || (j > first && f != shown)) {
                    differ = f >= 0;
                    shown = 0;
                    break;
                }
                shown = f;
            }
            if (differ)
                ++route.sharedTicketBlanks;
            row.Data(i) = std::int16_t(shown);
        }
        route.rows.push_back(std::move(row));

        QString spoken = feed.reading(stop);
        if (!spoken.isEmpty())
            ++route.readings;
        else
            spoken = stop.name;
        // The announcement file quotes each text; a quote inside would end it early.
        spokenStops << oneLine(spoken).remove(u'"');
    }
    // The headsign as the bus's sign shows it; the last stop where the feed gives none.
    const QString headsign = board::destinationName(oneLine(pattern.headsign).remove(u'"'));
    QString destination;
    if (!headsign.isEmpty())
        destination = headsign == oneLine(stopAt(n).name).remove(u'"') ? spokenStops.back()
                                                                       : feed.readingByName.value(headsign, headsign);
    route.announcements = board::routeAnnouncements(spokenStops, destination);
    return true;
}

} // namespace yoruka::gtfs
