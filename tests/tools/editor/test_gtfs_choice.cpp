// A route of a GTFS feed chosen and imported into the document: the same
// route the data tool imports, readings included, as one undoable step; the
// patterns listed with the facts and numbers the data tool lists, a route the
// feed gives wrongly refused with its reason, and what the feed's faults
// leave out as warnings.

#include "tools/editor/GtfsChoice.h"

#include "board/FareData.h"
#include "gtfs/PatternListing.h"
#include "gtfs/TripPatterns.h"
#include "tools/editor/RouteDocument.h"
#include "tools/editor/RouteFiles.h"
#include "tools/editor/editor_fixture.h"
#include "tools/editor/gtfs_feed_fixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace yoruka::editor {
namespace {

// The feed is read from the source tree, while the files it is compared with below come from the
// build tree.
const QString kDemoFeed = QStringLiteral(YORUKA_SOURCE_DIR "/examples/gtfs-demo");

TEST(GtfsChoice, RoutesAndPatternsOfTheFeedAreListed)
{
    GtfsFeed feed;
    QString error;
    ASSERT_TRUE(feed.open(kDemoFeed, error)) << error.toStdString();
    const std::vector<GtfsRouteEntry> routes = feed.routes();
    ASSERT_EQ(routes.size(), 2u);
    EXPECT_TRUE(routes[0].label.contains(QStringLiteral("みなと台駅－岬温泉"))) << routes[0].label.toStdString();
    const std::vector<GtfsPatternEntry> patterns = feed.patterns(routes[0].route);
    ASSERT_EQ(patterns.size(), 3u);
    EXPECT_EQ(patterns[0].label, QStringLiteral("往路 13 停留所 13 便 岬温泉"));
    EXPECT_EQ(patterns[1].label, QStringLiteral("往路 9 停留所 3 便 浜田"));
    EXPECT_EQ(patterns[2].facts.pattern.direction, 1);
    EXPECT_TRUE(feed.patterns(7).empty());

    GtfsFeed missing;
    EXPECT_FALSE(missing.open(kDemoFeed + QStringLiteral("/none"), error));
    EXPECT_FALSE(error.isEmpty());
}

// The main pattern of each direction gives the files the build's import made
// of it (routes 31..34).
TEST(GtfsChoice, ImportedPatternsMatchTheDataToolsImport)
{
    GtfsFeed feed;
    QString error;
    ASSERT_TRUE(feed.open(kDemoFeed, error)) << error.toStdString();
    int number = 31;
    for (const GtfsRouteEntry &route : feed.routes()) {
        int direction = -2;
        for (const GtfsPatternEntry &pattern : feed.patterns(route.route)) {
            if (pattern.facts.pattern.direction == direction)
                continue; // the direction's less frequent pattern
            direction = pattern.facts.pattern.direction;
            SCOPED_TRACE(number);
            const QString base = QStringLiteral(YORUKA_BINARY_DIR "/examples/%1").arg(number++);
            RouteDocument document;
            document.replaceContent(testing::numberedRoute(2), QStringLiteral("start"));
            const RouteContent before = document.content();
            ASSERT_TRUE(document.importGtfs(feed, pattern.facts.pattern, &error)) << error.toStdString();
            QByteArray fareBytes;
            QByteArray tapeBytes;
            ASSERT_TRUE(encodeRoute(document.content(), fareBytes, tapeBytes, error)) << error.toStdString();
            QFile fare(base + QStringLiteral(".hy3"));
            QFile tape(base + QStringLiteral("tp.csv"));
            ASSERT_TRUE(fare.open(QIODevice::ReadOnly) && tape.open(QIODevice::ReadOnly));
            EXPECT_EQ(fareBytes, fare.readAll());
            EXPECT_EQ(tapeBytes, tape.readAll());
            // The names in other languages and the signs come along, as the
            // data tool writes them beside the route.
            QByteArray namesBytes;
            QByteArray signsBytes;
            ASSERT_TRUE(encodeRouteStopNames(document.content(), namesBytes, error)) << error.toStdString();
            ASSERT_TRUE(encodeRouteSigns(document.content(), signsBytes, error)) << error.toStdString();
            QFile names(base + QStringLiteral(".names.csv"));
            QFile signsFile(base + QStringLiteral(".signs.txt"));
            ASSERT_TRUE(names.open(QIODevice::ReadOnly) && signsFile.open(QIODevice::ReadOnly));
            EXPECT_EQ(namesBytes, names.readAll());
            EXPECT_EQ(signsBytes, signsFile.readAll());
            int readings = 0;
            for (const Stop &stop : document.content().stops)
                readings += stop.reading.isEmpty() ? 0 : 1;
            EXPECT_GT(readings, 0);

            document.undoStack()->undo();
            EXPECT_EQ(document.content(), before);
        }
    }
    EXPECT_EQ(number, 35);
}

class FaultyFeed : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString error;
        ASSERT_TRUE(feed.open(testing::writeFaultyFeed(dir.path()), error)) << error.toStdString();
    }

    QTemporaryDir dir;
    GtfsFeed feed;
};

