/*
 * Turns a trip pattern into fare rows, announcements, stop names and signs. importRoute first
 * refuses a pattern that is faulty, too short or too long, then fills a table with the fare of
 * each boarding and alighting pair, and only then builds the rows, since a row reads the fares
 * from the stops before it. For a pair, FareLookup gives the lowest zone price, a contains rule
 * replaces it when cheaper, and LegFareLookup is asked only when neither gives a fare. In the
 * lookups and the table -1 means no fare; in the rows it becomes a blank 0.
 */
#include "gtfs/RouteImport.h"

#include "board/AnnouncementTexts.h"
#include "board/Romanisation.h"
#include "gtfs/ImportedSigns.h"
#include "text/Cp932.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace yoruka::gtfs {
namespace {

// Joins two zone or area ids into one hash key. The NUL between them keeps pairs apart that would
// otherwise run together, such as "1" with "23" and "12" with "3". An empty side stands for a rule
// that leaves it open.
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

// The stop's names in the languages of the names file, one line each; an
// English one made from the reading where the feed gives none.
void addStopNames(const Feed &feed, const Stop &stop, int k, const QString &reading, ImportedRoute &route)
{
    for (const QString &language : board::kStopNameLanguages) {
        QString name = oneLine(feed.translatedName(stop, language)).trimmed();
        bool generated = false;
        // Only English has this fallback; another language without a name gets no entry. The
        // romanised name can be empty too, and then nothing is added or counted as generated.
        if (name.isEmpty() && language == u"en") {
            name = board::romanisedStopName(stop.name, reading);
            generated = !name.isEmpty();
        }
        if (name.isEmpty())
            continue;
        route.names.names.push_back({k, language, name, generated});
        if (generated)
            ++route.generatedNames;
    }
}

} // namespace

FareLookup::FareLookup(const Feed &feed, const QByteArray &routeId)
{
    for (const FareRule &rule : feed.fareRules) {
        // Rules without a route id apply to this route as well. All prices of a zone pair are
        // kept, and fare() picks the lowest.
        if (rule.routeId.isEmpty() || rule.routeId == routeId)
            m_byZones[zoneKey(rule.originZone, rule.destinationZone)].push_back(rule.price);
    }
}

FareSources &FareSources::operator+=(const FareSources &other)
{
    byZone += other.byZone;
    byContains += other.byContains;
    flat += other.flat;
    faresV2 += other.faresV2;
    return *this;
}

int FareLookup::fare(const QByteArray &originZone, const QByteArray &destinationZone, bool *flat) const
{
    // A rule's empty origin or destination matches any zone.
    const QByteArray keys[] = {zoneKey(originZone, destinationZone), zoneKey(originZone, {}),
                               zoneKey({}, destinationZone), zoneKey({}, {})};
    // flat is written only when a price is taken, so the caller has to initialise it. An equal
    // price does not replace an earlier one: if the exact zones and the rule without zones both
    // give 200, the fare counts as zoned; if the latter gives 180, that wins and is flat.
    int best = -1;
    for (qsizetype i = 0; i < 4; ++i) {
        // With both zones empty the four keys are identical, so only the first is looked up, and
        // the test on the zones below marks its price as flat.
        if (i > 0 && keys[i] == keys[0])
            continue;
        const auto found = m_byZones.constFind(keys[i]);
        if (found == m_byZones.cend())
            continue;
        for (int price : *found) {
            if (best < 0 || price < best) {
                best = price;
                if (flat)
                    *flat = i == 3 || (originZone.isEmpty() && destinationZone.isEmpty());
            }
        }
    }
    return best;
}

LegFareLookup::LegFareLookup(const Feed &feed, const Route &route) : m_feed(feed), m_priorities(feed.legRulePriorities)
{
    // Without priorities, a single rule naming the route's network shuts out the rules with an
    // empty network, even for areas it does not mention. If no rule names it, only those with an
    // empty network count. With priorities both kinds are taken and compared by rank.
    bool ofNetwork = false;
    for (const LegRule &rule : feed.legRules)
        ofNetwork = ofNetwork || (!route.networkId.isEmpty() && rule.networkId == route.networkId);
    for (const LegRule &rule : feed.legRules) {
        const bool matches = m_priorities ? rule.networkId.isEmpty() || rule.networkId == route.networkId
                             : ofNetwork  ? rule.networkId == route.networkId
                                          : rule.networkId.isEmpty();
        if (!matches)
            continue;
        Best &best = m_byAreas[zoneKey(rule.fromArea, rule.toArea)];
        // Keeps one rule per area pair. Given priority 1 at 300 and priority 2 at 500, the 500
        // stays when priorities are in use; without them the lower price, 300, stays.
        if (best.price < 0 || (m_priorities && rule.priority > best.priority)
            || ((!m_priorities || rule.priority == best.priority) && rule.price < best.price))
            best = Best{rule.priority, rule.price};
        // Reached only for rules that match the network, so an area named solely for another
        // network does not hide the rules with an empty from_area_id.
        if (!rule.fromArea.isEmpty())
            m_fromAreas.insert(rule.fromArea);
    }
}

