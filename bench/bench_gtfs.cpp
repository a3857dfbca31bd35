// Importing a busy route from a feed: 60 stops, 3,000 trips, a fare for every
// pair of zones, packed as a zip file. The goal is well under a second.
//
// Importing a whole operator's feed with --all: 500 routes of 20 stops each
// way (10,000 stops), 50 trips each way (10^6 stop times), a fare by zone,
// a reading for every stop, at a quarter, a half and the whole of that size.
// The time is the import's in this process. The memory is yoruka-data's own
// peak resident set for the same import, run on its own (bench/peak-rss) from
// the zip file and from a folder, against the size of the feed's text: the
// goal is at most 1.5 times the text.
#include "ProcessCpu.h"
#include "feed_folder.h"
#include "gtfs/Feed.h"
#include "gtfs/FeedSource.h"
#include "tools/data/GtfsCommands.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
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

constexpr int kRouteStops = 20;
constexpr int kTripsEachWay = 50;

// routes routes, each with kRouteStops stops of its own in zones Z1..Z20.
// With faults, the same feed as a careless operator might publish it, with
// the same number of rows: every stop name holds a character Shift_JIS
// cannot (a warning for each stop of each route), every other stop's
// reading names a stop that does not exist (the stop goes without one, and
// the feed is warned of), and the fare rules from the last five zones lead
// to a zone no stop is in (those fares are missing).
std::map<QString, QByteArray> operatorFeed(int routes, bool faults = false)
{
    const QString stopName = faults ? QStringLiteral("%1系統第%2\U00020BB7停留所") : QStringLiteral("%1系統第%2停留所");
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
            stops += "S" + QByteArray::number(r) + '_' + QByteArray::number(k) + ',' + stopName.arg(r).arg(k).toUtf8()
                     + ",Z" + QByteArray::number(k) + '\n';
            const QByteArray stop = QByteArray(faults && k % 2 == 0 ? "X" : "S") + QByteArray::number(r) + '_'
                                    + QByteArray::number(k);
            translations += QStringLiteral("stops,stop_name,ja-Hrkt,%1けいとうだい%2,").arg(r).arg(k).toUtf8() + stop
                            + ",\n";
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
        for (int k = 1; k <= kRouteStops; ++k) {
            const int to = faults && j > kRouteStops - 5 ? 99 : k;
            rules += QStringLiteral("F%1,,Z%2,Z%3\n").arg(std::abs(k - j)).arg(j).arg(to).toUtf8();
        }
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

struct ProgramRun
{
    double peakMb = -1; // -1: it did not run or failed
    double cpuSeconds = 0;
};

// yoruka-data run with these arguments on its own: its peak resident set and
// its CPU time (user and system).
ProgramRun runProgram(const QStringList &arguments, QString &why)
{
    const QString probe = QStringLiteral(YORUKA_BINARY_DIR "/bench/peak-rss");
    const QString program = QStringLiteral(YORUKA_BINARY_DIR "/bin/yoruka-data");
    QProcess p;
    p.start(probe, QStringList{program} + arguments);
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        why = QStringLiteral("%1 %2: %3")
                  .arg(probe, arguments.join(u' '), QString::fromUtf8(p.readAllStandardError().right(400)));
        return {};
    }
    const QList<QByteArray> lines = p.readAllStandardError().trimmed().split('\n');
    const QList<QByteArray> words = lines.value(lines.size() - 1).split(' ');
    if (words.size() < 6 || words[0] != "peak_rss_kb") {
        why = QStringLiteral("%1: no peak_rss_kb line").arg(probe);
        return {};
    }
    return ProgramRun{words[1].toDouble() / 1024.0, words[3].toDouble() + words[5].toDouble()};
}

} // namespace