TEST_F(FaultyFeed, EachPatternHasTheFactsAndTheNumberGtfsListGivesIt)
{
    struct Row
    {
        int route;
        int direction;
        const char *ends;
        int stops;
        int trips;
        int faresMissing;
        bool importable;
    };
    // The rules go from lower zones to higher ones: of the six pairs of the
    // way back only 市役所 to 本町 (Z2 to Z2) has a fare.
    const Row expected[] = {{0, 0, "駅前 → 温泉", 4, 2, 0, true},
                            {0, 1, "温泉 → 駅前", 4, 1, 5, true},
                            {1, 0, "駅前 → 駅前", 1, 1, 0, false}};
    const std::vector<gtfs::PatternFacts> &listing = feed.listing();
    ASSERT_EQ(listing.size(), std::size(expected));
    for (std::size_t i = 0; i < listing.size(); ++i) {
        SCOPED_TRACE(i);
        const gtfs::PatternFacts &f = listing[i];
        const Row &row = expected[i];
        EXPECT_EQ(f.number, int(i) + 1);
        // The number is the one --pattern takes.
        gtfs::TripPattern byNumber;
        QString error;
        ASSERT_TRUE(gtfs::patternByNumber(feed.feed(), f.number, byNumber, error)) << error.toStdString();
        EXPECT_EQ(byNumber.stops, f.pattern.stops);
        EXPECT_EQ(f.pattern.route, row.route);
        EXPECT_EQ(f.pattern.direction, row.direction);
        EXPECT_EQ(f.ends, QString::fromUtf8(row.ends));
        EXPECT_EQ(int(f.pattern.stops.size()), row.stops);
        EXPECT_EQ(f.pattern.tripCount, row.trips);
        EXPECT_EQ(f.refusal.isEmpty(), row.importable) << f.refusal.toStdString();
        if (row.importable) {
            EXPECT_EQ(f.faresMissing, row.faresMissing);
        }
    }
    EXPECT_EQ(listing[0].routeNames, QStringLiteral("1 駅前－温泉"));
    EXPECT_EQ(gtfs::patternListingLine(listing[1]),
              QStringLiteral("pattern 2: direction 1: 4 stops, 温泉 → 駅前, 1 trip(s), e.g. trip T3"));
    EXPECT_EQ(gtfs::importedPatternLine(7, listing[0]),
              QStringLiteral("系統 7  pattern 1  1 駅前－温泉  駅前 → 温泉  4 stop(s)  0 fare(s) missing"));

    // The route's patterns in the editor's rows keep the listing's numbers.
    const std::vector<GtfsPatternEntry> back = feed.patterns(0);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].facts.number, 2);
    EXPECT_TRUE(back[1].importable());
}

TEST_F(FaultyFeed, ARouteTheFeedGivesWronglyIsRefusedWithItsPlace)
{
    const std::vector<GtfsRouteEntry> routes = feed.routes();
    ASSERT_EQ(routes.size(), 2u);
    EXPECT_TRUE(routes[0].refusal.isEmpty());
    const QString where = QStringLiteral("stop_times.txt: line 15, column stop_id: no stop \"X\" in stops.txt");
    EXPECT_EQ(routes[1].refusal, where);
    const std::vector<GtfsPatternEntry> refused = feed.patterns(1);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_FALSE(refused[0].importable());
    EXPECT_TRUE(refused[0].facts.refusal.contains(where)) << refused[0].facts.refusal.toStdString();

    RouteContent route;
    QString error;
    EXPECT_FALSE(feed.importPattern(refused[0].facts.pattern, route, error));
    EXPECT_TRUE(error.contains(where)) << error.toStdString();
}

TEST_F(FaultyFeed, WarningsNameFileLineAndWhatWasLeftOut)
{
    EXPECT_EQ(feed.warnings(), QStringList{QStringLiteral("stops.txt: line 4, column parent_station: no stop \"Q\" in "
                                                          "stops.txt; stop \"C\" is read without a station")});
}

} // namespace
} // namespace yoruka::editor
