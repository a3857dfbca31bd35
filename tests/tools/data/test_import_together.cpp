// import-gtfs --all writes its routes and routes.csv as one: two imports into
// one folder at once never mix, a write that fails anywhere leaves the folder
// as it was, and an index it cannot read faithfully is not written over.
#include "board/FareData.h"
#include "files/FolderLock.h"
#include "text/Cp932.h"

#include "feed_fixture.h"
#include "tool_run.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sys/resource.h>

using namespace yoruka;
using namespace yoruka::gtfs::testing;

namespace {

// routes line routes of three stops each, one trip; every name begins with
// prefix, so that a file tells which feed it came from.
FeedFiles lineFeed(const QByteArray &prefix, int routes, const QByteArray &longName = {})
{
    FeedFiles f;
    f["agency.txt"] = lines(
        {"agency_id,agency_name,agency_url,agency_timezone", "AG,桜川交通,https://x.invalid,Asia/Tokyo"});
    QByteArray stops = "stop_id,stop_name\n",
               routeRows = "route_id,agency_id,route_short_name,route_long_name,route_type\n";
    QByteArray trips = "route_id,service_id,trip_id,direction_id\n";
    QByteArray times = "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n";
    for (int r = 1; r <= routes; ++r) {
        const QByteArray route = prefix + QByteArray::number(r);
        routeRows += route + ",AG,," + (longName.isEmpty() ? route : longName) + ",3\n";
        trips += route + ",WD,T" + route + ",0\n";
        for (int k = 1; k <= 3; ++k) {
            const QByteArray stop = route + "-" + QByteArray::number(k);
            stops += stop + "," + stop + "\n";
            times += "T" + route + ",08:0" + QByteArray::number(k) + ":00,08:0" + QByteArray::number(k) + ":00," + stop
                     + "," + QByteArray::number(k) + "\n";
        }
    }
    f["stops.txt"] = stops;
    f["routes.txt"] = routeRows;
    f["trips.txt"] = trips;
    f["stop_times.txt"] = times;
    return f;
}

QStringList everything(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Every row of routes.csv has its two files, both from the feed of the row's
// route (the first stop's name is in each), and no route file lacks a row.
void expectConsistent(const QString &dir, int rowsExpected)
{
    const QStringList index
        = QString::fromUtf8(readAll(QDir(dir).filePath("routes.csv"))).split(u'\n', Qt::SkipEmptyParts).mid(1);
    EXPECT_EQ(int(index.size()), rowsExpected);
    QStringList indexed{"routes.csv"};
    for (const QString &row : index) {
        const QStringList fields = row.split(u',');
        ASSERT_GE(fields.size(), 6) << row.toStdString();
        const QString number = fields[0], firstStop = fields[5];
        EXPECT_TRUE(firstStop.startsWith(fields[1] + u'-')) << row.toStdString();
        std::vector<board::FareRow> rows;
        QString error;
        ASSERT_TRUE(board::readFareFile(QDir(dir).filePath(number + ".hy3"), rows, error)) << error.toStdString();
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.front().StopName, firstStop) << row.toStdString();
        EXPECT_TRUE(readAll(QDir(dir).filePath(number + "tp.csv")).contains(text::toCp932(firstStop)))
            << row.toStdString();
        indexed << number + ".hy3" << number + ".signs.txt" << number + "tp.csv";
    }
    indexed.sort();
    QStringList there = everything(dir);
    EXPECT_EQ(there, indexed); // no orphan pair, no file left behind
}

TEST(ImportTogether, TwoImportsIntoOneFolderAtOnceNeverMix)
{
    QTemporaryDir dir;
    const QString feedA = writeFeed(QDir(dir.path()).filePath("a"), lineFeed("A", 40), FeedForm::Folder);
    const QString feedB = writeFeed(QDir(dir.path()).filePath("b"), lineFeed("B", 40), FeedForm::Folder);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        const QString out = QDir(dir.path()).filePath(QStringLiteral("out%1").arg(round));
        ASSERT_TRUE(QDir().mkpath(out));
        QProcess a, b;
        a.start(kDataProgram, {"import-gtfs", feedA, "--all", "--out", out});
        b.start(kDataProgram, {"import-gtfs", feedB, "--all", "--out", out});
        ASSERT_TRUE(a.waitForFinished(60000));
        ASSERT_TRUE(b.waitForFinished(60000));
        int ran = 0;
        for (QProcess *p : {&a, &b}) {
            const QByteArray err = p->readAllStandardError();
            if (p->exitCode() == 0) {
                ++ran;
                continue;
            }
            // The one that waited too long is turned away whole.
            EXPECT_EQ(p->exitCode(), 1) << err.toStdString();
            EXPECT_TRUE(err.contains(out.toUtf8() + ": another program is writing into this folder"))
                << err.toStdString();
        }
        EXPECT_GE(ran, 1);
        expectConsistent(out, 40 * ran);
    }
}

