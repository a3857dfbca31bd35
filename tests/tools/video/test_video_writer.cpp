// The writer on its own: sound that comes back after long silence, which the
// writer does not encode again but repeats as the encoder's packet, and the
// files it makes for upload sites.
#include "tools/video/VideoWriter.h"
#include "tools/video/video_fixture.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace yoruka::video;

namespace {

struct Burst
{
    double from, to; // seconds
};

struct SilenceCase
{
    Container container;
    const char *name;
};

class VideoWriterSilence : public ::testing::TestWithParam<SilenceCase>
{
};

} // namespace

TEST_P(VideoWriterSilence, SoundAfterLongSilenceStartsAndEndsWhereItWas)
{
    // Bursts at odd places against the encoder's frames, one within a
    // second of the last, and silence to the end.
    const std::vector<Burst> bursts = {{2.013, 2.5}, {5.31, 5.6}, {6.2, 6.25}};
    const double seconds = 8;
    const int rate = 48000;
    const int fps = 25;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("silence.") + QLatin1String(GetParam().name));
    VideoWriter writer;
    VideoFormat format;
    format.container = GetParam().container;
    format.width = 64;
    format.height = 48;
    format.fpsNum = fps;
    ASSERT_TRUE(writer.open(path, format)) << writer.error().toStdString();
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::black);
    const int perFrame = rate / fps;
    std::vector<float> samples(std::size_t(2 * perFrame));
    for (int f = 0; f < int(seconds * fps); ++f) {
        for (int i = 0; i < perFrame; ++i) {
            const double t = double(f * perFrame + i) / rate;
            float s = 0;
            for (const Burst &b : bursts) {
                if (t >= b.from && t < b.to)
                    s = float(0.5 * std::sin(2 * M_PI * 440 * t));
            }
            samples[std::size_t(2 * i)] = samples[std::size_t(2 * i + 1)] = s;
        }
        ASSERT_TRUE(writer.addFrame(picture, f > 0)) << writer.error().toStdString();
        ASSERT_TRUE(writer.addAudio(samples.data(), perFrame)) << writer.error().toStdString();
    }
    ASSERT_TRUE(writer.finish()) << writer.error().toStdString();

    const yoruka::video::testing::StreamsRead read = yoruka::video::testing::readStreams(path, 10);
    ASSERT_TRUE(read.opened);
    EXPECT_NEAR(read.audioSeconds, seconds, 0.03);
    // A sine of amplitude 0.5 has an RMS of 0.35; the coders spread a burst's
    // edges over a few milliseconds, and Opus lets it fade for some 50 ms
    // below -50 dB.
    int loud = 0, quiet = 0;
    for (std::size_t w = 0; w < read.rms.size(); ++w) {
        const double from = double(w) * 0.01, to = from + 0.01;
        bool inside = false, near = false;
        for (const Burst &b : bursts) {
            inside = inside || (from >= b.from + 0.01 && to <= b.to - 0.01);
            near = near || (to > b.from - 0.03 && from < b.to + 0.07);
        }
        if (inside) {
            EXPECT_NEAR(read.rms[w], 0.35, 0.05) << "at " << from << " s";
            ++loud;
        } else if (!near) {
            EXPECT_LT(read.rms[w], 0.001) << "at " << from << " s";
            ++quiet;
        }
    }
    EXPECT_GT(loud, 70);
    EXPECT_GT(quiet, 600);
}

INSTANTIATE_TEST_SUITE_P(Table, VideoWriterSilence,
                         ::testing::Values(SilenceCase{Container::Mp4, "mp4"}, SilenceCase{Container::WebM, "webm"}),
                         [](const auto &info) { return std::string(info.param.name); });

// What upload sites look for, read back from the file: the index before the
// data, the colour tags that match the planes, the sound at its loudness.
namespace {

struct UploadCase
{
    const char *name;
    Container container;
    int width, height;
    int pictureWidth;     // the picture drawn: at the frame's size, or scaled up
    const char *colours;  // primaries, transfer and matrix alike
    int redY, redU, redV; // pure red in the planes
};

class VideoWriterForUpload : public ::testing::TestWithParam<UploadCase>
{
};

} // namespace

