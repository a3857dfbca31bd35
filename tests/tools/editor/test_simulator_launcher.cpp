// Starting the simulator from the editor, with a stand-in that writes down
// how it was started.
#include "tools/editor/SimulatorLauncher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using yoruka::editor::SimulatorLauncher;

namespace {

// Writes its working folder and arguments, one a line, then moves the file
// into place so that a reader never sees half of it.
const char kStandIn[] = "#!/bin/sh\n"
                        "out=\"$YORUKA_STAND_IN_OUT\"\n"
                        "{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > \"$out.part\"\n"
                        "/bin/mv \"$out.part\" \"$out\"\n";

// The permissions are set outright in both cases, so a program meant not to be executable really
// is not.
bool writeProgram(const QString &path, const QByteArray &text, bool executable)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return false;
    // The file must be closed before it is run: closing writes out what is buffered, and Linux
    // refuses to execute a file that is still open for writing.
    file.close();
    QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        p |= QFile::ExeOwner;
    return file.setPermissions(p);
}

class SimulatorLauncherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("path")));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("bin")));
        ASSERT_TRUE(QDir(dir.path()).mkpath(route));
        qputenv("PATH", pathFolder().toLocal8Bit());
        qputenv("YORUKA_STAND_IN_OUT", out().toLocal8Bit());
    }
    void TearDown() override
    {
        // The environment belongs to the whole process, so it is put back for the tests that run
        // after this one.
        qputenv("PATH", m_path);
        qunsetenv("YORUKA_STAND_IN_OUT");
    }

    QString pathFolder() const { return dir.filePath(QStringLiteral("path")); }
    QString binFolder() const { return dir.filePath(QStringLiteral("bin")); }
    QString out() const { return dir.filePath(QStringLiteral("started.txt")); }

    // What the stand-in wrote, once it has (it is detached: nothing to wait on).
    QStringList started()
    {
        QFile file(out());
        // The wait is at most 1000 times 10 ms, about ten seconds, and ends as soon as the file
        // appears. If it never does, the open below fails and the list is empty, which fails the
        // caller's comparison.
        for (int i = 0; i < 1000 && !file.exists(); ++i)
            QThread::msleep(10);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // Each line ends with a line feed, so the split leaves an empty last piece, which is
        // dropped. An empty argument would be dropped with it.
        return QString::fromLocal8Bit(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir dir;
    // A folder name a shell would take apart.
    const QString route = QStringLiteral("my routes $(touch x) 'a'");
    // This is read when the fixture is constructed, before SetUp replaces PATH, so it holds the
    // value to restore.
    QByteArray m_path = qgetenv("PATH");
};

TEST_F(SimulatorLauncherTest, FindsTheSimulatorBesideTheEditorFirst)
{
    const QString beside = binFolder() + QStringLiteral("/yoruka");
    const QString onPath = pathFolder() + QStringLiteral("/yoruka");
    // The copy beside the editor wins when both exist, but only if it can be run; otherwise the
    // search goes on to PATH. With neither, the result is an empty string.
    const struct
    {
        const char *what;
        bool besideExists, besideExecutable, onPathExists;
        QString expected;
    } cases[] = {
        {"both", true, true, true, beside},
        {"beside only", true, true, false, beside},
        {"beside not executable", true, false, true, onPath},
        {"on PATH only", false, false, true, onPath},
        {"none", false, false, false, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share the two folders, so what the last case left is removed first; removing a
        // file that is not there does no harm.
        QFile::remove(beside);
        QFile::remove(onPath);
        if (c.besideExists) {
            ASSERT_TRUE(writeProgram(beside, kStandIn, c.besideExecutable));
        }
        if (c.onPathExists) {
            ASSERT_TRUE(writeProgram(onPath, kStandIn, true));
        }
        EXPECT_EQ(SimulatorLauncher::findSimulator(binFolder()), c.expected);
    }
}

TEST_F(SimulatorLauncherTest, StartsTheSimulatorOnTheRouteWithoutAShell)
{
    ASSERT_TRUE(writeProgram(pathFolder() + QStringLiteral("/yoruka"), kStandIn, true));
    const QString folder = dir.filePath(route);
    SimulatorLauncher launcher;
    QString error;
    ASSERT_TRUE(launcher.launch(folder, 12, 3, 0, &error)) << error.toStdString();
    // The first line is the working folder, and the rest are the arguments. The folder name, with
    // its blanks, quotes and dollar sign, has to arrive as a single unchanged line. Tape 0 means
    // that no tape is given, so there is no --tape here, while tape 17 below adds it.
    EXPECT_EQ(started(), (QStringList{folder, "--data", folder, "--route", "12", "--section", "3"}));
    EXPECT_EQ(SimulatorLauncher::simulatorArguments(folder, 12, 16, 17),
              (QStringList{"--data", folder, "--route", "12", "--section", "16", "--tape", "17"}));
    EXPECT_FALSE(QFile::exists(dir.filePath(route + QStringLiteral("/x"))));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("x"))));
}

TEST_F(SimulatorLauncherTest, RefusesWhatTheSimulatorCouldNotRun)
{
    const QString folder = dir.filePath(route);
    const struct
    {
        const char *what;
        QString folder;
        int route, section, tape;
        bool simulator;
    } cases[] = {
        {"no folder", dir.filePath(QStringLiteral("gone")), 12, 1, 0, true},
        {"empty folder name", QString(), 12, 1, 0, true},
        {"route below 0", folder, -1, 1, 0, true},
        {"route of six digits", folder, 100000, 1, 0, true},
        {"section 0", folder, 12, 0, 0, true},
        {"section above 300", folder, 12, 301, 0, true},
        {"tape below 0", folder, 12, 1, -1, true},
        {"no simulator", folder, 12, 1, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The program from the case before has to go, or the last case would still find a
        // simulator.
        QFile::remove(pathFolder() + QStringLiteral("/yoruka"));
        if (c.simulator) {
            ASSERT_TRUE(writeProgram(pathFolder() + QStringLiteral("/yoruka"), kStandIn, true));
        }
        SimulatorLauncher launcher;
        QString error;
        EXPECT_FALSE(launcher.launch(c.folder, c.route, c.section, c.tape, &error));
        EXPECT_FALSE(error.isEmpty());
        // The caller may pass no place for the message; the launch is still refused in the same
        // way.
        EXPECT_FALSE(launcher.launch(c.folder, c.route, c.section, c.tape, nullptr));
    }
    // Nothing was started by any of them.
    EXPECT_FALSE(QFile::exists(out()));
}

} // namespace
