// How the GTFS import grows with the feed: each step should be linear in it.
//
// Many routes: 10^4, 3 × 10^4 and 10^5 routes of two stops, one trip each,
// imported with --all into an empty folder (the numbering, the route files
// and routes.csv), and the numbering alone: every pattern numbered and
// recorded into an empty index, then numbered and recorded again from the
// full index as a re-import does. per_route_us should stay flat across the sizes.
//
// GTFS Fares v2 with a full area-pair matrix: one route of 100, 200 and 300
// stops, each stop an area of its own, a leg rule for every pair of areas
// (n^2 rules: the feed grows as the square of the stops). per_rule_us should
// stay flat across the sizes.
#include "feed_folder.h"
#include "tools/data/GtfsCommands.h"
#include "tools/data/RouteIndex.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

namespace {

const QByteArray kAgency
    = "agency_id,agency_name,agency_url,agency_timezone\nA,ベンチ交通,https://example.invalid,Asia/Tokyo\n";

// routes routes of two stops of their own, one trip each.
std::map<QString, QByteArray> manyRoutesFeed(int routes)
{
    std::map<QString, QByteArray> f;
    f["agency.txt"] = kAgency;
    QByteArray routeRows = "route_id,agency_id,route_short_name,route_long_name,route_type\n";
    QByteArray stops = "stop_id,stop_name\n";
    QByteArray trips = "route_id,service_id,trip_id,direction_id\n";
    QByteArray times = "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n";
    for (int r = 1; r <= routes; ++r) {
        const QByteArray n = QByteArray::number(r);
        routeRows += "R" + n + ",A,,第" + n + "系統,3\n";
        stops += "S" + n + "a,第" + n + "駅前\nS" + n + "b,第" + n + "終点\n";
        trips += "R" + n + ",WD,T" + n + ",0\n";
        times += "T" + n + ",08:00:00,08:00:00,S" + n + "a,1\nT" + n + ",08:10:00,08:10:00,S" + n + "b,2\n";
    }
    f["routes.txt"] = routeRows;
    f["stops.txt"] = stops;
    f["trips.txt"] = trips;
    f["stop_times.txt"] = times;
    return f;
}

} // namespace

// The whole --all import; the folder is emptied outside the timing. With 10^5
// routes the last is refused: the route numbers end at 99999.
static void BM_ImportAllManyRoutes(benchmark::State &state)
{
    const int routes = int(state.range(0));
    QTemporaryDir dir;
    const QString feed = dir.filePath("feed");
    if (!yoruka::bench::writeFeedFolder(feed, manyRoutesFeed(routes))) {
        state.SkipWithError("cannot write the feed");
        return;
    }
    yoruka::data::ImportRequest request;
    request.feed = feed;
    request.all = true;
    for (auto _ : state) {
        state.PauseTiming();
        request.outDir = dir.filePath("out");
        QDir(request.outDir).removeRecursively();
        state.ResumeTiming();
        const yoruka::data::ToolResult r = yoruka::data::importGtfsCommand(request);
        const bool allWritten = r.exitCode == 0
                                || (routes > 99999 && r.err.count("yoruka-data: refused: ") == 1
                                    && r.err.contains("no route number is left"));
        if (!allWritten) {
            state.SkipWithError(r.err.left(400).constData());
            return;
        }
    }
    state.counters["routes"] = routes;
    state.counters["per_route_us"] = benchmark::Counter(
        double(routes), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
        benchmark::Counter::kIs1000);
}
BENCHMARK(BM_ImportAllManyRoutes)->Arg(10000)->Arg(30000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2);