std::vector<QByteArray> LegFareLookup::areas(int stop) const
{
    std::vector<QByteArray> out = m_feed.areasOfStop.value(stop);
    const int parent = m_feed.stops[std::size_t(stop)].parent;
    if (parent >= 0) {
        for (const QByteArray &a : m_feed.areasOfStop.value(parent))
            out.push_back(a);
    }
    return out;
}

int LegFareLookup::fare(int fromStop, int toStop) const
{
    if (m_byAreas.isEmpty())
        return -1;
    std::vector<QByteArray> from = areas(fromStop);
    std::vector<QByteArray> to = areas(toStop);
    Best found;
    // Tells whether a rule exists for the pair, even when its price loses to the one already
    // found. The search without priorities relies on this to know that a named area matched.
    const auto take = [&](const QByteArray &fromArea, const QByteArray &toArea) {
        const auto at = m_byAreas.constFind(zoneKey(fromArea, toArea));
        if (at == m_byAreas.cend())
            return false;
        if (found.price < 0 || at->priority > found.priority
            || (at->priority == found.priority && at->price < found.price))
            found = *at;
        return true;
    };
    if (m_priorities) {
        // Every rule whose areas match or are left empty; the highest priority among them.
        from.emplace_back();
        to.emplace_back();
        for (const QByteArray &f : from) {
            for (const QByteArray &t : to)
                take(f, t);
        }
        return found.price;
    }
    // An area named in a rule is matched before the rules that leave it
    // empty: first by from_area_id (over the rules of any to_area_id), then
    // among those by to_area_id.
    std::vector<QByteArray> fromNamed;
    // Once one of the boarding stop's areas is named by a rule, the rules with an empty
    // from_area_id are not tried at all. If area A is named but no rule from A fits the
    // destination, the result is -1.
    for (const QByteArray &f : from) {
        if (!f.isEmpty() && m_fromAreas.contains(f))
            fromNamed.push_back(f);
    }
    if (fromNamed.empty())
        fromNamed.emplace_back();
    bool named = false;
    for (const QByteArray &f : fromNamed) {
        // take stands before named in the expression so that it still runs after a first match;
        // otherwise a cheaper pair later in the loops would be missed.
        for (const QByteArray &t : to)
            named = (!t.isEmpty() && take(f, t)) || named;
    }
    if (!named) {
        for (const QByteArray &f : fromNamed)
            take(f, {});
    }
    return found.price;
}

// Stops 1 to 40 issue their own number; stop 43, for example, issues ticket 40.
int ticketAtStop(int k)
{
    return std::min(k, board::kFareCells);
}

