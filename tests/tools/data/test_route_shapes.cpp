/*
 * Runs the data tool's import-gtfs and gtfs-list commands inside the test process and checks exit
 * codes, printed text and the fare rows that an import writes. Feeds are built in memory as a map
 * from file name to bytes, changed per test, then written to a temporary folder. importRows
 * carries such a feed through an import and reads the resulting fare file back, so the import
 * tests see what ended up on disk. Choices of pattern and refusals of bad arguments are driven by
 * two tables, one parameterized test each.
 */
#include "board/FareData.h"
#include "tools/data/GtfsCommands.h"

#include "common/route_number_cases.h"
#include "feed_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace yoruka;
using namespace yoruka::gtfs;
using namespace yoruka::gtfs::testing;

namespace {

data::ToolResult run(const QStringList &arguments)
{
    return data::runDataTool(arguments);
}

// A line of n stops S1..Sn, each its own zone; fares 150 + 10 yen per stop
// travelled, or one flat fare for every pair.
FeedFiles lineFeed(int n, bool flat)
{
    // For n stops the distance fares need n - 1 fare ids and one rule for each pair j < k. With n
    // = 45 that is 44 prices and 990 rules.
    FeedFiles f;
    QByteArray stops = "stop_id,stop_name,zone_id\n";
    QByteArray times = "trip_id,stop_id,stop_sequence\n";
    for (int k = 1; k <= n; ++k) {
        // One arg(k) call fills every %1 in the text, so k = 3 gives "S3,停留所3,Z3".
        stops += QStringLiteral("S%1,停留所%1,Z%1\n").arg(k).toUtf8();
        times += QStringLiteral("T1,S%1,%1\n").arg(k).toUtf8();
    }
    f["stops.txt"] = stops;
    f["stop_times.txt"] = times;
    f["routes.txt"] = lines({"route_id,route_short_name,route_long_name", "L,1,長い路線"});
    f["trips.txt"] = lines({"route_id,trip_id", "L,T1"});
    QByteArray attributes = "fare_id,price\n";
    QByteArray rules = "fare_id,origin_id,destination_id\n";
    if (flat) {
        attributes += "F,200\n";
        // Empty origin and destination fields put no zone condition on the rule, so this single
        // line covers every pair of stops.
        rules += "F,,\n";
    } else {
        // A fare id stands for a distance, not a pair: F3 costs 180 and serves Z1 to Z4 as well as
        // Z2 to Z5.
        for (int d = 1; d < n; ++d)
            attributes += QStringLiteral("F%1,%2\n").arg(d).arg(150 + 10 * d).toUtf8();
        for (int j = 1; j <= n; ++j) {
            for (int k = j + 1; k <= n; ++k)
                rules += QStringLiteral("F%1,Z%2,Z%3\n").arg(k - j).arg(j).arg(k).toUtf8();
        }
    }
    f["fare_attributes.txt"] = attributes;
    f["fare_rules.txt"] = rules;
    return f;
}

// Imports the feed as route number 5 into the "out" folder under dir and reads back 5.hy3. Rows
// are read only after exit code 0, so a refused import returns an empty vector and the reason is
// in r. The helper does not create "out" itself, which lets callers take its absence as proof that
// a refused import wrote nothing.
std::vector<board::FareRow> importRows(const QTemporaryDir &dir, const FeedFiles &files, const QStringList &options,
                                       data::ToolResult &r)
{
    const QString feed = writeFeed(dir.path(), files, FeedForm::Folder);
    r = run(QStringList{"import-gtfs", feed, "--number", "5", "--out", dir.filePath("out")} + options);
    std::vector<board::FareRow> rows;
    QString error;
    if (r.exitCode == 0)
        board::readFareFile(dir.filePath("out/5.hy3"), rows, error);
    return rows;
}

// Rows count from 0 and tickets from 1: rows[k - 1] is stop k, and its Data(t) is the fare due
// there from a holder of ticket t. Since stops 40 to 45 all issue ticket 40, cell 40 can show a
// fare only where every earlier stop that issued it gives the same one.
TEST(LongRoute, StopsPastTheFortiethShareTicket40AndItsCellShowsOnlyAFareRightForAll)
{
    QTemporaryDir dir;
    data::ToolResult r;
    const std::vector<board::FareRow> rows = importRows(dir, lineFeed(45, false), {"--route", "L"}, r);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Stops the test here on a short result, because the checks below index up to rows[44].
    ASSERT_EQ(rows.size(), 45u);
    // The same formula as in lineFeed: stop 1 to 45 is 150 + 10 * 44 = 590 yen.
    const auto fare = [](int j, int k) { return 150 + 10 * (k - j); };

    EXPECT_EQ(rows[38].TicketNumber, 39);
    for (int k = 40; k <= 45; ++k)
        EXPECT_EQ(rows[std::size_t(k - 1)].TicketNumber, 40) << k;
    EXPECT_EQ(rows[39].Data(39), fare(39, 40));
    EXPECT_EQ(rows[39].Data(40), 0);            // nobody holds ticket 40 yet
    EXPECT_EQ(rows[40].Data(40), fare(40, 41)); // only stop 40 has issued it
    // At stop 42 a holder of ticket 40 owes 170 yen from stop 40 but 160 from stop 41, so no
    // single amount is right and the cell stays 0.
    for (int k = 42; k <= 45; ++k)
        EXPECT_EQ(rows[std::size_t(k - 1)].Data(40), 0) << k; // from stop 40 and 41 on, the fares differ
    EXPECT_EQ(rows[44].Data(1), fare(1, 45));
    EXPECT_EQ(rows[44].Data(39), fare(39, 45));
    // 45 stops make 45 * 44 / 2 = 990 pairs. Pairs whose fare cell 40 cannot show still count as
    // found.
    EXPECT_TRUE(r.out.contains("fares: 990 found, 0 missing")) << r.out.toStdString();
    // The four blanks are stops 42 to 45. Stop 40's own empty cell is not counted, since no one
    // can arrive there with ticket 40.
    EXPECT_TRUE(r.out.contains("tickets: stops 40 to 45 issue ticket 40; cell 40 left blank at 4 stop(s)"))
        << r.out.toStdString();
}

// Counterpart of the test above: with 200 yen for every pair, the stops sharing ticket 40 agree,
// so the cell is filled at stops 41 to 45 and none is reported blank.
TEST(LongRoute, AFareTheSameFromEveryStopOfTicket40IsShown)
{
    QTemporaryDir dir;
    data::ToolResult r;
    const std::vector<board::FareRow> rows = importRows(dir, lineFeed(45, true), {"--route", "L"}, r);
    ASSERT_EQ(rows.size(), 45u) << r.err.toStdString();
    for (int k = 41; k <= 45; ++k)
        EXPECT_EQ(rows[std::size_t(k - 1)].Data(40), 200) << k;
    EXPECT_TRUE(r.out.contains("cell 40 left blank at 0 stop(s)")) << r.out.toStdString();
}

TEST(LongRoute, ThreeHundredAndOneStopsFitAndMoreAreRefused)
{
    QTemporaryDir dir;
    data::ToolResult r;
    EXPECT_EQ(importRows(dir, lineFeed(301, true), {"--route", "L"}, r).size(), 301u) << r.err.toStdString();

    // A second folder is needed because the first import has already created "out" in dir, and the
    // check below expects no such folder after a refusal.
    QTemporaryDir dir2;
    importRows(dir2, lineFeed(302, true), {"--route", "L"}, r);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("route \"L\": the pattern has 302 stops; a fare data file holds at most 301"))
        << r.err.toStdString();
    EXPECT_FALSE(QDir(dir2.filePath("out")).exists());
}

