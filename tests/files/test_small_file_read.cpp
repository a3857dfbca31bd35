// A route's own small file read whole: what is missing, what is refused and
// the name the readers' messages then give.
#include "files/SmallFileRead.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace yoruka::files;

namespace {

class SmallFileReadTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A failed ASSERT returns from this helper only, not from the test that called it.
    void put(const QString &name, const QByteArray &bytes) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    QTemporaryDir m_dir;
};

TEST_F(SmallFileReadTest, ReadsAFileUpToItsLimitFoundWithoutRegardToCase)
{
    // Five bytes with a limit of 5: the limit itself is still allowed. The name asked for differs
    // from this one only in case.
    put("1.Signs.TXT", "12345");
    const SmallFile read = readSmallFile(path("1.signs.txt"), 5);
    EXPECT_EQ(read.state, SmallFileState::Read);
    EXPECT_EQ(read.bytes, "12345");
    // The path is the name found on disk, not the one asked for, so messages built from it point
    // to the real file.
    EXPECT_EQ(read.path, path("1.Signs.TXT"));
    EXPECT_TRUE(read.error.isEmpty());
}

TEST_F(SmallFileReadTest, RefusesAFileLargerThanItsLimit)
{
    // One byte over the limit. Nothing of the file is handed over, not even its first five bytes.
    put("1.signs.txt", "123456");
    const SmallFile read = readSmallFile(path("1.signs.txt"), 5);
    EXPECT_EQ(read.state, SmallFileState::Refused);
    EXPECT_TRUE(read.bytes.isEmpty());
    EXPECT_EQ(read.error, path("1.signs.txt") + ": larger than 5 bytes");
}

TEST_F(SmallFileReadTest, TellsAMissingFileFromAMissingFolder)
{
    // The folder is there and only the file is not, which gives a state of its own, apart from a
    // folder that is missing.
    EXPECT_EQ(readSmallFile(path("1.signs.txt"), 5).state, SmallFileState::Missing);
    const SmallFile noFolder = readSmallFile(path("gone/1.signs.txt"), 5);
    EXPECT_EQ(noFolder.state, SmallFileState::FolderMissing);
    EXPECT_TRUE(noFolder.error.startsWith(path("gone/1.signs.txt") + ": ")) << noFolder.error.toStdString();
}

TEST_F(SmallFileReadTest, RefusesAFolderWithoutOpeningIt)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("1.signs.txt"));
    const SmallFile read = readSmallFile(path("1.signs.txt"), 5);
    // Something does stand at that name, so the answer is Refused with a reason and not Missing.
    EXPECT_EQ(read.state, SmallFileState::Refused);
    EXPECT_EQ(read.error, path("1.signs.txt") + ": a folder, not a file");
}

} // namespace