// Numbering alone, in an empty folder: a first import and a re-import, each
// pattern numbered and recorded as the import does. Everything but the
// numbering is made before the timing: the patterns' keys (views of one
// text, as the import's entries are made one at a time and numbered at
// once) and the index the re-import reads, as the first import numbers it.
// Each numbering allocates a few blocks, none an entry, and one numbering
// lives at a time, as in an import: the allocator then keeps them from one
// iteration to the next rather than taking fresh pages from the kernel.
static void BM_RouteNumbering(benchmark::State &state)
{
    using yoruka::data::IndexEntry;
    using yoruka::data::PatternKey;
    using yoruka::data::RouteNumbering;
    const int routes = int(state.range(0));
    QTemporaryDir dir;
    std::vector<IndexEntry> index(static_cast<std::size_t>(routes));
    QString text;
    for (int r = 0; r < routes; ++r) {
        IndexEntry &e = index[std::size_t(r)];
        e.routeId = QStringLiteral("R%1").arg(r);
        e.direction = r % 2;
        e.pattern = QStringLiteral("%1").arg(qHash(r), 16, 16, QChar(u'0'));
        e.number = r + 1; // as the first import numbers them, which the end makes sure of
        text += e.routeId + e.pattern;
    }
    std::vector<PatternKey> keys;
    keys.reserve(index.size());
    for (qsizetype at = 0; const IndexEntry &e : index) {
        const QStringView all(text);
        keys.push_back({all.mid(at, e.routeId.size()), e.direction, all.mid(at + e.routeId.size(), e.pattern.size())});
        at += e.routeId.size() + e.pattern.size();
    }
    std::vector<int> numbers(index.size());
    for (auto _ : state) {
        { // one numbering at a time, as one import has
            RouteNumbering first({}, 1, dir.path());
            first.expect(keys.size());
            for (std::size_t k = 0; k < keys.size(); ++k) {
                numbers[k] = first.numberFor(keys[k], true);
                first.record(numbers[k], keys[k]);
            }
        }
        RouteNumbering again(index, 1, dir.path());
        again.expect(keys.size());
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const int number = again.numberFor(keys[k], true);
            benchmark::DoNotOptimize(number);
            again.record(number, keys[k]);
        }
    }
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (numbers[k] != index[k].number) {
            state.SkipWithError("the first import numbered the patterns otherwise");
            return;
        }
    }
    state.counters["per_route_us"] = benchmark::Counter(
        double(routes), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
        benchmark::Counter::kIs1000);
}
BENCHMARK(BM_RouteNumbering)->Arg(10000)->Arg(30000)->Arg(99999)->Unit(benchmark::kMillisecond);

namespace {

// One route of stops stops, each its own area; a leg rule for every pair.
std::map<QString, QByteArray> faresV2MatrixFeed(int stops)
{
    std::map<QString, QByteArray> f;
    f["agency.txt"] = kAgency;
    f["routes.txt"] = "route_id,agency_id,route_short_name,route_long_name,route_type\nR,A,1,駅前－終点,3\n";
    f["trips.txt"] = "route_id,service_id,trip_id,direction_id\nR,WD,T,0\n";
    QByteArray stopRows = "stop_id,stop_name\n";
    QByteArray times = "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n";
    QByteArray areas = "area_id,stop_id\n";
    QByteArray products = "fare_product_id,amount,currency\n";
    QByteArray legs = "leg_group_id,from_area_id,to_area_id,fare_product_id\n";
    for (int k = 1; k <= stops; ++k) {
        const QByteArray n = QByteArray::number(k);
        stopRows += "S" + n + ",第" + n + "停留所\n";
        char hhmm[16];
        std::snprintf(hhmm, sizeof hhmm, "%02d:%02d:00", 5 + k / 60, k % 60);
        times += QByteArray("T,") + hhmm + ',' + hhmm + ",S" + n + ',' + n + '\n';
        areas += "AR" + n + ",S" + n + '\n';
        products += "P" + QByteArray::number(k - 1) + ',' + QByteArray::number(170 + 10 * (k - 1)) + ",JPY\n";
    }
    for (int j = 1; j <= stops; ++j) {
        for (int k = 1; k <= stops; ++k)
            legs += "L,AR" + QByteArray::number(j) + ",AR" + QByteArray::number(k) + ",P"
                    + QByteArray::number(std::abs(k - j)) + '\n';
    }
    f["stops.txt"] = stopRows;
    f["stop_times.txt"] = times;
    f["stop_areas.txt"] = areas;
    f["fare_products.txt"] = products;
    f["fare_leg_rules.txt"] = legs;
    return f;
}

} // namespace

static void BM_ImportFaresV2Matrix(benchmark::State &state)
{
    const int stops = int(state.range(0));
    QTemporaryDir dir;
    const QString feed = dir.filePath("feed");
    if (!yoruka::bench::writeFeedFolder(feed, faresV2MatrixFeed(stops))) {
        state.SkipWithError("cannot write the feed");
        return;
    }
    yoruka::data::ImportRequest request;
    request.feed = feed;
    request.routeId = "R";
    request.number = "1";
    request.outDir = dir.filePath("out");
    for (auto _ : state) {
        const yoruka::data::ToolResult r = yoruka::data::importGtfsCommand(request);
        if (r.exitCode != 0 || !r.out.contains(" 0 missing")) {
            state.SkipWithError((r.out + r.err).left(400).constData());
            return;
        }
    }
    const double rules = double(stops) * stops;
    state.counters["leg_rules"] = rules;
    state.counters["per_rule_us"] = benchmark::Counter(
        rules, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
        benchmark::Counter::kIs1000);
}
BENCHMARK(BM_ImportFaresV2Matrix)->Arg(100)->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond);
