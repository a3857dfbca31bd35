/*
 * Writes small feeds, as a folder or a zip, into temporary folders, runs the data tool's
 * import-gtfs on them and checks the exit code, the messages and the files left behind. Each table
 * case edits its own copy of smallFeed() through a change function, so cases do not affect one
 * another. ImportCase rows are read back through board::readFareFile and the CP932 announcement
 * file; BrokenCase rows must be refused with the old route file intact, or only warned of. The
 * remaining tests cover output folders that cannot be used, damaged or oversized feeds, and how
 * members are found in a zip.
 */
#include "board/FareData.h"
#include "gtfs/FeedSource.h"
#include "gtfs/FeedTable.h"
#include "text/Cp932.h"
#include "tools/data/GtfsCommands.h"

#include "feed_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace yoruka;
using namespace yoruka::gtfs;
using namespace yoruka::gtfs::testing;

namespace {

// A file that cannot be opened gives the same empty result as an empty file, so comparing with a
// known non-empty text also proves that the file is there.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The result carries the exit code and both output texts, so tests can tell what went to standard
// output (the summary) from what went to standard error (refusals and warnings).
data::ToolResult run(const QStringList &arguments)
{
    return data::runDataTool(arguments);
}

// The announcement file's lines, decoded, without their CR LF.
QStringList announcementLines(const QByteArray &bytes, bool &allCrLf)
{
    // allCrLf starts from the end of the file, so an empty file or one cut before its last line
    // end counts as false. The loop can then only turn it from true to false.
    QStringList out;
    allCrLf = bytes.endsWith("\r\n");
    // Splitting at LF leaves an empty piece after the last line end, which is skipped. A blank CR
    // LF line still holds its CR, so it is kept as an empty string and would show up in the
    // comparison.
    for (const QByteArray &line : bytes.split('\n')) {
        if (line.isEmpty())
            continue;
        allCrLf = allCrLf && line.endsWith('\r');
        out << text::fromCp932(line.chopped(line.endsWith('\r') ? 1 : 0));
    }
    return out;
}

// One feed that must import, given as a change to smallFeed() and the results expected after it.
// The four lists run in stop order, one entry per stop of route R1.
struct ImportCase
{
    const char *name;
    std::function<void(FeedFiles &)> change;
    QStringList names;                   // stop names of the rows
    // Row k holds the fares to stop k from the stops before it, and 0 elsewhere. In {210, 170, 0}
    // for the third stop, 210 is from the first stop and 170 from the second. A fare that was not
    // found is 0 too, so only the summary tells it from an unused cell.
    std::vector<std::vector<int>> fares; // Data(1..3) of each row
    QStringList announcements;           // lines of the announcement file
    QByteArray summary;                  // a line the summary must hold
};

void PrintTo(const ImportCase &c, std::ostream *os)
{
    *os << c.name;
}

const QStringList kNames = {"駅前", "本町", "市役所", "温泉"};
// The first line also greets and names the last stop, and ends in 0 where the others end in 1. The
// last line adds 終点. A changed reading of the last stop therefore shows in two lines.
const QStringList kAnnouncements = {"\"ご乗車ありがとうございます。このバスは温泉行きです。次は、駅前です。\",0,1",
                                    "\"次は、本町です。\",1,1", "\"次は、市役所です。\",1,1",
                                    "\"次は、終点、温泉です。\",1,1"};

const ImportCase kImportCases[] = {
    {"SharedZonesAndRouteRules",
     [](FeedFiles &) {},
     kNames,
     // B and C share Z2; Z1 to Z3 has an all-routes 250 and a cheaper R1 rule; R2's 100 is not ours.
     {{0, 0, 0}, {210, 0, 0}, {210, 170, 0}, {190, 210, 210}},
     kAnnouncements,
     "fares: 6 found, 0 missing"},
    {"MissingPairIsBlankAndCounted",
     [](FeedFiles &f) { f["fare_rules.txt"].replace("F170,,Z2,Z2\n", ""); },
     kNames,
     {{0, 0, 0}, {210, 0, 0}, {210, 0, 0}, {190, 210, 210}},
     kAnnouncements,
     "fares: 5 found, 1 missing"},
    {"BomCrlfQuotedFieldsAnyColumnOrder",
     [](FeedFiles &f) {
         // The mark can run straight into zone_id because z is no hexadecimal digit; a column name
         // starting with a to f would be swallowed by the \xBF escape and need a separate literal.
         // The doubled quotes round 新 must survive in the fare row but are dropped from the
         // announcement, whose text is itself quoted.
         f["stops.txt"] = "\xEF\xBB\xBFzone_id,stop_desc,stop_name,stop_id\r\n"
                          "Z1,\"east, side\",駅前,A\r\n"
                          "Z2,,\"本町, 北口\",B\r\n"
                          "Z2,\"two\r\nlines\",\"\"\"新\"\"市役所\",C\r\n"
                          "Z3,,温泉,D\r\n";
         f["stop_times.txt"] = QByteArray("\xEF\xBB\xBF") + f["stop_times.txt"].replace("\n", "\r\n");
         f["trips.txt"].replace("\n", "\r\n");
     },
     {"駅前", "本町, 北口", "\"新\"市役所", "温泉"},
     {{0, 0, 0}, {210, 0, 0}, {210, 170, 0}, {190, 210, 210}},
     {"\"ご乗車ありがとうございます。このバスは温泉行きです。次は、駅前です。\",0,1", "\"次は、本町, 北口です。\",1,1",
      "\"次は、新市役所です。\",1,1", "\"次は、終点、温泉です。\",1,1"},
     "fares: 6 found, 0 missing"},
    {"ReadingsFromGtfsJpTranslations",
     [](FeedFiles &f) {
         // Only the ja-Hrkt rows count as readings, in any letter case: 駅前 and 本町 get theirs,
         // while the en and ja rows change nothing. That makes the 2 in the summary.
         f["translations.txt"] = lines({"trans_id,lang,translation", "駅前,ja-Hrkt,えきまえ", "駅前,en,Ekimae",
                                        "温泉,ja,温泉", "本町,JA-HRKT,ほんまち"});
     },
     kNames,
     {{0, 0, 0}, {210, 0, 0}, {210, 170, 0}, {190, 210, 210}},
     {"\"ご乗車ありがとうございます。このバスは温泉行きです。次は、えきまえです。\",0,1",
      "\"次は、ほんまちです。\",1,1", "\"次は、市役所です。\",1,1", "\"次は、終点、温泉です。\",1,1"},
     "announcements: 4, 2 with the operator's reading"},
    {"ReadingsFromCurrentTranslations",
     [](FeedFiles &f) {
         // A reading may be tied to a stop by record_id (B) or by its name in field_value (温泉).
         // The en row, the routes row and the stop_desc row must be ignored, so 駅前 stays as
         // written. The first line speaks おんせん as the destination, yet the count stays 2: it goes
         // by the stop being announced.
         f["translations.txt"] = lines(
             {"table_name,field_name,language,translation,record_id,record_sub_id,field_value",
              "stops,stop_name,ja-Hrkt,ほんまち,B,,", "stops,stop_name,en,Honmachi,B,,",
              "stops,stop_name,ja-Hrkt,おんせん,,,温泉", "routes,route_long_name,ja-Hrkt,えきまえ,R1,,",
              "stops,stop_desc,ja-Hrkt,えきまえ,A,,"});
     },
     kNames,
     {{0, 0, 0}, {210, 0, 0}, {210, 170, 0}, {190, 210, 210}},
     {"\"ご乗車ありがとうございます。このバスはおんせん行きです。次は、駅前です。\",0,1",
      "\"次は、ほんまちです。\",1,1", "\"次は、市役所です。\",1,1", "\"次は、終点、おんせんです。\",1,1"},
     "announcements: 4, 2 with the operator's reading"},
};

class ImportGtfs : public ::testing::TestWithParam<std::tuple<ImportCase, FeedForm>>
{
};

// Runs each case through the command, then reads both output files back, so the writer and the
// fare file reader have to agree.
TEST_P(ImportGtfs, WritesFaresAndAnnouncementsOfTheRoute)
{
    const auto &[c, form] = GetParam();
    QTemporaryDir dir;
    FeedFiles files = smallFeed();
    c.change(files);
    const QString feed = writeFeed(dir.path(), files, form);
    ASSERT_FALSE(feed.isEmpty());
    // This folder does not exist yet; the import has to make it.
    const QString out = dir.filePath("out");

    // The leading zeros are deliberate: number 0012 must give 12.hy3 and 12tp.csv, the names
    // opened below.
    const data::ToolResult r = run({"import-gtfs", feed, "--route", "R1", "--number", "0012", "--out", out});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(c.summary)) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("stops: 4, ")) << r.out.toStdString();

    std::vector<board::FareRow> rows;
    QString error;
    ASSERT_TRUE(board::readFareFile(QDir(out).filePath("12.hy3"), rows, error)) << error.toStdString();
    // This has to be an ASSERT: the loop below indexes names and fares by row, and both hold four
    // entries.
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(rows[k].StopName, c.names[qsizetype(k)]);
        EXPECT_EQ(rows[k].TicketNumber, int(k + 1));
        // Data() counts from 1 and the expected list from 0, hence i - 1.
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(rows[k].Data(i), c.fares[k][std::size_t(i - 1)]) << "Data" << i;
        // Four stops need no more than three fare cells, so every cell after them up to
        // kDataValues must stay 0.
        for (int i = 4; i <= board::kDataValues; ++i)
            EXPECT_EQ(rows[k].Data(i), 0) << "Data" << i;
    }
    bool crlf = false;
    EXPECT_EQ(announcementLines(readAll(QDir(out).filePath("12tp.csv")), crlf), c.announcements);
    EXPECT_TRUE(crlf);
}

