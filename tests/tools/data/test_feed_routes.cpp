#include "gtfs/Feed.h"
#include "gtfs/FeedSource.h"
#include "tools/data/GtfsCommands.h"

#include "feed_fixture.h"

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

bool loadFiles(const QTemporaryDir &dir, const FeedFiles &files, Feed &feed, QString &error)
{
    const std::unique_ptr<FeedSource> source = FeedSource::open(writeFeed(dir.path(), files, FeedForm::Folder), error);
    return source && loadFeed(*source, feed, error);
}

// Platforms A1, B1 and B2 under stations A and B (listed after them, and
// before them); C has no parent and no reading.
FeedFiles stationFeed(const QByteArray &translations)
{
    FeedFiles f = smallFeed();
    f["stops.txt"] = lines({"stop_id,stop_name,location_type,parent_station,zone_id", "A1,駅前,0,A,Z1", "A,駅前,1,,",
                            "B,一ノ瀬,1,,", "B1,一ノ瀬 1番のりば,0,B,Z2", "B2,一ノ瀬,0,B,Z2", "C,市役所,0,,Z2"});
    f["stop_times.txt"] = lines({"trip_id,stop_id,stop_sequence", "T1,A1,1", "T1,B1,2", "T1,B2,3", "T1,C,4"});
    f["trips.txt"] = lines({"route_id,trip_id,direction_id", "R1,T1,0"});
    f["translations.txt"] = translations;
    return f;
}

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
    EXPECT_TRUE(r.out.contains("announcements: 4, 3 with the operator's reading")) << r.out.toStdString();
}

TEST(ParentReading, AnUnknownParentStationIsRefused)
{
    QTemporaryDir dir;
    FeedFiles f = stationFeed({});
    f["stops.txt"].replace("0,B,Z2", "0,X,Z2");
    Feed feed;
    QString error;
    EXPECT_FALSE(loadFiles(dir, f, feed, error));
    EXPECT_EQ(error, QStringLiteral("stops.txt: the parent_station \"X\" of stop \"B1\" is no stop_id"));
}
