// The records of a route as the one generator of announcement texts makes
// them, record by record.

#include "tools/editor/RouteContent.h"

#include "board/AnnouncementTexts.h"
#include "tools/editor/editor_fixture.h"

#include <gtest/gtest.h>

namespace yoruka::editor {
namespace {

// The text of a single record must equal the same entry of the list generated for the whole route.
// Lengths 1 to 3 cover routes where first, last and middle stops coincide or are missing.
TEST(RouteContent, EachRecordIsTheGeneratorsTextForItsPlace)
{
    for (const int n : {1, 2, 3, 45}) {
        for (const QString &destination : {QString(), QStringLiteral("温泉行き"), QStringLiteral("みさき")}) {
            RouteContent route = testing::numberedRoute(n);
            route.destination = destination;
            route.stops.back().reading = QStringLiteral("しゅうてん");
            // With one stop this is also the stop that was just given a reading.
            route.stops.front().row.StopName = QStringLiteral("駅\"前\"");
            QStringList spoken;
            for (const Stop &stop : route.stops)
                spoken << spokenName(stop);
            const QStringList expected = board::routeAnnouncements(spoken, destination);
            ASSERT_EQ(int(expected.size()), n);
            for (int k = 0; k < n; ++k)
                EXPECT_EQ(announcementText(route, k), expected[k]) << n << " stops, record " << k;
            // An index one past the last record gives an empty text.
            EXPECT_EQ(generatedAnnouncement(route, n), QString());
            // Quotation marks in a stop's name must not reach the record.
            EXPECT_FALSE(announcementText(route, 0).contains(u'"'));
        }
    }
}

// What the welcome says for a destination: its reading wherever one is
// known, so that a kanji destination reaches the speech engine only when no
// stop of that name has a reading.
struct SpokenDestinationCase
{
    const char *what;
    const char *destination;
    const char *reading;
    const char *spoken;
};

TEST(RouteContent, TheWelcomeSaysTheDestinationsReading)
{
    const SpokenDestinationCase cases[] = {
        {"none: the last stop's reading", "", "", "しゅうてん"},
        {"the last stop's name", "停留所4", "", "しゅうてん"},
        {"a middle stop's name with 行き", "温泉行き", "", "おんせん"},
        {"a reading of its own", "温泉", "ゆのさと", "ゆのさと"},
        {"a reading written with ゆき", "温泉", "ゆのさとゆき", "ゆのさと"},
        {"no stop of that name", "車庫", "", "車庫"},
        {"a stop of that name without a reading", "停留所2", "", "停留所2"},
    };
    for (const SpokenDestinationCase &c : cases) {
        SCOPED_TRACE(c.what);
        RouteContent route = testing::numberedRoute(4);
        route.stops[2].row.StopName = QStringLiteral("温泉");
        route.stops[2].reading = QStringLiteral("おんせん");
        route.stops[3].reading = QStringLiteral("しゅうてん");
        route.destination = QString::fromUtf8(c.destination);
        route.destinationReading = QString::fromUtf8(c.reading);
        EXPECT_EQ(spokenDestination(route), QString::fromUtf8(c.spoken));
        EXPECT_EQ(announcementText(route, 0),
                  board::welcomeText(QString::fromUtf8(c.spoken)) + board::nextStopText(QStringLiteral("停留所1")));

        // Read back from the files, the welcome says the same, and a stop's
        // reading gives its name back as the destination.
        const RouteContent back = routeFromFiles(fareRows(route), announcementRecords(route));
        EXPECT_EQ(announcementText(back, 0), announcementText(route, 0));
        EXPECT_TRUE(back.announcements[0].followsReading);
        if (QString::fromUtf8(c.spoken) == QStringLiteral("おんせん")) {
            EXPECT_EQ(back.destination, QStringLiteral("温泉"));
        }
    }
}

TEST(RouteContent, TheDefaultReadingFollowsTheStops)
{
    RouteContent route = testing::numberedRoute(3);
    EXPECT_EQ(defaultDestinationReading(route), QString());
    route.stops[2].reading = QStringLiteral("しゅうてん");
    EXPECT_EQ(defaultDestinationReading(route), QStringLiteral("しゅうてん"));
    route.destination = QStringLiteral("停留所2ゆき");
    EXPECT_EQ(defaultDestinationReading(route), QString());
    route.stops[1].reading = QStringLiteral("にばん");
    EXPECT_EQ(defaultDestinationReading(route), QStringLiteral("にばん"));
    EXPECT_EQ(defaultDestinationReading(RouteContent{}), QString());
}

// Records and the stops the display shows at them: each record with the
// advance flag steps the display on, a notice record does not.
TEST(RouteContent, ARecordBelongsToTheStopTheDisplayShowsAtIt)
{
    RouteContent route = testing::numberedRoute(4);
    // welcome, stop 2, a notice, stop 3, stop 4
    route.announcements.insert(route.announcements.begin() + 2, Announcement{QStringLiteral("お知らせ"), 0, 0, false});
    const int stops[] = {0, 1, 1, 2, 3};
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(stopOfRecord(route, r), stops[r]) << r;
    const int positions[] = {0, 2, 4, 5};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(tapePositionAtStop(route, k), positions[k]) << k;
    // Fewer records than stops: the last record; past the stops: the last stop.
    route.announcements.resize(2);
    EXPECT_EQ(tapePositionAtStop(route, 3), 2);
    route.announcements.assign(7, Announcement{{}, 1, 1, false});
    EXPECT_EQ(stopOfRecord(route, 6), 3);
}

} // namespace
} // namespace yoruka::editor