// Every case runs in both forms, so a difference between reading a folder and reading a zip shows
// up as one form failing alone.
INSTANTIATE_TEST_SUITE_P(Feeds, ImportGtfs,
                         ::testing::Combine(::testing::ValuesIn(kImportCases),
                                            ::testing::Values(FeedForm::Folder, FeedForm::Zip)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) + formName(std::get<1>(info.param));
                         });

// One fault put into smallFeed() and the text that must report it. The message is searched for as
// a part of standard error, so it may leave out the end of the real line.
struct BrokenCase
{
    const char *name;
    std::function<void(FeedFiles &)> change;
    QByteArray message; // what the refusal must say
    // The fault loses only something optional: without --strict the route is
    // imported and the message is a warning.
    bool onlyWarnedOf = false;
};

void PrintTo(const BrokenCase &c, std::ostream *os)
{
    *os << c.name;
}

const BrokenCase kBrokenCases[] = {
    {"MissingRequiredFile", [](FeedFiles &f) { f.remove("stops.txt"); }, "stops.txt: missing from the feed"},
    {"MissingFareAttributesBesideRules", [](FeedFiles &f) { f.remove("fare_attributes.txt"); },
     "fare_attributes.txt: missing from the feed", true},
    {"MissingRequiredColumn",
     [](FeedFiles &f) {
         f["stop_times.txt"] = lines({"trip_id,stop_id,seq", "T1,A,1"});
     },
     "stop_times.txt: line 1: the column stop_sequence is missing"},
    {"MissingTranslationColumn",
     [](FeedFiles &f) {
         f["translations.txt"] = lines({"trans_id,lang", "駅前,ja-Hrkt"});
     },
     "translations.txt: line 1: the column translation is missing", true},
    {"StopTimesNameAnUnknownStop",
     [](FeedFiles &f) { f["stop_times.txt"].replace("T1,08:05:00,08:05:00,B,2", "T1,08:05:00,08:05:00,X,2"); },
     "stop_times.txt: line 3, column stop_id: no stop \"X\" in stops.txt"},
    {"LineCountedAcrossQuotedLineBreaks",
     [](FeedFiles &f) {
         f["stops.txt"] = lines({"stop_id,stop_name,zone_id", "A,\"駅前\n(北)\",Z1", "B,本町,Z2", "C,市役所,Z2",
                                 "D,温泉,Z3", "E,\"unclosed,Z3"});
     },
     "stops.txt: line 7: the quote opened in field 2 is never closed"},
    {"PriceIsNotANumber", [](FeedFiles &f) { f["fare_attributes.txt"].replace("F210,210,", "F210,2l0,"); },
     "fare_attributes.txt: line 3, column price: \"2l0\" is not a number"},
    {"PriceTooLargeForTheCells", [](FeedFiles &f) { f["fare_attributes.txt"].replace("F210,210,", "F210,40000,"); },
     "fare_attributes.txt: line 3, column price: \"40000\" is not a whole fare from 0 to 32767"},
    {"RuleNamesAnUnknownFare", [](FeedFiles &f) { f["fare_rules.txt"] += "F5,,Z1,Z1\n"; },
     "fare_rules.txt: line 8, column fare_id: no fare \"F5\" in fare_attributes.txt"},
    {"TripOfAnUnknownRoute", [](FeedFiles &f) { f["trips.txt"] += "R9,WD,T9,0\n"; },
     "trips.txt: line 4, column route_id: no route \"R9\" in routes.txt"},
    {"FareIdTwice", [](FeedFiles &f) { f["fare_attributes.txt"] += "F170,999,JPY,0,0\n"; },
     "fare_attributes.txt: line 7, column fare_id: the fare_id \"F170\" appears twice"},
    {"PriceWithAnExponentTooLarge", [](FeedFiles &f) { f["fare_attributes.txt"].replace("F210,210,", "F210,1e5,"); },
     "fare_attributes.txt: line 3, column price: \"1e5\" is not a whole fare from 0 to 32767"},
    {"PriceBeyondEveryNumber", [](FeedFiles &f) { f["fare_attributes.txt"].replace("F210,210,", "F210,1e400,"); },
     "fare_attributes.txt: line 3, column price: \"1e400\" is not a whole fare from 0 to 32767"},
    {"StopNameLongerThanAFareFileHolds",
     [](FeedFiles &f) { f["stops.txt"].replace("B,本町,Z2", "B," + QByteArray(kMaxFieldBytes + 1, 'x') + ",Z2"); },
     "stops.txt: line 3, column stop_name: the value is longer than 196605 bytes"},
    {"QuotedValueLongerThanAFareFileHolds",
     [](FeedFiles &f) {
         // One byte over the limit, this time between quotes; the case before it does the same
         // with a plain value.
         f["stops.txt"].replace("C,市役所,Z2", "C,\"" + QByteArray(kMaxFieldBytes + 1, 'y') + "\",Z2");
     },
     "stops.txt: line 4, column stop_name: the value is longer than 196605 bytes"},
};

