// yoruka-data import-gtfs and gtfs-list where the machine sets limits: a
// file-size limit, a full file system, a small address space.
#include "gtfs/FeedTable.h"

#include "common/NeededSkip.h"
#include "feed_fixture.h"
#include "tool_run.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace yoruka::gtfs::testing;

namespace {

// A reading of the first stop that makes the announcement file far longer
// than the fare file.
FeedFiles feedWithLongAnnouncement()
{
    FeedFiles files = smallFeed();
    files["translations.txt"] = "trans_id,lang,translation\n駅前,ja-Hrkt," + QByteArray(6000, 'a') + "\n";
    return files;
}

struct SizeLimitCase
{
    const char *name;
    bool oldFiles; // 12.hy3 and 12tp.csv there before
    bool longAnnouncement;
    rlim_t limitBytes; // RLIMIT_FSIZE of the command
};

void PrintTo(const SizeLimitCase &c, std::ostream *os)
{
    *os << c.name;
}

class ImportUnderSizeLimit : public ::testing::TestWithParam<SizeLimitCase>
{
};

// SIGXFSZ left at its default in the child: the command itself must ignore it.
TEST_P(ImportUnderSizeLimit, FailsWithTheReasonAndLeavesTheOldFiles)
{
    const SizeLimitCase &c = GetParam();
    QTemporaryDir dir;
    const QString feed = writeFeed(dir.path(), c.longAnnouncement ? feedWithLongAnnouncement() : smallFeed(),
                                   FeedForm::Folder);
    const QString out = dir.filePath("out");
    ASSERT_TRUE(QDir().mkpath(out));
    QStringList before;
    if (c.oldFiles) {
        ASSERT_TRUE(writeFile(QDir(out).filePath("12.hy3"), "old route"));
        ASSERT_TRUE(writeFile(QDir(out).filePath("12tp.csv"), "old tape"));
        before = QStringList{"12.hy3", "12tp.csv"};
    }
    const rlim_t bytes = c.limitBytes;
    const ToolRun r = runTool({"import-gtfs", feed, "--route", "R1", "--number", "12", "--out", out}, [bytes] {
        const struct rlimit limit
        {
            bytes, bytes
        };
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::signal(SIGXFSZ, SIG_DFL);
    });
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("cannot write: File too large")) << r.err.toStdString();
    EXPECT_FALSE(r.out.contains("wrote:")) << r.out.toStdString();
    EXPECT_EQ(QDir(out).entryList(QDir::Files | QDir::Hidden), before);
    if (c.oldFiles) {
        EXPECT_EQ(readAll(QDir(out).filePath("12.hy3")), "old route");
        EXPECT_EQ(readAll(QDir(out).filePath("12tp.csv")), "old tape");
    }
}

INSTANTIATE_TEST_SUITE_P(Limits, ImportUnderSizeLimit,
                         ::testing::Values(SizeLimitCase{"NeitherFitsNoOldFiles", false, false, 64},
                                           SizeLimitCase{"NeitherFitsOldFiles", true, false, 64},
                                           // The fare file fits, the announcements do not: neither is put in place.
                                           SizeLimitCase{"OnlyTheFareFileFitsNoOldFiles", false, true, 2048},
                                           SizeLimitCase{"OnlyTheFareFileFitsOldFiles", true, true, 2048}),
                         [](const auto &info) { return std::string(info.param.name); });

