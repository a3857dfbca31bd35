// The sample route's first trip on the build's system-wide default settings
// (build/etc/xdg/yoruka/yoruka.in4): the chimes they choose are heard on the
// tape and on stepping, where the program's built-in defaults are silent.
#include "tools/video/video_fixture.h"

#include "tools/video/TripTape.h"
#include "tools/video/TripVideo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <unistd.h>

using namespace yoruka::video;
using namespace yoruka::video::testing;

namespace {

constexpr double kLoud = 0.05;

// The voice is not what is listened for here: it says nothing.
class SilentSpeech : public SpeechSource
{
public:
    std::vector<std::int16_t> speak(const QString &) override { return {}; }
};

// The loudest 10 ms window between `from` and `to` seconds.
double loudestBetween(const StreamsRead &read, double from, double to)
{
    double loudest = 0;
    for (std::size_t i = 0; i < read.rms.size(); ++i) {
        const double t = double(i) * read.windowMs / 1000.0;
        if (t >= from && t < to)
            loudest = std::max(loudest, read.rms[i]);
    }
    return loudest;
}

TEST(DefaultSettingsTrip, TheSampleRoutesFirstRideRingsTheSampleChimes)
{
    const QString defaults = QStringLiteral(YORUKA_BINARY_DIR "/etc/xdg/yoruka/yoruka.in4");
    ASSERT_TRUE(QFileInfo(defaults).isFile()) << "made by the default-settings target";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    VideoOptions options;
    options.dataFolder = QStringLiteral(YORUKA_BINARY_DIR "/examples");
    options.route = QStringLiteral("12");
    options.section = QStringLiteral("1");
    options.stops = 2;
    options.dwellMs = 2000;
    options.fpsNum = 25;
    options.tape = true;
    options.out = dir.filePath(QStringLiteral("trip.mp4"));
    TripHooks hooks;
    hooks.speech = [] { return std::make_unique<SilentSpeech>(); };

    // Built-in defaults: no sound at all.
    ASSERT_EQ(runTripVideo(options, hooks), 0);
    StreamsRead read = readStreams(options.out);
    ASSERT_TRUE(read.opened);
    EXPECT_LT(loudestBetween(read, 0, read.audioSeconds), kLoud);

    // The default file: after the 3 s lamp test the tape's pre-announcement
    // chime at the first stop, after the dwell the stepping chime.
    options.settingsFile = defaults;
    ASSERT_EQ(runTripVideo(options, hooks), 0);
    read = readStreams(options.out);
    ASSERT_TRUE(read.opened);
    EXPECT_LT(loudestBetween(read, 0, 2.9), kLoud);
    EXPECT_GT(loudestBetween(read, 3.0, 4.0), kLoud);
    EXPECT_GT(loudestBetween(read, 5.0, read.audioSeconds), kLoud);
}

// The command of the guide, run in the sample route's folder by a user who
// has never saved settings: the tool reads the system-wide defaults, says so,
// and the trip rings their stepping chime when it leaves the first stop
// (after the 3 s lamp test and the 8 s dwell), where it used to be silent.
TEST(DefaultSettingsTrip, TheGuidesCommandRingsTheChimesOfTheSystemDefaults)
{
    const QString defaults = QStringLiteral(YORUKA_BINARY_DIR "/etc/xdg/yoruka/yoruka.in4");
    ASSERT_TRUE(QFileInfo(defaults).isFile()) << "made by the default-settings target";
    // The tool in a bin folder of its own, with no simulator's file beside it
    // whatever the build's bin folder holds: a link (same file system), else a copy.
    QTemporaryDir dir(QStringLiteral(YORUKA_BINARY_DIR "/guide-trip-XXXXXX"));
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("bin")));
    const QString tool = dir.filePath(QStringLiteral("bin/yoruka-video"));
    const QByteArray built = QFile::encodeName(QStringLiteral(YORUKA_BINARY_DIR "/bin/yoruka-video"));
    if (::link(built.constData(), QFile::encodeName(tool).constData()) != 0) {
        ASSERT_TRUE(QFile::copy(QString::fromLocal8Bit(built), tool));
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_DIRS"), QStringLiteral(YORUKA_BINARY_DIR "/etc/xdg"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QStringLiteral(YORUKA_BINARY_DIR "/examples"));
    const QString out = dir.filePath(QStringLiteral("r12.mp4"));
    // The guide's line; two stops are enough to hear both chimes.
    process.start(tool,
                  {QStringLiteral("--route"), QStringLiteral("12"), QStringLiteral("--section"), QStringLiteral("1"),
                   QStringLiteral("--out"), out, QStringLiteral("--stops"), QStringLiteral("2")});
    ASSERT_TRUE(process.waitForFinished(120000));
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    ASSERT_EQ(process.exitCode(), 0) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("yoruka-video: settings from ") + defaults)) << err.toStdString();

    const StreamsRead read = readStreams(out);
    ASSERT_TRUE(read.opened);
    EXPECT_LT(loudestBetween(read, 0, 10.9), kLoud);
    EXPECT_GT(loudestBetween(read, 11.0, read.audioSeconds), kLoud);
}

} // namespace