TEST(ImportTogether, AnImportWaitsForTheHolderThenGivesUpNamingTheFolder)
{
    QTemporaryDir dir;
    const QString feed = writeFeed(dir.path(), lineFeed("A", 2), FeedForm::Folder);
    const QString out = dir.filePath("out");
    ASSERT_TRUE(QDir().mkpath(out));
    files::FolderLock editorsHold;
    QString error;
    ASSERT_TRUE(editorsHold.take(out, std::chrono::milliseconds(0), error));
    for (const QStringList &command :
         {QStringList{"import-gtfs", feed, "--all", "--out", out},
          QStringList{"import-gtfs", feed, "--route", "A1", "--number", "5", "--out", out}}) {
        SCOPED_TRACE(command.join(u' ').toStdString());
        const ToolRun r = runTool(command);
        EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(out.toUtf8() + ": another program is writing into this folder"))
            << r.err.toStdString();
        EXPECT_EQ(everything(out), QStringList{files::kFolderLockName});
    }
}

// SIGXFSZ at its default in the child: the command ignores it itself.
std::function<void()> fileSizeLimit(rlim_t bytes)
{
    return [bytes] {
        const struct rlimit limit
        {
            bytes, bytes
        };
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::signal(SIGXFSZ, SIG_DFL);
    };
}

// A first import of two routes, then one of three with the names making the
// index far larger than any route file, under a size limit only the route
// files fit.
TEST(ImportTogether, AnIndexThatCannotBeWrittenLeavesTheFolderAsItWas)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    const QString first = writeFeed(dir.filePath("first"), lineFeed("A", 2), FeedForm::Folder);
    ASSERT_EQ(runTool({"import-gtfs", first, "--all", "--out", out}).exitCode, 0);
    const QStringList before = everything(out);
    const QByteArray indexBefore = readAll(QDir(out).filePath("routes.csv"));
    const QByteArray fareBefore = readAll(QDir(out).filePath("1.hy3"));

    FeedFiles second = lineFeed("A", 3, QByteArray(1500, 'n'));
    // A route of one stop is refused whatever happens to the others.
    second["routes.txt"] += "A9,AG,,one stop,3\n";
    second["trips.txt"] += "A9,WD,TA9,0\n";
    second["stop_times.txt"] += "TA9,09:00:00,09:00:00,A1-1,1\n";
    const QString feed = writeFeed(dir.filePath("second"), second, FeedForm::Folder);
    const ToolRun r = runTool({"import-gtfs", feed, "--all", "--out", out}, fileSizeLimit(3000));
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QDir(out).filePath("routes.csv").toUtf8() + ": cannot write: File too large"))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("yoruka-data: refused: route A9 direction 0")) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("imported: 0 of 4 pattern(s) into " + out.toUtf8() + ", 0 new number(s), 1 refused\n"))
        << r.out.toStdString();
    EXPECT_FALSE(r.out.contains("系統 1 ")) << r.out.toStdString();
    EXPECT_EQ(everything(out), before);
    EXPECT_EQ(readAll(QDir(out).filePath("routes.csv")), indexBefore);
    EXPECT_EQ(readAll(QDir(out).filePath("1.hy3")), fareBefore);

    // Without the limit the same import goes in whole, numbered after the first.
    const ToolRun again = runTool({"import-gtfs", feed, "--all", "--out", out});
    EXPECT_EQ(again.exitCode, 1) << again.err.toStdString(); // the refused route
    EXPECT_TRUE(
        again.out.contains("imported: 3 of 4 pattern(s) into " + out.toUtf8() + ", 1 new number(s), 1 refused\n"))
        << again.out.toStdString();
    expectConsistent(out, 3);
}

// A route whose announcement file alone is over the limit is refused; the
// others and the index go in without it.
TEST(ImportTogether, ARouteFileThatCannotBeWrittenRefusesOnlyThatRoute)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    FeedFiles f = lineFeed("A", 3);
    f["translations.txt"] = "trans_id,lang,translation\nA2-1,ja-Hrkt," + QByteArray(6000, 'a') + "\n";
    const QString feed = writeFeed(dir.path(), f, FeedForm::Folder);
    const ToolRun r = runTool({"import-gtfs", feed, "--all", "--out", out}, fileSizeLimit(4000));
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("yoruka-data: refused: route A2 direction 0 (A2-1 → A2-3): " + out.toUtf8()
                               + "/2tp.csv: cannot write: File too large"))
        << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("imported: 2 of 3 pattern(s) into " + out.toUtf8() + ", 2 new number(s), 1 refused\n"))
        << r.out.toStdString();
    expectConsistent(out, 2);
}

TEST(ImportTogether, AnIndexWithBytesThatAreNotUtf8IsRefusedByLineAndKept)
{
    QTemporaryDir dir;
    const QString out = dir.filePath("out");
    const QString feed = writeFeed(dir.path(), lineFeed("A", 2), FeedForm::Folder);
    ASSERT_EQ(runTool({"import-gtfs", feed, "--all", "--out", out}).exitCode, 0);
    const QString indexPath = QDir(out).filePath("routes.csv");
    QByteArray index = readAll(indexPath);
    const qsizetype secondRow = index.indexOf('\n', index.indexOf('\n') + 1) + 1;
    index.replace(index.indexOf(",A2-1,", secondRow), 6, ",A2-\xff,");
    ASSERT_TRUE(writeFile(indexPath, index));
    const ToolRun r = runTool({"import-gtfs", feed, "--all", "--out", out});
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(indexPath.toUtf8() + ": line 3, column first_stop: the value is not UTF-8 text"))
        << r.err.toStdString();
    EXPECT_EQ(readAll(indexPath), index);
}

} // namespace
