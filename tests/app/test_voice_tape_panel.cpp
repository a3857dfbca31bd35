// The voice tape in the running program, with the real Open JTalk and the
// sample route: the frame's caption and buttons, and what reaches the audio
// device (SDL's disk driver) after "送り" and after "■". Needs open_jtalk
// (scripts/setup.sh): fails without.
#include "app/ControlPanel.h"
#include "app/EntryFrames.h"
#include "app/FarePanelBridge.h"
#include "app/Program.h"
#include "board/FareBoard.h"
#include "options/OptionsModel.h"
#include "sound/EnglishVoice.h"
#include "sound/OpenJTalkEngine.h"
#include "sound/SoundPlayer.h"
#include "sound/VoiceTape.h"
#include "sound/speech_fixture.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>

using yoruka::options::OptionId;

using namespace yoruka;

namespace {

// Frames per second expected from the device. A frame is two floats, left and right, so one second
// is 96000 floats; the tests turn positions in the output into times with this.
constexpr int kRate = 48000;
// About 10.7 ms at kRate; the stop test allows two of these for sound already on its way.
constexpr int kBufferFrames = 512;

// The tests click the real buttons and then poll the raw file the audio driver keeps appending to,
// judging speech by loudness. Each test has its own directory, so its output starts at frame 0.
class VoiceTapePanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp skips the test body but not TearDown, which copes with a
        // program that was never made.
        ASSERT_TRUE(sound::findOpenJTalk())
            << "open_jtalk, its dictionary or the voice is missing: run scripts/setup.sh";
        // Set before the Program exists, because SDL reads these variables when audio is opened.
        // This is why program is a pointer and not a plain member.
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(m_dir.filePath(QStringLiteral("device.raw"))));
        program = std::make_unique<app::Program>(false);
        program->startUp();
        program->bridge().setMessageSink([this](const QString &text) { messages << text; });
        program->setFareDataFolder(QStringLiteral(YORUKA_BINARY_DIR "/examples"));
        program->options().setText(OptionId::AnnouncementFolder, QStringLiteral(YORUKA_BINARY_DIR "/examples"));
    }

    void TearDown() override
    {
        // The program goes first, while the driver settings and the directory holding its output
        // file still stand. The dummy driver is then left for later tests in the same process.
        program.reset();
        qputenv("SDL_AUDIODRIVER", "dummy");
        qunsetenv("SDL_DISKAUDIOFILE");
    }

    void resetOnRoute12()
    {
        app::KeypadEntryFrame *keypad = program->controlPanel().keypadFrame();
        keypad->CommandButton1(10)->click();
        keypad->CommandButton1(1)->click();
        keypad->CommandButton1(2)->click();
        keypad->CommandButton1(11)->click();
        keypad->CommandButton1(1)->click();
        keypad->resetButton()->click();
        ASSERT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    }

    QPushButton *tape(int i) { return program->controlPanel().tapeButton(i); }

    // Interleaved stereo floats written by the disk driver so far.
    std::vector<float> deviceOutput() const
    {
        QFile raw(m_dir.filePath(QStringLiteral("device.raw")));
        // Until the driver has created the file there is nothing to read; the empty result lets a
        // polling test simply try again.
        if (!raw.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = raw.readAll();
        // The division drops an incomplete float at the end, in case the file is read in the
        // middle of a write: 4098 bytes give 1024 floats.
        std::vector<float> out(std::size_t(bytes.size()) / sizeof(float));
        if (!out.empty()) // nothing written yet: memcpy must not see a null pointer
            std::memcpy(out.data(), bytes.constData(), out.size() * sizeof(float));
        return out;
    }

    // Seconds of 10 ms windows (left channel) louder than a whisper, from frame `from` to `to`.
    static double voicedSeconds(const std::vector<float> &out, std::size_t from, std::size_t to)
    {
        // 480 frames, which is 10 ms, so the count of loud windows divided by 100 is in seconds.
        constexpr std::size_t kWindow = kRate / 100;
        // Clamped to the frames present, so callers can pass SIZE_MAX for "to the end". A last
        // window that is not full is left out.
        to = std::min(to, out.size() / 2);
        int loud = 0;
        for (std::size_t w = from; w + kWindow <= to; w += kWindow) {
            double sum = 0;
            for (std::size_t i = w; i < w + kWindow; ++i)
                sum += double(out[2 * i]) * out[2 * i];
            // Root mean square of the window, where full scale is 1.0: 0.01 is 40 dB below it.
            if (std::sqrt(sum / kWindow) > 0.01)
                ++loud;
        }
        return loud / 100.0;
    }

    // Stretches of voice from frame `from` on, in seconds from there: 10 ms
    // windows louder than a whisper, a quiet of less than `gapMs` inside one.
    static std::vector<std::pair<double, double>> voicedSpans(const std::vector<float> &out, std::size_t from,
                                                              int gapMs)
    {
        constexpr std::size_t kWindow = kRate / 100;
        std::vector<std::pair<double, double>> spans;
        for (std::size_t w = from; w + kWindow <= out.size() / 2; w += kWindow) {
            // A single window yields exactly 0 or 0.01, so comparing with 0.0 is exact.
            if (voicedSeconds(out, w, w + kWindow) == 0.0)
                continue;
            const double at = double(w - from) / kRate;
            // With gapMs 800 and a span ending at 1.50, a loud window at 2.10 is 0.60 s later and
            // extends the span to 2.11; one at 2.40 is 0.90 s later and starts a new span.
            if (!spans.empty() && at - spans.back().second < gapMs / 1000.0)
                spans.back().second = at + 0.01;
            else
                spans.emplace_back(at, at + 0.01);
        }
        return spans;
    }

    QTemporaryDir m_dir;
    std::unique_ptr<app::Program> program;
    QStringList messages;
};