TEST_P(VideoWriterForUpload, TheFileSaysWhatItHolds)
{
    const UploadCase &c = GetParam();
    const int rate = 48000, fps = 10;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("upload.")
                                      + QLatin1String(c.container == Container::Mp4 ? "mp4" : "webm"));
    VideoFormat format;
    format.container = c.container;
    format.width = c.width;
    format.height = c.height;
    format.fpsNum = fps;
    format.colours = colourMatrixFor(c.width, c.height);
    format.loudnessLufs = -16;
    VideoWriter writer;
    ASSERT_TRUE(writer.open(path, format)) << writer.error().toStdString();
    QImage picture(c.pictureWidth, c.pictureWidth * c.height / c.width, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // A quiet tone of -30 dBFS in both channels (-30 LUFS) after a second of silence.
    const int perFrame = rate / fps;
    std::vector<float> samples(std::size_t(2 * perFrame));
    for (int f = 0; f < 5 * fps; ++f) {
        for (int i = 0; i < perFrame; ++i) {
            const int n = f * perFrame + i;
            const auto s = n < rate ? 0.0f : float(0.0316228 * std::sin(2 * M_PI * 997 * n / rate));
            samples[std::size_t(2 * i)] = samples[std::size_t(2 * i + 1)] = s;
        }
        ASSERT_TRUE(writer.addFrame(picture, f > 0)) << writer.error().toStdString();
        ASSERT_TRUE(writer.addAudio(samples.data(), perFrame)) << writer.error().toStdString();
    }
    ASSERT_TRUE(writer.finish()) << writer.error().toStdString();

    const yoruka::video::testing::StreamsRead read = yoruka::video::testing::readStreams(path, 100);
    ASSERT_TRUE(read.opened);
    EXPECT_EQ(read.colourPrimaries, QLatin1String(c.colours));
    EXPECT_EQ(read.colourTransfer, QLatin1String(c.colours));
    EXPECT_EQ(read.colourMatrix, QLatin1String(c.colours));
    EXPECT_EQ(read.colourRange, QLatin1String("tv"));
    EXPECT_NEAR(read.centreY, c.redY, 2);
    EXPECT_NEAR(read.centreU, c.redU, 2);
    EXPECT_NEAR(read.centreV, c.redV, 2);
    EXPECT_EQ(read.videoFrames, 5 * fps);
    EXPECT_NEAR(read.audioSeconds, 5, 0.03);
    ASSERT_TRUE(read.loudnessLufs.has_value());
    EXPECT_NEAR(*read.loudnessLufs, -16, 0.3);
    ASSERT_TRUE(read.truePeakDbtp.has_value());
    EXPECT_LT(*read.truePeakDbtp, -1.0);
    // The silent second stays silent.
    for (std::size_t w = 0; w < 9; ++w)
        EXPECT_LT(read.rms[w], 1e-4) << w;
    if (c.container == Container::Mp4) {
        const QStringList boxes = yoruka::video::testing::mp4Boxes(path);
        ASSERT_TRUE(boxes.contains(QLatin1String("moov")) && boxes.contains(QLatin1String("mdat")))
            << boxes.join(u' ').toStdString();
        EXPECT_LT(boxes.indexOf(QLatin1String("moov")), boxes.indexOf(QLatin1String("mdat")))
            << boxes.join(u' ').toStdString();
    }
    // Only the finished file is left.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Pure red: BT.601 Y 81 U 90 V 240; BT.709 Y 63 U 102 V 240.
INSTANTIATE_TEST_SUITE_P(
    Table, VideoWriterForUpload,
    ::testing::Values(UploadCase{"mp4_360", Container::Mp4, 640, 360, 640, "smpte170m", 81, 90, 240},
                      UploadCase{"mp4_720", Container::Mp4, 1280, 720, 1280, "bt709", 63, 102, 240},
                      UploadCase{"mp4_1080_scaled", Container::Mp4, 1920, 1080, 640, "bt709", 63, 102, 240},
                      UploadCase{"webm_720_scaled", Container::WebM, 1280, 720, 320, "bt709", 63, 102, 240},
                      UploadCase{"webm_360", Container::WebM, 640, 360, 640, "smpte170m", 81, 90, 240}),
    [](const auto &info) { return std::string(info.param.name); });
