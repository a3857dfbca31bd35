/*
 * Imports small feeds built in memory and checks what reaches the files that the board reads: stop
 * readings, fares, route numbers and the index routes.csv. Each test takes a FeedFiles map, edits
 * its text, writes it to a temporary folder and either loads it with loadFeed, to look at the Feed
 * itself, or runs the import-gtfs command, to look at exit code, messages and files. The reading
 * and fare tests run from tables of cases. The ImportAll tests depend on what is already in the
 * out folder, since an existing index decides which numbers a later import may give.
 */
#include "board/FareData.h"
#include "gtfs/Feed.h"
#include "gtfs/FeedSource.h"
#include "text/Cp932.h"
#include "tools/data/GtfsCommands.h"

#include "common/fifo_trap.h"
#include "feed_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace yoruka;
using namespace yoruka::gtfs;
using namespace yoruka::gtfs::testing;

namespace {

data::ToolResult run(const QStringList &arguments)
{
    return data::runDataTool(arguments);
}

// False with error set when the source does not open or the feed is refused. The test of source
// comes first in the && so that a null pointer is not dereferenced.
bool loadFiles(const QTemporaryDir &dir, const FeedFiles &files, Feed &feed, QString &error,
               FeedChecks checks = FeedChecks::Lenient)
{
    const std::unique_ptr<FeedSource> source = FeedSource::open(writeFeed(dir.path(), files, FeedForm::Folder), error);
    return source && loadFeed(*source, feed, error, checks);
}

// Platforms A1, B1 and B2 under stations A and B (listed after them, and
// before them); C has no parent and no reading.
FeedFiles stationFeed(const QByteArray &translations)
{
    FeedFiles f = smallFeed();
    // A1 comes before its station A in the file, while B1 and B2 come after B. A parent looked up
    // row by row would be missed for A1, so this order checks that stations are resolved once the
    // rows are read.
    f["stops.txt"] = lines({"stop_id,stop_name,location_type,parent_station,zone_id", "A1,駅前,0,A,Z1", "A,駅前,1,,",
                            "B,一ノ瀬,1,,", "B1,一ノ瀬 1番のりば,0,B,Z2", "B2,一ノ瀬,0,B,Z2", "C,市役所,0,,Z2"});
    f["stop_times.txt"] = lines({"trip_id,stop_id,stop_sequence", "T1,A1,1", "T1,B1,2", "T1,B2,3", "T1,C,4"});
    f["trips.txt"] = lines({"route_id,trip_id,direction_id", "R1,T1,0"});
    f["translations.txt"] = translations;
    return f;
}

// The expected readings are in the order in which the test asks for the stops; an empty string
// means that the stop has none.
struct ParentReadingCase
{
    const char *name;
    QByteArray translations;
    QStringList readings; // of A1, B1, B2, C
};

void PrintTo(const ParentReadingCase &c, std::ostream *os)
{
    *os << c.name;
}

// ByRecordId names the stations by id, so the platforms can get a reading only through their
// parent. In the next two cases the key is the stop's name, which A1 and B2 share with their
// stations; B1, with its platform number in the name, still needs its parent. In the last case B1
// keeps its own reading, B2 takes that of B, and A1 stays empty because A has none to give.
const ParentReadingCase kParentReadings[] = {
    {"ByRecordId",
     lines({"table_name,field_name,language,translation,record_id,field_value", "stops,stop_name,ja-Hrkt,えきまえ,A,",
            "stops,stop_name,ja-Hrkt,いちのせ,B,"}),
     {"えきまえ", "いちのせ", "いちのせ", ""}},
    {"ByFieldValue",
     lines({"table_name,field_name,language,translation,record_id,field_value",
            "stops,stop_name,ja-Hrkt,えきまえ,,駅前", "stops,stop_name,ja-Hrkt,いちのせ,,一ノ瀬"}),
     {"えきまえ", "いちのせ", "いちのせ", ""}},
    {"GtfsJpLayout",
     lines({"trans_id,lang,translation", "駅前,ja-Hrkt,えきまえ", "一ノ瀬,ja-Hrkt,いちのせ"}),
     {"えきまえ", "いちのせ", "いちのせ", ""}},
    {"APlatformsOwnReadingComesFirst",
     lines({"table_name,field_name,language,translation,record_id,field_value", "stops,stop_name,ja-Hrkt,いちのせ,B,",
            "stops,stop_name,ja-Hrkt,いちのせ いちばんのりば,B1,"}),
     {"", "いちのせ いちばんのりば", "いちのせ", ""}},
};

class ParentReading : public ::testing::TestWithParam<ParentReadingCase>
{
};

} // namespace

