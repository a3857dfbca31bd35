// Recovery copies on disk: a copy gives back exactly what was edited, a copy
// that cannot be read is set aside instead of offered, and a copy is offered
// only when the editor that wrote it is gone (ended, or crashed with its lock
// left behind), to one editor only.

#include "tools/editor/RecoveryStore.h"

#include "tools/editor/editor_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace yoruka::editor {
namespace {

// A copy that uses every field: characters code page 932 lacks, readings,
// a record written by hand with its own flags, the extremes of a value.
RecoveryCopy fullCopy()
{
    RecoveryCopy copy;
    copy.content = testing::numberedRoute(4);
    // The first character lies outside the 16-bit range, so a QString holds it as a surrogate pair
    // that must survive the way through UTF-8.
    copy.content.stops[0].row.StopName = QStringLiteral("𠮷野家前");
    copy.content.stops[1].reading = QStringLiteral("なかまち");
    setNameIn(copy.content.stops[1], QStringLiteral("ko"), QStringLiteral("나카마치"));
    setNameIn(copy.content.stops[1], QStringLiteral("en"), QStringLiteral("Nakamachi"), true);
    // This number and the 32767 below are also search texts: the refusal test replaces them in the
    // written bytes to make its bad copies.
    copy.content.stops[2].row.Data(1) = -32768;
    // The last of the 150 values, so it stands right before the closing bracket, where the test
    // for 149 values cuts it off.
    copy.content.stops[3].row.Data(150) = 32767;
    copy.content.stops[3].row.TicketNumber = 40;
    // Quotes and a line break both need escaping in JSON.
    copy.content.announcements[2] = {QStringLiteral("次は、\"三番\"です。\n改行"), 0, 3, false};
    copy.content.destination = QStringLiteral("夜香台車庫");
    copy.content.destinationReading = QStringLiteral("よるかだいしゃこ");
    copy.folder = QStringLiteral("/routes/夜香/");
    // The leading zero is lost if the number is ever stored as anything but text.
    copy.routeNumber = QStringLiteral("012");
    copy.farePath = QStringLiteral("/routes/夜香/012.HY3");
    copy.isNew = false;
    // The milliseconds are set so that comparing copies shows whether the time is kept to that
    // precision.
    copy.written = QDateTime(QDate(2027, 3, 4), QTime(5, 6, 7, 890), Qt::UTC);
    return copy;
}

class RecoveryStoreTest : public ::testing::Test
{
protected:
    // Not created here. Several stores opened on this one folder play the part of several editors.
    QString folder() const { return dir.path() + QStringLiteral("/recovery"); }
    QStringList entries() const { return QDir(folder()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir dir;
};

TEST(RecoveryCopyTest, BytesGiveBackTheCopyExactly)
{
    const RecoveryCopy copy = fullCopy();
    RecoveryCopy read;
    QString error;
    ASSERT_TRUE(recoveryFromBytes(recoveryBytes(copy), read, error)) << error.toStdString();
    EXPECT_EQ(read, copy);
    // UTF-8 as it is, not escaped.
    EXPECT_TRUE(recoveryBytes(copy).contains(QStringLiteral("𠮷野家前").toUtf8()));
}

TEST(RecoveryCopyTest, AnythingButACompleteCopyIsRefused)
{
    // Each bad copy is this good one with one thing changed. If the written format changes so that
    // a replacement finds nothing, the bytes stay good and that case fails.
    const QByteArray good = recoveryBytes(fullCopy());
    QByteArray shortData = good;
    shortData.replace(",32767]", "]");
    QByteArray outOfRange = good;
    // One past the largest signed 16-bit value. The -32768 in the same bytes does not contain this
    // search text and stays as it is.
    outOfRange.replace("32767", "32768");
    QByteArray fraction = good;
    fraction.replace("-32768", "1.5");
    QByteArray otherVersion = good;
    otherVersion.replace("\"version\":1", "\"version\":2");
    QByteArray noFlag = good;
    // A number where a boolean belongs: 0 must not pass for false.
    noFlag.replace("\"followsReading\":false", "\"followsReading\":0");
    const std::pair<const char *, QByteArray> cases[] = {
        {"empty", QByteArray()},
        {"cut off", good.left(good.size() / 2)},
        {"not JSON", "\x89PNG\r\n"},
        {"a JSON array", "[]"},
        {"another format", QByteArray(good).replace("yoruka-editor recovery", "something else")},
        {"another version", otherVersion},
        {"149 values", shortData},
        {"a value past 16 bits", outOfRange},
        {"a fraction", fraction},
        {"a flag not true/false", noFlag},
    };
    for (const auto &[what, bytes] : cases) {
        SCOPED_TRACE(what);
        // Filled beforehand, to show that a refused copy leaves the caller's value alone.
        RecoveryCopy read = fullCopy();
        read.routeNumber = QStringLiteral("untouched");
        QString error;
        EXPECT_FALSE(recoveryFromBytes(bytes, read, error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(read.routeNumber, QStringLiteral("untouched"));
    }
}

TEST_F(RecoveryStoreTest, ACopyIsOfferedOnlyOnceItsEditorIsGone)
{
    // On the heap so that the test can end this editor midway while the others go on.
    auto writer = std::make_unique<RecoveryStore>(folder());
    QString error;
    ASSERT_TRUE(writer->write(fullCopy(), error)) << error.toStdString();

    RecoveryStore next(folder());
    EXPECT_TRUE(next.takeLeftCopies().empty()) << "the copy of a running editor was offered";

    // Destroying the store gives up its lock but leaves the copy on disk.
    writer.reset(); // ended without removing its copy, as on a signal
    std::vector<LeftCopy> left = next.takeLeftCopies();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].copy, fullCopy());

    // Held by this editor: a third one started meanwhile is not offered it.
    RecoveryStore third(folder());
    EXPECT_TRUE(third.takeLeftCopies().empty());

    RecoveryStore::discard(left[0]);
    EXPECT_FALSE(QFileInfo::exists(left[0].path));
    // Once discarded, the copy is gone for everyone, not just released for the next editor.
    EXPECT_TRUE(third.takeLeftCopies().empty());
}

TEST_F(RecoveryStoreTest, ACrashedEditorsCopyIsOfferedDespiteItsLock)
{
    // A crash leaves the lock behind, naming a process that is gone.
    const pid_t child = ::fork();
    // _exit() skips the exit handlers and buffer flushing inherited from the test process.
    if (child == 0)
        ::_exit(0);
    // Checked before waiting, since waitpid() with -1 would wait for any child. Waiting also
    // clears the ended child from the process table, where it would otherwise still count as
    // existing.
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);

    QString id;
    {
        // The store lives only in this block: its lock must be gone before the forged one is moved
        // into place.
        RecoveryStore crashed(folder());
        QString error;
        ASSERT_TRUE(crashed.write(fullCopy(), error));
        // The copy and its lock share a name and differ in the suffix: editor-1-2.json goes with
        // editor-1-2.lock.
        id = QFileInfo(crashed.copyPath()).completeBaseName();
        QFile lock(folder() + u'/' + id + QStringLiteral(".lock"));
        ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
        QByteArray lines = lock.readAll();
        lock.close();
        // Only the first line, the process id, is exchanged. The rest stays, because QLockFile
        // judges whether a process is gone only for a lock from its own host.
        lines = QByteArray::number(child) + lines.mid(lines.indexOf('\n'));
        // Copied aside: the store's own lock removes its file when it goes.
        QFile::remove(dir.path() + QStringLiteral("/left.lock"));
        // Closed, and so flushed, at the end of the block, before the file is renamed.
        QFile aside(dir.path() + QStringLiteral("/left.lock"));
        ASSERT_TRUE(aside.open(QIODevice::WriteOnly));
        aside.write(lines);
    }
    // QFile::rename() does not overwrite, so this also fails if the store left its own lock
    // behind.
    ASSERT_TRUE(
        QFile::rename(dir.path() + QStringLiteral("/left.lock"), folder() + u'/' + id + QStringLiteral(".lock")));

    RecoveryStore next(folder());
    std::vector<LeftCopy> left = next.takeLeftCopies();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].copy, fullCopy());
}

