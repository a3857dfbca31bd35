// Where the settings file lives, reading it, and writing it atomically.
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace yoruka::settings;

namespace {

// A file that can't be opened yields marker text instead of an empty array, so a missing file
// can't pass for an empty one in a comparison.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Tells whether the file opened and took every byte. The file closes on return, so the bytes can
// be read back by path straight after. The parent folder must already exist.
bool put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

class SettingsStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so nothing is written to a folder
        // that was never made.
        ASSERT_TRUE(dir.isValid());
        // The per-user folder inside the test's own folder, never the user's.
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        // Qt looks this variable up whenever it is asked for the per-user location, so the tests
        // ask only after this point.
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", m_oldConfig); }

    QString path(const QString &name) const { return dir.filePath(name); }

    // Googletest builds a new fixture for each test and this folder is deleted with it, so no test
    // sees the files of another.
    QTemporaryDir dir;

private:
    QByteArray m_oldConfig;
};

TEST_F(SettingsStoreTest, TheFileIsBesideTheProgramNamedAfterIt)
{
    // The folder has to exist: for a missing one the answer would be the per-user folder, as the
    // next test shows.
    QDir().mkpath(path(QStringLiteral("bin")));
    EXPECT_EQ(settingsFileFor(path(QStringLiteral("bin/yoruka"))), path(QStringLiteral("bin/yoruka.in4")));
    // A copy under another name keeps its own settings; only the last extension goes.
    EXPECT_EQ(settingsFileFor(path(QStringLiteral("bin/yoruka2.exe"))), path(QStringLiteral("bin/yoruka2.in4")));
    EXPECT_EQ(settingsFileFor(path(QStringLiteral("bin/ヨルカ.v4.bin"))), path(QStringLiteral("bin/ヨルカ.v4.in4")));
}

TEST_F(SettingsStoreTest, AFolderThatCannotBeWrittenSendsItToThePerUserFolder)
{
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // Stops the test unless the changed variable took effect, because a file is written under this
    // folder further down.
    ASSERT_TRUE(perUser.startsWith(path(QStringLiteral("config")))) << perUser.toStdString();
    // Folders no one can make a file in, whatever the user's rights.
    const QString folders[] = {QStringLiteral("/proc/self"), path(QStringLiteral("missing/folder"))};
    for (const QString &folder : folders) {
        EXPECT_FALSE(folderWritable(folder)) << folder.toStdString();
        // Only the folder changes; the file is still named after the program.
        EXPECT_EQ(settingsFileFor(folder + QStringLiteral("/yoruka")), perUser + QStringLiteral("/yoruka.in4"));
    }
    // And the save makes that folder.
    const QString target = settingsFileFor(QStringLiteral("/proc/self/yoruka"));
    EXPECT_TRUE(writeSettingsFile(target, "abc").ok());
    EXPECT_EQ(contents(target), QByteArray("abc"));
}

TEST_F(SettingsStoreTest, AnInstalledProgramKeepsItsSettingsInThePerUserFolder)
{
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // System prefixes, whether or not this user (root) may write there.
    for (const char *program : {"/usr/bin/yoruka", "/usr/local/bin/yoruka", "/opt/yoruka/bin/yoruka", "/bin/yoruka"}) {
        // These programs need not exist. absolutePath() just cuts off the file name, so
        // "/usr/bin/yoruka" asks about "/usr/bin".
        EXPECT_TRUE(installedFolder(QFileInfo(QString::fromLatin1(program)).absolutePath())) << program;
        EXPECT_EQ(settingsFileFor(QString::fromLatin1(program)), perUser + QStringLiteral("/yoruka.in4")) << program;
    }

    // A folder that this user may write into but that belongs to another user.
    QString foreign;
    // Giving a folder to another owner takes root's rights, so root makes one here, while other
    // users borrow a folder that root already owns.
    if (::geteuid() == 0) {
        foreign = path(QStringLiteral("shared"));
        ASSERT_TRUE(QDir().mkpath(foreign));
        ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(foreign).constData(), 0777), 0);
    } else {
        foreign = QStringLiteral("/tmp"); // root's, open to everyone
        struct stat st
        {
        };
        ASSERT_EQ(::stat("/tmp", &st), 0);
        ASSERT_EQ(st.st_uid, 0u);
    }
    // An unwritable folder would also lead to the per-user place. Ruling that out first leaves the
    // owner as the reason for the next two results.
    ASSERT_TRUE(folderWritable(foreign));
    EXPECT_TRUE(installedFolder(foreign));
    EXPECT_EQ(settingsFileFor(foreign + QStringLiteral("/yoruka")), perUser + QStringLiteral("/yoruka.in4"));

    // The user's own build folder keeps the file beside the program.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("build/bin"))));
    EXPECT_FALSE(installedFolder(path(QStringLiteral("build/bin"))));
}

