// The GTFS feed reader and the route import, two ways in: tables held in
// memory (the input cut into the feed's files at each "\n~~\n"), or the input
// as a zip file read through libzip. A feed is either refused with a message
// naming its file, or read; then every trip pattern (up to a few) is imported,
// and what is written — the fare data file and the announcement file — reads
// back to what was imported.
#include "fuzz_check.h"
#include "memory_source.h"

#include "board/AnnouncementFile.h"
#include "board/FareData.h"
#include "files/FileWrite.h"
#include "gtfs/Feed.h"
#include "gtfs/FeedSource.h"
#include "gtfs/FeedTable.h"
#include "gtfs/ImportedTape.h"
#include "gtfs/RouteImport.h"
#include "gtfs/TripPatterns.h"

#include <QDir>
#include <QMap>
#include <QTemporaryDir>

using namespace yoruka;
using namespace yoruka::gtfs;

namespace {

const char *const kFiles[] = {"stops.txt",           "routes.txt",     "trips.txt",        "stop_times.txt",
                              "fare_attributes.txt", "fare_rules.txt", "translations.txt", "agency.txt"};

const QDir &workFolder()
{
    static QTemporaryDir dir;
    static const QDir folder(dir.path());
    return folder;
}

bool namesItsFile(const QString &error)
{
    if (error.contains(QStringLiteral(": ")) && error.contains(QStringLiteral(".txt")))
        return true;
    return error.startsWith(workFolder().path());
}

void checkImport(const Feed &feed)
{
    const std::vector<TripPattern> patterns = tripPatterns(feed);
    for (std::size_t p = 0; p < patterns.size() && p < 3; ++p) {
        const TripPattern &pattern = patterns[p];
        FUZZ_CHECK(pattern.route >= 0 && std::size_t(pattern.route) < feed.routes.size());
        for (const int s : pattern.stops)
            FUZZ_CHECK(s >= 0 && std::size_t(s) < feed.stops.size());
        ImportedRoute route;
        QString error;
        if (!importRoute(feed, pattern, route, error)) {
            FUZZ_CHECK(!error.isEmpty());
            continue;
        }
        FUZZ_CHECK(route.rows.size() == pattern.stops.size());
        FUZZ_CHECK(qsizetype(route.rows.size()) == route.announcements.size());
        QByteArray fare;
        if (!board::encodeFareFile(route.rows, fare, error)) {
            FUZZ_CHECK(!error.isEmpty()); // a name too long for the file
            continue;
        }
        const QByteArray tape = board::announcementFileBytes(importedTapeRecords(route.announcements));
        const QString farePath = workFolder().filePath(QStringLiteral("1.hy3"));
        const QString tapePath = workFolder().filePath(QStringLiteral("1tp.csv"));
        FUZZ_CHECK(files::writeFilesTogether({{farePath, fare}, {tapePath, tape}}, error));

        std::vector<board::FareRow> back;
        FUZZ_CHECK(board::readFareFile(farePath, back, error));
        FUZZ_CHECK(back == route.rows);
        // One line per announcement, each ended by CR LF, none holding a line break of its own.
        FUZZ_CHECK(tape.count("\r\n") == route.announcements.size());
        FUZZ_CHECK(tape.count('\n') == route.announcements.size());
        FUZZ_CHECK(tape.count('\r') == route.announcements.size());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray input(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    std::unique_ptr<FeedSource> source;
    QString error;
    if (data[0] % 2 == 0) {
        QMap<QString, QByteArray> files;
        cutIntoFiles(input, kFiles, files);
        source = std::make_unique<MemorySource>(std::move(files));
    } else {
        const QString zip = workFolder().filePath(QStringLiteral("feed.zip"));
        FUZZ_CHECK(files::writeFileAtomically(zip, input, error));
        source = FeedSource::open(zip, error);
        if (!source) {
            FUZZ_CHECK(!error.isEmpty());
            return 0;
        }
    }
    Feed feed;
    if (!loadFeed(*source, feed, error)) {
        FUZZ_CHECK(namesItsFile(error));
        return 0;
    }
    FUZZ_CHECK(feed.stops.size() == std::size_t(feed.stopIndex.size()));
    FUZZ_CHECK(feed.trips.size() == std::size_t(feed.tripIndex.size()));
    for (const Stop &stop : feed.stops)
        FUZZ_CHECK(stop.name.toUtf8().size() <= 3 * kMaxFieldBytes); // each bad byte becomes U+FFFD
    checkImport(feed);
    return 0;
}