// smallFeed with a trip back (T3) and a short trip (T4) besides T1 and T2.
FeedFiles feedWithPatterns()
{
    // The appended rows must follow the column order of smallFeed's files, and those files must
    // end in a newline or the first new row would run into the last old one. T4's sequence numbers
    // 10 and 20 leave gaps, so only their order may matter. The feed then has three patterns: T1
    // with T2, T4, and T3.
    FeedFiles f = smallFeed();
    f["trips.txt"] += "R1,WD,T3,1\nR1,WD,T4,0\n";
    f["stop_times.txt"] += "T3,10:00:00,10:00:00,D,1\nT3,10:05:00,10:05:00,C,2\nT3,10:08:00,10:08:00,B,3\n"
                           "T3,10:15:00,10:15:00,A,4\nT4,11:00:00,11:00:00,A,10\nT4,11:05:00,11:05:00,B,20\n";
    return f;
}

// One choice of pattern and its expected outcome. The name becomes part of the test's name, so it
// must be unique and hold only letters, digits and underscores.
struct PatternCase
{
    const char *name;
    QStringList options;
    QStringList stopNames; // empty: refused
    QByteArray message;    // summary line, or the refusal
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a parameter would be printed as raw bytes.
void PrintTo(const PatternCase &c, std::ostream *os)
{
    *os << c.name;
}

// All cases run on feedWithPatterns. With only R1 given, the pattern of T1 and T2 wins with two
// trips against one each for T3 and T4. The numbers for --pattern are those gtfs-list prints, and
// they need no --route: 2 is T4's pattern, and 4 is one past the last.
const PatternCase kPatternCases[] = {
    {"MostFrequentByDefault",
     {"--route", "R1"},
     {"駅前", "本町", "市役所", "温泉"},
     "pattern: direction 0, 2 trip(s), e.g. trip T1"},
    {"GivenDirection",
     {"--route", "R1", "--direction", "1"},
     {"温泉", "市役所", "本町", "駅前"},
     "pattern: direction 1, 1 trip(s), e.g. trip T3"},
    {"GivenTrip", {"--route", "R1", "--trip", "T4"}, {"駅前", "本町"}, "pattern: direction 0, 1 trip(s), e.g. trip T4"},
    {"TripOfAnotherDirection",
     {"--route", "R1", "--trip", "T3", "--direction", "0"},
     {},
     "the trip \"T3\" does not run in direction 0"},
    {"TripOfAnotherRoute",
     {"--route", "R2", "--trip", "T1"},
     {},
     "the trip \"T1\" runs on route \"R1\", not on \"R2\""},
    {"UnknownTrip", {"--route", "R1", "--trip", "T7"}, {}, "no trip \"T7\" in trips.txt"},
    {"UnknownRoute", {"--route", "R9"}, {}, "no route \"R9\" in routes.txt"},
    {"RouteWithoutTrips", {"--route", "R2"}, {}, "no trip of route \"R2\" has stop times"},
    {"ListedNumber", {"--pattern", "2"}, {"駅前", "本町"}, "pattern: direction 0, 1 trip(s), e.g. trip T4"},
    {"ListedNumberPastTheLast", {"--pattern", "4"}, {}, "no pattern 4: the feed has 3"},
};

class PatternChoice : public ::testing::TestWithParam<PatternCase>
{
};

TEST_P(PatternChoice, ImportsThePatternAskedFor)
{
    const PatternCase &c = GetParam();
    QTemporaryDir dir;
    data::ToolResult r;
    const std::vector<board::FareRow> rows = importRows(dir, feedWithPatterns(), c.options, r);
    // A refusal must give exit code 1, its reason on the error stream and no output folder. The
    // return keeps such cases away from the checks for an import that succeeded.
    if (c.stopNames.isEmpty()) {
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        EXPECT_FALSE(QDir(dir.filePath("out")).exists());
        return;
    }
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(c.message)) << r.out.toStdString();
    // Names are compared as a whole list, so the order of travel counts too: direction 1 must give
    // the stops reversed.
    QStringList names;
    for (const board::FareRow &row : rows)
        names << row.StopName;
    EXPECT_EQ(names, c.stopNames);
}