// A small tmpfs, mounted for the test (it needs root; the tests run as root).
class SmallFileSystem : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_mount = m_dir.filePath("fs");
        ASSERT_TRUE(QDir().mkpath(m_mount));
        if (::mount("tmpfs", QFile::encodeName(m_mount).constData(), "tmpfs", 0, "size=64k") != 0)
            YORUKA_SKIP_OR_FAIL("a tmpfs cannot be mounted here (needs root): " << std::strerror(errno));
        m_mounted = true;
    }
    void TearDown() override
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_mount).constData(), MNT_DETACH);
    }

    // Fills the file system, then gives back `freeBytes` (whole pages).
    void fill(qint64 freeBytes)
    {
        QFile filler(QDir(m_mount).filePath("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray page(4096, 'f');
        while (filler.write(page) == page.size()) {
        }
        const qint64 size = filler.size();
        filler.close();
        ASSERT_TRUE(QFile::resize(filler.fileName(), std::max<qint64>(0, size - freeBytes)));
    }

    QTemporaryDir m_dir;
    QString m_mount;
    bool m_mounted = false;
};

TEST_F(SmallFileSystem, ANoSpaceImportFailsWithTheReasonAndKeepsTheOldFiles)
{
    struct Case
    {
        const char *name;
        bool oldFiles;
        qint64 freeBytes;
    };
    for (const Case c : {Case{"no space, no old files", false, 0}, Case{"no space, old files", true, 0},
                         Case{"room for the fare file only, no old files", false, 8192},
                         Case{"room for the fare file only, old files", true, 8192}}) {
        SCOPED_TRACE(c.name);
        const QString out = QDir(m_mount).filePath("out");
        ASSERT_TRUE(QDir(out).removeRecursively());
        QFile::remove(QDir(m_mount).filePath("filler"));
        ASSERT_TRUE(QDir().mkpath(out));
        QStringList before;
        if (c.oldFiles) {
            ASSERT_TRUE(writeFile(QDir(out).filePath("12.hy3"), "old route"));
            ASSERT_TRUE(writeFile(QDir(out).filePath("12tp.csv"), "old tape"));
            before = QStringList{"12.hy3", "12tp.csv"};
        }
        const QString feed = writeFeed(m_dir.path(), feedWithLongAnnouncement(), FeedForm::Zip);
        fill(c.freeBytes);

        const ToolRun r = runTool({"import-gtfs", feed, "--route", "R1", "--number", "12", "--out", out});
        EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("cannot write: No space left on device")) << r.err.toStdString();
        EXPECT_EQ(QDir(out).entryList(QDir::Files | QDir::Hidden), before);
        if (c.oldFiles) {
            EXPECT_EQ(readAll(QDir(out).filePath("12.hy3")), "old route");
            EXPECT_EQ(readAll(QDir(out).filePath("12tp.csv")), "old tape");
        }
    }
}

// An address space far smaller than the feed limit (200 MB) but ample for the
// program and the feed. It cannot work under AddressSanitizer, which sets
// aside terabytes of shadow memory at start: these tests are built only
// without it (the default build runs them).
#if defined(__SANITIZE_ADDRESS__)
#define YORUKA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define YORUKA_ASAN 1
#endif
#endif

#ifndef YORUKA_ASAN
constexpr rlim_t kAddressSpace = 400ull * 1024 * 1024;

std::function<void()> smallAddressSpace()
{
    return [] {
        const struct rlimit limit
        {
            kAddressSpace, kAddressSpace
        };
        ::setrlimit(RLIMIT_AS, &limit);
    };
}

TEST(SmallAddressSpace, AFolderFeedIsReadByItsSizeLikeAZip)
{
    for (const FeedForm form : {FeedForm::Folder, FeedForm::Zip}) {
        SCOPED_TRACE(formName(form));
        QTemporaryDir dir;
        const QString feed = writeFeed(dir.path(), smallFeed(), form);
        const ToolRun r = runTool({"gtfs-list", feed}, smallAddressSpace());
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.out.contains("route R1")) << r.out.toStdString();
    }
}

TEST(SmallAddressSpace, AHugeStopNameIsRefusedAsItIsRead)
{
    QTemporaryDir dir;
    FeedFiles files = smallFeed();
    files["stops.txt"].replace("B,本町,Z2", "B," + QByteArray(50 * 1024 * 1024, 'x') + ",Z2");
    const QString feed = writeFeed(dir.path(), files, FeedForm::Folder);
    const ToolRun r = runTool({"gtfs-list", feed}, smallAddressSpace());
    EXPECT_EQ(r.exitCode, 1) << r.err.left(500).toStdString();
    EXPECT_TRUE(r.err.contains("stops.txt: line 3, column stop_name: the value is longer than"))
        << r.err.left(500).toStdString();
}

#endif // YORUKA_ASAN

} // namespace