TEST_F(SettingsStoreTest, ReadingRefusesWhatIsNoSettingsFile)
{
    QDir().mkpath(path(QStringLiteral("folder.in4")));
    ASSERT_TRUE(put(path(QStringLiteral("ok.in4")), "bytes"));
    struct Case
    {
        QString path;
        int code;
    };
    const Case cases[] = {
        {QString(), SettingsError::kBadFileName},
        {path(QStringLiteral("none.in4")), SettingsError::kFileNotFound},
        {path(QStringLiteral("folder.in4")), SettingsError::kPathAccess},
        {QStringLiteral("/dev/zero"), SettingsError::kPathAccess}, // would never end
        {path(QStringLiteral("ok.in4")), 0},
    };
    for (const Case &c : cases) {
        const SettingsRead r = readSettingsFile(c.path);
        EXPECT_EQ(r.error.code, c.code) << c.path.toStdString();
        // Among these cases noFile() has to be true for exactly those with code 52 or 53. The
        // successful read, with code 0, must give false as well.
        EXPECT_EQ(r.error.noFile(), c.code == 52 || c.code == 53);
    }
    EXPECT_EQ(readSettingsFile(path(QStringLiteral("ok.in4"))).bytes, QByteArray("bytes"));
}

TEST_F(SettingsStoreTest, TheOldFileStaysWholeUntilTheNewOneIsComplete)
{
    const QString target = path(QStringLiteral("yoruka.in4"));
    ASSERT_TRUE(put(target, "old"));
    QByteArray seen;
    // The callback runs inside writeSettingsFile, at a point where the target must still hold the
    // old bytes. Were it never called, seen would stay empty and the comparison below would fail.
    const SettingsError e = writeSettingsFile(target, "new settings", [&] { seen = contents(target); });
    EXPECT_TRUE(e.ok());
    EXPECT_EQ(seen, QByteArray("old"));
    EXPECT_EQ(contents(target), QByteArray("new settings"));
}

TEST_F(SettingsStoreTest, AFailedWriteReportsAndKeepsTheOldFile)
{
    const QString target = path(QStringLiteral("yoruka.in4"));
    ASSERT_TRUE(put(target, "old"));

    // The disk takes no more than 100 bytes of a file.
    struct rlimit before
    {
    };
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that can be reported.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    // Only the soft limit is lowered. The hard one stays, so that a process without special rights
    // can raise the soft limit again afterwards.
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const SettingsError e = writeSettingsFile(target, QByteArray(498, 'x'));
    // The limit covers every file this process writes, a redirected test log too, so it is lifted
    // before the checks print anything.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(e.ok());
    EXPECT_FALSE(e.description.isEmpty());
    EXPECT_EQ(contents(target), QByteArray("old"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("yoruka.in4")})
        << "no half-written file is left";

    // A target that is a folder cannot be replaced.
    QDir().mkpath(path(QStringLiteral("taken.in4")));
    EXPECT_FALSE(writeSettingsFile(path(QStringLiteral("taken.in4")), "x").ok());
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("taken.in4"))).isDir());
}

} // namespace
