// Importing a busy route from a feed: 60 stops, 3,000 trips, a fare for every
// pair of zones, packed as a zip file. The goal is well under a second.
#include "tools/data/GtfsCommands.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <zip.h>

#include <map>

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

} // namespace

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
