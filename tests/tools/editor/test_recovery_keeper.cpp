// The recovery copy follows the document: written a quiet second after the
// last change and at least every 30 s while typing goes on, with the file the
// document belongs to; removed by a save or an undo back to what was saved;
// tried again later when it cannot be written.

#include "tools/editor/RecoveryKeeper.h"

#include "tools/editor/RecoveryStore.h"
#include "tools/editor/RouteDocument.h"
#include "tools/editor/editor_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace yoruka::editor {
namespace {

// Fires only when the test moves the clock past it.
struct FakeTimer : RecoveryTimer
{
    // The deadline is an absolute time on the fake clock. Starting again overwrites the earlier
    // deadline and callback, so at most one timeout is pending.
    void start(qint64 ms, std::function<void()> onTimeout) override
    {
        *due = *now + ms;
        *callback = std::move(onTimeout);
    }
    // Clearing the deadline is enough: advanceTo() calls the stored callback only while a deadline
    // is set.
    void stop() override { due->reset(); }

    // These point at the fixture's fields, because the timer is handed over to the keeper and the
    // test still has to read and fire it. All three must be set before the first start().
    qint64 *now;
    std::optional<qint64> *due;
    std::function<void()> *callback;
};

class RecoveryKeeperTest : public ::testing::Test
{
protected:
    RecoveryKeeperTest()
    {
        // Saved before the keeper exists, so each test begins with a document that has a file and
        // no unsaved changes.
        document.replaceContent(testing::numberedRoute(3), QStringLiteral("route"));
        EXPECT_TRUE(document.saveAs(dir.path(), QStringLiteral("12")));
        auto timer = std::make_unique<FakeTimer>();
        timer->now = &now;
        timer->due = &due;
        timer->callback = &callback;
        // The keeper's clock and the fake timer read the same `now`, so the times it measures and
        // the deadlines it sets cannot drift apart.
        keeper.emplace(document, store, nullptr, std::move(timer), [this] { return now; });
    }

