// Route numbers and the names of a route's files.

#include "board/RouteNumber.h"

#include "common/route_number_cases.h"

#include <gtest/gtest.h>

namespace yoruka::board {
namespace {

TEST(RouteNumber, TakesOneToFiveDigits)
{
    for (const auto &c : testing::kRouteNumberCases) {
        const QString text = testing::routeNumberText(c);
        SCOPED_TRACE(text.toStdString());
        const std::optional<int> number = routeNumber(text);
        // An empty result compares as -1, which digits alone can never give, so one int column
        // covers good and bad texts.
        EXPECT_EQ(number.value_or(-1), c.value);
    }
}

TEST(RouteNumber, NamesTheRouteFilesWithoutLeadingZeros)
{
    const RouteFileNames names = routeFileNames(QStringLiteral("00012"));
    EXPECT_EQ(names.fare, QStringLiteral("12.hy3"));
    EXPECT_EQ(names.announcements, QStringLiteral("12tp.csv"));
    // An empty entry on the panel names route 0's files.
    EXPECT_EQ(routeFileNames(QString()).fare, QStringLiteral("0.hy3"));
}

// Runs the same table as the plain numbers, so a file name is accepted exactly when the text
// before its extension is a route number.
TEST(RouteNumber, AFareFileNameGivesItsRoute)
{
    for (const auto &c : testing::kRouteNumberCases) {
        const QString text = testing::routeNumberText(c);
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(routeOfFareFileName(text + QStringLiteral(".hy3")).value_or(-1), c.value);
    }
    // The extension matches in any letter case, but it must end the name, and the announcements
    // file of the same route does not count.
    EXPECT_EQ(routeOfFareFileName(QStringLiteral("12.HY3")), 12);
    EXPECT_FALSE(routeOfFareFileName(QStringLiteral("12.hy3.bak")));
    EXPECT_FALSE(routeOfFareFileName(QStringLiteral("12tp.csv")));
}

} // namespace
} // namespace yoruka::board
