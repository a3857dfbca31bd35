// One writer at a time in a folder: a second taker waits, then gives up with
// a message naming the folder; the hold ends with its owner and leaves no file.
#include "files/FolderLock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <sys/wait.h>
#include <unistd.h>

using namespace yoruka::files;
using namespace std::chrono_literals;

namespace {

TEST(FolderLock, ASecondTakerWaitsThenGivesUpNamingTheFolder)
{
    QTemporaryDir dir;
    QString error;
    FolderLock first;
    ASSERT_TRUE(first.take(dir.path(), 0ms, error)) << error.toStdString();
    FolderLock second;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(second.take(dir.path(), 200ms, error));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms);
    EXPECT_TRUE(error.startsWith(dir.path() + ": another program is writing into this folder")) << error.toStdString();
    EXPECT_FALSE(second.held());
}

TEST(FolderLock, TheHoldEndsWithItsOwnerAndLeavesNoFile)
{
    QTemporaryDir dir;
    QString error;
    {
        FolderLock first;
        ASSERT_TRUE(first.take(dir.path(), 0ms, error));
        EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(kFolderLockName)));
    }
    EXPECT_FALSE(QFile::exists(QDir(dir.path()).filePath(kFolderLockName)));
    FolderLock second;
    EXPECT_TRUE(second.take(dir.path(), 0ms, error)) << error.toStdString();
}

// The holder is another process that ends while the taker waits: the taker
// gets the hold although the file it first opened has been removed.
TEST(FolderLock, ATakerWaitingOnAHolderThatEndsGetsTheHold)
{
    QTemporaryDir dir;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        QString error;
        FolderLock held;
        const bool ok = held.take(dir.path(), 0ms, error);
        (void)!::write(ready[1], "x", 1);
        ::usleep(300 * 1000);
        held.release();
        ::_exit(ok ? 0 : 1);
    }
    char c;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    QString error;
    FolderLock taker;
    EXPECT_TRUE(taker.take(dir.path(), 5000ms, error)) << error.toStdString();
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST(FolderLock, AFolderThatIsNotThereIsNamed)
{
    QTemporaryDir dir;
    QString error;
    FolderLock lock;
    EXPECT_FALSE(lock.take(dir.filePath("missing"), 0ms, error));
    EXPECT_EQ(error, dir.filePath("missing") + ": cannot lock the folder: No such file or directory");
}

} // namespace