    // Moves the clock to `to`, firing the timer when it comes due on the way.
    void advanceTo(qint64 to)
    {
        // A loop, since the callback may start the timer again within the span being crossed. The
        // clock stands at the due time during the call, and the deadline is cleared first so that
        // a new one set by the callback survives.
        while (due && *due <= to) {
            now = *due;
            due.reset();
            callback();
        }
        now = to;
    }
    bool copyExists() const { return QFileInfo::exists(store.copyPath()); }
    // Uses EXPECT, as a fatal ASSERT cannot stand in a function that returns a value. After a
    // failure the caller still gets a copy, which may be empty.
    RecoveryCopy readCopy() const
    {
        QFile file(store.copyPath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        RecoveryCopy copy;
        QString error;
        EXPECT_TRUE(recoveryFromBytes(file.readAll(), copy, error)) << error.toStdString();
        return copy;
    }
    // A failed ASSERT here leaves only this helper; the calling test goes on.
    void rename(int stop, const QString &name) { ASSERT_TRUE(document.setStopField(stop, NameField, name)); }

    // Declared before the store, whose path is built from this folder.
    QTemporaryDir dir;
    RouteDocument document;
    RecoveryStore store{dir.path() + QStringLiteral("/recovery")};
    qint64 now = 0;
    std::optional<qint64> due;
    std::function<void()> callback;
    // Optional because it is built in the constructor body, after the save. Declared last so that
    // it is destroyed first, while the document, the store and the fields its timer points to
    // still exist.
    std::optional<RecoveryKeeper> keeper;
};

TEST_F(RecoveryKeeperTest, ACopyIsWrittenAQuietSecondAfterTheLastChange)
{
    rename(0, QStringLiteral("駅前"));
    advanceTo(600);
    // The change at 0 would be written at 1000; this one at 600 moves that to 1600, hence the
    // checks at 1599 and 1600.
    rename(1, QStringLiteral("本町"));
    advanceTo(1599);
    EXPECT_FALSE(copyExists()) << "written before a quiet second";
    advanceTo(1600);
    ASSERT_TRUE(copyExists());
    const RecoveryCopy copy = readCopy();
    EXPECT_EQ(copy.content, document.content());
    EXPECT_FALSE(copy.isNew);
    EXPECT_EQ(copy.farePath, document.farePath());
    EXPECT_EQ(copy.folder, document.folder());
    EXPECT_EQ(copy.routeNumber, QStringLiteral("12"));
    EXPECT_FALSE(due.has_value()) << "nothing left to write, yet the timer runs";
}

TEST_F(RecoveryKeeperTest, TypingWithoutAPauseIsKeptEveryThirtySeconds)
{
    std::optional<qint64> firstWrite;
    // Changes 500 ms apart never leave a quiet second, so only the 30 s limit can cause a write.
    // The bound of 40000 ends the loop if none comes.
    for (qint64 t = 0; t <= 40000 && !firstWrite; t += 500) {
        advanceTo(t);
        // Looked at before the next change: at 30000 the write has already fired, so the copy
        // holds the name typed at 29500.
        if (copyExists())
            firstWrite = t;
        else
            rename(0, QStringLiteral("停留所%1").arg(t));
    }
    ASSERT_TRUE(firstWrite.has_value());
    EXPECT_EQ(*firstWrite, 30000);
    // What was typed until then, the last change at 29.5 s included.
    EXPECT_EQ(readCopy().content.stops[0].row.StopName, QStringLiteral("停留所29500"));
}

TEST_F(RecoveryKeeperTest, ASaveOrAnUndoToTheSavedRouteRemovesTheCopy)
{
    rename(0, QStringLiteral("駅前"));
    advanceTo(1000);
    ASSERT_TRUE(copyExists());
    document.undoStack()->undo();
    // The clock has not moved since the undo, so the removal cannot be waiting for the timer.
    EXPECT_FALSE(copyExists()) << "kept after undoing back to the saved route";

    document.undoStack()->redo();
    advanceTo(3000);
    ASSERT_TRUE(copyExists());
    ASSERT_TRUE(document.save());
    EXPECT_FALSE(copyExists()) << "kept after a save";
    EXPECT_FALSE(due.has_value());
}

TEST_F(RecoveryKeeperTest, WriteNowKeepsTheChangesAtOnce)
{
    rename(2, QStringLiteral("終点"));
    // The clock still stands at 0, a second before the timer would write. The pending deadline
    // must go too.
    EXPECT_TRUE(keeper->writeNow());
    EXPECT_EQ(readCopy().content, document.content());
    EXPECT_FALSE(due.has_value());
}

TEST_F(RecoveryKeeperTest, ANewRouteNamesWhereItIsToBeSaved)
{
    // A new document has no folder or number of its own; the copy takes both from this source.
    keeper->setTargetSource([] { return RecoveryKeeper::Target{QStringLiteral("/routes/"), QStringLiteral("0")}; });
    document.newDocument();
    ASSERT_TRUE(document.insertStops(0, 2));
    advanceTo(1000);
    const RecoveryCopy copy = readCopy();
    EXPECT_TRUE(copy.isNew);
    EXPECT_EQ(copy.folder, QStringLiteral("/routes/"));
    EXPECT_EQ(copy.routeNumber, QStringLiteral("0"));
    EXPECT_TRUE(copy.farePath.isEmpty());
    EXPECT_EQ(copy.content.stops.size(), 2u);
}

TEST_F(RecoveryKeeperTest, ACopyThatCannotBeWrittenIsTriedAgainLater)
{
    // A folder where the copy goes.
    ASSERT_TRUE(QDir().mkpath(store.copyPath()));
    QStringList failures;
    QObject::connect(&*keeper, &RecoveryKeeper::writeFailed, [&](const QString &error) { failures << error; });

    rename(0, QStringLiteral("駅前"));
    advanceTo(1000);
    ASSERT_EQ(failures.size(), 1);
    ASSERT_TRUE(due.has_value());
    // The failure at 1000 sets the next try 30 s later, not after another quiet second.
    EXPECT_EQ(*due, 31000);

    ASSERT_TRUE(QDir(store.copyPath()).removeRecursively());
    advanceTo(31000);
    // Still the one failure from before: the second try succeeded and reported nothing.
    EXPECT_EQ(failures.size(), 1);
    EXPECT_TRUE(copyExists());
}

} // namespace
} // namespace yoruka::editor