class BrokenFeed : public ::testing::TestWithParam<std::tuple<BrokenCase, FeedForm>>
{
};

// Each feed is imported into a folder that already holds a route 12, once strictly and once
// leniently.
TEST_P(BrokenFeed, IsRefusedWhereItBreaksAndNothingIsWritten)
{
    const auto &[c, form] = GetParam();
    QTemporaryDir dir;
    FeedFiles files = smallFeed();
    c.change(files);
    const QString feed = writeFeed(dir.path(), files, form);
    ASSERT_FALSE(feed.isEmpty());
    const QString out = dir.filePath("out");
    ASSERT_TRUE(QDir().mkpath(out));
    // Neither a refusal nor a failed attempt may replace or remove this file; its text is compared
    // after each refused run.
    ASSERT_TRUE(writeFile(QDir(out).filePath("12.hy3"), "old route"));

    // Strict has to come first: for the onlyWarnedOf cases the lenient run succeeds and writes
    // route 12, after which the checks for the old file would fail.
    for (const bool strict : {true, false}) {
        SCOPED_TRACE(strict ? "--strict" : "lenient");
        QStringList arguments{"import-gtfs", feed, "--route", "R1", "--number", "12", "--out", out};
        if (strict)
            arguments << "--strict";
        const data::ToolResult r = run(arguments);
        if (!strict && c.onlyWarnedOf) {
            EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
            EXPECT_TRUE(r.err.contains("yoruka-data: warning: " + c.message)) << r.err.toStdString();
            EXPECT_TRUE(r.out.contains("warning(s), on standard error")) << r.out.toStdString();
            continue;
        }
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        // Hidden files are listed too, so a temporary file left behind by the refused import would
        // be noticed.
        EXPECT_EQ(QDir(out).entryList(QDir::Files | QDir::Hidden), QStringList{"12.hy3"});
        EXPECT_EQ(readAll(QDir(out).filePath("12.hy3")), "old route");
    }
}

