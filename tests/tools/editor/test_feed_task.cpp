// A feed read and a pattern's import on a thread of their own: progress only
// rises, a stop ends the work without a result, and a result is the one a
// direct read or import gives.
#include "tools/editor/FeedTask.h"

#include "tools/editor/generated_feed.h"

#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace yoruka::editor {
namespace {

// YORUKA_SOURCE_DIR has to be a string literal, since it is joined to the path at compile time;
// the tests then find the feed from whatever directory they run in.
const QString kDemoFeed = QStringLiteral(YORUKA_SOURCE_DIR "/examples/gtfs-demo");

// Runs the event loop until the task finishes (a generous bound against a hang).
void waitFor(FeedTask &task)
{
    // Connected before isRunning is checked, so an end that comes in between is not missed. On a
    // timeout the ASSERT fails but returns only from this helper; the calling test goes on.
    QEventLoop loop;
    QObject::connect(&task, &FeedTask::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    // A quit sent before exec has no effect, so entering the loop for a task already done could
    // sit out the whole 120 s.
    if (task.isRunning())
        loop.exec();
    ASSERT_FALSE(task.isRunning());
}

// The generated feed is written once and shared by the suite's tests, which only read it. Each
// test has its own FeedTask.
class FeedTaskTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(s_dir->isValid());
        ASSERT_TRUE(testing::writeGeneratedFeed(s_dir->path(), 100000, 12));
    }
    // Removes the directory when the suite ends rather than at static destruction.
    static void TearDownTestSuite() { s_dir.reset(); }
    static QString feedPath() { return s_dir->path(); }

    static std::unique_ptr<QTemporaryDir> s_dir;
};

std::unique_ptr<QTemporaryDir> FeedTaskTest::s_dir;

TEST_F(FeedTaskTest, ReadRisesToTheEndAndGivesTheDirectReadsFeed)
{
    FeedTask task;
    std::vector<std::pair<qint64, qint64>> reports;
    QObject::connect(&task, &FeedTask::progressChanged,
                     [&](qint64 done, qint64 total) { reports.emplace_back(done, total); });
    task.readFeed(feedPath());
    EXPECT_TRUE(task.isRunning());
    waitFor(task);
    ASSERT_TRUE(task.succeeded()) << task.error().toStdString();
    EXPECT_FALSE(task.wasStopped());

    // A read that reported only its start and its end would give two reports and fail here.
    ASSERT_GT(reports.size(), 2u);
    for (std::size_t i = 1; i < reports.size(); ++i) {
        // Equal neighbours pass: progress may pause but not fall, and the total stays as first
        // reported.
        EXPECT_GE(reports[i].first, reports[i - 1].first) << i;
        EXPECT_EQ(reports[i].second, reports[0].second) << i;
    }
    EXPECT_GT(reports[0].second, 0);
    EXPECT_EQ(reports.back().first, reports.back().second);

    const GtfsFeed threaded = task.takeFeed();
    GtfsFeed direct;
    QString error;
    ASSERT_TRUE(direct.open(feedPath(), error)) << error.toStdString();
    const gtfs::Feed &a = threaded.feed();
    const gtfs::Feed &b = direct.feed();
    ASSERT_EQ(a.routes.size(), 100000u);
    EXPECT_EQ(a.routes.size(), b.routes.size());
    EXPECT_EQ(a.trips.size(), b.trips.size());
    EXPECT_EQ(a.stopLists, b.stopLists);
    EXPECT_EQ(a.warnings, b.warnings);
    // Both ends and the middle; 99999 is the last index of the 100000 routes asserted above.
    for (int route : {0, 1, 49999, 99999}) {
        ASSERT_EQ(threaded.patterns(route).size(), direct.patterns(route).size());
        EXPECT_EQ(threaded.patterns(route)[0].label, direct.patterns(route)[0].label);
        EXPECT_EQ(threaded.patterns(route)[0].facts.pattern.stops, direct.patterns(route)[0].facts.pattern.stops);
    }
}

