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

} // namespace
} // namespace yoruka::editor