INSTANTIATE_TEST_SUITE_P(Feeds, BrokenFeed,
                         ::testing::Combine(::testing::ValuesIn(kBrokenCases),
                                            ::testing::Values(FeedForm::Folder, FeedForm::Zip)),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) + formName(std::get<1>(info.param));
                         });

// Both output files must be written or neither: a failure on the announcements may not leave a new
// fare file beside them.
TEST(ImportWrites, AnOutputFileThatCannotBeWrittenLeavesTheOtherUntouched)
{
    QTemporaryDir dir;
    const QString feed = writeFeed(dir.path(), smallFeed(), FeedForm::Folder);
    const QString out = dir.filePath("out");
    ASSERT_TRUE(QDir().mkpath(QDir(out).filePath("12tp.csv"))); // a folder where the announcements go
    ASSERT_TRUE(writeFile(QDir(out).filePath("12.hy3"), "old route"));

    const data::ToolResult r = run({"import-gtfs", feed, "--route", "R1", "--number", "12", "--out", out});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("12tp.csv: cannot write")) << r.err.toStdString();
    EXPECT_EQ(readAll(QDir(out).filePath("12.hy3")), "old route");
    // The folder named 12tp.csv is not listed, since only files are asked for; anything besides
    // the old fare file would be a leftover.
    EXPECT_EQ(QDir(out).entryList(QDir::Files | QDir::Hidden), QStringList{"12.hy3"});
}

