// Which settings file a run of yoruka-render or yoruka-video reads, and the
// line it prints about it: the simulator's own file, else the system-wide
// defaults, else none; --settings none and --settings FILE as asked.
#include "commandline/LineReading.h"
#include "tools/shared/RunSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace yoruka::tools;
using namespace yoruka::commandline;

namespace {

// Each table row says which settings files exist and what the command line asks for, and the test
// then checks both the file runSettings() picks and the note that comes with it. SetUp() points
// the XDG variables at a temporary folder, and the test body writes the row's files, parses an
// argument list into RouteOptions and hands that over with a bin folder. The variables belong to
// the whole process, so TearDown() puts the saved values back before the next test. The last test
// fills RouteOptions by hand.
enum class Bin { Build, Installed };
enum class Line { NoSettings, SettingsNone, SettingsFile };

struct Case
{
    const char *name;
    Bin bin;
    bool userFile, systemFile;
    Line line;
    const char *used; // "user", "system", "named" or "" (the built-in values)
    const char *note; // the line printed, with USER, SYSTEM for the two files
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case; a
// failing row is then shown by its name.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

class RunSettingsChosen : public ::testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body, but TearDown() still runs; with nothing saved
        // yet, its loop does nothing.
        ASSERT_TRUE(dir.isValid());
        // Nothing of the user's or the machine's: both folders are the test's.
        for (const char *name : {"XDG_CONFIG_HOME", "XDG_CONFIG_DIRS"})
            kept.emplace_back(name, qgetenv(name));
        qputenv("XDG_CONFIG_HOME", path("home").toUtf8());
        // The folder "nothing" is never created and stands first, so the search has to go past a
        // missing entry to reach "xdg".
        qputenv("XDG_CONFIG_DIRS", (path("nothing") + u':' + path("xdg")).toUtf8());
        ASSERT_TRUE(QDir().mkpath(path("bin")));
        ASSERT_TRUE(QDir().mkpath(path("xdg/yoruka")));
        // put() makes no folders, so the parents of every file a row may write have to exist
        // beforehand.
        ASSERT_TRUE(QDir().mkpath(path("home/yoruka")));
    }
    void TearDown() override
    {
        for (const auto &[name, value] : kept)
            qputenv(name, value);
    }

    QString path(const char *name) const { return dir.filePath(QString::fromUtf8(name)); }

    // The eight bytes are no real settings: the tests check which file is picked, not what it
    // holds.
    static bool put(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::WriteOnly) && f.write("settings") == 8;
    }

    // Every test gets a fixture of its own, so no row sees files left by another; the folder goes
    // when the fixture does.
    QTemporaryDir dir;
    std::vector<std::pair<const char *, QByteArray>> kept;
};

