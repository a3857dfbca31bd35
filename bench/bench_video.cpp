// Trip videos: the sample route's whole trip (20 stops, 8 s each, the chime on
// every step) filmed into an .mp4. The counter realtime_x says how many times
// faster than the trip itself the video is made; pin the run to one core
// (taskset -c 0) to read it as one core's figure.
#include "app/PanelSession.h"
#include "options/OptionsModel.h"
#include "tools/video/TripVideo.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

using yoruka::options::OptionId;

using namespace yoruka;

namespace {

void writeChime(const QString &path)
{
    SF_INFO info{};
    info.samplerate = 48000;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    std::vector<float> samples(std::size_t(0.8 * info.samplerate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = float(0.3 * std::sin(2 * 3.14159265 * 880 * double(i) / info.samplerate)
                           * (1.0 - double(i) / samples.size()));
    sf_writef_float(file, samples.data(), sf_count_t(samples.size()));
    sf_close(file);
}

void BM_TripVideoWholeSampleRoute(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString chime = dir.filePath(QStringLiteral("chime.wav"));
    writeChime(chime);
    video::VideoOptions options;
    options.dataFolder = QStringLiteral(YORUKA_BINARY_DIR "/examples");
    options.route = QStringLiteral("12");
    options.section = QStringLiteral("1");
    options.withControlPanel = state.range(0) != 0;
    // 0: the windows' own size; else the frame's height, 720 or 1080.
    options.size = state.range(1) == 0     ? QSize()
                   : state.range(1) == 720 ? video::kVideoSize720p
                                           : video::kVideoSize1080p;
    options.out = dir.filePath(QStringLiteral("trip.mp4"));
    video::TripHooks hooks;
    hooks.configure = [&](app::PanelSession &session) { session.options().setText(OptionId::StepSound, chime); };
    std::int64_t frames = 0;
    hooks.frameMade = [&](const QImage &, bool, const video::FrameClock::Step &) { ++frames; };
    double filmed = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (video::runTripVideo(options, hooks) != 0) {
            state.SkipWithError("the trip could not be filmed");
            return;
        }
        filmed += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // The lamp test's 3 s and 20 stops of 8 s, longer where a name scrolls.
    const double tripSeconds = double(frames) / double(std::max<std::int64_t>(state.iterations(), 1)) * options.fpsDen
                               / options.fpsNum;
    state.counters["trip_s"] = tripSeconds;
    state.counters["realtime_x"] = tripSeconds * double(state.iterations()) / filmed;
}
BENCHMARK(BM_TripVideoWholeSampleRoute)
    ->Args({0, 0})
    ->Args({0, 720})
    ->Args({1, 720})
    ->Args({0, 1080})
    ->ArgNames({"with_control_panel", "height"})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

} // namespace
