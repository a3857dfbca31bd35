/*
 * Reads the tables of a GTFS feed one after another into a Feed, turning ids into indexes on the
 * way. loadFeed() starts the read, and readTables() fixes the order: stops, routes and trips come
 * before the tables that look them up. One Faults object is shared by the readers and settles
 * whether a problem refuses the feed or is noted while reading goes on. Repeated stop lists are
 * stored once, with trips holding an index. The Feed methods then answer from the finished maps
 * and lists.
 */
#include "gtfs/Feed.h"

#include <QCoreApplication>
#include <QSet>

#include "board/StopNames.h"
#include "gtfs/FeedTable.h"
#include "gtfs/Languages.h"
#include "gtfs/WatchedSource.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace yoruka::gtfs {
namespace {

constexpr int kMaxFare = 32767; // the fare cells hold 16-bit values

// Returns false so that a reader can set the error and leave in one statement.
bool failWith(QString &error, const QString &message)
{
    error = message;
    return false;
}

QString quoted(std::string_view v)
{
    return u'"' + QString::fromUtf8(v) + u'"';
}

// On success the table owns its stream and has its header read, which the column lookups that
// follow depend on.
bool openTable(const FeedSource &source, const QString &name, std::unique_ptr<FeedTable> &table, QString &error)
{
    std::unique_ptr<FeedStream> stream = source.stream(name, error);
    if (!stream)
        return false;
    table = std::make_unique<FeedTable>(name, std::move(stream));
    if (!table->readHeader()) {
        error = table->error();
        return false;
    }
    return true;
}

// What a read finds wrong that it can read on past: a fault that makes some
// routes wrong, and something optional left out (a warning, one per kind of
// fault with the count of the rows like it). Strict reading refuses the feed
// for the faults it always refused.
class Faults
{
public:
    Faults(Feed &feed, FeedChecks checks) : m_feed(feed), m_strict(checks == FeedChecks::Strict) {}

    bool strict() const { return m_strict; }

    // Only the first message of a kind is kept and later ones are counted: three calls with one
    // kind leave one message and a count of 2. m_messages and m_more run in parallel, and m_kinds
    // gives the position in both.
    void warn(const QString &kind, const QString &message)
    {
        const auto known = m_kinds.constFind(kind);
        if (known != m_kinds.cend()) {
            ++m_more[std::size_t(*known)];
            return;
        }
        m_kinds.insert(kind, int(m_messages.size()));
        m_messages << message;
        m_more.push_back(0);
    }

    // route -1: every route.
    void routeWrong(int route, const QString &message)
    {
        // The first fault noted for a route stays, and later ones are dropped, so the message
        // names the earliest row at fault.
        if (route < 0) {
            if (m_feed.everyRouteFault.isEmpty())
                m_feed.everyRouteFault = message;
        } else if (!m_feed.routeFaults.contains(route)) {
            m_feed.routeFaults.insert(route, message);
        }
    }

    // An optional table that cannot be read: strictly the feed is refused,
    // else the table is left out with a warning.
    bool tableBroken(const QString &problem, const QString &leftOut, QString &error)
    {
        const QString text = problem; // may be error itself
        // The return value is what the calling reader returns: false ends the whole read, true
        // lets the next table be read.
        if (m_strict)
            return failWith(error, text);
        // The text serves as its own kind, so two broken tables are not counted as one.
        warn(text, text + QStringLiteral("; ") + leftOut);
        // The failed open or column check may have filled error, and a read that goes on must not
        // leave it set.
        error.clear();
        return true;
    }