bool importRoute(const Feed &feed, const TripPattern &pattern, ImportedRoute &route, QString &error,
                 const Progress &progress)
{
    // Cleared before the checks, so a refused pattern leaves no data from an earlier import
    // behind.
    route = ImportedRoute{};
    // Its stops may be wrong for the fault: that is the reason to give.
    const QString fault = feed.routeFault(pattern.route);
    if (!fault.isEmpty()) {
        error = fault;
        return false;
    }
    const int n = int(pattern.stops.size());
    if (n < 2) {
        error = QCoreApplication::translate("Gtfs", "the pattern has %1 stop(s); a route needs at least 2").arg(n);
        return false;
    }
    if (n > kMaxRouteStops) {
        error = QCoreApplication::translate("Gtfs", "the pattern has %1 stops; a fare data file holds at most %2")
                    .arg(n)
                    .arg(kMaxRouteStops);
        return false;
    }
    const Route &r = feed.routes[std::size_t(pattern.route)];
    const FareLookup lookup(feed, r.id);
    const auto stopAt = [&](int k) -> const Stop & {
        return feed.stops[std::size_t(pattern.stops[std::size_t(k - 1)])];
    };

    // fares[j][k]: from stop j to stop k (1-based, j < k), -1 when no rule gives it.
    std::vector<std::vector<int>> fares(std::size_t(n + 1), std::vector<int>(std::size_t(n + 1), -1));
    // The zone price depends only on the two zones, so pairs of stops in the same zones share one
    // lookup. A result of -1 is remembered too.
    QHash<QByteArray, std::pair<int, bool>> byZones; // -> price, flat
    std::vector<const ContainsRule *> containsRules;
    for (const ContainsRule &rule : feed.containsRules) {
        if (rule.routeId.isEmpty() || rule.routeId == r.id)
            containsRules.push_back(&rule);
    }
    const LegFareLookup legs(feed, r);
    for (int j = 1; j < n; ++j) {
        // Asked before each boarding stop: 13 stops give calls from 0 to 11 of 12, so the total
        // itself is not reported. Stopping clears the route because its fare counters are already
        // partly filled.
        if (progress && !progress(j - 1, n - 1)) {
            route = ImportedRoute{};
            error = stoppedText();
            return false;
        }
        std::vector<QByteArray> passed; // the zones from stop j on, sorted
        // Keeps passed sorted and free of duplicates and empty zones, as it is compared whole with
        // a rule's zones. It grows with k: for stops in zones A, A, B it is {A} at stop 2 and {A,
        // B} at stop 3, so a rule for {A, B} fits only the ride to stop 3.
        const auto pass = [&](const QByteArray &zone) {
            const auto at = std::lower_bound(passed.begin(), passed.end(), zone);
            if (!zone.isEmpty() && (at == passed.end() || *at != zone))
                passed.insert(at, zone);
        };
        pass(stopAt(j).zone);
        for (int k = j + 1; k <= n; ++k) {
            pass(stopAt(k).zone);
            const QByteArray key = zoneKey(stopAt(j).zone, stopAt(k).zone);
            auto cached = byZones.constFind(key);
            if (cached == byZones.cend()) {
                bool flat = false;
                const int price = lookup.fare(stopAt(j).zone, stopAt(k).zone, &flat);
                cached = byZones.insert(key, {price, flat});
            }
            int fare = cached->first;
            int *source = cached->second ? &route.sources.flat : &route.sources.byZone;
            // A contains rule must be strictly cheaper to take over, so on a tie the cell stays
            // counted under the zone or flat rule.
            for (const ContainsRule *rule : containsRules) {
                if ((rule->originZone.isEmpty() || rule->originZone == stopAt(j).zone)
                    && (rule->destinationZone.isEmpty() || rule->destinationZone == stopAt(k).zone)
                    && rule->zones == passed && (fare < 0 || rule->price < fare)) {
                    fare = rule->price;
                    source = &route.sources.byContains;
                }
            }
            if (fare < 0 && feed.hasFaresV2) {
                fare = legs.fare(pattern.stops[std::size_t(j - 1)], pattern.stops[std::size_t(k - 1)]);
                source = &route.sources.faresV2;
            }
            fares[std::size_t(j)][std::size_t(k)] = fare;
            if (fare >= 0) {
                ++route.faresFound;
                ++*source;
            } else {
                ++route.faresMissing;
            }
        }
    }
    if (!feed.hasFares && !feed.hasFaresV2 && !feed.faresLeftOut)
        route.feedWarnings << QCoreApplication::translate(
            "Gtfs", "the feed has no fare_attributes.txt and fare_rules.txt: every fare cell is blank");
    else if (feed.hasFares && !feed.hasFaresV2 && route.faresMissing > 0
             && std::all_of(pattern.stops.begin(), pattern.stops.end(),
                            [&](int s) { return feed.stops[std::size_t(s)].zone.isEmpty(); }))
        route.warnings << QCoreApplication::translate(
            "Gtfs", "no stop of the route has a zone_id in stops.txt: only fare rules without zones apply");
    route.warnings += route.feedWarnings;

    QSet<QString> lossy;
    QStringList spokenStops;
    for (int k = 1; k <= n; ++k) {
        const Stop &stop = stopAt(k);
        board::FareRow row;
        const QString name = oneLine(stop.name);
        row.StopName = text::fromCp932(text::toCp932(name));
        // The name is converted to Shift_JIS and back, so a difference means characters were lost.
        // A name is reported once, even if several stops bear it.
        if (row.StopName != name && !lossy.contains(name)) {
            lossy.insert(name);
            route.warnings << QCoreApplication::translate(
                                  "Gtfs", "stop %1 \"%2\": characters Shift_JIS cannot hold are written as \"?\"")
                                  .arg(QString::fromUtf8(stop.id), name);
        }
        row.TicketNumber = std::int16_t(ticketAtStop(k));
        for (int i = 1; i <= board::kFareCells; ++i) {
            // The stops already left that issue ticket i.
            const int first = i;
            const int last = i < board::kFareCells ? i : n;
            int shown = 0;
            bool differ = false;
            // For cells below 40 this visits at most one stop, and none when ticket i is not yet
            // issued before stop k. Cell 40 at stop 43 compares stops 40, 41 and 42: fares 300,
            // 300, 300 show 300, while 300, 300, 280 leave it blank and count in
            // sharedTicketBlanks. A missing fare that ends the loop also blanks the cell but is
            // not counted there, being in faresMissing already.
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

        const QString reading = feed.reading(stop);
        addStopNames(feed, stop, k, reading, route);
        QString spoken = reading;
        if (!spoken.isEmpty())
            ++route.readings;
        else
            spoken = stop.name;
        // The announcement file quotes each text; a quote inside would end it early.
        spokenStops << oneLine(spoken).remove(u'"');
    }
    // The headsign as the bus's sign shows it; the last stop where the feed gives none.
    const QString headsign = board::destinationName(oneLine(pattern.headsign).remove(u'"'));
    // A headsign equal to the last stop's name takes that stop's spoken text, so both are read
    // alike. Another headsign is looked up by name among the readings and is used as written when
    // it has none.
    QString destination;
    if (!headsign.isEmpty())
        destination = headsign == oneLine(stopAt(n).name).remove(u'"') ? spokenStops.back()
                                                                       : feed.readingByName.value(headsign, headsign);
    route.announcements = board::routeAnnouncements(spokenStops, destination);
    route.signs = importedSigns(feed, pattern);
    return true;
}

} // namespace yoruka::gtfs