TEST_F(FeedTaskTest, StopMidReadEndsItWithoutAFeed)
{
    FeedTask task;
    qint64 total = 0;
    qint64 doneAtEnd = 0;
    // Asks for the stop at the first report and again at any later one, so repeated stops must do
    // no harm. With no report at all, both counts stay 0 and the last check fails.
    QObject::connect(&task, &FeedTask::progressChanged, [&](qint64 done, qint64 all) {
        total = all;
        doneAtEnd = done;
        task.stop();
    });
    task.readFeed(feedPath());
    waitFor(task);
    EXPECT_TRUE(task.wasStopped());
    EXPECT_FALSE(task.succeeded());
    // A stopped task has an error text too, so wasStopped is what tells a stop from a failure.
    EXPECT_FALSE(task.error().isEmpty());
    EXPECT_TRUE(task.takeFeed().feed().routes.empty());
    // It ended where it was, not after reading the rest.
    EXPECT_LT(doneAtEnd, total);
}

TEST_F(FeedTaskTest, ATaskDestroyedWhileReadingStopsAndWaits)
{
    auto task = std::make_unique<FeedTask>();
    task->readFeed(feedPath());
    // No event loop has run since the read began. The test passes if the destructor returns
    // without a crash or a hang.
    task.reset();
    SUCCEED();
}

TEST(FeedTask, ImportGivesTheDirectImportsRoute)
{
    GtfsFeed feed;
    QString error;
    ASSERT_TRUE(feed.open(kDemoFeed, error)) << error.toStdString();
    const gtfs::TripPattern pattern = feed.patterns(0).at(0).facts.pattern;
    RouteContent direct;
    QStringList directWarnings;
    ASSERT_TRUE(feed.importPattern(pattern, direct, error, &directWarnings)) << error.toStdString();

    FeedTask task;
    std::vector<qint64> done;
    QObject::connect(&task, &FeedTask::progressChanged, [&](qint64 d, qint64 total) {
        // One step for each pair of neighbouring stops: 5 stops give a total of 4. The handler
        // stays connected for the refused import below and still expects the full pattern's total
        // there.
        EXPECT_EQ(total, qint64(pattern.stops.size()) - 1);
        done.push_back(d);
    });
    task.importPattern(feed, pattern);
    waitFor(task);
    ASSERT_TRUE(task.succeeded()) << task.error().toStdString();
    EXPECT_EQ(task.route(), direct);
    EXPECT_EQ(task.warnings(), directWarnings);
    // An empty list counts as sorted, so the order check needs at least one report.
    EXPECT_FALSE(done.empty());
    EXPECT_TRUE(std::is_sorted(done.begin(), done.end()));

    // A pattern the import refuses fails with its reason.
    gtfs::TripPattern single = pattern;
    single.stops.resize(1);
    // The same task runs again, so the first import's success must not show through.
    task.importPattern(feed, single);
    waitFor(task);
    EXPECT_FALSE(task.succeeded());
    EXPECT_FALSE(task.wasStopped());
    EXPECT_FALSE(task.error().isEmpty());
}

TEST(FeedTask, AStoppedImportGivesNoRoute)
{
    GtfsFeed feed;
    QString error;
    ASSERT_TRUE(feed.open(kDemoFeed, error)) << error.toStdString();
    FeedTask task;
    // The slot takes none of the signal's arguments, and with the task as receiver it runs in the
    // task's own thread.
    QObject::connect(&task, &FeedTask::progressChanged, &task, &FeedTask::stop);
    task.importPattern(feed, feed.patterns(0).at(0).facts.pattern);
    waitFor(task);
    EXPECT_TRUE(task.wasStopped());
    EXPECT_FALSE(task.succeeded());
    EXPECT_EQ(task.route(), RouteContent{});
    EXPECT_TRUE(task.warnings().isEmpty());
}

} // namespace
} // namespace yoruka::editor