TEST_P(RunSettingsChosen, AsTheSimulatorWouldReadThem)
{
    const Case &c = GetParam();
    // A build's bin folder is the test's; an installed one is /usr/bin, whose
    // simulator keeps its file in the per-user folder.
    const QString binFolder = c.bin == Bin::Build ? path("bin") : QStringLiteral("/usr/bin");
    const QString user = c.bin == Bin::Build ? path("bin/yoruka.in4") : path("home/yoruka/yoruka.in4");
    const QString system = path("xdg/yoruka/yoruka.in4");
    const QString named = path("named.in4");
    if (c.userFile) {
        ASSERT_TRUE(put(user));
    }
    if (c.systemFile) {
        ASSERT_TRUE(put(system));
    }
    // Written in every row, so a file that nobody named is there to be wrongly picked.
    ASSERT_TRUE(put(named));

    QCommandLineParser parser;
    addHelpAndVersion(parser);
    parser.addOptions(routeOptions(QStringLiteral("data"), QStringLiteral("settings")));
    QStringList arguments{QStringLiteral("--route"), QStringLiteral("12"), QStringLiteral("--section"),
                          QStringLiteral("1")};
    // Rows with Line::NoSettings pass neither form of --settings and so test what happens when the
    // option is absent.
    if (c.line == Line::SettingsNone)
        arguments << QStringLiteral("--settings") << QStringLiteral("none");
    if (c.line == Line::SettingsFile)
        arguments << QStringLiteral("--settings") << named;
    ASSERT_EQ(parseCommandLine(parser, arguments).request, LineRequest::Run);
    RouteOptions options;
    // A null QString equals an empty one, so any text returned here stops the test and is shown.
    ASSERT_EQ(readRouteOptions(parser, options), QString());

    const RunSettings chosen = runSettings(options, binFolder, QStringLiteral("yoruka-video"));
    const QString used = QString::fromUtf8(c.used);
    // A word other than these three expects an empty file name, which is how the rows for the
    // built-in values are written.
    const QString expected = used == QLatin1String("user")     ? user
                             : used == QLatin1String("system") ? system
                             : used == QLatin1String("named")  ? named
                                                               : QString();
    EXPECT_EQ(chosen.file, expected);
    QString note = QString::fromUtf8(c.note);
    // Whole lines are compared: with a build's bin folder, "settings from USER" becomes "settings
    // from" and the full path of bin/yoruka.in4. An empty note stays empty, so the named file must
    // be chosen without a line.
    note.replace(QLatin1String("USER"), user).replace(QLatin1String("SYSTEM"), system);
    EXPECT_EQ(chosen.note, note);
}

constexpr const char *kBuiltInNone = "yoruka-video: the built-in settings (--settings none)";
constexpr const char *kNoFile
    = "yoruka-video: the built-in settings: there is no USER and no system-wide yoruka/yoruka.in4";

// The lambda turns each row's name into part of the test's name, so names must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, RunSettingsChosen,
    ::testing::Values(
        Case{"UsersFileFirst", Bin::Build, true, true, Line::NoSettings, "user", "yoruka-video: settings from USER"},
        Case{"UsersFileAlone", Bin::Build, true, false, Line::NoSettings, "user", "yoruka-video: settings from USER"},
        Case{"SystemDefaultsWithoutAUsersFile", Bin::Build, false, true, Line::NoSettings, "system",
             "yoruka-video: settings from SYSTEM"},
        Case{"NeitherFile", Bin::Build, false, false, Line::NoSettings, "", kNoFile},
        Case{"NoneOverUsersFile", Bin::Build, true, true, Line::SettingsNone, "", kBuiltInNone},
        Case{"NoneWithoutFiles", Bin::Build, false, false, Line::SettingsNone, "", kBuiltInNone},
        Case{"NamedOverBoth", Bin::Build, true, true, Line::SettingsFile, "named", ""},
        Case{"InstalledUsersFileInTheConfigFolder", Bin::Installed, true, true, Line::NoSettings, "user",
             "yoruka-video: settings from USER"},
        Case{"InstalledSystemDefaults", Bin::Installed, false, true, Line::NoSettings, "system",
             "yoruka-video: settings from SYSTEM"},
        Case{"InstalledNeitherFile", Bin::Installed, false, false, Line::NoSettings, "", kNoFile}),
    [](const auto &info) { return std::string(info.param.name); });

// A folder named like the user's file is no settings file: the defaults are read.
TEST_F(RunSettingsChosen, AFolderInPlaceOfTheUsersFileIsPassedOver)
{
    // The folder takes the exact path where a build looks for the user's file, so a check for mere
    // existence would choose it. GetParam() can't be used in this test, as it has no row.
    ASSERT_TRUE(QDir().mkpath(path("bin/yoruka.in4")));
    ASSERT_TRUE(put(path("xdg/yoruka/yoruka.in4")));
    RouteOptions options;
    options.settingsSource = SettingsSource::Simulator;
    EXPECT_EQ(runSettings(options, path("bin"), QStringLiteral("yoruka-render")).file, path("xdg/yoruka/yoruka.in4"));
}

} // namespace