// The feed is written before the timing starts and freed. Counters:
// peak_rss_mb and folder_peak_rss_mb, yoruka-data's peak for the import of the
// zip file and of a folder of the same files; text_mb, the feed's text;
// rss_per_text, the zip import's peak over the text; import_cpu_s, the CPU
// time of that import. program_rss_mb is the peak of yoruka-data that reads
// no feed at all (--version), for scale.
static void BM_ImportAllRoutesFromZip(benchmark::State &state)
{
    const int routes = int(state.range(0));
    QTemporaryDir dir;
    const QString feed = dir.filePath("feed.zip");
    const QString folder = dir.filePath("feed");
    qint64 textBytes = 0;
    {
        const std::map<QString, QByteArray> files = operatorFeed(routes);
        if (!writeZip(feed, files) || !yoruka::bench::writeFeedFolder(folder, files)) {
            state.SkipWithError("cannot write the feed");
            return;
        }
        state.counters["stop_times"] = double(files.at("stop_times.txt").count('\n') - 1);
        for (const auto &[name, bytes] : files)
            textBytes += bytes.size();
    }
    QString why;
    const ProgramRun zip = runProgram({"import-gtfs", feed, "--all", "--out", dir.filePath("zip-out")}, why);
    const ProgramRun fromFolder = zip.peakMb < 0
                                      ? ProgramRun{}
                                      : runProgram(
                                          {"import-gtfs", folder, "--all", "--out", dir.filePath("folder-out")}, why);
    const ProgramRun bare = fromFolder.peakMb < 0 ? ProgramRun{} : runProgram({"--version"}, why);
    if (bare.peakMb < 0) {
        state.SkipWithError(why.toUtf8().constData());
        return;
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
    const double textMb = double(textBytes) / (1024.0 * 1024.0);
    state.counters["text_mb"] = textMb;
    state.counters["peak_rss_mb"] = zip.peakMb;
    state.counters["folder_peak_rss_mb"] = fromFolder.peakMb;
    state.counters["rss_per_text"] = zip.peakMb / textMb;
    state.counters["import_cpu_s"] = zip.cpuSeconds;
    state.counters["program_rss_mb"] = bare.peakMb;
}
BENCHMARK(BM_ImportAllRoutesFromZip)->Arg(125)->Arg(250)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(2);

// The whole operator's feed imported with --all as it is and with faults
// that give warnings (see operatorFeed), one after the other in each
// iteration, each into a folder of its own (a re-import after the first
// iteration). The time is the import with warnings; the counters are the mean
// CPU time (user and system) and wall time of each, and their ratios: the
// warnings should cost next to nothing.
static void BM_ImportAllWithWarnings(benchmark::State &state)
{
    const int routes = int(state.range(0));
    QTemporaryDir dir;
    yoruka::data::ImportRequest requests[2];
    for (int faults = 0; faults < 2; ++faults) {
        const QString feed = dir.filePath(faults ? "faults.zip" : "clean.zip");
        if (!writeZip(feed, operatorFeed(routes, faults == 1))) {
            state.SkipWithError("cannot write the feed");
            return;
        }
        requests[faults].feed = feed;
        requests[faults].all = true;
        requests[faults].outDir = dir.filePath(faults ? "faults-out" : "clean-out");
    }
    double cpu[2] = {0, 0};
    double wall[2] = {0, 0};
    int warnings = 0;
    for (auto _ : state) {
        for (int faults = 0; faults < 2; ++faults) {
            const double cpuStart = processCpuSeconds();
            QElapsedTimer clock;
            clock.start();
            const yoruka::data::ToolResult r = yoruka::data::importGtfsCommand(requests[faults]);
            const double seconds = double(clock.nsecsElapsed()) / 1e9;
            cpu[faults] += processCpuSeconds() - cpuStart;
            wall[faults] += seconds;
            const int warned = int(r.err.count("yoruka-data: warning: "));
            if (r.exitCode != 0 || (warned > 0) != (faults == 1)) {
                state.SkipWithError(QByteArray((faults ? "with faults: " : "clean: ") + r.err.left(400)).constData());
                return;
            }
            if (faults == 1) {
                warnings = warned;
                state.SetIterationTime(seconds);
            }
        }
    }
    const double n = double(state.iterations());
    state.counters["warnings"] = warnings;
    state.counters["clean_ms"] = 1000 * wall[0] / n;
    state.counters["warnings_ms"] = 1000 * wall[1] / n;
    state.counters["clean_cpu_ms"] = 1000 * cpu[0] / n;
    state.counters["warnings_cpu_ms"] = 1000 * cpu[1] / n;
    state.counters["ratio"] = wall[1] / wall[0];
    state.counters["cpu_ratio"] = cpu[1] / cpu[0];
}
BENCHMARK(BM_ImportAllWithWarnings)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(4)->UseManualTime();

// Reading the whole operator's feed (10^6 stop times), from the zip file
// (argument 0) or from a folder of the same files (1), without importing.
static void BM_ReadOperatorFeed(benchmark::State &state)
{
    const bool zip = state.range(0) == 0;
    QTemporaryDir dir;
    const QString path = dir.filePath(zip ? "feed.zip" : "feed");
    {
        const std::map<QString, QByteArray> files = operatorFeed(500);
        if (!(zip ? writeZip(path, files) : yoruka::bench::writeFeedFolder(path, files))) {
            state.SkipWithError("cannot write the feed");
            return;
        }
    }
    for (auto _ : state) {
        QString error;
        const std::unique_ptr<yoruka::gtfs::FeedSource> source = yoruka::gtfs::FeedSource::open(path, error);
        yoruka::gtfs::Feed feed;
        if (!source || !yoruka::gtfs::loadFeed(*source, feed, error)) {
            state.SkipWithError(error.toUtf8().constData());
            return;
        }
        benchmark::DoNotOptimize(feed.trips.data());
    }
}
BENCHMARK(BM_ReadOperatorFeed)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