TEST_P(ParentReading, APlatformWithoutAReadingTakesItsStations)
{
    const ParentReadingCase &c = GetParam();
    QTemporaryDir dir;
    Feed feed;
    QString error;
    // Loaded leniently, as loadFiles does unless told otherwise. An assertion, because the lookups
    // below need the stops in place.
    ASSERT_TRUE(loadFiles(dir, stationFeed(c.translations), feed, error)) << error.toStdString();
    QStringList readings;
    for (const char *id : {"A1", "B1", "B2", "C"})
        readings << feed.reading(feed.stops[std::size_t(feed.stopIndex.value(id))]);
    EXPECT_EQ(readings, c.readings);
}

INSTANTIATE_TEST_SUITE_P(Translations, ParentReading, ::testing::ValuesIn(kParentReadings),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ParentReading, TheAnnouncementsUseTheStationsReading)
{
    QTemporaryDir dir;
    const QString feed = writeFeed(dir.path(), stationFeed(kParentReadings[0].translations), FeedForm::Zip);
    const data::ToolResult r = run(
        {"import-gtfs", feed, "--route", "R1", "--number", "3", "--out", dir.filePath("out")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // One announcement for each of the four stops: A1, B1 and B2 have the reading of their
    // station, C has none.
    EXPECT_TRUE(r.out.contains("announcements: 4, 3 with the operator's reading")) << r.out.toStdString();
}

TEST(ParentReading, AnUnknownParentStationIsRefusedWhenStrict)
{
    QTemporaryDir dir;
    FeedFiles f = stationFeed({});
    // The replacement hits every match, so both B1 and B2 now name X; the error names B1, the
    // first of them in the file.
    f["stops.txt"].replace("0,B,Z2", "0,X,Z2");
    Feed feed;
    QString error;
    EXPECT_FALSE(loadFiles(dir, f, feed, error, FeedChecks::Strict));
    EXPECT_EQ(error, QStringLiteral("stops.txt: the parent_station \"X\" of stop \"B1\" is no stop_id"));
}

// Leniently the platform has no station: its own reading, or none, is used.
TEST(ParentReading, AnUnknownParentStationLeavesThePlatformWithoutOne)
{
    QTemporaryDir dir;
    FeedFiles f = stationFeed(
        lines({"table_name,field_name,language,translation,record_id", "stops,stop_name,ja-Hrkt,いちのせ,B"}));
    // Here the text to replace is the full row of B1, so that B2 keeps station B and shows that
    // the loss stays with one platform.
    f["stops.txt"].replace("B1,一ノ瀬 1番のりば,0,B,Z2", "B1,一ノ瀬 1番のりば,0,X,Z2");
    Feed feed;
    QString error;
    ASSERT_TRUE(loadFiles(dir, f, feed, error)) << error.toStdString();
    EXPECT_EQ(feed.warnings, QStringList{"stops.txt: line 5, column parent_station: no stop \"X\" in stops.txt; stop "
                                         "\"B1\" is read without a station"});
    const Stop &b1 = feed.stops[std::size_t(feed.stopIndex.value("B1"))];
    // -1 stands for no parent. The reading given to B can then no longer reach B1, though B2 still
    // gets it.
    EXPECT_EQ(b1.parent, -1);
    EXPECT_EQ(feed.reading(b1), QString());
    EXPECT_EQ(feed.reading(feed.stops[std::size_t(feed.stopIndex.value("B2"))]), QStringLiteral("いちのせ"));
}

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One feed, the fare table it has to give and a piece of the summary that says which kind of rule
// filled it.
struct FareCase
{
    const char *name;
    std::function<void(FeedFiles &)> change;
    // A row for each stop in order of travel, a cell for each stop where the passenger may have
    // boarded. {210, 170, 0} in the third row means 210 from A to C and 170 from B to C; 0 is a
    // cell for which there is no earlier stop.
    std::vector<std::vector<int>> fares; // Data(1..3) of each row
    QByteArray summary;
};

void PrintTo(const FareCase &c, std::ostream *os)
{
    *os << c.name;
}

// Puts A in area AR1, B and C in AR2 and D in AR3. Some rows are there to be passed over: the
// child price of 110 for P210, L5 of a network N9, and L6 with no area at all. Taking L5 or L6
// would show up as 100, an amount that no case expects. The amount 210.00 has to be read as 210.
void faresV2(FeedFiles &f)
{
    f["fare_products.txt"] = lines({"fare_product_id,fare_product_name,amount,currency,rider_category_id",
                                    "P170,,170,JPY,", "P210,,210.00,JPY,", "P210,,110,JPY,child", "P250,,250,JPY,",
                                    "P100,,100,JPY,"});
    f["stop_areas.txt"] = lines({"area_id,stop_id", "AR1,A", "AR2,B", "AR2,C", "AR3,D"});
    f["fare_leg_rules.txt"] = lines({"leg_group_id,network_id,from_area_id,to_area_id,fare_product_id",
                                     "L1,,AR1,AR2,P210", "L2,,AR2,AR2,P170", "L3,,AR1,AR3,P250", "L4,,AR2,AR3,P210",
                                     "L5,N9,AR1,AR3,P100", "L6,,,,P100"});
}

const FareCase kFareCases[] = {
    {"FlatFareOfTheRoute",
     [](FeedFiles &f) {
         // Without zone_id a fare can depend on the route alone, so all six pairs cost 210. F100
         // belongs to R2 and must not appear.
         f["stops.txt"] = lines({"stop_id,stop_name", "A,駅前", "B,本町", "C,市役所", "D,温泉"});
         f["fare_rules.txt"] = lines({"fare_id,route_id", "F210,R1", "F100,R2"});
     },
     {{0, 0, 0}, {210, 0, 0}, {210, 210, 0}, {210, 210, 210}},
     "fares: 6 found, 0 missing; rules used: flat 6"},
    {"ZonesPassedByContainsId",
     [](FeedFiles &f) {
         // A fare holds when the zones listed for it are exactly those the ride passes. F210 lists
         // Z1 and Z2, which fits A to C; F190 lists Z2 and Z3, which fits B to D; F250 lists all
         // three and fits A to D. F170 has Z2 alone and fits B to C.
         f["fare_rules.txt"] = lines({"fare_id,route_id,origin_id,destination_id,contains_id", "F170,R1,,,Z2",
                                      "F210,R1,,,Z1", "F210,R1,,,Z2", "F250,R1,,,Z1", "F250,R1,,,Z2", "F250,R1,,,Z3",
                                      "F190,R1,,,Z2", "F190,R1,,,Z3", "F100,R2,,,Z1"});
     },
     {{0, 0, 0}, {210, 0, 0}, {210, 170, 0}, {250, 190, 190}},
     "fares: 6 found, 0 missing; rules used: zones passed 6"},
    {"FaresV2Alone",
     [](FeedFiles &f) {
         // With the older fare files gone, the six cells can come from the area rules only: A to D
         // is AR1 to AR3, so 250, and B to C stays within AR2, so 170.
         f.remove("fare_attributes.txt");
         f.remove("fare_rules.txt");
         faresV2(f);
     },
     {{0, 0, 0}, {210, 0, 0}, {210, 170, 0}, {250, 210, 210}},
     "fares: 6 found, 0 missing; rules used: GTFS Fares v2 6"},
    {"FaresV2WhereNoZoneRuleMatches",
     [](FeedFiles &f) {
         // Takes away the zone rule for B to C and leaves the other five pairs theirs. P170 is
         // lowered to 160 so that the cell shows where its fare came from. A to D stays at the 190
         // of the zone rules although the area rules offer 250, so these merely fill the gap.
         f["fare_rules.txt"].replace("F170,,Z2,Z2\n", "");
         faresV2(f);
         f["fare_products.txt"].replace("P170,,170", "P170,,160");
     },
     {{0, 0, 0}, {210, 0, 0}, {210, 160, 0}, {190, 210, 210}},
     "fares: 6 found, 0 missing; rules used: origin and destination zones 5, GTFS Fares v2 1"},
    {"FaresV2ByPriority",
     [](FeedFiles &f) {
         f.remove("fare_attributes.txt");
         f.remove("fare_rules.txt");
         faresV2(f);
         // The highest rule_priority wins, not the narrowest rule or the lowest fare. B to D
         // matches all three rows and costs 210 by priority 2, though 170 would be cheaper; B to C
         // matches the first two and costs 170; A to B matches the first alone and costs 250.
         f["fare_leg_rules.txt"] = lines({"network_id,from_area_id,to_area_id,fare_product_id,rule_priority",
                                          ",,,P250,0", ",AR2,,P170,1", ",,AR3,P210,2"});
     },
     {{0, 0, 0}, {250, 0, 0}, {250, 170, 0}, {210, 210, 210}},
     "fares: 6 found, 0 missing; rules used: GTFS Fares v2 6"},
};

class FareRules : public ::testing::TestWithParam<FareCase>
{
};

} // namespace

// Reads the written 7.hy3 back through board::readFareFile, so the table is checked as the board
// gets it and not as the importer held it.
TEST_P(FareRules, GiveTheCellsAndTheSummaryNamesThem)
{
    const FareCase &c = GetParam();
    QTemporaryDir dir;
    FeedFiles f = smallFeed();
    c.change(f);
    const QString feed = writeFeed(dir.path(), f, FeedForm::Folder);
    const data::ToolResult r = run(
        {"import-gtfs", feed, "--route", "R1", "--number", "7", "--out", dir.filePath("out")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(c.summary)) << r.out.toStdString();
    std::vector<board::FareRow> rows;
    QString error;
    ASSERT_TRUE(board::readFareFile(dir.filePath("out/7.hy3"), rows, error)) << error.toStdString();
    // Has to stop the test when it fails, since the loop indexes c.fares by the rows of the file.
    ASSERT_EQ(rows.size(), c.fares.size());
    for (std::size_t k = 0; k < rows.size(); ++k) {
        // Data counts its cells from 1, the expected vector from 0. Three cells are enough, as a
        // route of four stops has at most three boarding stops before the last.
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(rows[k].Data(i), c.fares[k][std::size_t(i - 1)]) << "row " << k + 1 << " cell " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Feeds, FareRules, ::testing::ValuesIn(kFareCases),
                         [](const auto &info) { return std::string(info.param.name); });

namespace {

// R1 both ways with a short trip T4 besides; R2 has a trip of one stop only.
FeedFiles operatorFeed()
{
    // The tests below cut out or change rows of this feed by their exact text, and
    // QByteArray::replace does nothing when it finds no match. A row reworded here has to be
    // reworded there as well.
    FeedFiles f = smallFeed();
    f["trips.txt"] = lines({"route_id,service_id,trip_id,direction_id,trip_headsign", "R1,WD,T1,0,温泉",
                            "R1,WD,T2,0,温泉", "R1,WD,T3,1,駅前", "R1,WD,T4,0,本町止まり", "R2,WD,T9,0,"});
    // T3 calls at the stops of T1 in reverse. T4 ends at B, which makes it a second pattern of R1
    // in direction 0 beside that of T1 and T2.
    f["stop_times.txt"] += "T3,10:00:00,10:00:00,D,1\nT3,10:05:00,10:05:00,C,2\nT3,10:08:00,10:08:00,B,3\n"
                           "T3,10:15:00,10:15:00,A,4\nT4,11:00:00,11:00:00,A,1\nT4,11:05:00,11:05:00,B,2\n"
                           "T9,12:00:00,12:00:00,A,1\n";
    return f;
}

// The header is element 0, so the patterns start at 1. Without an index the list is empty.
QStringList indexLines(const QString &dir)
{
    return QString::fromUtf8(readAll(QDir(dir).filePath("routes.csv"))).split(u'\n', Qt::SkipEmptyParts);
}

// The number and route_id, direction of each index row after the header.
QStringList indexKeys(const QString &dir)
{
    // Splits at plain commas, which holds as long as none of the first three cells contains one.
    QStringList keys;
    for (const QString &line : indexLines(dir).mid(1))
        keys << line.section(u',', 0, 2);
    return keys;
}

} // namespace

TEST(ImportAll, WritesEveryRouteAndDirectionListsTheRefusedAndIndexesThem)
{
    QTemporaryDir dir;
    const QString feed = writeFeed(dir.path(), operatorFeed(), FeedForm::Zip);
    const QString out = dir.filePath("out");
    const data::ToolResult r = run({"import-gtfs", feed, "--all", "--first-number", "10", "--out", out});
    // Two patterns are written, but the refused R2 still makes the exit code 1.
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("yoruka-data: refused: route R2 direction 0 (駅前 → 駅前): the pattern has 1 stop(s)"))
        << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith("系統 = the number to type on the keypad")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("\n系統 10  pattern 1  1 駅前－温泉  駅前 → 温泉  4 stop(s)  0 fare(s) missing\n"))
        << r.out.toStdString();
    // Three patterns, one for each route and direction: R1 both ways and R2. The short trip T4 is
    // not among them, because --patterns all is not given.
    EXPECT_TRUE(r.out.contains("imported: 2 of 3 pattern(s) into " + out.toUtf8() + ", 2 new number(s), 1 refused\n"))
        << r.out.toStdString();
    // Each direction of R1 has 6 pairs. Direction 0 finds all of them. The zone rules name origin
    // and destination, so on the way back only C to B, within Z2, finds one: 6 + 1 = 7 found and 5
    // missing.
    EXPECT_TRUE(r.out.contains("fares: 5 missing; rules used: origin and destination zones 7\n"))
        << r.out.toStdString();
    // Three files for each number and the index; nothing is left behind for the refused R2.
    EXPECT_EQ(QDir(out).entryList(QDir::Files, QDir::Name),
              (QStringList{"10.hy3", "10.signs.txt", "10tp.csv", "11.hy3", "11.signs.txt", "11tp.csv", "routes.csv"}));
    const QStringList index = indexLines(out);
    ASSERT_EQ(index.size(), 3);
    EXPECT_EQ(index[0], "number,route_id,direction,pattern,headsign,first_stop,last_stop,stops,fares_missing,"
                        "route_short_name,route_long_name");
    EXPECT_TRUE(index[1].startsWith("10,R1,0,")) << index[1].toStdString();
    EXPECT_TRUE(index[1].endsWith(",温泉,駅前,温泉,4,0,1,駅前－温泉")) << index[1].toStdString();
    EXPECT_TRUE(index[2].startsWith("11,R1,1,")) << index[2].toStdString();
    // Number 11 is the way back, so the first announcement names 駅前 as the destination and 温泉 as
    // the first stop.
    EXPECT_TRUE(
        readAll(QDir(out).filePath("11tp.csv"))
            .startsWith(text::toCp932("\"ご乗車ありがとうございます。このバスは駅前行きです。次は、温泉です。\"")));
}

TEST(ImportAll, AReimportKeepsTheNumbersAndAppendsNewPatterns)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    FeedFiles f = operatorFeed();
    // Takes R2 out completely, trip and stop time, so that the first import has nothing to refuse
    // and gives the numbers 1 and 2.
    f["trips.txt"].replace("R2,WD,T9,0,\n", "");
    f["stop_times.txt"].replace("T9,12:00:00,12:00:00,A,1\n", "");
    ASSERT_EQ(run({"import-gtfs", writeFeed(dir.path(), f, FeedForm::Folder), "--all", "--out", out}).exitCode, 0);
    ASSERT_EQ(indexKeys(out), (QStringList{"1,R1,0", "2,R1,1"}));

    // A newer feed: R2 runs now, R1's main pattern in direction 0 gains a
    // stop, and a file 3.hy3 the index does not know is in the folder.
    f["trips.txt"] += "R2,WD,T9,0,\n";
    f["stop_times.txt"] += "T9,12:00:00,12:00:00,A,1\nT9,12:10:00,12:10:00,D,2\n";
    // Moves D from 4 to 5 to make room for the stop added below. T1 and T2 have to change alike,
    // or they would become two patterns. Of the two replacements one fits each trip, and the other
    // finds nothing.
    for (const char *trip : {"T1", "T2"}) {
        f["stop_times.txt"].replace(QByteArray(trip) + ",08:15:00,08:15:00,D,4",
                                    QByteArray(trip) + ",08:15:00,08:15:00,D,5");
        f["stop_times.txt"].replace(QByteArray(trip) + ",09:15:00,09:15:00,D,4",
                                    QByteArray(trip) + ",09:15:00,09:15:00,D,5");
    }
    // The rows go at the end of the file; stop_sequence, not their place, puts them before D.
    f["stop_times.txt"] += "T1,08:12:00,08:12:00,C,4\nT2,09:12:00,09:12:00,C,4\n";
    ASSERT_TRUE(writeFile(QDir(out).filePath("3.hy3"), "someone else's"));
    QTemporaryDir newer;
    const data::ToolResult r = run(
        {"import-gtfs", writeFeed(newer.path(), f, FeedForm::Folder), "--all", "--out", out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The main pattern of R1 keeps number 1 although its stops have changed. R2 gets 4 and not 3,
    // as 3.hy3 would otherwise be overwritten.
    EXPECT_EQ(indexKeys(out), (QStringList{"1,R1,0", "2,R1,1", "4,R2,0"}));
    EXPECT_TRUE(indexLines(out)[1].endsWith(",駅前,温泉,5,0,1,駅前－温泉")) << indexLines(out)[1].toStdString();
    EXPECT_EQ(readAll(QDir(out).filePath("3.hy3")), "someone else's");
    EXPECT_TRUE(r.out.contains(", 1 new number(s), 0 refused")) << r.out.toStdString();

    // Every pattern: the main ones keep their numbers, the short trip T4 is new.
    const data::ToolResult every = run(
        {"import-gtfs", writeFeed(newer.path(), f, FeedForm::Folder), "--all", "--patterns", "all", "--out", out});
    ASSERT_EQ(every.exitCode, 0) << every.err.toStdString();
    // T4 has the same route and direction as number 1, so it needs its own number, the next free
    // one after 4.
    EXPECT_EQ(indexKeys(out), (QStringList{"1,R1,0", "2,R1,1", "4,R2,0", "5,R1,0"}));
    EXPECT_TRUE(indexLines(out)[4].contains(",本町止まり,駅前,本町,2,")) << indexLines(out)[4].toStdString();
}

TEST(ImportAll, AnIndexThatCannotBeReadIsLeftAndNothingIsWritten)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    QDir().mkpath(out);
    // A number given to two patterns leaves it open which of them owns 5.hy3, so the index is
    // refused instead of being rebuilt.
    const QByteArray index = "number,route_id,direction,pattern\n5,R1,0,x\n5,R1,1,y\n";
    ASSERT_TRUE(writeFile(QDir(out).filePath("routes.csv"), index));
    const data::ToolResult r = run(
        {"import-gtfs", writeFeed(dir.path(), operatorFeed(), FeedForm::Folder), "--all", "--out", out});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("line 3, column number: the number 5 appears twice")) << r.err.toStdString();
    // Neither route files nor a new index: the old index is read before the first file is written.
    EXPECT_EQ(QDir(out).entryList(QDir::Files), QStringList{"routes.csv"});
    EXPECT_EQ(readAll(QDir(out).filePath("routes.csv")), index);
}