    // Moves the collected warnings into the feed. It runs after the reads because the counts are
    // not final before then.
    void finish()
    {
        for (qsizetype i = 0; i < m_messages.size(); ++i) {
            const int more = m_more[std::size_t(i)];
            m_feed.warnings << (more == 0 ? m_messages[i]
                                          : QCoreApplication::translate("Gtfs", "%1 (and %n more row(s) like it)",
                                                                        nullptr, more)
                                                .arg(m_messages[i]));
        }
    }

private:
    // Held by reference, so the feed must outlive this object.
    Feed &m_feed;
    bool m_strict;
    QStringList m_messages;
    std::vector<int> m_more;
    QHash<QString, int> m_kinds;
};

// Stops at the first column that is missing, with the table's own message; the indexes after it
// are then left as they were.
bool requireColumns(FeedTable &table, std::initializer_list<std::pair<std::string_view, int *>> columns, QString &error)
{
    for (const auto &[name, index] : columns) {
        if (!table.requireColumn(name, *index)) {
            error = table.error();
            return false;
        }
    }
    return true;
}

// The whole text must be one decimal integer: "12" and "-3" are accepted, while "", "12a", " 12",
// "+12" and a number too large for long long are not. Callers that need a value of 0 or more check
// that themselves.
bool parseWhole(std::string_view v, long long &out)
{
    if (v.empty())
        return false;
    const char *end = v.data() + v.size();
    const auto [ptr, ec] = std::from_chars(v.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// The few texts that many rows repeat (a headsign, an office), each kept once
// and shared by the rows that give it.
class TextPool
{
public:
    QString text(std::string_view v)
    {
        if (v.empty())
            return {};
        // Borrows the caller's bytes without copying, so finding a known text allocates nothing.
        // The insert below makes a copy of its own, as the pool outlives the row.
        const QByteArray key = QByteArray::fromRawData(v.data(), qsizetype(v.size()));
        auto found = m_texts.constFind(key);
        if (found == m_texts.cend())
            found = m_texts.insert(QByteArray(key.constData(), key.size()), QString::fromUtf8(v));
        return *found;
    }

    // The same for bytes; the array returned shares its data with the one in the pool.
    QByteArray bytes(std::string_view v)
    {
        if (v.empty())
            return {};
        const QByteArray key = QByteArray::fromRawData(v.data(), qsizetype(v.size()));
        auto found = m_bytes.constFind(key);
        if (found == m_bytes.cend())
            found = m_bytes.insert(QByteArray(key.constData(), key.size()));
        return *found;
    }

private:
    QHash<QByteArray, QString> m_texts;
    QSet<QByteArray> m_bytes;
};

// One row of stop_times.txt: a stop a trip calls at, and where in its order.
struct Call
{
    long long sequence = 0;
    int stop = -1;
    bool operator==(const Call &) const = default;
};

// The two overloads let DistinctLists hash plain stop indexes as well as calls.
std::size_t elementHash(int v)
{
    return std::size_t(v);
}

// The sequence is multiplied before the stop is mixed in, since * binds tighter than ^; a plain
// xor would give the same value when sequence and stop change places.
std::size_t elementHash(const Call &c)
{
    return std::size_t(c.sequence) * 0x9E3779B97F4A7C15ULL ^ std::size_t(c.stop);
}

// Lists that many trips repeat, each kept once: add() gives the index of the
// equal list already there, or of the one it adds.
template<typename T>
class DistinctLists
{
public:
    // Adding {1,2}, {3} and {1,2} again returns 0, 1 and 0.
    int add(const std::vector<T> &list)
    {
        std::size_t hash = list.size();
        for (const T &e : list)
            hash = (hash ^ elementHash(e)) * 0x100000001B3ULL;
        // The hash only narrows the search. Lists with the same hash are compared in full, so a
        // collision cannot merge two different lists.
        const auto [from, to] = m_byHash.equal_range(hash);
        for (auto it = from; it != to; ++it) {
            if (m_lists[std::size_t(it->second)] == list)
                return it->second;
        }
        m_byHash.emplace(hash, int(m_lists.size()));
        m_lists.emplace_back(list.begin(), list.end()); // no room to spare
        return int(m_lists.size()) - 1;
    }

    // The reference holds until the next add(), which may move the lists.
    const std::vector<T> &operator[](int index) const { return m_lists[std::size_t(index)]; }
    std::size_t size() const { return m_lists.size(); }

    // Ends the use of this object. Indexes given by add() stay right for the vector returned, as
    // the order is unchanged.
    std::vector<std::vector<T>> take()
    {
        m_byHash.clear();
        return std::move(m_lists);
    }

private:
    std::vector<std::vector<T>> m_lists;
    std::unordered_multimap<std::size_t, int> m_byHash;
};

// Fills feed.stops and stopIndex, which the stop times, the stop areas and the translations look
// up later. An unreadable table, a missing required column or an empty stop_id refuses the feed
// even in a lenient read.
bool readStops(const FeedSource &source, Feed &feed, Faults &faults, QString &error)
{
    std::unique_ptr<FeedTable> t;
    if (!openTable(source, QStringLiteral("stops.txt"), t, error))
        return false;
    int id = -1, name = -1;
    if (!requireColumns(*t, {{"stop_id", &id}, {"stop_name", &name}}, error))
        return false;
    const int zone = t->column("zone_id");
    const int parentColumn = t->column("parent_station");
    // Parents may come after their platforms: they are looked up once all are read.
    struct Parent
    {
        int child;
        QByteArray id;
        int line;
    };
    std::vector<Parent> parents;
    while (t->next()) {
        Stop stop{t->bytes(id), t->text(name), t->bytes(zone)};
        if (stop.id.isEmpty())
            return failWith(error, t->located(id, QCoreApplication::translate("Gtfs", "the stop has no stop_id")));
        const auto known = feed.stopIndex.constFind(stop.id);
        if (known != feed.stopIndex.cend()) {
            const Stop &before = feed.stops[std::size_t(*known)];
            // Only name and zone are compared. The parent_station of the repeated row is not
            // looked at, so the one given first stands.
            if (!faults.strict() && before.name == stop.name && before.zone == stop.zone)
                continue; // the same stop once more
            return failWith(
                error,
                t->located(
                    id, QCoreApplication::translate("Gtfs", "the stop_id %1 appears twice").arg(quoted(t->value(id)))));
        }
        // The stop is appended a few lines down, so the present size is the index it will get.
        if (!t->value(parentColumn).empty())
            parents.push_back(Parent{int(feed.stops.size()), t->bytes(parentColumn), t->line()});
        feed.stopIndex.insert(stop.id, int(feed.stops.size()));
        feed.stops.push_back(std::move(stop));
    }
    if (t->failed())
        return failWith(error, t->error());
    for (const Parent &p : parents) {
        const auto found = feed.stopIndex.constFind(p.id);
        const QString child = QString::fromUtf8(feed.stops[std::size_t(p.child)].id);
        if (found == feed.stopIndex.cend()) {
            if (faults.strict())
                return failWith(error, QCoreApplication::translate(
                                           "Gtfs", "stops.txt: the parent_station \"%1\" of stop \"%2\" is no stop_id")
                                           .arg(QString::fromUtf8(p.id), child));
            // Every unknown parent has the same kind, so a feed with hundreds of them gives one
            // warning and a count. The line was kept with the parent because the table has moved
            // on by now.
            faults.warn(QStringLiteral("parent_station"),
                        t->locatedAt(p.line, parentColumn,
                                     QCoreApplication::translate(
                                         "Gtfs", "no stop \"%1\" in stops.txt; stop \"%2\" is read without a station")
                                         .arg(QString::fromUtf8(p.id), child)));
            continue;
        }
        // A stop given as its own parent gets no link, since looking there would only lead back to
        // the same stop.
        if (*found != p.child)
            feed.stops[std::size_t(p.child)].parent = *found;
    }
    return true;
}

// agency.txt and office_jp.txt give names only: rows before a fault are kept.
bool readNames(const FeedSource &source, const QString &file, std::string_view idColumn, std::string_view nameColumn,
               QHash<QByteArray, QString> &names, QString *onlyName, Faults &faults, QString &error)
{
    // These tables are optional: one that is absent is no fault, in strict reading too.
    if (!source.has(file))
        return true;
    const QString leftOut = QCoreApplication::translate("Gtfs", "the names of %1 are left out").arg(file);
    std::unique_ptr<FeedTable> t;
    if (!openTable(source, file, t, error))
        return faults.tableBroken(error, leftOut, error);
    int name = -1;
    if (!requireColumns(*t, {{nameColumn, &name}}, error))
        return faults.tableBroken(error, leftOut, error);
    int id = t->column(idColumn);
    // When the caller takes onlyName, a table without the id column is still useful, because a
    // single row needs no id to be picked.
    if (id < 0 && !onlyName && !t->requireColumn(idColumn, id)) // names without ids are of no use
        return faults.tableBroken(t->error(), leftOut, error);
    int count = 0;
    while (t->next()) {
        // A later row with the same id replaces the earlier name.
        names.insert(t->bytes(id), t->text(name));
        if (onlyName)
            *onlyName = t->text(name);
        ++count;
    }
    // The single name is used for routes that give no agency_id. With two agencies it would be a
    // guess, so it is kept only when exactly one row was read.
    if (onlyName && count != 1)
        onlyName->clear();
    if (t->failed())
        return faults.tableBroken(t->error(),
                                  QCoreApplication::translate("Gtfs", "the rest of %1 is left out").arg(file), error);
    return true;
}

// Fills feed.routes and routeIndex, which the trips, the fare rules and route_networks.txt look
// up.
bool readRoutes(const FeedSource &source, Feed &feed, Faults &faults, QString &error)
{
    std::unique_ptr<FeedTable> t;
    if (!openTable(source, QStringLiteral("routes.txt"), t, error))
        return false;
    int id = -1;
    if (!requireColumns(*t, {{"route_id", &id}}, error))
        return false;
    const int agency = t->column("agency_id");
    const int shortName = t->column("route_short_name");
    const int longName = t->column("route_long_name");
    const int parentRoute = t->column("jp_parent_route_id");
    const int network = t->column("network_id");
    const int color = t->column("route_color");
    const int textColor = t->column("route_text_color");
    while (t->next()) {
        Route route{t->bytes(id),          t->bytes(agency),  t->text(shortName), t->text(longName),
                    t->bytes(parentRoute), t->bytes(network), t->bytes(color),    t->bytes(textColor)};
        if (route.id.isEmpty())
            return failWith(error, t->located(id, QCoreApplication::translate("Gtfs", "the route has no route_id")));
        const auto known = feed.routeIndex.constFind(route.id);
        if (known != feed.routeIndex.cend()) {
            const Route &before = feed.routes[std::size_t(*known)];
            // Names and agency decide whether it is the same route. Colours, network and parent
            // route are not compared, and those of the first row stand.
            if (!faults.strict() && before.shortName == route.shortName && before.longName == route.longName
                && before.agencyId == route.agencyId)
                continue; // the same route once more
            return failWith(error, t->located(id, QCoreApplication::translate("Gtfs", "the route_id %1 appears twice")
                                                      .arg(quoted(t->value(id)))));
        }
        feed.routeIndex.insert(route.id, int(feed.routes.size()));
        feed.routes.push_back(std::move(route));
    }
    return t->failed() ? failWith(error, t->error()) : true;
}

// Needs readRoutes() to have run. A trip naming an unknown route refuses the feed in both modes,
// as there is no route the fault could be noted for.
bool readTrips(const FeedSource &source, Feed &feed, Faults &faults, QString &error)
{
    std::unique_ptr<FeedTable> t;
    if (!openTable(source, QStringLiteral("trips.txt"), t, error))
        return false;
    int id = -1, route = -1;
    if (!requireColumns(*t, {{"route_id", &route}, {"trip_id", &id}}, error))
        return false;
    const int direction = t->column("direction_id");
    const int headsign = t->column("trip_headsign");
    const int description = t->column("jp_trip_desc");
    const int office = t->column("jp_office_id");
    TextPool pool;
    while (t->next()) {
        Trip trip;
        trip.id = t->bytes(id);
        trip.headsign = pool.text(t->value(headsign));
        trip.description = pool.text(t->value(description));
        trip.officeId = pool.bytes(t->value(office));
        if (trip.id.isEmpty())
            return failWith(error, t->located(id, QCoreApplication::translate("Gtfs", "the trip has no trip_id")));
        const auto r = feed.routeIndex.constFind(t->bytes(route));
        if (r == feed.routeIndex.cend())
            return failWith(error, t->located(route, QCoreApplication::translate("Gtfs", "no route %1 in routes.txt")
                                                         .arg(quoted(t->value(route)))));
        trip.route = *r;
        // An empty direction leaves the trip's initial value; anything but a lone 0 or 1 is
        // refused, "00" and "2" alike.
        const std::string_view d = t->value(direction);
        if (d == "0" || d == "1")
            trip.direction = d[0] - '0';
        else if (!d.empty())
            return failWith(
                error, t->located(direction, QCoreApplication::translate("Gtfs", "%1 is not 0 or 1").arg(quoted(d))));
        const auto known = feed.tripIndex.constFind(trip.id);
        if (known != feed.tripIndex.cend()) {
            // The office is not compared, so a repeated row that differs only there is dropped and
            // the first office stands.
            const Trip &before = feed.trips[std::size_t(*known)];
            if (!faults.strict() && before.route == trip.route && before.direction == trip.direction
                && before.headsign == trip.headsign && before.description == trip.description)
                continue; // the same trip once more
            return failWith(
                error,
                t->located(
                    id, QCoreApplication::translate("Gtfs", "the trip_id %1 appears twice").arg(quoted(t->value(id)))));
        }
        feed.tripIndex.insert(trip.id, int(feed.trips.size()));
        feed.trips.push_back(std::move(trip));
    }
    return t->failed() ? failWith(error, t->error()) : true;
}

// The rows are read as they come and only each trip's stops are kept, the
// same list once for all trips that share it. Rows of one trip usually follow
// each other; a feed in the order of time has them apart, and such a trip
// collects its calls until all rows are read. Leniently, a row naming no stop
// or without a readable stop_sequence marks its route wrong, and a row given
// twice counts once.
bool readStopTimes(const FeedSource &source, Feed &feed, Faults &faults, QString &error)
{
    std::unique_ptr<FeedTable> t;
    if (!openTable(source, QStringLiteral("stop_times.txt"), t, error))
        return false;
    int trip = -1, stop = -1, sequence = -1;
    if (!requireColumns(*t, {{"trip_id", &trip}, {"stop_id", &stop}, {"stop_sequence", &sequence}}, error))
        return false;
    const int stopHeadsign = t->column("stop_headsign");
    // stop_headsign by trip and stop_sequence, put at their calls' positions once the calls are sorted.
    QHash<int, std::vector<std::pair<long long, QString>>> headsignsBySequence;
    // Strict reading keeps repeated rows, so the trip then has the stop twice in its list.
    const bool dropRepeats = !faults.strict();
    // As stable_sort leaves them: rows of one stop_sequence in file order.
    const auto sort = [dropRepeats](std::vector<Call> &calls) {
        // Rows mostly come in order already, and the check spares the sort for them.
        const auto bySequence = [](const Call &a, const Call &b) { return a.sequence < b.sequence; };
        if (!std::is_sorted(calls.begin(), calls.end(), bySequence))
            std::stable_sort(calls.begin(), calls.end(), bySequence);
        if (!dropRepeats)
            return;
        // A call equal to one before it of the same stop_sequence is the same row again.
        auto kept = calls.begin();
        // Compacts in place: everything before kept stays, and back walks over the kept calls of
        // the same stop_sequence. From (1,A), (1,B), (1,A), (2,A) the third is dropped, while the
        // last stays because its sequence differs.
        for (auto it = calls.begin(); it != calls.end(); ++it) {
            bool again = false;
            for (auto back = kept; back != calls.begin() && (back - 1)->sequence == it->sequence; --back)
                again = again || *(back - 1) == *it;
            if (!again)
                *kept++ = *it;
        }
        calls.erase(kept, calls.end());
    };
    DistinctLists<Call> callLists;
    // Is -1 until the trip's first run of rows has ended, and again while its calls are collected
    // in apart.
    std::vector<int> callsOfTrip(feed.trips.size(), -1); // index into callLists
    std::vector<int> apartOfTrip(feed.trips.size(), -1); // index into apart
    std::vector<std::vector<Call>> apart;                // the calls of trips whose rows are apart
    std::vector<Call> run;                               // the calls of the trip whose rows are being read
    // Points at run or at an element of apart, so the loop below adds calls without asking which.
    std::vector<Call> *calls = &run;
    int lastTrip = -1;
    QByteArray lastTripId;
    // Turns stop_sequence numbers into positions in the sorted list: with calls at 10, 20 and 30,
    // a headsign given at 20 goes to position 1. It needs sorted calls for the binary search, and
    // by position the headsigns fit the shared stop list, which has no sequence numbers.
    const auto placeHeadsigns = [&](int tripIndex, const std::vector<Call> &sorted) {
        const auto found = headsignsBySequence.constFind(tripIndex);
        if (found == headsignsBySequence.cend())
            return;
        std::vector<std::pair<int, QString>> &placed = feed.stopHeadsigns[tripIndex];
        placed.clear(); // a trip whose rows came apart is placed again with all of them
        for (const auto &[sequence, text] : *found) {
            const auto at = std::lower_bound(sorted.begin(), sorted.end(), sequence,
                                             [](const Call &c, long long s) { return c.sequence < s; });
            if (at != sorted.end() && at->sequence == sequence)
                placed.emplace_back(int(at - sorted.begin()), text);
        }
        std::sort(placed.begin(), placed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    };
    // Files the finished run under lastTrip. It does nothing before the first trip or while calls
    // points into apart, since those trips are finished after the last row.
    const auto endRun = [&] {
        if (lastTrip < 0 || calls != &run)
            return;
        sort(run);
        placeHeadsigns(lastTrip, run);
        callsOfTrip[std::size_t(lastTrip)] = callLists.add(run);
        run.clear();
    };
    QByteArray key;
    while (t->next()) {
        // Look the trip up once for its rows that follow each other.
        const std::string_view tripId = t->value(trip);
        // The test for lastTrip < 0 makes the first row always look its trip up; an empty trip_id
        // there would otherwise equal the empty lastTripId.
        if (lastTrip < 0 || std::string_view(lastTripId.constData(), std::size_t(lastTripId.size())) != tripId) {
            lastTripId = t->bytes(trip);
            const auto found = feed.tripIndex.constFind(lastTripId);
            if (found == feed.tripIndex.cend())
                return failWith(
                    error,
                    t->located(trip,
                               QCoreApplication::translate("Gtfs", "no trip %1 in trips.txt").arg(quoted(tripId))));
            // Must come before lastTrip changes, because the run still belongs to the trip before.
            endRun();
            lastTrip = *found;
            const std::size_t i = std::size_t(lastTrip);
            // With rows of trips A, B, A, the first run of A is already filed when A comes back.
            // It is copied into apart, and further rows of A are added to that copy.
            if (apartOfTrip[i] < 0 && callsOfTrip[i] >= 0) {
                // Its rows come again: its earlier calls go first.
                apartOfTrip[i] = int(apart.size());
                // Copied and not moved, because other trips may share the filed list.
                const std::vector<Call> &earlier = callLists[callsOfTrip[i]];
                apart.emplace_back(earlier.begin(), earlier.end());
                callsOfTrip[i] = -1;
            }
            // Set only after apart may have grown, as growing moves its elements and would leave
            // an older pointer dangling.
            calls = apartOfTrip[i] >= 0 ? &apart[std::size_t(apartOfTrip[i])] : &run;
        }
        const std::string_view stopId = t->value(stop);
        // Borrows the row's bytes for the lookup alone, which saves an allocation on each row of
        // the table.
        key.setRawData(stopId.data(), qsizetype(stopId.size()));
        const auto s = feed.stopIndex.constFind(key);
        if (s == feed.stopIndex.cend()) {
            const QString problem = t->located(
                stop, QCoreApplication::translate("Gtfs", "no stop %1 in stops.txt").arg(quoted(stopId)));
            if (faults.strict())
                return failWith(error, problem);
            // The row is skipped and the trip keeps its other stops, so its list may be one short;
            // the fault on the route records that.
            faults.routeWrong(feed.trips[std::size_t(lastTrip)].route, problem);
            continue;
        }
        long long seq = 0;
        // 0 is a valid first number; a negative one is treated like text that is no number.
        if (!parseWhole(t->value(sequence), seq) || seq < 0) {
            const QString problem = t->located(
                sequence,
                QCoreApplication::translate("Gtfs", "%1 is not a whole number").arg(quoted(t->value(sequence))));
            if (faults.strict())
                return failWith(error, problem);
            faults.routeWrong(feed.trips[std::size_t(lastTrip)].route, problem);
            continue;
        }
        calls->push_back(Call{seq, *s});
        if (const std::string_view headsign = t->value(stopHeadsign); !headsign.empty())
            headsignsBySequence[lastTrip].emplace_back(seq, t->text(stopHeadsign));
    }
    // Fails in both modes: trips cut off part-way would look complete.
    if (t->failed())
        return failWith(error, t->error());
    // No row follows the last trip to end its run.
    endRun();
    // The trips whose rows came apart are complete only now, so their calls are sorted, given
    // headsigns and filed here.
    for (std::size_t i = 0; i < feed.trips.size(); ++i) {
        if (apartOfTrip[i] < 0)
            continue;
        std::vector<Call> &c = apart[std::size_t(apartOfTrip[i])];
        sort(c);
        placeHeadsigns(int(i), c);
        callsOfTrip[i] = callLists.add(c);
        c = {};
    }

    // Trips calling at the same stops in the same order share one stop list,
    // whatever their stop_sequence numbers.
    DistinctLists<int> stopLists;
    // Remembers the stop list made for each call list, so it is built once however many trips
    // share it. Trips numbered 1, 2, 3 and 10, 20, 30 at the same stops have two call lists here
    // but end up with one stop list.
    std::vector<int> stopsOfCalls(callLists.size(), -1);
    std::vector<int> stops;
    for (std::size_t i = 0; i < feed.trips.size(); ++i) {
        const int calls = callsOfTrip[i];
        // A trip without rows in stop_times.txt keeps its initial stops value.
        if (calls < 0)
            continue;
        // A reference, so that the assignment below also fills the table for the next trip with
        // these calls.
        int &list = stopsOfCalls[std::size_t(calls)];
        if (list < 0) {
            stops.clear();
            for (const Call &call : callLists[calls])
                stops.push_back(call.stop);
            list = stopLists.add(stops);
        }
        feed.trips[i].stops = list;
    }
    feed.stopLists = stopLists.take();
    return true;
}

// A price: a number (decimals allowed) that is a whole amount the cells can
// show; else false and problem naming the row.
bool parsePrice(const FeedTable &t, int column, int &price, QString &problem)
{
    const std::string_view v = t.value(column);
    double value = 0;
    const char *end = v.data() + v.size();
    const auto [ptr, ec] = std::from_chars(v.data(), end, value, std::chars_format::general);
    // A number such as 1e999 is well formed but too large for a double. It is kept apart so that
    // it gets the message about the range and not the one about text that is no number.
    const bool outOfRange = ec == std::errc::result_out_of_range && ptr == end;
    // from_chars also reads "nan" and "inf": the first is refused here, the second passes and
    // fails the range check below.
    if (v.empty() || (ec != std::errc() && !outOfRange) || ptr != end || std::isnan(value)) {
        problem = t.located(column, QCoreApplication::translate("Gtfs", "%1 is not a number").arg(quoted(v)));
        return false;
    }
    // "210" and "210.00" give 210; "210.5", "-10" and "32768" are refused.
    if (outOfRange || value != std::floor(value) || value < 0 || value > kMaxFare) {
        problem = t.located(
            column,
            QCoreApplication::translate("Gtfs", "%1 is not a whole fare from 0 to %2").arg(quoted(v)).arg(kMaxFare));
        return false;
    }
    price = int(value);
    return true;
}

// The route a fare rule holds for: its index, -1 for every route (no
// route_id), -2 for a route_id naming no route.
int ruleRoute(const Feed &feed, const QByteArray &routeId)
{
    // The two negative values differ for the caller: a fault in a rule for -1 touches every route,
    // one in a rule for -2 touches none.
    return routeId.isEmpty() ? -1 : feed.routeIndex.value(routeId, -2);
}

// Leniently, a fare whose price cannot be read (or that is given twice with
// two prices) makes the routes of its rules wrong, as a rule naming no fare
// does; a table that cannot be read leaves every fare of both tables out,
// since some of its rules alone could give a wrong fare.
bool readFares(const FeedSource &source, Feed &feed, Faults &faults, QString &error)
{
    const QString attributesFile = QStringLiteral("fare_attributes.txt");
    const QString rulesFile = QStringLiteral("fare_rules.txt");
    // One of the two files is enough to go on, and then both have to open: a price without rules,
    // or a rule without prices, gives no fare.
    if (!source.has(attributesFile) && !source.has(rulesFile))
        return true;
    // Every exit for an unreadable table goes through here, so rules already collected never
    // remain half read. faresLeftOut records that fares were dropped, and hasFares is set only at
    // the very end.
    const auto broken = [&](const QString &problem) {
        feed.fareRules.clear();
        feed.containsRules.clear();
        feed.faresLeftOut = true;
        return faults.tableBroken(
            problem,
            QCoreApplication::translate(
                "Gtfs", "the fares of fare_attributes.txt and fare_rules.txt are left out: their cells stay blank"),
            error);
    };
    std::unique_ptr<FeedTable> a;
    if (!openTable(source, attributesFile, a, error))
        return broken(error);
    int fareId = -1, price = -1;
    if (!requireColumns(*a, {{"fare_id", &fareId}, {"price", &price}}, error))
        return broken(error);
    QHash<QByteArray, int> prices;
    QHash<QByteArray, QString> unusable; // fare_id -> why its price cannot be used
    QString problem;
    while (a->next()) {
        const QByteArray id = a->bytes(fareId);
        int value = 0;
        if (!parsePrice(*a, price, value, problem)) {
            if (faults.strict())
                return failWith(error, problem);
            // A price read earlier for the same fare_id is withdrawn too, since it is no longer
            // clear which row holds.
            prices.remove(id);
            unusable.insert(id, problem);
            continue;
        }
        const auto known = prices.constFind(id);
        // Once a fare_id is unusable it stays so, even when a later row gives a good price.
        // Leniently, 210 followed by 210 is accepted, while 210 followed by 230 makes the fare
        // unusable.
        if (known != prices.cend() || unusable.contains(id)) {
            if (!faults.strict() && known != prices.cend() && *known == value)
                continue; // the same fare once more
            problem = a->located(
                fareId,
                QCoreApplication::translate("Gtfs", "the fare_id %1 appears twice").arg(quoted(a->value(fareId))));
            if (faults.strict())
                return failWith(error, problem);
            prices.remove(id);
            // The first reason found is the one the rules report.
            if (!unusable.contains(id))
                unusable.insert(id, problem);
            continue;
        }
        prices.insert(id, value);
    }
    if (a->failed())
        return broken(a->error());

    std::unique_ptr<FeedTable> r;
    if (!openTable(source, rulesFile, r, error))
        return broken(error);
    int ruleFare = -1;
    if (!requireColumns(*r, {{"fare_id", &ruleFare}}, error))
        return broken(error);
    const int route = r->column("route_id");
    const int origin = r->column("origin_id");
    const int destination = r->column("destination_id");
    const int contains = r->column("contains_id");
    QHash<QByteArray, int> containsIndex; // fare, route and zones -> index into containsRules
    while (r->next()) {
        const auto p = prices.constFind(r->bytes(ruleFare));
        if (p == prices.cend()) {
            // Tells a fare that was never listed from one whose price was rejected, so that the
            // message can carry the original reason.
            const auto why = unusable.constFind(r->bytes(ruleFare));
            problem = r->located(ruleFare,
                                 why == unusable.cend()
                                     ? QCoreApplication::translate("Gtfs", "no fare %1 in fare_attributes.txt")
                                           .arg(quoted(r->value(ruleFare)))
                                     : QCoreApplication::translate("Gtfs", "the fare %1 has no price to use (%2)")
                                           .arg(quoted(r->value(ruleFare)), *why));
            if (faults.strict())
                return failWith(error, problem);
            const int ruleOf = ruleRoute(feed, r->bytes(route));
            // A rule naming an unknown route touches no route of the feed and is passed over
            // without a note.
            if (ruleOf >= -1)
                faults.routeWrong(ruleOf, problem);
            continue;
        }
        if (!r->value(contains).empty()) {
            // The rows that differ only in contains_id form one rule with several zones, found
            // again by this key. The zero byte between the parts keeps "a" with "bc" apart from
            // "ab" with "c".
            QByteArray key = r->bytes(ruleFare);
            for (int c : {route, origin, destination})
                key += '\0' + r->bytes(c);
            auto found = containsIndex.constFind(key);
            if (found == containsIndex.cend()) {
                found = containsIndex.insert(key, int(feed.containsRules.size()));
                feed.containsRules.push_back(
                    ContainsRule{*p, r->bytes(route), r->bytes(origin), r->bytes(destination), {}});
            }
            auto &zones = feed.containsRules[std::size_t(*found)].zones;
            const QByteArray zone = r->bytes(contains);
            // Keeps the zones sorted and free of repeats: 3, 1, 3 ends as 1, 3.
            const auto at = std::lower_bound(zones.begin(), zones.end(), zone);
            if (at == zones.end() || *at != zone)
                zones.insert(at, zone);
            continue;
        }
        // Rows without a contains_id are kept as they come, one rule each and in file order.
        feed.fareRules.push_back(FareRule{*p, r->bytes(route), r->bytes(origin), r->bytes(destination)});
    }
    if (r->failed())
        return broken(r->error());
    feed.hasFares = true;
    return true;
}

// GTFS Fares v2: the price of a ride from the areas of its boarding and
// alighting stops, by fare_leg_rules.txt and fare_products.txt.
bool readFaresV2(const FeedSource &source, Feed &feed, Faults &faults, QString &error)
{
    const QString productsFile = QStringLiteral("fare_products.txt");
    const QString legsFile = QStringLiteral("fare_leg_rules.txt");
    // Both files are needed; with only one of them the feed counts as having no such fares, and
    // nothing is reported.
    if (!source.has(productsFile) || !source.has(legsFile))
        return true;
    // Drops the rules and areas collected so far, as a partly read set could give a wrong price.
    // Strict reading refuses the feed here, and hasFaresV2 stays unset either way.
    const auto broken = [&](const QString &problem) {
        feed.legRules.clear();
        feed.areasOfStop.clear();
        feed.faresLeftOut = true;
        return faults.tableBroken(
            problem,
            QCoreApplication::translate("Gtfs",
                                        "the fares of GTFS Fares v2 (fare_leg_rules.txt) are left out: their cells "
                                        "stay blank"),
            error);
    };
    std::unique_ptr<FeedTable> p;
    if (!openTable(source, productsFile, p, error))
        return broken(error);
    int productId = -1, amount = -1;
    if (!requireColumns(*p, {{"fare_product_id", &productId}, {"amount", &amount}}, error))
        return broken(error);
    // A product has a row per rider category and fare medium: the one for
    // everyone (no rider_category_id) counts, else the lowest.
    const int category = p->column("rider_category_id");
    QHash<QByteArray, std::pair<bool, int>> prices; // -> (for everyone, price)
    QHash<QByteArray, QString> unusable;
    QString problem;
    while (p->next()) {
        int value = 0;
        const QByteArray id = p->bytes(productId);
        if (!parsePrice(*p, amount, value, problem)) {
            if (faults.strict())
                return failWith(error, problem);
            // Noted while the loop goes on. Prices from the product's other rows may still be
            // collected, and they are taken out after the last row.
            unusable.insert(id, problem);
            continue;
        }
        const bool everyone = p->value(category).empty();
        const auto known = prices.constFind(id);
        // Rows of 100 for a category, 210 for everyone, 200 for everyone and 50 for a category
        // leave 200: a price for everyone replaces one for a category, and the lower wins only
        // between two of the same sort.
        if (known == prices.cend() || (everyone && !known->first)
            || (everyone == known->first && value < known->second))
            prices.insert(id, {everyone, value});
    }
    if (p->failed())
        return broken(p->error());
    for (auto it = unusable.cbegin(); it != unusable.cend(); ++it)
        prices.remove(it.key()); // one of its prices is unknown: the lowest may be it

    std::unique_ptr<FeedTable> l;
    if (!openTable(source, legsFile, l, error))
        return broken(error);
    int legProduct = -1;
    if (!requireColumns(*l, {{"fare_product_id", &legProduct}}, error))
        return broken(error);
    const int network = l->column("network_id");
    const int from = l->column("from_area_id");
    const int to = l->column("to_area_id");
    const int priority = l->column("rule_priority");
    // Notes that the column exists, even if all its cells are empty; an empty cell gives rank 0.
    feed.legRulePriorities = priority >= 0;
    while (l->next()) {
        const auto found = prices.constFind(l->bytes(legProduct));
        long long rank = 0;
        if (found == prices.cend()) {
            const auto why = unusable.constFind(l->bytes(legProduct));
            problem = l->located(
                legProduct, why == unusable.cend()
                                ? QCoreApplication::translate("Gtfs", "no fare product %1 in fare_products.txt")
                                      .arg(quoted(l->value(legProduct)))
                                : QCoreApplication::translate("Gtfs", "the fare product %1 has no price to use (%2)")
                                      .arg(quoted(l->value(legProduct)), *why));
        } else if (!l->value(priority).empty() && !parseWhole(l->value(priority), rank)) {
            // Reached only when the product has a price, so a row with both faults reports the
            // product.
            problem = l->located(
                priority,
                QCoreApplication::translate("Gtfs", "%1 is not a whole number").arg(quoted(l->value(priority))));
        } else {
            // The good row ends here with continue; the two faulty cases above share the handling
            // below.
            feed.legRules.push_back(LegRule{found->second, l->bytes(network), l->bytes(from), l->bytes(to), int(rank)});
            continue;
        }
        if (faults.strict())
            return failWith(error, problem);
        faults.routeWrong(-1, problem); // a leg rule may hold for any route
    }
    if (l->failed())
        return broken(l->error());

    const QString areasFile = QStringLiteral("stop_areas.txt");
    // Without this table the leg rules are still read, and no stop has an area.
    if (source.has(areasFile)) {
        std::unique_ptr<FeedTable> a;
        if (!openTable(source, areasFile, a, error))
            return broken(error);
        int area = -1, stop = -1;
        if (!requireColumns(*a, {{"area_id", &area}, {"stop_id", &stop}}, error))
            return broken(error);
        while (a->next()) {
            const auto s = feed.stopIndex.constFind(a->bytes(stop));
            // An unknown stop_id refuses the feed in both modes here, unlike an unreadable table,
            // which only leaves the fares out.
            if (s == feed.stopIndex.cend())
                return failWith(error, a->located(stop, QCoreApplication::translate("Gtfs", "no stop %1 in stops.txt")
                                                            .arg(quoted(a->value(stop)))));
            // A stop may stand in several areas, so each row adds one.
            feed.areasOfStop[*s].push_back(a->bytes(area));
        }
        if (a->failed())
            return broken(a->error());
    }

    const QString networksFile = QStringLiteral("route_networks.txt");
    if (source.has(networksFile)) {
        std::unique_ptr<FeedTable> n;
        if (!openTable(source, networksFile, n, error))
            return broken(error);
        int net = -1, route = -1;
        if (!requireColumns(*n, {{"network_id", &net}, {"route_id", &route}}, error))
            return broken(error);
        while (n->next()) {
            const auto r = feed.routeIndex.constFind(n->bytes(route));
            if (r == feed.routeIndex.cend())
                return failWith(error,
                                n->located(route, QCoreApplication::translate("Gtfs", "no route %1 in routes.txt")
                                                      .arg(quoted(n->value(route)))));
            // Replaces the network_id that routes.txt gave; when a route has several rows, the
            // last one stands.
            feed.routes[std::size_t(*r)].networkId = n->bytes(net);
        }
        if (n->failed())
            return broken(n->error());
    }
    feed.hasFaresV2 = true;
    return true;
}

// Readings (ja-Hrkt) in full-width katakana, and a count of stop names per
// language. A translation naming no stop is left out with a warning.
bool readTranslations(const FeedSource &source, Feed &feed, Faults &faults, QString &error)
{
    const QString file = QStringLiteral("translations.txt");
    if (!source.has(file))
        return true;
    const QString leftOut = QCoreApplication::translate("Gtfs", "the readings of translations.txt are left out");
    std::unique_ptr<FeedTable> t;
    if (!openTable(source, file, t, error))
        return faults.tableBroken(error, leftOut, error);
    // A set of the names, so that each translation row can be tested without going through all
    // stops.
    QSet<QString> stopNames;
    for (const Stop &s : feed.stops)
        stopNames.insert(s.name);
    TextPool languages;
    // Whether the translation is a reading; a stop name's language is counted,
    // and its name kept when it is one of a route's names file.
    QString tag;
    const auto isReading = [&](std::string_view language, bool ofStop) {
        // Sets the shared tag as a side effect. namesOfTag() reads it, so it must be called after
        // this one for the same row.
        tag = languageTag(languages.text(language));
        // Readings are counted here as well, under their own tag.
        if (ofStop)
            ++feed.stopNameLanguages[tag];
        return tag == u"ja-Hrkt";
    };
    // The names of the language just read, when a route's names file holds it.
    const auto namesOfTag = [&]() -> Feed::NameTranslations * {
        // Adds the language's entry on first use. Null means a language whose names are counted
        // but not kept.
        return board::kStopNameLanguages.contains(tag) ? &feed.stopNameTranslations[tag] : nullptr;
    };
    const auto noStop = [&](int column, const QString &what) {
        // All these rows share one kind, so they end as a single warning with a count.
        faults.warn(
            QStringLiteral("translations"),
            t->located(
                column,
                QCoreApplication::translate("Gtfs", "no stop %1 in stops.txt; its translation is left out").arg(what)));
    };
    // The column trans_id tells the two layouts of the table apart; the one below names table,
    // field and language in columns of their own.
    if (t->column("trans_id") >= 0) {
        // GTFS-JP: the original text, its language and the translation. It
        // translates every text of the feed (a headsign's reading is used too).
        int id = -1, lang = -1, translation = -1;
        if (!requireColumns(*t, {{"trans_id", &id}, {"lang", &lang}, {"translation", &translation}}, error))
            return faults.tableBroken(error, leftOut, error);
        while (t->next()) {
            if (t->value(translation).empty())
                continue;
            const QString text = t->text(id);
            const bool ofStop = stopNames.contains(text);
            // A reading is kept whether or not the text is a stop name, while a translation into
            // another language is kept only for stop names.
            if (isReading(t->value(lang), ofStop))
                feed.readingByName.insert(text, fullWidthKatakana(t->text(translation)));
            else if (Feed::NameTranslations *names = ofStop ? namesOfTag() : nullptr)
                names->byName.insert(text, t->text(translation));
        }
    } else {
        int table = -1, field = -1, language = -1, translation = -1;
        if (!requireColumns(*t,
                            {{"table_name", &table},
                             {"field_name", &field},
                             {"language", &language},
                             {"translation", &translation}},
                            error))
            return faults.tableBroken(error, leftOut, error);
        const int record = t->column("record_id");
        const int value = t->column("field_value");
        while (t->next()) {
            // Only stop names are used from this layout; an empty translation would otherwise hide
            // the name found on the station.
            if (t->value(table) != "stops" || t->value(field) != "stop_name" || t->value(translation).empty())
                continue;
            // A record_id is preferred to a field_value, as it means one stop while a name may
            // belong to several. A row with neither is passed over.
            if (!t->value(record).empty()) {
                if (!feed.stopIndex.contains(t->bytes(record))) {
                    noStop(record, quoted(t->value(record)));
                    continue;
                }
                if (isReading(t->value(language), true))
                    feed.readingByStopId.insert(t->bytes(record), fullWidthKatakana(t->text(translation)));
                else if (Feed::NameTranslations *names = namesOfTag())
                    names->byStopId.insert(t->bytes(record), t->text(translation));
            } else if (!t->value(value).empty()) {
                if (!stopNames.contains(t->text(value))) {
                    noStop(value, quoted(t->value(value)));
                    continue;
                }
                // Stored by name, so it serves every stop called that; the lookup uses it only
                // when the stop has no entry by id.
                if (isReading(t->value(language), true))
                    feed.readingByName.insert(t->text(value), fullWidthKatakana(t->text(translation)));
                else if (Feed::NameTranslations *names = namesOfTag())
                    names->byName.insert(t->text(value), t->text(translation));
            }
        }
    }
    // What was read before the break stays, and only the rows after it are lost.
    if (t->failed())
        return faults.tableBroken(t->error(),
                                  QCoreApplication::translate("Gtfs", "the rest of %1 is left out").arg(file), error);
    return true;
}

} // namespace

const std::vector<int> &Feed::stopsOf(const Trip &trip) const
{
    // One shared empty list lets the method return a reference for a trip without stops too.
    static const std::vector<int> none;
    return trip.stops >= 0 ? stopLists[std::size_t(trip.stops)] : none;
}

QString Feed::agencyName(const Route &route) const
{
    const auto found = agencyNames.constFind(route.agencyId);
    if (found != agencyNames.cend())
        return *found;
    // An agency_id that is given but unknown yields an empty name; the only agency's name stands
    // in just for routes that give none.
    return route.agencyId.isEmpty() ? onlyAgencyName : QString();
}

QString Feed::reading(const Stop &stop) const
{
    // A station's platforms are often read only on the station (location_type 1).
    const Stop *s = &stop;
    // Looks at the stop and then at its parent, each by id before name, so a platform's own entry
    // wins over the station's. The limit of two also ends the walk when two stops name each other
    // as parent.
    for (int depth = 0; s && depth < 2; ++depth) {
        const auto byId = readingByStopId.constFind(s->id);
        if (byId != readingByStopId.cend())
            return *byId;
        const auto byName = readingByName.constFind(s->name);
        if (byName != readingByName.cend())
            return *byName;
        s = s->parent >= 0 ? &stops[std::size_t(s->parent)] : nullptr;
    }
    return {};
}

// Follows the same path as reading(), within one language. The result is empty when the language
// was not kept or neither the stop nor its parent has a name in it.
QString Feed::translatedName(const Stop &stop, const QString &language) const
{
    const auto names = stopNameTranslations.constFind(language);
    if (names == stopNameTranslations.cend())
        return {};
    const Stop *s = &stop;
    for (int depth = 0; s && depth < 2; ++depth) {
        const auto byId = names->byStopId.constFind(s->id);
        if (byId != names->byStopId.cend())
            return *byId;
        const auto byName = names->byName.constFind(s->name);
        if (byName != names->byName.cend())
            return *byName;
        s = s->parent >= 0 ? &stops[std::size_t(s->parent)] : nullptr;
    }
    return {};
}

// A fault of every route comes before the route's own; an empty text means no fault is known.
QString Feed::routeFault(int route) const
{
    return everyRouteFault.isEmpty() ? routeFaults.value(route) : everyRouteFault;
}

namespace {

// Every table the reads above may open, for the size of the whole read.
QStringList feedTables()
{
    // A table that a reader newly opens has to be added here as well, or the progress would not
    // count it.
    return {
        QStringLiteral("stops.txt"),          QStringLiteral("agency.txt"),          QStringLiteral("office_jp.txt"),
        QStringLiteral("routes_jp.txt"),      QStringLiteral("routes.txt"),          QStringLiteral("trips.txt"),
        QStringLiteral("stop_times.txt"),     QStringLiteral("fare_attributes.txt"), QStringLiteral("fare_rules.txt"),
        QStringLiteral("fare_products.txt"),  QStringLiteral("fare_leg_rules.txt"),  QStringLiteral("stop_areas.txt"),
        QStringLiteral("route_networks.txt"), QStringLiteral("translations.txt")};
}

bool readTables(const FeedSource &source, Feed &feed, QString &error, FeedChecks checks)
{
    // Clears what an earlier load left, since the readers only add to the feed.
    feed = Feed{};
    Faults faults(feed, checks);
    // The && chain stops at the first reader that returns false. The order matters: trips need
    // routes, stop times need trips and stops, the fares need both maps, and the translations need
    // the stop names.
    const bool read = readStops(source, feed, faults, error)
                      && readNames(source, QStringLiteral("agency.txt"), "agency_id", "agency_name", feed.agencyNames,
                                   &feed.onlyAgencyName, faults, error)
                      && readNames(source, QStringLiteral("office_jp.txt"), "office_id", "office_name",
                                   feed.officeNames, nullptr, faults, error)
                      && readNames(source, QStringLiteral("routes_jp.txt"), "jp_parent_route_id", "via_stop",
                                   feed.viaByParentRoute, nullptr, faults, error)
                      && readRoutes(source, feed, faults, error) && readTrips(source, feed, faults, error)
                      && readStopTimes(source, feed, faults, error) && readFares(source, feed, faults, error)
                      && readFaresV2(source, feed, faults, error) && readTranslations(source, feed, faults, error);
    // Runs after a failed read too, so the warnings gathered until then are in the feed.
    faults.finish();
    return read;
}

} // namespace

bool loadFeed(const FeedSource &source, Feed &feed, QString &error, FeedChecks checks, const Progress &progress)
{
    // With no one to report to, the source is read directly.
    if (!progress)
        return readTables(source, feed, error, checks);
    const WatchedSource watched(source, feedTables(), progress);
    const bool read = readTables(watched, feed, error, checks);
    // An optional table cut short is only a warning: a stop must still fail.
    if (watched.stopped()) {
        // Empties the half-read feed and replaces whatever message the cut-off read left. After
        // any other failure the feed keeps the tables read so far.
        feed = Feed{};
        error = stoppedText();
        return false;
    }
    return read;
}

} // namespace yoruka::gtfs
