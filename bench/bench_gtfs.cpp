// Importing a busy route from a feed: 60 stops, 3,000 trips, a fare for every
// pair of zones, packed as a zip file. The goal is well under a second.
//
// Importing a whole operator's feed with --all: 500 routes of 20 stops each
// way (10,000 stops), 50 trips each way (10^6 stop times), a fare by zone,
// a reading for every stop, at a quarter, a half and the whole of that size.
// The goal is 10 s and 500 MB for the whole.
#include "tools/data/GtfsCommands.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <zip.h>

#include <map>

#include <sys/resource.h>

namespace {

constexpr int kStops = 60;
constexpr int kTrips = 3000;

std::map<QString, QByteArray> busyRouteFeed()
{
    std::map<QString, QByteArray> f;
    f["agency.txt"]
        = "agency_id,agency_name,agency_url,agency_timezone\nA,ベンチ交通,https://example.invalid,Asia/Tokyo\n";
    f["routes.txt"] = "route_id,agency_id,route_short_name,route_long_name,route_type\nR,A,60,駅前－終点,3\n";
    QByteArray stops = "stop_id,stop_name,stop_lat,stop_lon,zone_id\n";
    QByteArray translations = "table_name,field_name,language,translation,record_id,field_value\n";
    for (int k = 1; k <= kStops; ++k) {
        stops += QStringLiteral("S%1,第%1停留所,35.%2,139.%2,Z%1\n").arg(k).arg(k * 100, 6, 10, QChar(u'0')).toUtf8();
        translations += QStringLiteral("stops,stop_name,ja-Hrkt,だい%1ていりゅうじょ,S%1,\n").arg(k).toUtf8();
    }
    QByteArray trips = "route_id,service_id,trip_id,direction_id\n";
    QByteArray times = "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n";
    times.reserve(kTrips * kStops * 48);
    for (int t = 0; t < kTrips; ++t) {
        const int direction = t % 2;
        trips += QStringLiteral("R,WD,T%1,%2\n").arg(t).arg(direction).toUtf8();
        for (int k = 1; k <= kStops; ++k) {
            const int stop = direction == 0 ? k : kStops + 1 - k;
            const int minute = 300 + t / 4 + 2 * k;
            const QByteArray hhmm = QStringLiteral("%1:%2:00")
                                        .arg(minute / 60, 2, 10, QChar(u'0'))
                                        .arg(minute % 60, 2, 10, QChar(u'0'))
                                        .toUtf8();
            times
                += QStringLiteral("T%1,%2,%2,S%3,%4\n").arg(t).arg(QString::fromLatin1(hhmm)).arg(stop).arg(k).toUtf8();
        }
    }
    QByteArray attributes = "fare_id,price,currency_type,payment_method,transfers\n";
    for (int d = 0; d < kStops; ++d)
        attributes += QStringLiteral("F%1,%2,JPY,0,0\n").arg(d).arg(170 + 10 * d).toUtf8();
    QByteArray rules = "fare_id,route_id,origin_id,destination_id\n";
    for (int j = 1; j <= kStops; ++j) {
        for (int k = 1; k <= kStops; ++k)
            rules += QStringLiteral("F%1,,Z%2,Z%3\n").arg(std::abs(k - j)).arg(j).arg(k).toUtf8();
    }
    f["stops.txt"] = stops;
    f["translations.txt"] = translations;
    f["trips.txt"] = trips;
    f["stop_times.txt"] = times;
    f["fare_attributes.txt"] = attributes;
    f["fare_rules.txt"] = rules;
    return f;
}

bool writeZip(const QString &path, const std::map<QString, QByteArray> &files)
{
    int code = 0;
    zip_t *z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!z)
        return false;
    for (const auto &[name, bytes] : files) {
        zip_source_t *src = zip_source_buffer(z, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        if (!src || zip_file_add(z, name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(src);
            zip_discard(z);
            return false;
        }
    }
    return zip_close(z) == 0;
}

constexpr int kRouteStops = 20;
constexpr int kTripsEachWay = 50;

// routes routes, each with kRouteStops stops of its own in zones Z1..Z20.
std::map<QString, QByteArray> operatorFeed(int routes)
{
    std::map<QString, QByteArray> f;
    f["agency.txt"]
        = "agency_id,agency_name,agency_url,agency_timezone\nA,ベンチ交通,https://example.invalid,Asia/Tokyo\n";
    QByteArray routeRows = "route_id,agency_id,route_short_name,route_long_name,route_type\n";
    QByteArray stops = "stop_id,stop_name,zone_id\n";
    QByteArray translations = "table_name,field_name,language,translation,record_id,field_value\n";
    QByteArray trips = "route_id,service_id,trip_id,direction_id,trip_headsign\n";
    QByteArray times = "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n";
    times.reserve(qsizetype(routes) * 2 * kTripsEachWay * kRouteStops * 40);
    for (int r = 1; r <= routes; ++r) {
        routeRows += QStringLiteral("R%1,A,%1,%1系統,3\n").arg(r).toUtf8();
        for (int k = 1; k <= kRouteStops; ++k) {
            stops += QStringLiteral("S%1_%2,%1系統第%2停留所,Z%2\n").arg(r).arg(k).toUtf8();
            translations += QStringLiteral("stops,stop_name,ja-Hrkt,%1けいとうだい%2,S%1_%2,\n").arg(r).arg(k).toUtf8();
        }
        for (int t = 0; t < 2 * kTripsEachWay; ++t) {
            const int direction = t % 2;
            const QByteArray trip = QStringLiteral("T%1_%2").arg(r).arg(t).toUtf8();
            trips += "R" + QByteArray::number(r) + ",WD," + trip + ',' + QByteArray::number(direction) + ",終点\n";
            for (int k = 1; k <= kRouteStops; ++k) {
                const int stop = direction == 0 ? k : kRouteStops + 1 - k;
                const int minute = 300 + t * 10 + 2 * k;
                char hhmm[16];
                std::snprintf(hhmm, sizeof hhmm, "%02d:%02d:00", minute / 60, minute % 60);
                times += trip + ',' + hhmm + ',' + hhmm + ",S" + QByteArray::number(r) + '_' + QByteArray::number(stop)
                         + ',' + QByteArray::number(k) + '\n';
            }
        }
    }
    QByteArray attributes = "fare_id,price,currency_type,payment_method,transfers\n";
    for (int d = 0; d < kRouteStops; ++d)
        attributes += QStringLiteral("F%1,%2,JPY,0,0\n").arg(d).arg(170 + 10 * d).toUtf8();
    QByteArray rules = "fare_id,route_id,origin_id,destination_id\n";
    for (int j = 1; j <= kRouteStops; ++j) {
        for (int k = 1; k <= kRouteStops; ++k)
            rules += QStringLiteral("F%1,,Z%2,Z%3\n").arg(std::abs(k - j)).arg(j).arg(k).toUtf8();
    }
    f["routes.txt"] = routeRows;
    f["stops.txt"] = stops;
    f["translations.txt"] = translations;
    f["trips.txt"] = trips;
    f["stop_times.txt"] = times;
    f["fare_attributes.txt"] = attributes;
    f["fare_rules.txt"] = rules;
    return f;
}

double peakResidentMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

} // namespace

// The feed is written before the timing starts and freed; the peak resident
// set is the process's (the feed's generation included), an upper bound.
static void BM_ImportAllRoutesFromZip(benchmark::State &state)
{
    const int routes = int(state.range(0));
    QTemporaryDir dir;
    const QString feed = dir.filePath("feed.zip");
    {
        const std::map<QString, QByteArray> files = operatorFeed(routes);
        if (!writeZip(feed, files)) {
            state.SkipWithError("cannot write the feed");
            return;
        }
        state.counters["stop_times"] = double(files.at("stop_times.txt").count('\n') - 1);
    }
    yoruka::data::ImportRequest request;
    request.feed = feed;
    request.all = true;
    request.outDir = dir.filePath("out");
    for (auto _ : state) {
        const yoruka::data::ToolResult r = yoruka::data::importGtfsCommand(request);
        if (r.exitCode != 0) {
            state.SkipWithError(r.err.left(400).constData());
            return;
        }
    }
    state.counters["routes"] = routes;
    state.counters["peak_rss_mb"] = peakResidentMb();
}
BENCHMARK(BM_ImportAllRoutesFromZip)->Arg(125)->Arg(250)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(2);

static void BM_ImportBusyRouteFromZip(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString feed = dir.filePath("feed.zip");
    if (!writeZip(feed, busyRouteFeed())) {
        state.SkipWithError("cannot write the feed");
        return;
    }
    yoruka::data::ImportRequest request;
    request.feed = feed;
    request.routeId = "R";
    request.direction = 0;
    request.number = "60";
    request.outDir = dir.filePath("out");
    for (auto _ : state) {
        const yoruka::data::ToolResult r = yoruka::data::importGtfsCommand(request);
        if (r.exitCode != 0) {
            state.SkipWithError(r.err.constData());
            return;
        }
    }
}
BENCHMARK(BM_ImportBusyRouteFromZip)->Unit(benchmark::kMillisecond);
