// A route of a GTFS feed chosen and imported into the document: the same
// route the data tool imports, readings included, as one undoable step.

#include "tools/editor/GtfsChoice.h"

#include "board/FareData.h"
#include "tools/editor/RouteDocument.h"
#include "tools/editor/RouteFiles.h"
#include "tools/editor/editor_fixture.h"

#include <QFile>

#include <gtest/gtest.h>

namespace yoruka::editor {
namespace {

// The feed is read from the source tree, while the files it is compared with below come from the
// build tree.
const QString kDemoFeed = QStringLiteral(YORUKA_SOURCE_DIR "/examples/gtfs-demo");

// The patterns of a route are grouped by direction, the one with more trips first: 13 trips before
// 3, and then the other direction. The import test below depends on that order.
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
    EXPECT_EQ(patterns[2].pattern.direction, 1);
    // A route beyond the two in the feed gives an empty list.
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
    // The expected files are numbered in the order the loop meets the main patterns, so a change
    // in the order of routes or directions would compare the wrong files.
    int number = 31;
    for (const GtfsRouteEntry &route : feed.routes()) {
        // Equal to no direction of the feed, so a route's first pattern is not skipped.
        int direction = -2;
        for (const GtfsPatternEntry &pattern : feed.patterns(route.route)) {
            if (pattern.pattern.direction == direction)
                continue; // the direction's less frequent pattern
            direction = pattern.pattern.direction;
            SCOPED_TRACE(number);
            const QString base = QStringLiteral(YORUKA_BINARY_DIR "/examples/%1").arg(number++);
            RouteDocument document;
            // Something recognisable for the undo to return to.
            document.replaceContent(testing::numberedRoute(2), QStringLiteral("start"));
            const RouteContent before = document.content();
            ASSERT_TRUE(document.importGtfs(feed, pattern.pattern, &error)) << error.toStdString();
            QByteArray fareBytes;
            QByteArray tapeBytes;
            // Comparing encoded bytes covers what the two files store without listing fields here.
            ASSERT_TRUE(encodeRoute(document.content(), fareBytes, tapeBytes, error)) << error.toStdString();
            QFile fare(base + QStringLiteral(".hy3"));
            QFile tape(base + QStringLiteral("tp.csv"));
            ASSERT_TRUE(fare.open(QIODevice::ReadOnly) && tape.open(QIODevice::ReadOnly));
            EXPECT_EQ(fareBytes, fare.readAll());
            EXPECT_EQ(tapeBytes, tape.readAll());
            // At least one reading must have come along with the stops.
            int readings = 0;
            for (const Stop &stop : document.content().stops)
                readings += stop.reading.isEmpty() ? 0 : 1;
            EXPECT_GT(readings, 0);

            // A single undo must bring back the whole earlier content, which shows that the import
            // is one step.
            document.undoStack()->undo();
            EXPECT_EQ(document.content(), before);
        }
    }
    // Two routes with two directions each take the number from 31 to 35. Without this check an
    // empty feed would pass, as the loop body would not run.
    EXPECT_EQ(number, 35);
}

} // namespace
} // namespace yoruka::editor