// --out makes its own last folder level only: a missing parent is refused
// before anything is made, and a file in the way is no folder.
TEST(ImportWrites, TheOutputFolderIsMadeOnlyOneLevelDeep)
{
    QTemporaryDir dir;
    const QString feed = writeFeed(dir.path(), smallFeed(), FeedForm::Folder);
    ASSERT_TRUE(writeFile(dir.filePath("plain-file"), "x"));
    struct Case
    {
        const char *what;
        QString out;
        int exitCode;
        const char *message;
    };
    // The order matters: the first case makes the folder "new", which the second then finds
    // existing. The message is looked at only when the exit code is not 0.
    const Case cases[] = {
        {"new last level", dir.filePath("new"), 0, ""},
        {"existing folder", dir.filePath("new"), 0, ""},
        {"missing parent", dir.filePath("missing/new"), 1, "does not exist"},
        {"missing parent at the root", QStringLiteral("/nonexistent-yoruka-folder/out"), 1, "does not exist"},
        {"a file in the way", dir.filePath("plain-file"), 1, "cannot create the folder"},
        {"a file as the parent", dir.filePath("plain-file/out"), 1, "plain-file is no folder"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const data::ToolResult r = run({"import-gtfs", feed, "--route", "R1", "--number", "12", "--out", c.out});
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        if (c.exitCode == 0) {
            EXPECT_TRUE(QFileInfo(QDir(c.out).filePath("12.hy3")).isFile());
            EXPECT_TRUE(QFileInfo(QDir(c.out).filePath("12tp.csv")).isFile());
        } else {
            EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        }
    }
    // A refused run must not have made the missing parent on its way, nor touched the file that
    // stood where a folder was wanted.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing")));
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/nonexistent-yoruka-folder")));
    EXPECT_EQ(readAll(dir.filePath("plain-file")), "x");
}

TEST(BrokenFeedFile, AZipThatIsNotAZipIsRefused)
{
    QTemporaryDir dir;
    const QString feed = dir.filePath("feed.zip");
    // Plain table text under a .zip name: the content has to decide, and the message must give the
    // path as it was passed in.
    ASSERT_TRUE(writeFile(feed, lines({"stop_id,stop_name", "A,駅前"})));
    const data::ToolResult r = run(
        {"import-gtfs", feed, "--route", "R1", "--number", "12", "--out", dir.filePath("out")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(feed.toUtf8() + ": not a zip file")) << r.err.toStdString();
    EXPECT_FALSE(QDir(dir.filePath("out")).exists());

    const data::ToolResult missing = run({"gtfs-list", dir.filePath("nothing-here")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("no such file or folder")) << missing.err.toStdString();
}

TEST(BrokenFeedFile, AMemberOver200MegabytesIsRefusedUnread)
{
    QTemporaryDir dir;
    const QString feed = writeFeed(dir.path(), smallFeed(), FeedForm::Folder);
    QFile big(QDir(feed).filePath("stop_times.txt"));
    ASSERT_TRUE(big.open(QIODevice::ReadWrite));
    // 200 * 1024 * 1024 + 1 is 209715201, one byte over the limit and the very number the message
    // must show.
    ASSERT_TRUE(big.resize(200LL * 1024 * 1024 + 1)); // sparse: no disk used
    big.close();
    const data::ToolResult r = run(
        {"import-gtfs", feed, "--route", "R1", "--number", "12", "--out", dir.filePath("out")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("stop_times.txt: 209715201 bytes, larger than the 200 MB a feed file may have"))
        << r.err.toStdString();
    EXPECT_FALSE(QDir(dir.filePath("out")).exists());
}

TEST(BrokenFeedFile, AZipMemberOverTheLimitIsRefused)
{
    // The same check as for 200 MB, with a limit the test can reach quickly.
    QTemporaryDir dir;
    FeedFiles files = smallFeed();
    // 5000 added spaces push this member past the 4096 bytes allowed below, while stops.txt stays
    // under them.
    files["stop_times.txt"] += QByteArray(5000, ' ');
    const QString feed = writeFeed(dir.path(), files, FeedForm::Zip);
    QString error;
    const std::unique_ptr<FeedSource> source = FeedSource::open(feed, error);
    ASSERT_TRUE(source) << error.toStdString();
    QByteArray bytes;
    EXPECT_FALSE(source->read("stop_times.txt", bytes, error, 4096));
    EXPECT_TRUE(error.startsWith("stop_times.txt: ") && error.contains("larger than")) << error.toStdString();
    // A refused read must not hand back the part of the member that would have fitted.
    EXPECT_TRUE(bytes.isEmpty());
    // The same source must go on serving other members after it has refused one.
    EXPECT_TRUE(source->read("stops.txt", bytes, error, 4096));
}

TEST(FeedSourceNames, MembersAreFoundInsideAFolderOfTheZipAndWithoutRegardToCase)
{
    QTemporaryDir dir;
    FeedFiles packed;
    const FeedFiles files = smallFeed();
    // Every member moves into gtfs/, and stops.txt also changes its letter case. It is a required
    // file, so the import succeeds only if both differences are overlooked.
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        packed["gtfs/" + (it.key() == "stops.txt" ? QStringLiteral("Stops.TXT") : it.key())] = it.value();
    const QString feed = writeFeed(dir.path(), packed, FeedForm::Zip);
    const data::ToolResult r = run(
        {"import-gtfs", feed, "--route", "R1", "--number", "3", "--out", dir.filePath("out")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath("out/3.hy3")));
}

} // namespace
