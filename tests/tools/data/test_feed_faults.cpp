// Feeds as operators publish them: faults that change no fare and no stop
// order are read past (silently, or with a warning where something is left
// out), faults that make a route wrong refuse that route, and --strict
// refuses the feed for any of them.

#include "gtfs/Feed.h"
#include "gtfs/FeedSource.h"
#include "gtfs/Languages.h"
#include "text/Cp932.h"
#include "tools/data/GtfsCommands.h"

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

// A file that cannot be opened reads as an empty array, just like an empty file, so the tests
// assert the tool's exit code before they compare what it wrote.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The fixed number 7 is what names the output files: the tests open 7.hy3 and 7tp.csv in the out
// folder.
data::ToolResult importR1(const QString &feed, const QString &out)
{
    return data::runDataTool({"import-gtfs", feed, "--route", "R1", "--number", "7", "--out", out});
}

// Keeps whole lines, prefix included, so an expected warning has to carry the prefix too. Refusals
// begin with "yoruka-data: refused: " and are not counted.
QStringList warningLinesOf(const QByteArray &err)
{
    QStringList out;
    for (const QString &line : QString::fromUtf8(err).split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u"yoruka-data: warning: "))
            out << line;
    }
    return out;
}

// One fault and what the import has to say of it. A change runs alone on a fresh smallFeed() in
// FeedFault, but feedOfEveryFault() runs them one after another on the same files, so it must also
// work on what the earlier ones left behind.
struct FaultCase
{
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // and underscores, as GoogleTest demands.
    const char *name;
    std::function<void(FeedFiles &)> change;
    const char *warning; // what the one warning says; nullptr: read silently
    // The route's two files are byte for byte those of the feed without the fault.
    bool sameFiles;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in a failure;
// without it the struct would be printed as raw bytes.
void PrintTo(const FaultCase &c, std::ostream *os)
{
    *os << c.name;
}

// The order counts for feedOfEveryFault(). The first case replaces stops.txt whole and so has to
// come before those that edit or extend it. The line numbers in the tests of every fault at once
// also follow from this order: a case that adds a row before them shifts the numbers they expect.
const FaultCase kFaults[] = {
    {"ParentStationWithoutItsIdPrefix",
     [](FeedFiles &f) {
         f["stops.txt"] = lines({"stop_id,stop_name,zone_id,parent_station", "S1000,駅前,,", "A,駅前,Z1,1000",
                                 "B,本町,Z2,", "C,市役所,Z2,", "D,温泉,Z3,"});
     },
     "stops.txt: line 3, column parent_station: no stop \"1000\" in stops.txt; stop \"A\" is read without a station",
     true},
    {"ByteOrderMarkInsideTheHeader",
     [](FeedFiles &f) {
         // Two marks in a row, so that removing a single one would still leave the other stuck to
         // stop_id. In trips.txt the mark sits in the middle of the header. The escape \xBF ends
         // there because the s after it is no hex digit; before a column name starting with a to f
         // the literal would have to be split.
         f["stops.txt"].prepend("\xEF\xBB\xBF\xEF\xBB\xBF");
         f["trips.txt"].replace("route_id,service_id,trip_id", "route_id,\xEF\xBB\xBFservice_id,trip_id");
     },
     nullptr, true},
    {"HeaderWithAStrayTabAndBlank",
     [](FeedFiles &f) { f["stops.txt"].replace("stop_id,stop_name,zone_id", "stop_id ,stop_name\t,\tzone_id"); },
     nullptr, true},
    {"FareRulesHeaderMisspelled",
     [](FeedFiles &f) { f["fare_rules.txt"].replace("fare_id,route_id", "fare_rules,route_id"); },
     "fare_rules.txt: line 1: the column fare_id is missing; the fares of fare_attributes.txt and fare_rules.txt are "
     "left out: their cells stay blank",
     false},
    {"CarriageReturnsOnlyAsLineEnds", [](FeedFiles &f) { f["stop_times.txt"].replace('\n', '\r'); }, nullptr, true},
    {"EmptyLastLines",
     [](FeedFiles &f) {
         // An empty line and a line of nothing but commas. The row added to stops.txt also ends in
         // \r\n, so the file mixes two kinds of line end.
         f["stop_times.txt"] += "\n,,,,\n";
         f["stops.txt"] += ",,\r\n";
     },
     nullptr, true},
    {"RowsGivenTwice",
     [](FeedFiles &f) {
         // Each row repeats a key its file already has: stop B, trip T1, the second call of T1 and
         // fare F210. Leniently the repeat is dropped without a word; the strict import below
         // stops at the second B.
         f["stops.txt"] += "B,本町,Z2\n";
         f["trips.txt"] += "R1,WD,T1,0\n";
         f["stop_times.txt"] += "T1,08:05:00,08:05:00,B,2\n";
         f["fare_attributes.txt"] += "F210,210,JPY,0,0\n";
     },
     nullptr, true},
    {"TranslationForNoStop",
     [](FeedFiles &f) {
         // The file's one row is for a stop Q that does not exist, so no stop of the route gains a
         // reading and the tape file stays that of the clean feed.
         f["translations.txt"] = lines(
             {"table_name,field_name,language,translation,record_id", "stops,stop_name,ja-Hrkt,きゅうえき,Q"});
     },
     "translations.txt: line 2, column record_id: no stop \"Q\" in stops.txt; its translation is left out", true},
};

class FeedFault : public ::testing::TestWithParam<FaultCase>
{
};

// Imports the clean feed and the changed one under the same number into two folders, so that any
// difference between the files comes from the fault alone.
TEST_P(FeedFault, ImportsTheRouteWithAWarningOnlyWhereSomethingIsLeftOut)
{
    const FaultCase &c = GetParam();
    QTemporaryDir dir;
    const QString cleanOut = dir.filePath("clean");
    ASSERT_EQ(importR1(writeFeed(dir.filePath("a"), smallFeed(), FeedForm::Folder), cleanOut).exitCode, 0);

    FeedFiles files = smallFeed();
    c.change(files);
    const QString feed = writeFeed(dir.filePath("b"), files, FeedForm::Folder);
    const QString out = dir.filePath("out");
    const data::ToolResult r = importR1(feed, out);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList warnings = warningLinesOf(r.err);
    // The whole list is compared, not searched: a second warning fails the case as much as a
    // missing one. The summary on standard output has to give the same count.
    if (c.warning) {
        EXPECT_EQ(warnings, QStringList{QStringLiteral("yoruka-data: warning: ") + QString::fromUtf8(c.warning)});
        EXPECT_TRUE(r.out.contains("\n1 warning(s), on standard error\n")) << r.out.toStdString();
    } else {
        EXPECT_EQ(warnings, QStringList{});
        EXPECT_FALSE(r.out.contains("warning")) << r.out.toStdString();
    }
    // Not so for the misspelled fare rules, where blank fare cells make 7.hy3 differ.
    if (c.sameFiles) {
        EXPECT_EQ(readAll(QDir(out).filePath("7.hy3")), readAll(QDir(cleanOut).filePath("7.hy3")));
        EXPECT_EQ(readAll(QDir(out).filePath("7tp.csv")), readAll(QDir(cleanOut).filePath("7tp.csv")));
    }
}

INSTANTIATE_TEST_SUITE_P(Published, FeedFault, ::testing::ValuesIn(kFaults),
                         [](const auto &info) { return std::string(info.param.name); });

// Without fare rules the cells stay blank and are counted as missing.
TEST(FeedFault, FaresLeftOutAreCountedAsMissing)
{
    QTemporaryDir dir;
    FeedFiles files = smallFeed();
    files["fare_rules.txt"].replace("fare_id,route_id", "fare_rules,route_id");
    const data::ToolResult r = importR1(writeFeed(dir.path(), files, FeedForm::Folder), dir.filePath("out"));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Four stops give 4 × 3 / 2 = 6 pairs of boarding and alighting stop, and none of them finds a
    // fare.
    EXPECT_TRUE(r.out.contains("fares: 0 found, 6 missing")) << r.out.toStdString();
    // The fare file is there and merely unused, so the message for a feed without one would
    // mislead.
    EXPECT_FALSE(r.err.contains("the feed has no fare_attributes.txt")) << r.err.toStdString();
}

// Every fault at once, and one that makes route R2 wrong: R1 is imported
// with one warning per fault that leaves something out; --strict refuses.
FeedFiles feedOfEveryFault()
{
    FeedFiles f = smallFeed();
    for (const FaultCase &c : kFaults)
        c.change(f);
    f["trips.txt"] += "R2,WD,T9,0\n";
    f["stop_times.txt"] += "T9,12:00:00,12:00:00,A,1\rT9,12:10:00,12:10:00,X,2\r";
    return f;
}

TEST(FeedOfEveryFault, ImportsTheRoutesNoFaultMakesWrongAndWarnsOfTheRest)
{
    QTemporaryDir dir;
    const QString feed = writeFeed(dir.path(), feedOfEveryFault(), FeedForm::Zip);
    const QString out = dir.filePath("out");
    const data::ToolResult r = data::runDataTool({"import-gtfs", feed, "--all", "--out", out});
    // One refused route is enough for exit code 1, even though R1 has been written.
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    // Three entries of kFaults carry a warning text: the parent station, the fare rules and the
    // translation. A new entry with a warning raises this count here and in the listing test.
    EXPECT_EQ(warningLinesOf(r.err).size(), 3) << r.err.toStdString();
    // A is the only known stop of T9, so 駅前 stands at both ends of the pattern's name.
    EXPECT_TRUE(r.err.contains("yoruka-data: refused: route R2 direction 0 (駅前 → 駅前): stop_times.txt: line 13, "
                               "column stop_id: no stop \"X\" in stops.txt"))
        << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("\n3 warning(s), on standard error\n")) << r.out.toStdString();
    EXPECT_TRUE(QFile::exists(QDir(out).filePath("1.hy3")));

