// Sound: how soon a sound starts after playSound, and what the engine
// costs in memory before and after the SoundFont is loaded. Run with
// SDL_AUDIODRIVER=dummy (set here unless given) for a device-paced callback.
#include "sound/SoundPlayer.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <random>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace yoruka::sound;

namespace {

void writeTone(const QString &path, double seconds)
{
    SF_INFO info{};
    info.samplerate = 22050;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    std::vector<float> samples(std::size_t(seconds * info.samplerate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = float(0.3 * std::sin(2 * 3.14159265 * 440 * double(i) / info.samplerate));
    sf_writef_float(file, samples.data(), sf_count_t(samples.size()));
    sf_close(file);
}

void writeSong(const QString &path)
{
    // Format 0, 480 ticks per quarter at 120 bpm: a one-second note.
    const unsigned char bytes[] = {'M', 'T',  'h',  'd',  0,    0,   0, 6, 0,    0,    0,   1,
                                   1,   0xE0, 'M',  'T',  'r',  'k', 0, 0, 0,    13,   0,   0x90,
                                   60,  100,  0x87, 0x40, 0x80, 60,  0, 0, 0xFF, 0x2F, 0x00};
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(reinterpret_cast<const char *>(bytes), sizeof(bytes));
}

long residentKb()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void useDummyDriverUnlessTold()
{
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
}

// From the call to the first buffer that carries the sound.
void BM_SoundStartLatency(benchmark::State &state)
{
    useDummyDriverUnlessTold();
    QTemporaryDir dir;
    const QString tone = dir.filePath("tone.wav");
    writeTone(tone, 0.5);
    SoundPlayer player;
    if (player.tryPlaySound(tone, "S1", false, 0) != PlayResult::Played) {
        state.SkipWithError("no audio device");
        return;
    }
    double worst = 0, calls = 0;
    std::vector<double> all;
    std::minstd_rand random(1);
    for (auto _ : state) {
        // Start at a random point of the device's buffer period, not locked to it.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 12000));
        const auto start = std::chrono::steady_clock::now();
        player.playSound(tone, "S1", 0, 0);
        calls += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        while (player.framesMixed("S1") == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(20)); // leave the mixer's lock to the callback
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        worst = std::max(worst, seconds);
        all.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["worst_ms"] = worst * 1000;
    std::sort(all.begin(), all.end());
    if (!all.empty())
        state.counters["p95_ms"] = all[all.size() * 95 / 100] * 1000;
    state.counters["call_ms"] = calls * 1000 / double(state.iterations());
}
BENCHMARK(BM_SoundStartLatency)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

// Run it alone (--benchmark_filter=Memory) so nothing is loaded before it.
// Resident memory added by the engine: device and mixer at the first WAV,
// synthesizer and SoundFont at the first MIDI file.
void BM_SoundEngineMemory(benchmark::State &state)
{
    useDummyDriverUnlessTold();
    QTemporaryDir dir;
    const QString tone = dir.filePath("tone.wav");
    const QString song = dir.filePath("song.mid");
    writeTone(tone, 0.05);
    writeSong(song);
    for (auto _ : state) {
        const long before = residentKb();
        SoundPlayer player;
        player.playSound(tone, "S1", 1, 0);
        const long withOutput = residentKb();
        player.playSound(song, "S2", 1, 0);
        const long withSoundFont = residentKb();
        state.counters["output_kb"] = double(withOutput - before);
        state.counters["soundfont_kb"] = double(withSoundFont - withOutput);
    }
}
BENCHMARK(BM_SoundEngineMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
