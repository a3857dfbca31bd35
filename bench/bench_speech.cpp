// Speech: the time from the tape's "送り" to the first voiced sample handed to
// the output, for a record already synthesized in the background (cached) and
// for one synthesized only when asked for (uncached: the sample route's record
// 1, 8 s of speech in two sentences, and record 2, one short sentence). The
// time counted is the wait until the samples are pushed plus the quiet
// lead-in of the speech itself; the device adds at most one buffer (512
// frames, 10.7 ms) to both. The floor is a bare open_jtalk run of the record's
// first sentence, from its start until it exits with the whole WAV written,
// measured in the same iterations (counter floor_ms) and on its own.
#include "QuietTapeView.h"
#include "board/AnnouncementFile.h"
#include "board/OptionSource.h"
#include "clock/BlockingWait.h"
#include "sound/Mixer.h"
#include "sound/OpenJTalkEngine.h"
#include "sound/VoiceTape.h"
#include "text/Cp932.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <optional>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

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
        tape.loadAnnouncements(dir.path() + u'/', QStringLiteral("1"));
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
    QuietTapeView view;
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

// The sample route's announcements, as the simulator reads them.
const QString kSampleFolder = QStringLiteral(YORUKA_BENCH_SOURCE_DIR "/examples/");
const QString kSampleRoute = QStringLiteral("12");

QString sampleRecord(int i)
{
    board::AnnouncementTable table;
    if (board::readAnnouncementFile(board::announcementFilePath(kSampleFolder, kSampleRoute), table)
            != board::AnnouncementLoad::Loaded
        || !table.contains(i))
        return {};
    return table.record(i).Text;
}

// The text up to its first sentence end.
QString firstSentence(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'。' || text[i] == u'！' || text[i] == u'？')
            return text.left(i + 1);
    }
    return text;
}

// One bare open_jtalk run, the text on its standard input, the WAV to
// /dev/null: seconds from the spawn until it has exited; nothing on failure.
std::optional<double> bareOpenJTalk(const OpenJTalkSetup &setup, const QString &text)
{
    const QByteArray program = QFile::encodeName(setup.program);
    const QByteArray dictionary = QFile::encodeName(setup.dictionary);
    const QByteArray voice = QFile::encodeName(setup.voice);
    const QByteArray input = (text + u'\n').toUtf8();
    char *argv[] = {const_cast<char *>(program.constData()),
                    const_cast<char *>("-x"),
                    const_cast<char *>(dictionary.constData()),
                    const_cast<char *>("-m"),
                    const_cast<char *>(voice.constData()),
                    const_cast<char *>("-ow"),
                    const_cast<char *>("/dev/null"),
                    nullptr};
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[0], 0);
    const Clock::time_point start = Clock::now();
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[0]);
    if (spawned != 0) {
        close(pipeFds[1]);
        return std::nullopt;
    }
    const bool written = write(pipeFds[1], input.constData(), std::size_t(input.size())) == input.size();
    close(pipeFds[1]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    const Clock::time_point end = Clock::now();
    if (!written || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return std::chrono::duration<double>(end - start).count();
}

// The engine as the tape sees it, but told nothing in advance: whatever is
// spoken is synthesized only when asked for.
class UnpreparedEngine : public SpeechEngine
{
public:
    explicit UnpreparedEngine(OpenJTalkEngine &engine) : m_engine(engine) {}
    void speak(const QString &text) override { m_engine.speak(text); }
    void stop() override { m_engine.stop(); }
    int status() const override { return m_engine.status(); }
    void prepare(const QStringList &) override {}

private:
    OpenJTalkEngine &m_engine;
};

// A fresh engine with nothing made, on the sample route.
struct UnpreparedRig
{
    UnpreparedRig()
        : engine(*setup, output),
          tape(
              view, options,
              [this]() -> std::unique_ptr<SpeechEngine> { return std::make_unique<UnpreparedEngine>(engine); },
              QStringLiteral("Linux"))
    {
        options.preAlways = false;
        tape.InitVoice();
        tape.loadAnnouncements(kSampleFolder, kSampleRoute);
    }

    // "送り" onto `record` (1 or 2), nothing synthesized before: seconds to the first voiced sample.
    std::optional<double> forwardToVoice(int record)
    {
        if (record == 2)
            tape.TapeBack(); // right after a load: onto record 1, nothing said
        output.voicedAt.reset();
        const Clock::time_point pressed = Clock::now();
        tape.TapeNext();
        clock::waitHoldingInputUntil([&] { return output.voicedAt.has_value() || engine.status() != 0; }, 1);
        if (!output.voicedAt)
            return std::nullopt;
        return std::chrono::duration<double>(*output.voicedAt - pressed).count();
    }

    std::optional<OpenJTalkSetup> setup = findOpenJTalk();
    TimingOutput output;
    OpenJTalkEngine engine;
    board::FixedOptions options;
    QuietTapeView view;
    VoiceTape tape;
};

// Arg: the record of the sample route. Each iteration a new engine with an
// empty cache, then the bare run of the record's first sentence for the floor.
void BM_TapeForwardToFirstVoiceUncached(benchmark::State &state)
{
    const std::optional<OpenJTalkSetup> setup = findOpenJTalk();
    if (!setup) {
        state.SkipWithError("open_jtalk is not installed");
        return;
    }
    const int record = int(state.range(0));
    const QString first = firstSentence(sampleRecord(record));
    if (first.isEmpty()) {
        state.SkipWithError("the sample route is missing");
        return;
    }
    double floorSum = 0;
    for (auto _ : state) {
        std::optional<double> seconds;
        {
            UnpreparedRig rig;
            seconds = rig.forwardToVoice(record);
        }
        const std::optional<double> floor = bareOpenJTalk(*setup, first);
        if (!seconds || !floor) {
            state.SkipWithError("no speech");
            return;
        }
        state.SetIterationTime(*seconds);
        floorSum += *floor;
    }
    state.counters["floor_ms"] = 1000.0 * floorSum / double(state.iterations());
}
BENCHMARK(BM_TapeForwardToFirstVoiceUncached)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(12);

// The floor alone: a bare open_jtalk run of the record's first sentence.
void BM_OpenJTalkFirstSentence(benchmark::State &state)
{
    const std::optional<OpenJTalkSetup> setup = findOpenJTalk();
    if (!setup) {
        state.SkipWithError("open_jtalk is not installed");
        return;
    }
    const QString first = firstSentence(sampleRecord(int(state.range(0))));
    for (auto _ : state) {
        const std::optional<double> seconds = bareOpenJTalk(*setup, first);
        if (!seconds) {
            state.SkipWithError("open_jtalk failed");
            return;
        }
        state.SetIterationTime(*seconds);
    }
}
BENCHMARK(BM_OpenJTalkFirstSentence)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(12);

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