    const data::ToolResult strict = data::runDataTool({"import-gtfs", feed, "--all", "--strict", "--out", out + "2"});
    EXPECT_EQ(strict.exitCode, 1);
    EXPECT_TRUE(strict.err.contains("stops.txt: line 8, column stop_id: the stop_id \"B\" appears twice"))
        << strict.err.toStdString();
    // The strict refusal comes before anything is written, so not even the folder is made.
    EXPECT_FALSE(QDir(out + "2").exists());
}

// gtfs-list names the route it will not import and why.
TEST(FeedOfEveryFault, TheListingSaysWhichRouteCannotBeImported)
{
    QTemporaryDir dir;
    const data::ToolResult r = data::runDataTool(
        {"gtfs-list", writeFeed(dir.path(), feedOfEveryFault(), FeedForm::Folder)});
    // A route that cannot be imported does not make the listing fail; exit code 1 is for the
    // import.
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("route R2  short \"2\"  long \"ほか\"  agency \"桜川交通\"\n  not imported: "
                               "stop_times.txt: line 13, column stop_id: no stop \"X\" in stops.txt\n"))
        << r.out.toStdString();
    EXPECT_EQ(warningLinesOf(r.err).size(), 3) << r.err.toStdString();
}

// A fare rule naming no fare makes wrong only the route it names.
TEST(FeedFaultOfOneRoute, AFareRuleNamingNoFareRefusesItsRouteOnly)
{
    QTemporaryDir dir;
    FeedFiles f = smallFeed();
    // T9 runs between two known stops here, so the fare rule is the one thing wrong with R2.
    f["trips.txt"] += "R2,WD,T9,0\n";
    f["stop_times.txt"] += "T9,12:00:00,12:00:00,A,1\nT9,12:10:00,12:10:00,D,2\n";
    f["fare_rules.txt"] += "F9,R2,Z1,Z3\n";
    const QString out = dir.filePath("out");
    const data::ToolResult r = data::runDataTool(
        {"import-gtfs", writeFeed(dir.path(), f, FeedForm::Folder), "--all", "--out", out});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("refused: route R2 direction 0 (駅前 → 温泉): fare_rules.txt: line 8, column fare_id: "
                               "no fare \"F9\" in fare_attributes.txt"))
        << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("imported: 1 of 2 pattern(s)")) << r.out.toStdString();
}

