// The English announcement after the Japanese one, with the real engines.
//
// Start: the tape's "送り" on a record not synthesized before, the English on;
// the output plays in real time from its first push, so the Japanese ends
// when its samples have been played. The time counted is how much later than
// that end the English samples were handed over (0 when they were queued
// before it: the English was made while the Japanese played). Goal ≤ 200 ms.
//
// Synthesis: an English announcement through the engine's path (flite as a
// child, its WAV read, brought to 48 kHz and trimmed) against flite's own run
// of the same text into a file, measured in the same iterations (counter
// floor_ms, ratio). Goal ≤ 1.2 ×.
#include "QuietTapeView.h"
#include "board/OptionSource.h"
#include "clock/BlockingWait.h"
#include "sound/EnglishVoice.h"
#include "sound/Mixer.h"
#include "sound/OpenJTalkEngine.h"
#include "sound/SegmentedSpeech.h"
#include "sound/VoiceTape.h"
#include "text/Cp932.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include <spawn.h>
#include <sys/wait.h>

extern char **environ;

using namespace yoruka;
using namespace yoruka::sound;

namespace {

using Clock = std::chrono::steady_clock;

// Plays in real time from the first push; notes when the English (which opens with its pause, all zeros) came.
class PlayingOutput : public SpeechOutput
{
public:
    bool push(std::span<const std::int16_t> samples) override
    {
        const Clock::time_point now = Clock::now();
        if (!firstAt)
            firstAt = now;
        const std::size_t pause = std::size_t(kSpeechSampleRate) * kLanguagePauseMs / 1000;
        const bool opensEnglish = samples.size() > pause
                                  && std::all_of(samples.begin(), samples.begin() + std::ptrdiff_t(pause),
                                                 [](std::int16_t s) { return s == 0; });
        if (opensEnglish && !englishAt) {
            englishAt = now;
            japaneseEnd = *firstAt + std::chrono::microseconds(std::int64_t(queued) * 1'000'000 / kSpeechSampleRate);
        }
        queued += samples.size();
        return true;
    }
    void stop() override
    {
        firstAt.reset();
        englishAt.reset();
        queued = 0;
    }
    bool isPlaying() const override { return false; }

    std::optional<Clock::time_point> firstAt, englishAt;
    Clock::time_point japaneseEnd;
    std::size_t queued = 0;
};

void BM_EnglishStartAfterJapanese(benchmark::State &state)
{
    const std::optional<OpenJTalkSetup> setup = findOpenJTalk();
    const std::optional<EnglishVoiceSetup> english = findEnglishVoice();
    if (!setup || !english) {
        state.SkipWithError("open_jtalk or flite is not installed");
        return;
    }
    QTemporaryDir dir;
    board::FixedOptions options;
    QuietTapeView view;
    PlayingOutput output;
    VoiceTape tape(
        view, options,
        [&]() -> std::unique_ptr<SpeechEngine> {
            auto e = std::make_unique<OpenJTalkEngine>(*setup, output);
            e->setEnglishVoice(english);
            return e;
        },
        QStringLiteral("Linux"));
    tape.InitVoice();
    tape.setEnglishAfterJapanese(true);
    int serial = 0;
    double aheadSum = 0;
    for (auto _ : state) {
        // Stops no earlier iteration has spoken, so that nothing is cached.
        ++serial;
        QFile file(dir.filePath(QStringLiteral("1tp.csv")));
        file.open(QIODevice::WriteOnly);
        file.write(text::toCp932(
            QStringLiteral("\"次は、本町%1丁目です。\",0,0\r\n\"次は、終点、温泉%1番です。\",0,0\r\n").arg(serial)));
        file.close();
        tape.loadAnnouncements(dir.path() + u'/', QStringLiteral("1"));
        output.stop();
        tape.TapeNext();
        clock::waitHoldingInputUntil([&] { return output.englishAt.has_value(); }, 1);
        const double late = std::chrono::duration<double>(*output.englishAt - output.japaneseEnd).count();
        aheadSum += std::max(0.0, -late);
        state.SetIterationTime(std::max(0.0, late));
    }
    state.counters["ahead_ms"] = 1000.0 * aheadSum / double(state.iterations());
}
BENCHMARK(BM_EnglishStartAfterJapanese)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

// flite's own run of the text into a file: from its start until it exits.
double fliteRun(const EnglishVoiceSetup &setup, const QString &text, const QString &out)
{
    const QByteArray program = QFile::encodeName(setup.program), voice = setup.voice.toUtf8(),
                     file = QFile::encodeName(out), said = text.toUtf8();
    char *argv[] = {const_cast<char *>(program.constData()), const_cast<char *>("-voice"),
                    const_cast<char *>(voice.constData()),   const_cast<char *>("-o"),
                    const_cast<char *>(file.constData()),    const_cast<char *>("-t"),
                    const_cast<char *>(said.constData()),    nullptr};
    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv, environ) != 0)
        return 0;
    int status = 0;
    waitpid(pid, &status, 0);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_EnglishSynthesisAgainstFlite(benchmark::State &state)
{
    const std::optional<EnglishVoiceSetup> english = findEnglishVoice();
    if (!english) {
        state.SkipWithError("flite is not installed");
        return;
    }
    const QString text = QStringLiteral(
        "Thank you for riding. This bus is bound for the Central Library. The next stop is City Hall.");
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("floor.wav"));
    double floorSum = 0, oursSum = 0;
    for (auto _ : state) {
        // Alternated, so that both meet the machine in the same state.
        floorSum += fliteRun(*english, text, out);
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(synthesizeEnglish(text, {}, *english, kSpeechSampleRate));
        const double ours = std::chrono::duration<double>(Clock::now() - start).count();
        oursSum += ours;
        state.SetIterationTime(ours);
    }
    state.counters["floor_ms"] = 1000.0 * floorSum / double(state.iterations());
    state.counters["ratio"] = floorSum > 0 ? oursSum / floorSum : 0;
}
BENCHMARK(BM_EnglishSynthesisAgainstFlite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