TEST_F(RecoveryStoreTest, TwoEditorsKeepTwoCopiesOfferedNewestFirst)
{
    RecoveryCopy older = fullCopy();
    RecoveryCopy newer = fullCopy();
    newer.content.stops[0].row.StopName = QStringLiteral("新しい方");
    // Only this recorded time says which copy is newer.
    newer.written = older.written.addSecs(60);
    {
        RecoveryStore first(folder());
        RecoveryStore second(folder());
        // Both stores belong to one process, so the process id alone would not keep their names
        // apart.
        ASSERT_NE(first.copyPath(), second.copyPath());
        QString error;
        // The newer copy is written first, so file times run against the recorded times and
        // ordering by them would fail below.
        ASSERT_TRUE(second.write(newer, error));
        ASSERT_TRUE(first.write(older, error));
        RecoveryCopy again = older;
        again.content.destination = QStringLiteral("二度目");
        // A second write replaces the store's first, so two copies are found below and not three.
        ASSERT_TRUE(first.write(again, error));
        older = again;
    }
    RecoveryStore next(folder());
    std::vector<LeftCopy> left = next.takeLeftCopies();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].copy, newer);
    EXPECT_EQ(left[1].copy, older);
}

TEST_F(RecoveryStoreTest, AnUnreadableCopyIsSetAsideAndNotOfferedAgain)
{
    // No store has run yet, so the folder must be made by hand.
    ASSERT_TRUE(QDir().mkpath(folder()));
    QFile broken(folder() + QStringLiteral("/editor-1-2.json"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The first 100 bytes break off inside the JSON.
    broken.write(recoveryBytes(fullCopy()).left(100));
    broken.close();

    RecoveryStore next(folder());
    QStringList setAside;
    EXPECT_TRUE(next.takeLeftCopies(&setAside).empty());
    ASSERT_EQ(setAside, QStringList{folder() + QStringLiteral("/editor-1-2.json.broken")});
    // The set-aside file still has its 100 bytes: it was renamed, not emptied.
    EXPECT_EQ(QFileInfo(setAside[0]).size(), 100);

    // Emptied so that the second pass shows its own result: the .broken file is not picked up
    // again.
    setAside.clear();
    EXPECT_TRUE(next.takeLeftCopies(&setAside).empty());
    EXPECT_TRUE(setAside.isEmpty());
}

TEST_F(RecoveryStoreTest, RemoveTakesOnlyThisEditorsCopy)
{
    RecoveryStore mine(folder());
    RecoveryStore other(folder());
    QString error;
    ASSERT_TRUE(mine.write(fullCopy(), error));
    ASSERT_TRUE(other.write(fullCopy(), error));
    // Both copies lie in the same folder, so the removal must go by this store's own path.
    mine.remove();
    EXPECT_FALSE(QFileInfo::exists(mine.copyPath()));
    EXPECT_TRUE(QFileInfo::exists(other.copyPath()));
}

} // namespace
} // namespace yoruka::editor