// A route named by a number keeps it; its other patterns take the next
// free numbers after it, and a route without one the next as usual.
TEST(ShortNameNumbers, TheDemoFeedsRoutesKeepTheirOwnNumbers)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    const data::ToolResult r = data::runDataTool({"import-gtfs",
                                                  QStringLiteral(YORUKA_SOURCE_DIR "/examples/gtfs-demo"), "--all",
                                                  "--numbers", "short-name", "--out", out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QStringList numbers;
    // Skips the header and keeps number, route_id and direction (columns 0 to 2) and the names of
    // the route (from column 9 on), leaving out pattern, headsign, stops and fares.
    for (const QString &line : QString::fromUtf8(readAll(QDir(out).filePath("routes.csv"))).split(u'\n').mid(1)) {
        if (!line.isEmpty())
            numbers << line.section(u',', 0, 2) + u',' + line.section(u',', 9);
    }
    // Both routes get their own number before any second pattern is numbered. The way back of R31
    // then looks on from 31, finds 32 taken and gets 33; that of R32 gets 34.
    EXPECT_EQ(numbers, (QStringList{"31,R31,0,31,みなと台駅－岬温泉", "32,R32,0,32,みなと台駅－市民病院前",
                                    "33,R31,1,31,みなと台駅－岬温泉", "34,R32,1,32,みなと台駅－市民病院前"}));
    EXPECT_TRUE(r.out.contains("系統 31  pattern 1  31 みなと台駅－岬温泉  みなと台駅 → 岬温泉  13 stop(s)"))
        << r.out.toStdString();
}

// 0 means that the name is no number. Full-width digits count like ASCII ones, five digits are the
// limit (99999 passes, 100000 does not), and a name such as 31A is turned down whole rather than
// cut to 31.
TEST(ShortNameNumbers, OnlyOneToFiveDigitsAreARouteNumber)
{
    EXPECT_EQ(data::shortNameNumber("31"), 31);
    EXPECT_EQ(data::shortNameNumber(QStringLiteral("１０２")), 102);
    EXPECT_EQ(data::shortNameNumber("99999"), 99999);
    EXPECT_EQ(data::shortNameNumber("100000"), 0);
    EXPECT_EQ(data::shortNameNumber("0"), 0);
    EXPECT_EQ(data::shortNameNumber("31A"), 0);
    EXPECT_EQ(data::shortNameNumber(QStringLiteral("循環")), 0);
    EXPECT_EQ(data::shortNameNumber(""), 0);
}

// Two routes named alike: the first keeps the number, the other and a
// route without a number take free ones; an index written before the
// names came still reads and keeps its numbers.
TEST(ShortNameNumbers, ANumberTakenIsNotGivenTwice)
{
    QTemporaryDir dir;
    FeedFiles f = smallFeed();
    f["routes.txt"] = lines({"route_id,agency_id,route_short_name,route_long_name", "R1,AG,5,駅前－温泉",
                             "R2,AG,5,ほか", "R3,AG,循環,まち"});
    f["trips.txt"] += "R2,WD,T9,0\nR3,WD,T8,0\n";
    f["stop_times.txt"] += "T9,12:00:00,12:00:00,A,1\nT9,12:10:00,12:10:00,D,2\n"
                           "T8,12:00:00,12:00:00,B,1\nT8,12:10:00,12:10:00,C,2\n";
    const QString out = dir.filePath("out");
    QDir().mkpath(out);
    // An index of nine columns, without the two route names. Its route R0 is not in the feed, yet
    // its number 1 stays taken.
    ASSERT_TRUE(writeFile(QDir(out).filePath("routes.csv"),
                          "number,route_id,direction,pattern,headsign,first_stop,last_stop,stops,fares_missing\n"
                          "1,R0,0,x,,,,2,0\n"));
    const data::ToolResult r = data::runDataTool(
        {"import-gtfs", writeFeed(dir.path(), f, FeedForm::Folder), "--all", "--numbers", "short-name", "--out", out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QStringList keys;
    for (const QString &line : QString::fromUtf8(readAll(QDir(out).filePath("routes.csv"))).split(u'\n').mid(1)) {
        if (!line.isEmpty())
            keys << line.section(u',', 0, 1);
    }
    // R1 gets 5. R2 wants 5 too and falls back to the lowest free number, 2, as R0 holds 1; R3 has
    // no number in its name and gets 3. The rows are in order of number, which puts R1 last.
    EXPECT_EQ(keys, (QStringList{"1,R0", "2,R2", "3,R3", "5,R1"}));
}

// In half width the voicing mark is a character of its own, so ﾋﾞ and ﾊﾟ are two characters that
// become the single ビ and パ. Hiragana, ASCII and full-width digits pass through unchanged.
TEST(Readings, HalfWidthKatakanaIsKeptInFullWidth)
{
    EXPECT_EQ(fullWidthKatakana(QStringLiteral("ｴｷﾏｴ")), QStringLiteral("エキマエ"));
    EXPECT_EQ(fullWidthKatakana(QStringLiteral("ｼﾐﾝﾋﾞｮｳｲﾝﾏｴ｡")), QStringLiteral("シミンビョウインマエ。"));
    EXPECT_EQ(fullWidthKatakana(QStringLiteral("ﾊﾟｰｸ ABC")), QStringLiteral("パーク ABC"));
    EXPECT_EQ(fullWidthKatakana(QStringLiteral("えきまえ１")), QStringLiteral("えきまえ１"));

    QTemporaryDir dir;
    FeedFiles f = smallFeed();
    f["translations.txt"] = lines({"trans_id,lang,translation", "本町,ja-Hrkt,ﾎﾝﾏﾁ", "市役所,ja-Hrkt,シヤクショ"});
    const QString out = dir.filePath("out");
    ASSERT_EQ(importR1(writeFeed(dir.path(), f, FeedForm::Folder), out).exitCode, 0);
    const QByteArray tape = readAll(QDir(out).filePath("7tp.csv"));
    // The tape file is in CP932, so the expected text is converted before the search; as UTF-8 it
    // would not be found.
    EXPECT_TRUE(tape.contains(text::toCp932(QStringLiteral("ホンマチ")))) << tape.toStdString();
    EXPECT_TRUE(tape.contains(text::toCp932(QStringLiteral("シヤクショ")))) << tape.toStdString();
}

TEST(Languages, ChineseTagsAreToldApartAndRecognised)
{
    struct Case
    {
        const char *tag;
        const char *usual;
    };
    // Case and underscores make no difference. A region decides the Chinese script: CN gives
    // zh-Hans, TW and HK give zh-Hant, while plain zh stays as it is because it names neither. For
    // English the region is dropped.
    const Case cases[] = {
        {"ja-Hrkt", "ja-Hrkt"}, {"JA-HRKT", "ja-Hrkt"}, {"ja_Hrkt", "ja-Hrkt"}, {"ja", "ja"},
        {"en", "en"},           {"en-US", "en"},        {"zh", "zh"},           {"zh-Hans", "zh-Hans"},
        {"zh-CN", "zh-Hans"},   {"zh_cn", "zh-Hans"},   {"zh-Hant", "zh-Hant"}, {"zh-TW", "zh-Hant"},
        {"zh-HK", "zh-Hant"},   {"ko", "ko"},           {"fr", "fr"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(languageTag(QString::fromLatin1(c.tag)), QString::fromLatin1(c.usual)) << c.tag;

    QTemporaryDir dir;
    FeedFiles f = smallFeed();
    // 駅前 has the same text under zh-CN and zh-TW, yet the two are counted apart, and the plain zh
    // of 本町 is added to neither.
    f["translations.txt"] = lines(
        {"trans_id,lang,translation", "駅前,zh-CN,站前", "駅前,zh-TW,站前", "本町,zh,本町", "駅前,en,Ekimae"});
    const data::ToolResult r = importR1(writeFeed(dir.path(), f, FeedForm::Folder), dir.filePath("out"));
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("stop names translated: en 1, zh 1, zh-Hans 1, zh-Hant 1\n")) << r.out.toStdString();
}

} // namespace