INSTANTIATE_TEST_SUITE_P(Feeds, PatternChoice, ::testing::ValuesIn(kPatternCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The whole output is compared, which fixes the order as well: the pattern with two trips comes
// before the one with one, direction 0 before direction 1. A route without stop times keeps its
// heading but takes no pattern number.
TEST(GtfsList, ShowsRoutesWithTheirPatternsNumbered)
{
    QTemporaryDir dir;
    const QString feed = writeFeed(dir.path(), feedWithPatterns(), FeedForm::Zip);
    const data::ToolResult r = run({"gtfs-list", feed});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(r.out).toStdString(),
              QStringLiteral("route R1  short \"1\"  long \"駅前－温泉\"  agency \"桜川交通\"\n"
                             "  pattern 1: direction 0: 4 stops, 駅前 → 温泉, 2 trip(s), e.g. trip T1\n"
                             "  pattern 2: direction 0: 2 stops, 駅前 → 本町, 1 trip(s), e.g. trip T4\n"
                             "  pattern 3: direction 1: 4 stops, 温泉 → 駅前, 1 trip(s), e.g. trip T3\n"
                             "route R2  short \"2\"  long \"ほか\"  agency \"桜川交通\"\n"
                             "  (no trips with stop times)\n")
                  .toStdString());
}

// T4 and T5 agree in direction, number of stops and number of trips, so only the last stop, the
// headsign and the office tell their lines apart.
TEST(GtfsList, TellsPatternsOfTheSameStopsCountApart)
{
    QTemporaryDir dir;
    FeedFiles f = feedWithPatterns();
    // T5 runs express to 市役所: two stops, as T4 has.
    f["routes.txt"] = lines({"route_id,agency_id,route_short_name,route_long_name,jp_parent_route_id",
                             "R1,AG,1,駅前－温泉,P1", "R2,AG,2,ほか,"});
    // Replaced as a whole, since the added columns need a value in every row, including those
    // feedWithPatterns appended. Only T5 has a jp_trip_desc, which is expected in front of its
    // headsign as "急行 市役所".
    f["trips.txt"] = lines({"route_id,service_id,trip_id,direction_id,trip_headsign,jp_trip_desc,jp_office_id",
                            "R1,WD,T1,0,温泉,,O1", "R1,WD,T2,0,温泉,,O1", "R1,WD,T3,1,駅前,,O2",
                            "R1,WD,T4,0,本町止まり,,O1", "R1,WD,T5,0,市役所,急行,O2"});
    f["stop_times.txt"] += "T5,12:00:00,12:00:00,A,1\nT5,12:06:00,12:06:00,C,2\n";
    f["office_jp.txt"] = lines({"office_id,office_name", "O1,駅前営業所", "O2,温泉営業所"});
    const QString feed = writeFeed(dir.path(), f, FeedForm::Folder);
    const data::ToolResult r = run({"gtfs-list", feed});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QString out = QString::fromUtf8(r.out);
    EXPECT_TRUE(out.contains("route R1  short \"1\"  long \"駅前－温泉\"  agency \"桜川交通\"  parent route P1\n"))
        << out.toStdString();
    EXPECT_TRUE(
        out.contains("  pattern 1: direction 0: 4 stops, 駅前 → 温泉, 2 trip(s), e.g. trip T1, \"温泉\", office "
                     "\"駅前営業所\"\n"))
        << out.toStdString();
    EXPECT_TRUE(
        out.contains("  pattern 2: direction 0: 2 stops, 駅前 → 本町, 1 trip(s), e.g. trip T4, \"本町止まり\", office "
                     "\"駅前営業所\"\n"))
        << out.toStdString();
    EXPECT_TRUE(out.contains(
        "  pattern 3: direction 0: 2 stops, 駅前 → 市役所, 1 trip(s), e.g. trip T5, \"急行 市役所\", office "
        "\"温泉営業所\"\n"))
        << out.toStdString();
    // The newline straight after the agency shows that R2's empty jp_parent_route_id prints no
    // parent route.
    EXPECT_TRUE(out.contains("route R2  short \"2\"  long \"ほか\"  agency \"桜川交通\"\n")) << out.toStdString();
}

TEST(ImportNames, CharactersShiftJisCannotHoldBecomeQuestionMarksWithAWarning)
{
    QTemporaryDir dir;
    FeedFiles f = smallFeed();
    // The first character lies outside the Basic Multilingual Plane and takes two UTF-16 units in
    // a QString, yet the row must show one question mark for it, not two.
    f["stops.txt"].replace("C,市役所,Z2", "C,\xF0\xA9\xB8\xBD\xE3\x81\xAE\xE6\xB5\x9C,Z2"); // 𩸽の浜
    data::ToolResult r;
    const std::vector<board::FareRow> rows = importRows(dir, f, {"--route", "R1"}, r);
    ASSERT_EQ(rows.size(), 4u) << r.err.toStdString();
    EXPECT_EQ(rows[2].StopName, QStringLiteral("?の浜"));
    // The warning quotes the name as the feed has it, not the version with question marks, so the
    // user can find the stop.
    EXPECT_TRUE(r.err.contains(
        "warning: stop C \"\xF0\xA9\xB8\xBD\xE3\x81\xAE\xE6\xB5\x9C\": characters Shift_JIS cannot hold"))
        << r.err.toStdString();
    // The stop name is also part of the spoken text, which therefore gets a warning of its own.
    EXPECT_TRUE(r.err.contains("warning: announcement \"次は、\xF0\xA9\xB8\xBD")) << r.err.toStdString();
}

// Lacking fares do not fail the import: the rows are written with 0 in the fare cells, and a
// warning names the cause. The four stops make 4 * 3 / 2 = 6 pairs, all reported missing.
TEST(ImportFares, AFeedWithoutFaresOrZonesImportsBlankCellsAndSaysWhy)
{
    FeedFiles noFares = smallFeed();
    noFares.remove("fare_attributes.txt");
    noFares.remove("fare_rules.txt");
    FeedFiles noZones = smallFeed();
    noZones["stops.txt"] = lines({"stop_id,stop_name", "A,駅前", "B,本町", "C,市役所", "D,温泉"});
    const std::pair<FeedFiles, QByteArray> cases[] = {
        {noFares, "warning: the feed has no fare_attributes.txt and fare_rules.txt"},
        {noZones, "warning: no stop of the route has a zone_id in stops.txt"},
    };
    for (const auto &[files, warning] : cases) {
        SCOPED_TRACE(warning.toStdString());
        QTemporaryDir dir;
        data::ToolResult r;
        const std::vector<board::FareRow> rows = importRows(dir, files, {"--route", "R1"}, r);
        ASSERT_EQ(rows.size(), 4u) << r.err.toStdString();
        EXPECT_EQ(rows[3].Data(1), 0);
        EXPECT_TRUE(r.out.contains("fares: 0 found, 6 missing")) << r.out.toStdString();
        EXPECT_TRUE(r.err.contains(warning)) << r.err.toStdString();
    }
}

// One command line that must be refused. In the table exit code 1 goes with a --number that is not
// a route number, and 2 with the other mistakes, such as an unknown option or a missing value.
struct UsageCase
{
    const char *name;
    QStringList arguments;
    int exitCode;
    QByteArray message;
};

void PrintTo(const UsageCase &c, std::ostream *os)
{
    *os << c.name;
}

// Several lines have more than one fault, and the message shows which is reported: "--rout" is
// named although --number and --out are absent too.
const UsageCase kUsageCases[] = {
    {"NoNumber",
     {"import-gtfs", "feed", "--route", "R1", "--out", "o"},
     2,
     "import-gtfs needs FEED, --route, --number and --out"},
    {"NumberZero",
     {"import-gtfs", "feed", "--route", "R1", "--number", "0", "--out", "o"},
     1,
     "--number must be a route number from 1 to 99999, not \"0\""},
    {"NumberTooLarge",
     {"import-gtfs", "feed", "--route", "R1", "--number", "100000", "--out", "o"},
     1,
     "not \"100000\""},
    {"NumberNotDigits", {"import-gtfs", "feed", "--route", "R1", "--number", "1a", "--out", "o"}, 1, "not \"1a\""},
    {"BadDirection",
     {"import-gtfs", "feed", "--route", "R1", "--direction", "2", "--number", "1", "--out", "o"},
     2,
     "--direction is 0 or 1"},
    {"UnknownOption", {"import-gtfs", "feed", "--rout", "R1"}, 2, "import-gtfs has no option --rout"},
    {"OptionWithoutValue", {"import-gtfs", "feed", "--route"}, 2, "--route needs a value"},
    {"TwoFeeds",
     {"import-gtfs", "feed", "--route", "R1", "other", "--number", "1", "--out", "o"},
     2,
     "import-gtfs takes one FEED, not also \"other\""},
    {"DashedFeedIsAnOption",
     {"import-gtfs", "-feed", "--route", "R1", "--number", "1", "--out", "o"},
     2,
     "import-gtfs has no option -feed"},
    {"ListWithoutFeed", {"gtfs-list"}, 2, "gtfs-list takes 1 argument(s)"},
};

class ImportUsage : public ::testing::TestWithParam<UsageCase>
{
};

// The word "feed" in the arguments is not backed by a file made here, so a message about the
// arguments shows that they were checked first.
TEST_P(ImportUsage, IsRefusedBeforeTheFeedIsRead)
{
    const UsageCase &c = GetParam();
    const data::ToolResult r = run(c.arguments);
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Arguments, ImportUsage, ::testing::ValuesIn(kUsageCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The exit code is 1 whether the number is refused or the feed cannot be found, so only the error
// text tells the two apart. Cases with a value of 0 or less must be refused for the number.
TEST(ImportNumber, TakesTheRouteNumbersEveryProgramTakes)
{
    for (const auto &c : yoruka::testing::kRouteNumberCases) {
        const QString text = yoruka::testing::routeNumberText(c);
        SCOPED_TRACE(text.toStdString());
        const data::ToolResult r = run({"import-gtfs", "no-feed", "--route", "R1", "--number", text, "--out", "o"});
        EXPECT_EQ(r.exitCode, 1);
        // A number taken goes on to the feed, which is not there. The import
        // numbers from 1: route 0 is the panel's empty entry.
        EXPECT_EQ(r.err.contains("--number must be a route number"), c.value <= 0) << r.err.toStdString();
    }
}

TEST(ImportUsage, HelpNamesTheFeedCommandsAndTheOthers)
{
    const data::ToolResult r = run({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    for (const char *part : {"yoruka-data dump", "yoruka-data gtfs-list FEED",
                             "yoruka-data import-gtfs FEED --route ROUTE_ID", "ticket 40", "yoruka-data --help"})
        EXPECT_TRUE(r.out.contains(part)) << part;
    // --help after a command must print the same general text, even though the command's required
    // arguments are absent.
    EXPECT_EQ(run({"import-gtfs", "--help"}).out, r.out);
    // The fare data commands still go through.
    EXPECT_TRUE(run({"dump"}).err.contains("dump takes 1 argument(s)"));
}

} // namespace
