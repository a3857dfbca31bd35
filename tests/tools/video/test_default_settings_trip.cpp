// The sample route's first trip on the build's system-wide default settings
// (build/etc/xdg/yoruka/yoruka.in4): the chimes they choose are heard on the
// tape and on stepping, where the program's built-in defaults are silent.
#include "tools/video/video_fixture.h"

#include "tools/video/TripTape.h"
#include "tools/video/TripVideo.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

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

} // namespace