// Opening a FIFO to read waits until someone opens it to write, so a tool that just opened the
// path would hang. The kind of file has to be checked first.
TEST(ImportAll, AFifoInPlaceOfTheIndexIsRefusedWithoutBeingOpened)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    QDir().mkpath(out);
    yoruka::testing::FifoTrap fifo(QDir(out).filePath("routes.csv"));
    const data::ToolResult r = run(
        {"import-gtfs", writeFeed(dir.path(), operatorFeed(), FeedForm::Folder), "--all", "--out", out});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QDir(out).filePath("routes.csv").toUtf8())) << r.err.toStdString();
    EXPECT_FALSE(fifo.blockedAReader());
    // QDir::Files without QDir::System leaves a FIFO out of the list, so an empty list means that
    // no route file was written.
    EXPECT_EQ(QDir(out).entryList(QDir::Files), QStringList());
}

// Exit code 2 is for a command line that makes no sense, 1 for a feed or index that is refused.
// The test creates neither "feed" nor "x", so the 2 also shows that the options are judged before
// the feed is opened.
TEST(ImportAll, OptionsOfOneRouteAreRefusedWithAll)
{
    for (const QStringList &extra :
         {QStringList{"--route", "R1"}, QStringList{"--number", "3"}, QStringList{"--pattern", "1"}}) {
        const data::ToolResult r = run(QStringList{"import-gtfs", "feed", "--all", "--out", "x"} + extra);
        EXPECT_EQ(r.exitCode, 2) << extra.join(' ').toStdString();
    }
    EXPECT_EQ(run({"import-gtfs", "feed", "--all", "--patterns", "some", "--out", "x"}).exitCode, 2);
    // The same the other way round: --first-number belongs to --all and does not go with a single
    // route.
    EXPECT_EQ(
        run({"import-gtfs", "feed", "--route", "R1", "--number", "3", "--first-number", "4", "--out", "x"}).exitCode,
        2);
}
