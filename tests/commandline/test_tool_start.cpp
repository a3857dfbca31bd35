// How the tools start: headless defaults that give way to the user's own
// choice, and a file-size limit that fails a write instead of killing.
#include "tools/shared/ToolStart.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace yoruka::tools;

namespace {

// Keeps the two variables as the test found them.
class ToolStartTest : public ::testing::Test
{
protected:
    // Environment variables belong to the whole process, so a value set in one test would
    // otherwise reach the tests after it.
    void SetUp() override
    {
        m_platform = qgetenv("QT_QPA_PLATFORM");
        m_audio = qgetenv("SDL_AUDIODRIVER");
    }
    void TearDown() override
    {
        qputenv("QT_QPA_PLATFORM", m_platform);
        qputenv("SDL_AUDIODRIVER", m_audio);
        // prepareToolStart changes the signal's handling for the whole process; the default is put
        // back so that the next test does not inherit it.
        std::signal(SIGXFSZ, SIG_DFL);
    }

private:
    QByteArray m_platform, m_audio;
};

TEST_F(ToolStartTest, HeadlessFillsInWhatTheUserLeftUnset)
{
    // The test executables' own main fills in the same two values. Without clearing them first,
    // the checks below would pass even if prepareToolStart did nothing.
    qunsetenv("QT_QPA_PLATFORM");
    qunsetenv("SDL_AUDIODRIVER");
    prepareToolStart(ToolStart::Headless);
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "offscreen");
    EXPECT_EQ(qgetenv("SDL_AUDIODRIVER"), "dummy");
}

TEST_F(ToolStartTest, TheUsersChoiceStays)
{
    // Both values differ from the headless defaults, so overwriting either would be noticed.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("SDL_AUDIODRIVER", "alsa");
    prepareToolStart(ToolStart::Headless);
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "xcb");
    EXPECT_EQ(qgetenv("SDL_AUDIODRIVER"), "alsa");
}

TEST_F(ToolStartTest, WithSoundLeavesTheOutputToTheUser)
{
    // Cleared for the same reason: main may already have chosen the dummy driver.
    qunsetenv("SDL_AUDIODRIVER");
    prepareToolStart(ToolStart::WithSound);
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"));
}

TEST_F(ToolStartTest, TheFileSizeSignalIsIgnored)
{
    // Sets the opposite state first, so that SIG_IGN can only come from the call under test.
    std::signal(SIGXFSZ, SIG_DFL);
    prepareToolStart(ToolStart::WithSound);
    struct sigaction now = {};
    // With no new action given, sigaction only reports the current one.
    ASSERT_EQ(sigaction(SIGXFSZ, nullptr, &now), 0);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
}

TEST(ToolStartProcess, APlatformTheUserNamedIsTheOneTried)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("no-such-platform"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(YORUKA_BINARY_DIR "/bin/yoruka-render"), {QStringLiteral("--version")});
    ASSERT_TRUE(process.waitForFinished(30000));
    // Qt refuses the unknown platform: the tool did not put offscreen in its place.
    EXPECT_FALSE(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0);
    // The counterpart run: the same command without a named platform or a display must succeed,
    // which ties the failure above to the platform's name.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // QProcess holds its own copy of the environment, so the changes to env count only once it is
    // handed over again.
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(YORUKA_BINARY_DIR "/bin/yoruka-render"), {QStringLiteral("--version")});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}

TEST(ToolStartProcess, AFileSizeLimitFailsTheWriteWithAMessage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess process;
    // Runs in the child between fork and exec, so the 1024-byte limit binds the tool and not the
    // test process. Writing past it raises SIGXFSZ, which kills by default; when the signal is
    // ignored, the write fails with an error that the tool can report.
    process.setChildProcessModifier([] {
        const rlimit limit{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    const QString out = dir.filePath(QStringLiteral("12.hy3"));
    process.start(QStringLiteral(YORUKA_BINARY_DIR "/bin/yoruka-data"),
                  {QStringLiteral("build"), QStringLiteral(YORUKA_SOURCE_DIR "/examples/12.csv"), out});
    ASSERT_TRUE(process.waitForFinished(30000));
    // Has to come before the exit code, which means nothing after a crash.
    ASSERT_EQ(process.exitStatus(), QProcess::NormalExit) << "killed by a signal";
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(process.readAllStandardError().startsWith("yoruka-data: "));
    // The failed build must not leave a partial file under the requested name.
    EXPECT_FALSE(QFile::exists(out));
}

} // namespace
