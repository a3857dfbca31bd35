// The route options yoruka-render and yoruka-video share.
#include "commandline/LineReading.h"
#include "tools/shared/RouteOptions.h"

#include <gtest/gtest.h>

using namespace yoruka::tools;
using namespace yoruka::commandline;

namespace {

// Checks how the shared route options are taken from a command line or refused. read() does both
// steps in order, parsing the line and then filling RouteOptions, and hands back the error beside
// the options. One table lists lines that must be taken with the values they give, the other lines
// that must be refused with the exact message.
struct Read
{
    // Empty when the options were taken.
    QString error;
    RouteOptions options;
};

Read read(const std::vector<const char *> &arguments)
{
    QCommandLineParser parser;
    addHelpAndVersion(parser);
    parser.addOptions(routeOptions(QStringLiteral("data"), QStringLiteral("settings")));
    QStringList list;
    for (const char *a : arguments)
        list << QString::fromUtf8(a);
    // Even the lines refused later must parse as a Run: "--route 1a" is a sound command line, and
    // only readRouteOptions objects to the letter. It reads the values from the parser, so parsing
    // has to come first.
    EXPECT_EQ(parseCommandLine(parser, list).request, LineRequest::Run);
    Read r;
    r.error = readRouteOptions(parser, r.options);
    return r;
}

struct GoodCase
{
    const char *what;
    std::vector<const char *> arguments;
    // Route and section are compared as text, not as numbers, so that 00012 and 12 stay different.
    const char *dataFolder, *settingsFile, *route, *section;
    bool lateNight;
};

void PrintTo(const GoodCase &c, std::ostream *os)
{
    *os << c.what;
}

// Holds no state, since read() builds a new parser on each call; it only ties the table to its
// test.
class RouteOptionsTaken : public ::testing::TestWithParam<GoodCase>
{
};

TEST_P(RouteOptionsTaken, AsTyped)
{
    const GoodCase &c = GetParam();
    const Read r = read(c.arguments);
    // ASSERT, so that a refused line reports its message alone and not a row of unequal options as
    // well.
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_EQ(r.options.dataFolder, QString::fromUtf8(c.dataFolder));
    EXPECT_EQ(r.options.settingsFile, QString::fromUtf8(c.settingsFile));
    EXPECT_EQ(r.options.route, QString::fromUtf8(c.route));
    EXPECT_EQ(r.options.section, QString::fromUtf8(c.section));
    EXPECT_EQ(r.options.lateNight, c.lateNight);
}

// "none" gives the same empty settingsFile as leaving --settings out, so a file of that name needs
// a path, ./none. A repeated option takes its last value: --route 1 and then --route 2 gives 2. An
// empty route or section passes, as it has no character that is not a digit.
INSTANTIATE_TEST_SUITE_P(
    Table, RouteOptionsTaken,
    ::testing::Values(
        GoodCase{"RouteAndSectionOnly", {"--route", "12", "--section", "1"}, "", "", "12", "1", false},
        GoodCase{"ZerosKept", {"--section", "005", "--route", "00012"}, "", "", "00012", "005", false},
        GoodCase{"Everything",
                 {"--data", "fares", "--settings", "my.in4", "--late-night", "--route", "99999", "--section", "999"},
                 "fares",
                 "my.in4",
                 "99999",
                 "999",
                 true},
        GoodCase{
            "SettingsNoneIsNoFile", {"--settings", "none", "--route", "1", "--section", "2"}, "", "", "1", "2", false},
        GoodCase{"AFileCalledNoneByItsPath",
                 {"--settings", "./none", "--route", "1", "--section", "2"},
                 "",
                 "./none",
                 "1",
                 "2",
                 false},
        GoodCase{"EmptyEntries", {"--route", "", "--section", ""}, "", "", "", "", false},
        GoodCase{"AfterEquals", {"--route=7", "--section=2", "--data=-x"}, "-x", "", "7", "2", false},
        GoodCase{"LastOneCounts", {"--route", "1", "--section", "1", "--route", "2"}, "", "", "2", "1", false}),
    [](const auto &info) { return std::string(info.param.what); });

struct BadCase
{
    const char *what;
    std::vector<const char *> arguments;
    // The whole message, compared exactly, with the refused value as it was typed: " 12" leaves
    // two spaces after the colon.
    const char *error;
};

void PrintTo(const BadCase &c, std::ostream *os)
{
    *os << c.what;
}

class RouteOptionsRefused : public ::testing::TestWithParam<BadCase>
{
};

TEST_P(RouteOptionsRefused, SaysWhy)
{
    EXPECT_EQ(read(GetParam().arguments).error, QString::fromUtf8(GetParam().error));
}

// Digits are checked before missing options, so "--section ?" without a route is refused for its
// "?". Each value given is checked, not only the one that counts: "--route x --route 12" fails on
// x. Only the digits 0 to 9 pass, not their full-width forms.
INSTANTIATE_TEST_SUITE_P(
    Table, RouteOptionsRefused,
    ::testing::Values(
        BadCase{"NoRoute", {"--section", "1"}, "--route and --section are required"},
        BadCase{"NoSection", {"--route", "12", "--data", "d"}, "--route and --section are required"},
        BadCase{"Nothing", {}, "--route and --section are required"},
        BadCase{"Letters", {"--route", "1a", "--section", "1"}, "--route takes digits only: 1a"},
        BadCase{"Negative", {"--route", "1", "--section", "-1"}, "--section takes digits only: -1"},
        BadCase{"Spaces", {"--route", " 12", "--section", "1"}, "--route takes digits only:  12"},
        BadCase{"FullWidthDigits", {"--route", "１２", "--section", "1"}, "--route takes digits only: １２"},
        BadCase{"AnEarlierValue", {"--route", "x", "--route", "12", "--section", "1"}, "--route takes digits only: x"},
        BadCase{"DigitsBeforeMissing", {"--section", "?"}, "--section takes digits only: ?"},
        BadCase{"EmptySettings",
                {"--route", "1", "--section", "1", "--settings", ""},
                "--settings takes a file, or none for the built-in values"}),
    [](const auto &info) { return std::string(info.param.what); });

} // namespace
