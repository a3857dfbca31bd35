// Speech: the time from the tape's "送り" to the first voiced sample handed to
// the output, for a record already synthesized in the background (cached) and
// for one synthesized only when asked for (uncached). The time counted is the
// wait until the samples are pushed plus the quiet lead-in of the speech
// itself; the device adds at most one buffer (512 frames, 10.7 ms) to both.
#include "board/OptionSource.h"
#include "clock/BlockingWait.h"
#include "sound/Mixer.h"
#include "sound/OpenJTalkEngine.h"
#include "sound/VoiceTape.h"
#include "text/Cp932.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <optional>

using namespace yoruka;
using namespace yoruka::sound;

namespace {

using Clock = std::chrono::steady_clock;

// Notes when the first voiced sample arrived.
class TimingOutput : public SpeechOutput
{
public:
    bool push(std::span<const std::int16_t> samples) override
    {
        if (!voicedAt) {
            for (std::size_t i = 0; i < samples.size(); ++i) {
                if (std::abs(samples[i]) > kVoicedLevel) {
                    voicedAt = Clock::now()
                               + std::chrono::microseconds(std::int64_t(i) * 1'000'000 / kSpeechSampleRate);
                    break;
                }
            }
        }
        return true;
    }
    void stop() override {}
    bool isPlaying() const override { return false; }

    std::optional<Clock::time_point> voicedAt;
};

class QuietView : public TapeView
{
public:
    void setTapeFrameEnabled(bool) override {}
    void setTapeCaption(const QString &) override {}
    void setTapeButtonsEnabled(bool) override {}
    void PlayUserSound(const QString &, const QString &, bool, int) override {}
    void pressDataStep(int) override {}
    void showVoiceSettings(const QString &) override {}
};

struct Rig
{
    Rig()
        : tape(
            view, options,
            [this]() -> std::unique_ptr<SpeechEngine> {
                auto e = std::make_unique<OpenJTalkEngine>(*setup, output);
                engine = e.get();
                return e;
            },
            QStringLiteral("Linux"))
    {
        options.preAlways = false;
        tape.InitVoice();
    }

    // A route whose records no earlier load has spoken.
    void load(int serial, int records)
    {
        QByteArray bytes;
        for (int i = 1; i <= records; ++i)
            bytes += text::toCp932(
                QStringLiteral("\"次は、本町%1丁目です。お降りの方は、お知らせください。%2\",0,0\r\n")
                    .arg(i)
                    .arg(serial));
        QFile file(dir.filePath(QStringLiteral("1tp.csv")));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.close();
        tape.LoadAnnouncementData(dir.path() + u'/', QStringLiteral("1"));
    }

    double forwardToVoice()
    {
        output.voicedAt.reset();
        const Clock::time_point pressed = Clock::now();
        tape.TapeNext();
        clock::waitHoldingInputUntil([&] { return output.voicedAt.has_value(); }, 1);
        return std::chrono::duration<double>(*output.voicedAt - pressed).count();
    }

    std::optional<OpenJTalkSetup> setup = findOpenJTalk();
    QTemporaryDir dir;
    board::FixedOptions options;
    QuietView view;
    TimingOutput output;
    OpenJTalkEngine *engine = nullptr;
    VoiceTape tape;
};

void BM_TapeForwardToFirstVoiceCached(benchmark::State &state)
{
    if (!findOpenJTalk()) {
        state.SkipWithError("open_jtalk is not installed");
        return;
    }
    Rig rig;
    int serial = 0;
    for (auto _ : state) {
        rig.load(++serial, 3);
        clock::waitHoldingInputUntil(
            [&] {
                for (std::int32_t i = 1; i <= rig.tape.TapeCount(); ++i) {
                    if (!rig.engine->isCached(rig.tape.table().record(i).Text))
                        return false;
                }
                return true;
            },
            2);
        state.SetIterationTime(rig.forwardToVoice());
    }
}
BENCHMARK(BM_TapeForwardToFirstVoiceCached)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_TapeForwardToFirstVoiceUncached(benchmark::State &state)
{
    if (!findOpenJTalk()) {
        state.SkipWithError("open_jtalk is not installed");
        return;
    }
    Rig rig;
    int serial = 1000;
    for (auto _ : state) {
        rig.load(++serial, 3);
        // Nothing made ahead: "■" right after the load stops the background work.
        rig.tape.StopSpeaking();
        clock::waitHoldingInputUntil([&] { return !rig.engine->isSynthesizing(); }, 1);
        state.SetIterationTime(rig.forwardToVoice());
    }
}
BENCHMARK(BM_TapeForwardToFirstVoiceUncached)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// What InitVoice costs at start-up: finding Open JTalk, reading the voice
// settings and creating the engine (no synthesis, no thread yet).
void BM_SpeechEngineCreation(benchmark::State &state)
{
    TimingOutput output;
    for (auto _ : state) {
        const std::optional<OpenJTalkSetup> setup = findOpenJTalk();
        if (!setup) {
            state.SkipWithError("open_jtalk is not installed");
            return;
        }
        OpenJTalkEngine engine(*setup, output, loadSpeechSettings());
        benchmark::DoNotOptimize(&engine);
    }
}
BENCHMARK(BM_SpeechEngineCreation)->Unit(benchmark::kMicrosecond);

} // namespace
