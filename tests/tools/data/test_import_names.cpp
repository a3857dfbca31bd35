// The import writes the stops' names in other languages beside the route:
// the feed's own (a platform's, else its station's; by stop_id or by the name
// itself), an English one romanised from the reading where the feed has none,
// and together with the route's other files or not at all.
#include "board/StopNames.h"
#include "tools/data/GtfsCommands.h"

#include "feed_fixture.h"
#include "tool_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace yoruka;
using namespace yoruka::gtfs::testing;

namespace {

QStringList filesIn(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Stop A is a platform of the station AS, which has the English and Chinese
// names; 本町 is translated by its name; 市役所 has only a reading, 温泉 nothing.
FeedFiles namedFeed(bool gtfsJpLayout)
{
    FeedFiles f = smallFeed();
    f["stops.txt"] = lines({"stop_id,stop_name,zone_id,location_type,parent_station", "AS,駅前,,1,", "A,駅前,Z1,0,AS",
                            "B,本町,Z2,0,", "C,市役所,Z2,0,", "D,温泉,Z3,0,"});
    if (gtfsJpLayout)
        f["translations.txt"] = lines({"trans_id,lang,translation", "駅前,ja-Hrkt,えきまえ", "駅前,en,Station Square",
                                       "駅前,zh-CN,站前", "本町,ja-Hrkt,ほんまち", "本町,ko,혼마치", "本町,zh-TW,本町",
                                       "市役所,ja-Hrkt,しやくしょ", "市役所,fr,Mairie"});
    else
        f["translations.txt"] = lines({"table_name,field_name,language,translation,record_id,record_sub_id,field_value",
                                       "stops,stop_name,ja-Hrkt,えきまえ,AS,,",
                                       "stops,stop_name,en,Station Square,AS,,", "stops,stop_name,zh-Hans,站前,AS,,",
                                       "stops,stop_name,ja-Hrkt,ほんまち,,,本町", "stops,stop_name,ko,혼마치,,,本町",
                                       "stops,stop_name,zh-Hant,本町,,,本町", "stops,stop_name,ja-Hrkt,しやくしょ,C,,",
                                       "stops,stop_name,fr,Mairie,C,,"});
    return f;
}

const QByteArray kNamesFile = "stop,language,name,generated\r\n"
                              "1,en,Station Square,0\r\n"
                              "1,zh-Hans,站前,0\r\n"
                              "2,en,Honmachi,1\r\n"
                              "2,zh-Hant,本町,0\r\n"
                              "2,ko,혼마치,0\r\n"
                              "3,en,Shiyakusho,1\r\n";

class StopNamesImport : public ::testing::TestWithParam<bool>
{
};

TEST_P(StopNamesImport, TheFeedsNamesAndRomanisedOnesGoBesideTheRoute)
{
    QTemporaryDir dir;
    const QString feed = writeFeed(dir.path(), namedFeed(GetParam()), FeedForm::Folder);
    const QString out = dir.filePath("out");
    const data::ToolResult r = data::runDataTool(
        {"import-gtfs", feed, "--route", "R1", "--number", "12", "--out", out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(readAll(QDir(out).filePath("12.names.csv")), kNamesFile);
    EXPECT_TRUE(
        r.out.contains("stop names in other languages: en 3 (2 made from readings), zh-Hans 1, zh-Hant 1, ko 1\n"))
        << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("12tp.csv " + QDir(out).filePath("12.names.csv").toUtf8() + "\n"))
        << r.out.toStdString();

    board::StopNameTable table;
    QString error;
    ASSERT_EQ(board::readStopNamesFile(QDir(out).filePath("12.names.csv"), table, error), board::StopNamesRead::Loaded)
        << error.toStdString();
    EXPECT_EQ(table.names.size(), 6u);
}

INSTANTIATE_TEST_SUITE_P(Layouts, StopNamesImport, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? "TransId" : "RecordIdAndFieldValue"; });

TEST(ImportNamesFile, ARouteWithoutNamesHasNoFileAndLeavesNoOldOne)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    const QString plain = writeFeed(dir.filePath("plain"), smallFeed(), FeedForm::Folder);
    ASSERT_EQ(data::runDataTool({"import-gtfs", plain, "--route", "R1", "--number", "12", "--out", out}).exitCode, 0);
    EXPECT_EQ(filesIn(out), (QStringList{"12.hy3", "12.signs.txt", "12tp.csv"}));

    // An earlier import's names do not stay beside a route that has none.
    const QString named = writeFeed(dir.filePath("named"), namedFeed(false), FeedForm::Folder);
    ASSERT_EQ(data::runDataTool({"import-gtfs", named, "--route", "R1", "--number", "12", "--out", out}).exitCode, 0);
    ASSERT_EQ(readAll(QDir(out).filePath("12.names.csv")), kNamesFile);
    const data::ToolResult r = data::runDataTool(
        {"import-gtfs", plain, "--route", "R1", "--number", "12", "--out", out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(readAll(QDir(out).filePath("12.names.csv")), "stop,language,name,generated\r\n");
    EXPECT_FALSE(r.out.contains("stop names in other languages")) << r.out.toStdString();
}

TEST(ImportNamesFile, AnImportOfEveryRouteLeavesNoOldNamesInAnyLetterCase)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    const QString named = writeFeed(dir.filePath("named"), namedFeed(false), FeedForm::Folder);
    ASSERT_EQ(data::runDataTool({"import-gtfs", named, "--all", "--out", out}).exitCode, 0);
    ASSERT_TRUE(QFile::rename(QDir(out).filePath("1.names.csv"), QDir(out).filePath("1.NAMES.CSV")));
    const QString plain = writeFeed(dir.filePath("plain"), smallFeed(), FeedForm::Folder);
    const data::ToolResult r = data::runDataTool({"import-gtfs", plain, "--all", "--out", out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The file at the route's own name, which readers take before one in
    // another letter case, says the route has no names.
    EXPECT_EQ(readAll(QDir(out).filePath("1.names.csv")), "stop,language,name,generated\r\n");
}

TEST(ImportNamesFile, EveryRouteOfAnImportHasItsNamesOrIsRefusedWhole)
{
    QTemporaryDir dir;
    const QString feed = writeFeed(dir.path(), namedFeed(false), FeedForm::Folder);
    const QString out = dir.filePath("out");
    const data::ToolResult r = data::runDataTool({"import-gtfs", feed, "--all", "--out", out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(filesIn(out), (QStringList{"1.hy3", "1.names.csv", "1.signs.txt", "1tp.csv", "routes.csv"}));
    EXPECT_EQ(readAll(QDir(out).filePath("1.names.csv")), kNamesFile);
    EXPECT_TRUE(r.out.contains("stop names in other languages: 6, 2 made from readings\n")) << r.out.toStdString();

    // A names file that cannot be written refuses its route: none of its files go in.
    FeedFiles big = namedFeed(false);
    big["translations.txt"] += "stops,stop_name,en," + QByteArray(3000, 'n') + ",B,,\n";
    const QString bigFeed = writeFeed(dir.filePath("big"), big, FeedForm::Folder);
    const QString second = dir.filePath("second");
    const ToolRun refused = runTool({"import-gtfs", bigFeed, "--all", "--out", second}, [] {
        const struct rlimit limit
        {
            2000, 2000
        };
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::signal(SIGXFSZ, SIG_IGN);
    });
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("1.names.csv: cannot write: File too large")) << refused.err.toStdString();
    EXPECT_EQ(filesIn(second), QStringList{"routes.csv"});
}

} // namespace