TEST_F(VoiceTapePanelTest, WithOpenJTalkTheFrameReadsAvailableAndAResetUnlocksTheButtons)
{
    app::ControlPanel &ctl = program->controlPanel();
    EXPECT_EQ(ctl.tapeGroup()->title(), QStringLiteral("音合使用可"));
    EXPECT_TRUE(ctl.tapeGroup()->isEnabled());
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(tape(i)->isEnabled()) << i;
    EXPECT_TRUE(program->voiceTape().VoiceAvailable());

    resetOnRoute12();
    EXPECT_EQ(program->voiceTape().TapeCount(), 21);
    EXPECT_EQ(program->voiceTape().TapePosition(), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(tape(i)->isEnabled()) << i;

    // The display clear takes the frame away and gives it back.
    ctl.displayClearButton()->click();
    EXPECT_FALSE(ctl.tapeGroup()->isEnabled());
    ctl.displayClearButton()->click();
    EXPECT_TRUE(ctl.tapeGroup()->isEnabled());
}

TEST_F(VoiceTapePanelTest, ForwardSpeaksRecordOneAndStopSilencesWithinABuffer)
{
    resetOnRoute12();
    // Confirms that the real engine is in use; with another one the waits below could time out
    // without saying why.
    auto *engine = dynamic_cast<sound::OpenJTalkEngine *>(program->voiceTape().engine());
    ASSERT_NE(engine, nullptr);

    // Record 1: the welcome, about seven seconds of speech.
    tape(1)->click();
    EXPECT_EQ(program->voiceTape().TapePosition(), 1);
    ASSERT_TRUE(sound::testing::waitFor([&] { return deviceOutput().size() > 2 * kRate; }));
    ASSERT_TRUE(sound::testing::waitFor([&] { return voicedSeconds(deviceOutput(), 0, SIZE_MAX) > 0.5; }));
    // The device goes on writing silence, so the end is recognised by a quiet tail. The 2 s of
    // voice keep the silence before the speech from passing as its end, and the check on frames
    // keeps the unsigned subtraction from wrapping.
    ASSERT_TRUE(sound::testing::waitFor([&] {
        const std::vector<float> out = deviceOutput();
        const std::size_t frames = out.size() / 2;
        // Ended: the last half second is silent again.
        return frames > std::size_t(kRate) && voicedSeconds(out, frames - kRate / 2, frames) == 0.0
               && voicedSeconds(out, 0, frames) > 2.0;
    }));
    const std::vector<float> first = deviceOutput();
    const double spoken = voicedSeconds(first, 0, first.size() / 2);
    EXPECT_GT(spoken, 2.0);
    EXPECT_LT(spoken, 12.0);

    // Record 2 also steps the fare display; "■" while it speaks.
    const int rowBefore = program->fareBoard().state().CurrentRow;
    tape(1)->click();
    EXPECT_EQ(program->fareBoard().state().CurrentRow, rowBefore + 1);
    const std::size_t startFrame = first.size() / 2;
    ASSERT_TRUE(sound::testing::waitFor([&] { return voicedSeconds(deviceOutput(), startFrame, SIZE_MAX) > 0.3; }));
    // Pressed only once the new record is heard, so there is speech to cut off.
    tape(2)->click();
    const std::size_t stopFrame = deviceOutput().size() / 2;
    ASSERT_TRUE(sound::testing::waitFor([&] { return deviceOutput().size() / 2 > stopFrame + kRate / 2; }));
    const std::vector<float> after = deviceOutput();
    float peak = 0;
    // Skips two buffers, 1024 frames or about 21 ms, that may already have been handed over.
    // Frames are doubled into float indexes, and both channels are checked. The peak must be
    // exactly 0, not merely quiet.
    for (std::size_t i = 2 * (stopFrame + 2 * kBufferFrames); i < after.size(); ++i)
        peak = std::max(peak, std::abs(after[i]));
    EXPECT_EQ(peak, 0.0f) << "speech went on after ■";
}

TEST_F(VoiceTapePanelTest, WithEnglishOnTheDeviceHoldsTheJapaneseThenTheEnglish)
{
    ASSERT_TRUE(sound::findEnglishVoice()) << "flite is missing: run scripts/setup.sh";
    resetOnRoute12();
    program->voiceTape().setEnglishAfterJapanese(true);
    // Record 1 is a welcome of its own wording: it has no English. Record 2 is "次は、本町一丁目です。".
    EXPECT_TRUE(program->voiceTape().englishTexts().value(0).isEmpty());
    EXPECT_EQ(program->voiceTape().englishTexts().value(1), QStringLiteral("The next stop is {本町一丁目}."));
    // The tape moves one record per click, so the welcome has to be played to its end before
    // record 2 can be measured.
    tape(1)->click();
    // Asks for 1.5 s of quiet, longer than the pause allowed between the languages, so the
    // Japanese alone does not count as the end. Requiring 2 s after `from` keeps that tail inside
    // the record being measured.
    const auto ended = [&](std::size_t from) {
        const std::vector<float> out = deviceOutput();
        const std::size_t frames = out.size() / 2;
        return frames > from + 2 * std::size_t(kRate) && voicedSeconds(out, frames - 3 * kRate / 2, frames) == 0.0
               && voicedSeconds(out, from, frames) > 1.0;
    };
    ASSERT_TRUE(sound::testing::waitFor([&] { return ended(0); }));

    const std::size_t start = deviceOutput().size() / 2;
    tape(1)->click();
    ASSERT_TRUE(sound::testing::waitFor([&] { return ended(start); }));
    // The Japanese pauses about half a second at "、"; between the languages the pause is longer.
    const auto spans = voicedSpans(deviceOutput(), start, 800);
    // Joining gaps under 0.8 s leaves one span for each language. With the last check, the pause
    // between them has to lie between 0.8 and 1.5 s.
    ASSERT_EQ(spans.size(), 2u) << "voiced spans: " << spans.size();
    const double japanese = spans[0].second - spans[0].first;
    const double english = spans[1].second - spans[1].first;
    EXPECT_GT(japanese, 1.0);
    EXPECT_GT(english, 1.5);
    EXPECT_LT(spans[1].first - spans[0].second, 1.5) << "the English came late";
}

TEST_F(VoiceTapePanelTest, TheVoiceDialogBelongsToTheControlPanel)
{
    resetOnRoute12();
    bool shown = false;
    // Queued before the click because the dialog runs its own event loop inside it: the timer
    // fires there, checks the parent and closes the dialog, which lets click() return. If no such
    // window is found, shown stays false.
    QTimer::singleShot(0, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->windowTitle() == QStringLiteral("音声の調節")) {
                shown = w->parentWidget() == &program->controlPanel();
                w->close();
            }
        }
    });
    tape(3)->click();
    EXPECT_TRUE(shown);
}

} // namespace
