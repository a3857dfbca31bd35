// The writer on its own: sound that comes back after long silence, which the
// writer does not encode again but repeats as the encoder's packet.
#include "tools/video/VideoWriter.h"
#include "tools/video/video_fixture.h"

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
