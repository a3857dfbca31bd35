/*
 * Checks the spoken texts built for a route and the trimming of a destination name. One table
 * drives a parameterized test that hands a stop list and a headsign to routeAnnouncements and
 * compares the whole list, so order counts as much as wording.
 */
#include "board/AnnouncementTexts.h"

#include <gtest/gtest.h>

using namespace yoruka::board;

namespace {

struct RouteTextsCase
{
    const char *name;
    QStringList stops;
    QString destination;
    QStringList texts;
};

// GoogleTest finds this through the namespace of the type and prints the case name on a failure.
void PrintTo(const RouteTextsCase &c, std::ostream *os)
{
    *os << c.name;
}

// An empty destination falls back to the last stop, and a single stop yields the terminal text
// alone, with no welcome.
const RouteTextsCase kRouteTexts[] = {
    {"DestinationIsTheLastStop",
     {"駅前", "本町", "温泉"},
     {},
     {"ご乗車ありがとうございます。このバスは温泉行きです。次は、駅前です。", "次は、本町です。",
      "次は、終点、温泉です。"}},
    {"HeadsignNamesTheDestination",
     {"駅前", "本町", "桜ヶ丘団地"},
     "桜ヶ丘団地経由 市民病院",
     {"ご乗車ありがとうございます。このバスは桜ヶ丘団地経由 市民病院行きです。次は、駅前です。", "次は、本町です。",
      "次は、終点、桜ヶ丘団地です。"}},
    {"HeadsignsOwnGoingToIsNotSaidTwice",
     {"駅前", "温泉"},
     "温泉行",
     {"ご乗車ありがとうございます。このバスは温泉行きです。次は、駅前です。", "次は、終点、温泉です。"}},
    {"OneStopIsTheTerminal", {"駅前"}, {}, {"次は、終点、駅前です。"}},
    {"NoStops", {}, {}, {}},
};

class RouteTexts : public ::testing::TestWithParam<RouteTextsCase>
{
};

} // namespace

TEST_P(RouteTexts, WelcomeFirstTerminalLast)
{
    const RouteTextsCase &c = GetParam();
    EXPECT_EQ(routeAnnouncements(c.stops, c.destination), c.texts);
}

INSTANTIATE_TEST_SUITE_P(Routes, RouteTexts, ::testing::ValuesIn(kRouteTexts),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(DestinationName, DropsOnlyATrailingGoingTo)
{
    EXPECT_EQ(destinationName(QStringLiteral("温泉行き")), QStringLiteral("温泉"));
    EXPECT_EQ(destinationName(QStringLiteral("温泉ゆき ")), QStringLiteral("温泉"));
    EXPECT_EQ(destinationName(QStringLiteral("行徳")), QStringLiteral("行徳"));
    // Dropping the suffix here would leave an empty name, so the text stays whole.
    EXPECT_EQ(destinationName(QStringLiteral("行")), QStringLiteral("行"));
}
