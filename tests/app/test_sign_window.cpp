// The destination signs window beside the simulator: shown for a route with a
// signs file (or when chosen), following the trip stop by stop, 回送 while the
// display is cleared, still when nothing scrolls; a route without the file
// looks as before and leaves the settings file as before.
#include "app/ControlPanel.h"
#include "app/EntryFrames.h"
#include "app/FarePanelBridge.h"
#include "app/PanelSession.h"
#include "app/Program.h"
#include "app/SignFollower.h"
#include "app/SignWindow.h"
#include "board/FareBoard.h"
#include "clock/Clock.h"
#include "settings/ExtraSettings.h"
#include "signs/SignFile.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace yoruka;

namespace {

class HandClock : public clock::Clock
{
public:
    qint64 nowMs() const override { return m_now; }
    void passUntil(const std::function<bool()> &done, int) override
    {
        while (!done())
            m_now += 1;
    }
    void moveTo(qint64 ms) { m_now = ms; }

private:
    qint64 m_now = 0;
};

// Lets the frame timer run for a while of real time.
void letTimersRun(int ms)
{
    for (int waited = 0; waited < ms; waited += 5) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    QCoreApplication::processEvents();
}

class SignWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        qputenv("YORUKA_HTS_VOICE", "/nonexistent/no-voice.htsvoice");
        ASSERT_TRUE(QFile::copy(QStringLiteral(YORUKA_BINARY_DIR "/examples/31.hy3"), dir.filePath("31.hy3")));
    }
    void TearDown() override { qunsetenv("YORUKA_HTS_VOICE"); }

    void writeSigns()
    {
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(YORUKA_BINARY_DIR "/examples/31.signs.txt"), dir.filePath("31.signs.txt")));
    }

    std::unique_ptr<app::Program> start(bool alwaysShown = false)
    {
        auto program = std::make_unique<app::Program>(false);
        program->setSignsAlwaysShown(alwaysShown);
        program->startUp();
        program->bridge().setMessageSink([](const QString &) {});
        program->setFareDataFolder(dir.path());
        program->setRouteOnKeypad(QStringLiteral("31"), QStringLiteral("1"));
        return program;
    }

    QTemporaryDir dir;
};

TEST_F(SignWindowTest, TheDestinationChangesAtItsStopAndClearingShowsOutOfService)
{
    writeSigns();
    const std::unique_ptr<app::Program> program = start();
    EXPECT_TRUE(program->signFollower().wanted());
    app::SignWindow &window = program->signWindow();
    EXPECT_EQ(window.face().number, QStringLiteral("31"));
    EXPECT_EQ(window.face().destination, QStringLiteral("浜田・岬温泉"));
    for (int i = 0; i < 7; ++i)
        program->fareBoard().stepForward();
    EXPECT_EQ(window.face().destination, QStringLiteral("浜田・岬温泉")) << "stop 8 is before 浜田";
    program->fareBoard().stepForward();
    EXPECT_EQ(window.face().destination, QStringLiteral("岬温泉"));
    program->fareBoard().stepBack();
    EXPECT_EQ(window.face().destination, QStringLiteral("浜田・岬温泉"));

    program->controlPanel().displayClearButton()->click();
    EXPECT_TRUE(window.face().outOfService);
    EXPECT_EQ(window.face().destination, QStringLiteral("回送"));
    program->controlPanel().displayClearButton()->click();
    EXPECT_FALSE(window.face().outOfService);
}

TEST_F(SignWindowTest, WithoutASignsFileThereIsNoWindowUnlessChosen)
{
    {
        const std::unique_ptr<app::Program> program = start();
        EXPECT_FALSE(program->signFollower().wanted());
        EXPECT_FALSE(program->signWindow().isVisible());
        EXPECT_FALSE(program->signWindow().isScrolling());
        EXPECT_EQ(program->signWindow().redrawCount(), 3) << "the three dark signs of the start only";
    }
    const std::unique_ptr<app::Program> chosen = start(true);
    EXPECT_TRUE(chosen->signFollower().wanted());
    EXPECT_FALSE(chosen->signFollower().routeSigns().fromFile);
    EXPECT_EQ(chosen->signWindow().face().destination, QStringLiteral("岬温泉")) << "the last stop";
}

TEST_F(SignWindowTest, TheChoiceInOurOwnSettingsShowsAndHidesTheWindowAtOnce)
{
    const std::unique_ptr<app::Program> program = start();
    settings::ExtraSettings &extra = program->session().extraSettings();
    extra.setSignsAlwaysShown(true);
    EXPECT_TRUE(program->signFollower().wanted());
    EXPECT_EQ(program->signWindow().face().destination, QStringLiteral("岬温泉"));
    extra.setSignsAlwaysShown(false);
    EXPECT_FALSE(program->signFollower().wanted());
}

TEST_F(SignWindowTest, TheSettingsFileIsTheSameWithOrWithoutTheSigns)
{
    const auto savedAfterATrip = [this](bool withSigns) {
        const std::unique_ptr<app::Program> program = start(withSigns);
        EXPECT_EQ(program->signFollower().wanted(), withSigns);
        program->fareBoard().stepForward();
        const QString path = dir.filePath(withSigns ? "with.in4" : "without.in4");
        program->setSettingsFile(path);
        EXPECT_TRUE(program->SaveSettings().ok());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    const QByteArray without = savedAfterATrip(false);
    writeSigns();
    const QByteArray with = savedAfterATrip(true);
    EXPECT_FALSE(without.isEmpty());
    EXPECT_EQ(with, without);
}

TEST(SignWindowScroll, ALongTextMovesWithTheClockAndIsDrawnOnlyWhenItMoves)
{
    HandClock clock;
    app::SignWindow window;
    window.setClock(clock);
    window.setChoice(signs::SignKind::Side);
    signs::SignContents contents = signs::defaultSignContents(QStringLiteral("7"), QStringLiteral("本町"));
    contents.stages[0].via = QStringLiteral("市役所・中央図書館・文化会館");
    window.showFace(contents, signs::signFaceAt(contents, 1, signs::SignService::InService));
    EXPECT_TRUE(window.isScrolling());
    const QImage first = window.signPicture(signs::SignKind::Side);
    EXPECT_EQ(first.size(), QSize(160 * app::SignWindow::kDotPitch, 24 * app::SignWindow::kDotPitch));
    const int drawn = window.redrawCount();
    letTimersRun(120);
    EXPECT_EQ(window.redrawCount(), drawn) << "the clock stood: nothing to draw";
    clock.moveTo(4000);
    letTimersRun(120);
    EXPECT_EQ(window.redrawCount(), drawn + 1);
    EXPECT_NE(window.signPicture(signs::SignKind::Side), first);

    window.showFace(contents, signs::signFaceAt(contents, 1, signs::SignService::OutOfService));
    EXPECT_FALSE(window.isScrolling()) << "回送 fits: the timer stops";
    EXPECT_TRUE(window.signPicture(signs::SignKind::Front).isNull());
}

} // namespace
