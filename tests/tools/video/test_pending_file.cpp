// Files written under a temporary name and put in place at the end.
#include "tools/video/PendingFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace yoruka::video;

namespace {

// Follows a PendingFile through its life: create() prepares a temporary path beside the
// destination, the caller fills that file, and commit() puts it in place. Without a successful
// commit nothing of it may remain, so the tests list the whole folder afterwards.
void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// An unreadable file gives the same empty array as an empty one.
QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Hidden entries are listed too, so a leftover with a leading dot would be found. QDir sorts by
// name, which makes the lists comparable.
QStringList entries(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST(PendingFile, CommitReplacesTheDestinationOnlyAtTheEnd)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("trip.mp4"));
    write(out, "old");
    {
        PendingFile file(out);
        ASSERT_TRUE(file.create()) << file.error().toStdString();
        // A rename can replace a file in one step only within one file system, hence the same
        // folder.
        EXPECT_EQ(QFileInfo(file.temporaryPath()).absolutePath(), QFileInfo(out).absolutePath());
        EXPECT_TRUE(file.temporaryPath().endsWith(QStringLiteral(".mp4")));
        write(file.temporaryPath(), "new");
        EXPECT_EQ(read(out), QByteArray("old"));
        // The object is destroyed after this commit, and its destructor must leave the finished
        // file alone.
        ASSERT_TRUE(file.commit()) << file.error().toStdString();
    }
    EXPECT_EQ(read(out), QByteArray("new"));
    EXPECT_EQ(entries(dir), QStringList{QStringLiteral("trip.mp4")});
    // Not the temporary file's private rights: those of any new file.
    struct stat info
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(out).constData(), &info), 0);
    // The mask can only be read by setting it, so it is put back at once. With 022 the expected
    // rights are 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

TEST(PendingFile, AnAbandonedFileLeavesNothing)
{
    QTemporaryDir dir;
    {
        PendingFile file(dir.filePath(QStringLiteral("trip.webm")));
        ASSERT_TRUE(file.create());
        write(file.temporaryPath(), "half");
    }
    EXPECT_TRUE(entries(dir).isEmpty());
}

TEST(PendingFile, AFailedCommitSaysWhyAndLeavesNothing)
{
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("trip.mp4"));
    PendingFile file(out);
    ASSERT_TRUE(file.create());
    // The destination became a folder with something in it meanwhile.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("trip.mp4/inside")));
    // A folder that is not empty cannot be replaced by renaming a file onto it.
    EXPECT_FALSE(file.commit());
    EXPECT_TRUE(file.error().startsWith(QStringLiteral("cannot write ") + out)) << file.error().toStdString();
    // `file` is still alive here, so the failed commit itself must have removed the temporary
    // file, not the destructor.
    EXPECT_EQ(entries(dir), QStringList{QStringLiteral("trip.mp4")});
}

TEST(PendingFile, CreateRefusesWhatCannotBeWritten)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.mp4")));
    write(dir.filePath(QStringLiteral("plain")), "x");
    // In the last case the parent exists but is a plain file, which counts as no folder as well.
    for (const auto &[name, reason] :
         {std::pair{"missing/trip.mp4", "no folder"}, std::pair{"folder.mp4", "it is a folder"},
          std::pair{"plain/trip.mp4", "no folder"}}) {
        PendingFile file(dir.filePath(QLatin1String(name)));
        EXPECT_FALSE(file.create()) << name;
        EXPECT_TRUE(file.error().contains(QLatin1String(reason))) << file.error().toStdString();
    }
    EXPECT_EQ(entries(dir), QStringList({QStringLiteral("folder.mp4"), QStringLiteral("plain")}));
}

} // namespace
