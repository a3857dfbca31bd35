// The destination signs an import writes beside the route: number, headsign,
// the stop where stop_headsign changes it, colours and the via stops of the
// first GTFS-JP edition's routes_jp.txt.

#include "signs/SignFile.h"
#include "tools/data/GtfsCommands.h"

#include "feed_fixture.h"
#include "tool_run.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace yoruka::gtfs::testing {
namespace {

// Runs the import of route R1 in this process and reads the written sign file back through
// signs::readSignFile, so the tests check what a reader gets and not the raw text. The checks are
// EXPECT because gtest's ASSERT macros return without a value and so need a void function. After a
// failed import the contents still come back, so callers must assert the size of stages before
// indexing it.
signs::SignContents importSigns(const FeedFiles &files, FeedForm form = FeedForm::Folder)
{
    QTemporaryDir dir;
    const QString feed = writeFeed(dir.path(), files, form);
    const QString out = dir.filePath("out");
    const data::ToolResult r = data::runDataTool(
        {"import-gtfs", feed, "--route", "R1", "--number", "12", "--out", out});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    signs::SignContents c;
    QString error;
    EXPECT_EQ(signs::readSignFile(QDir(out).filePath("12.signs.txt"), c, error), signs::SignFileRead::Loaded)
        << error.toStdString();
    return c;
}

TEST(ImportSigns, WithoutHeadsignsTheLastStopUnderTheShortName)
{
    const signs::SignContents c = importSigns(smallFeed());
    // The sign shows the feed's short name, not the 12 given to --number, which only appears in
    // the file name here.
    EXPECT_EQ(c.number, QStringLiteral("1"));
    EXPECT_EQ(c.colours, signs::SignColours::Amber);
    ASSERT_EQ(c.stages.size(), 1u);
    EXPECT_EQ(c.stages[0].destination, QStringLiteral("温泉"));
}

TEST(ImportSigns, StopHeadsignsChangeTheDestinationFromTheirStopOn)
{
    FeedFiles f = smallFeed();
    // Both trips carry the headsign that the stops with an empty stop_headsign fall back to.
    f["trips.txt"] = lines(
        {"route_id,service_id,trip_id,direction_id,trip_headsign", "R1,WD,T1,0,温泉", "R1,WD,T2,0,温泉"});
    // Rows out of order: the positions come from stop_sequence.
    f["stop_times.txt"] = lines({"trip_id,arrival_time,departure_time,stop_id,stop_sequence,stop_headsign",
                                 "T1,08:15:00,08:15:00,D,40,", "T1,08:00:00,08:00:00,A,10,本町・温泉",
                                 "T1,08:05:00,08:05:00,B,20,本町・温泉", "T1,08:08:00,08:08:00,C,30,",
                                 "T2,09:00:00,09:00:00,A,1,", "T2,09:05:00,09:05:00,B,2,", "T2,09:08:00,09:08:00,C,3,",
                                 "T2,09:15:00,09:15:00,D,4,"});
    // R1's colours reach the sign as background 00A040 and text FFFF00, with Full in place of the
    // Amber expected for the unchanged small feed.
    f["routes.txt"] = lines({"route_id,agency_id,route_short_name,route_long_name,route_type,route_color,"
                             "route_text_color",
                             "R1,AG,急行1,駅前－温泉,3,00A040,FFFF00", "R2,AG,2,ほか,3,,"});
    const signs::SignContents c = importSigns(f);
    EXPECT_EQ(c.number, QStringLiteral("急行1"));
    EXPECT_EQ(c.colours, signs::SignColours::Full);
    EXPECT_EQ(c.numberBackground, qRgb(0x00, 0xa0, 0x40));
    EXPECT_EQ(c.numberText, qRgb(0xff, 0xff, 0x00));
    ASSERT_EQ(c.stages.size(), 2u);
    // In stop_sequence order T1 runs A 10, B 20, C 30, D 40. A and B share one stop_headsign, so
    // they make a single stage from stop 1; C has none, so the trip's headsign returns at stop 3,
    // counted by position and not by its sequence number 30.
    EXPECT_EQ(c.stages[0], (signs::SignStage{1, QStringLiteral("本町・温泉"), {}}));
    EXPECT_EQ(c.stages[1], (signs::SignStage{3, QStringLiteral("温泉"), {}}));
}

TEST(ImportSigns, ViaStopsComeFromRoutesJpOfTheParentRoute)
{
    FeedFiles f = smallFeed();
    // R1 leads to its row only through P1. The P2 row has an empty via_stop, so taking the wrong
    // row would show.
    f["routes.txt"] = lines({"route_id,agency_id,route_short_name,route_long_name,route_type,jp_parent_route_id",
                             "R1,AG,1,駅前－温泉,3,P1", "R2,AG,2,ほか,3,P2"});
    f["routes_jp.txt"] = lines({"route_id,route_update_date,origin_stop,via_stop,destination_stop",
                                "P1,20170401,駅前,本町、市役所,温泉", "P2,20170401,駅前,,ほか"});
    // The first edition keys the rows by jp_parent_route_id.
    f["routes_jp.txt"].replace("route_id,", "jp_parent_route_id,");
    for (FeedForm form : {FeedForm::Folder, FeedForm::Zip}) {
        const signs::SignContents c = importSigns(f, form);
        ASSERT_EQ(c.stages.size(), 1u);
        // The 、 between the stops in the feed becomes ・ on the sign.
        EXPECT_EQ(c.stages[0].via, QStringLiteral("本町・市役所"));
    }
}

} // namespace
} // namespace yoruka::gtfs::testing
