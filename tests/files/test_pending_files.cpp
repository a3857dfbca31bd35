// Many files put in place together: nothing replaces a target before every
// file is written, and a file that cannot be put in place gives every target
// back what it had.
#include "files/FileWrite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace yoruka::files;

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns its result, unlike a helper with ASSERT inside, so the caller can stop the test itself.
// A short write counts as a failure.
bool put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Lists folders, hidden and system entries too, sorted by name, so a leftover of the batch cannot
// go unseen under a dotted name.
QStringList everything(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// 1.hy3 and 1tp.csv there before, 2.hy3, 2tp.csv and routes.csv new.
class PendingFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(put(path("1.hy3"), "old fare"));
        ASSERT_TRUE(put(path("1tp.csv"), "old tape"));
        // Gives one old file a mode of its own, so a test can tell whether the replacement takes
        // it over.
        ASSERT_TRUE(QFile::setPermissions(path("1.hy3"), QFile::ReadOwner | QFile::WriteOwner));
    }
    QString path(const QString &name) const { return QDir(m_dir.path()).filePath(name); }
    // Writes "new " and the name into each file, for example "new 2.hy3", so a mix-up between
    // targets would show. It stops at the first file that cannot be added.
    bool addAll(PendingFiles &files)
    {
        QString error;
        for (const QString &name : m_names) {
            if (!files.add(path(name), ("new " + name).toUtf8(), error))
                return false;
        }
        return true;
    }
    // Comparing the whole listing also proves that the three new names are absent and no pending
    // file is left.
    void expectAsBefore()
    {
        EXPECT_EQ(everything(m_dir.path()), (QStringList{"1.hy3", "1tp.csv"}));
        EXPECT_EQ(readAll(path("1.hy3")), "old fare");
        EXPECT_EQ(readAll(path("1tp.csv")), "old tape");
    }

    QTemporaryDir m_dir;
    const QStringList m_names{"1.hy3", "1tp.csv", "2.hy3", "2tp.csv", "routes.csv"};
};

TEST_F(PendingFilesTest, NothingIsReplacedBeforeTheCommitAndAllIsAfterIt)
{
    PendingFiles files;
    ASSERT_TRUE(addAll(files));
    EXPECT_EQ(readAll(path("1.hy3")), "old fare");
    EXPECT_FALSE(QFile::exists(path("routes.csv")));
    QString error;
    ASSERT_TRUE(files.commit(error)) << error.toStdString();
    EXPECT_EQ(everything(m_dir.path()), (QStringList{"1.hy3", "1tp.csv", "2.hy3", "2tp.csv", "routes.csv"}));
    for (const QString &name : m_names)
        EXPECT_EQ(readAll(path(name)), ("new " + name).toUtf8()) << name.toStdString();
    // The replaced file keeps its owner-only permissions.
    EXPECT_FALSE(QFile::permissions(path("1.hy3")) & (QFile::ReadGroup | QFile::ReadOther));
    // This file was made with the default mode and stays readable by others, so the owner-only
    // mode above was not simply given to all files.
    EXPECT_TRUE(QFile::permissions(path("1tp.csv")) & QFile::ReadOther);
}

TEST_F(PendingFilesTest, AFileThatCannotBePutInPlaceGivesEveryTargetItsOldFileBack)
{
    // Each name takes its turn as the one that fails, so both replaced and new targets are tried.
    // All rounds share one folder, and each relies on the round before having restored it.
    for (int failing = 0; failing < int(m_names.size()); ++failing) {
        SCOPED_TRACE(m_names[failing].toStdString());
        PendingFiles files;
        ASSERT_TRUE(addAll(files));
        const QString failingTarget = path(m_names[failing]);
        PendingFiles::CommitOptions options;
        // Its written file disappears under it, as on a file system gone wrong.
        options.beforePlacing = [&](const QString &target) {
            // The hook is called with the target about to be placed, and only the chosen one is
            // disturbed.
            if (target != failingTarget)
                return;
            // The written file waits beside its target under a hidden name, for example one
            // starting with .2.hy3.pending- for 2.hy3. Removing it makes placing that target fail
            // with "No such file or directory".
            for (const QString &name : everything(m_dir.path())) {
                if (name.startsWith("." + m_names[failing] + ".pending-"))
                    QFile::remove(path(name));
            }
        };
        QString error;
        EXPECT_FALSE(files.commit(error, options));
        EXPECT_TRUE(error.startsWith(failingTarget + ": cannot write: No such file or directory"))
            << error.toStdString();
        expectAsBefore();
    }
}

// A folder where a file of the batch goes is refused, not moved aside: the
// batch puts nothing in place and the folder stays as it was.
TEST_F(PendingFilesTest, AFolderAtATargetNameIsRefusedAndKept)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("2tp.csv"));
    ASSERT_TRUE(put(path("2tp.csv/inside"), "kept"));
    PendingFiles files;
    // Adding succeeds even with the folder in the way; the refusal comes only at the commit.
    ASSERT_TRUE(addAll(files));
    QString error;
    EXPECT_FALSE(files.commit(error));
    // Only the target and the start of the message are checked, leaving the reason open.
    EXPECT_TRUE(error.startsWith(path("2tp.csv") + ": cannot write: ")) << error.toStdString();
    EXPECT_EQ(everything(m_dir.path()), (QStringList{"1.hy3", "1tp.csv", "2tp.csv"}));
    EXPECT_EQ(readAll(path("1.hy3")), "old fare");
    EXPECT_EQ(readAll(path("2tp.csv/inside")), "kept");
}

TEST_F(PendingFilesTest, ABatchNotCommittedLeavesNothingBehind)
{
    {
        PendingFiles files;
        ASSERT_TRUE(addAll(files));
        // Drops 2tp.csv and routes.csv, the last two added, leaving 5 - 2 = 3. The end of the
        // block then destroys the batch without a commit, and the files written for all five must
        // be gone.
        files.dropLast(2);
        EXPECT_EQ(files.size(), 3u);
    }
    expectAsBefore();
}

TEST_F(PendingFilesTest, AFileThatCannotBeWrittenIsNamedAndTheBatchKeepsTheOthers)
{
    PendingFiles files;
    QString error;
    ASSERT_TRUE(files.add(path("2.hy3"), "new", error));
    // The parent folder is not created for the caller. The failed file does not join the batch, so
    // the commit below still succeeds with 2.hy3 alone.
    EXPECT_FALSE(files.add(path("no-such-folder/3.hy3"), "new", error));
    EXPECT_TRUE(error.startsWith(path("no-such-folder/3.hy3") + ": cannot write: ")) << error.toStdString();
    ASSERT_TRUE(files.commit(error)) << error.toStdString();
    EXPECT_EQ(readAll(path("2.hy3")), "new");
    EXPECT_EQ(everything(m_dir.path()), (QStringList{"1.hy3", "1tp.csv", "2.hy3"}));
}

} // namespace
