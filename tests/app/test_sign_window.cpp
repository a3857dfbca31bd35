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
#include "app/SignWindowPlace.h"
#include "app/SignWindowSettings.h"
#include "board/FareBoard.h"
#include "common/hand_clock.h"
#include "settings/ExtraSettings.h"
#include "signs/SignFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace yoruka;

namespace {

using yoruka::testing::HandClock;

// Lets the frame timer run for a while of real time.
void letTimersRun(int ms)
{
    // The timers fire only while events are processed, so short sleeps alternate with event
    // passes. Only the sleeps are counted: 120 ms means 24 rounds and takes at least that long in
    // real time.
    for (int waited = 0; waited < ms; waited += 5) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    // Catches timers that ran out during the last sleep.
    QCoreApplication::processEvents();
}

// Each test gets its own data folder holding route 31. The signs file is left out unless the test
// asks for it, which makes the plain route the starting point.
class SignWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Set before any Program is built, so that the tests don't depend on a voice file at this
        // setting's path.
        qputenv("YORUKA_HTS_VOICE", "/nonexistent/no-voice.htsvoice");
        ASSERT_TRUE(QFile::copy(QStringLiteral(YORUKA_BINARY_DIR "/examples/31.hy3"), dir.filePath("31.hy3")));
    }
    void TearDown() override { qunsetenv("YORUKA_HTS_VOICE"); }

    // Call this before start(), which chooses the route: the file has to be in the folder by then.
    void writeSigns()
    {
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(YORUKA_BINARY_DIR "/examples/31.signs.txt"), dir.filePath("31.signs.txt")));
    }

    // Builds a running program with route 31 chosen. The data folder is set before the route is
    // entered, because the route's files are looked for there. The caller owns the program, and
    // references taken from it end with it.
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
    // The trip begins at stop 1, so seven steps lead to stop 8, where the first destination still
    // holds. The eighth step is the one that changes it.
    for (int i = 0; i < 7; ++i)
        program->fareBoard().stepForward();
    EXPECT_EQ(window.face().destination, QStringLiteral("浜田・岬温泉")) << "stop 8 is before 浜田";
    program->fareBoard().stepForward();
    EXPECT_EQ(window.face().destination, QStringLiteral("岬温泉"));
    // Going back brings the earlier destination again: the sign follows the current stop and does
    // not merely advance.
    program->fareBoard().stepBack();
    EXPECT_EQ(window.face().destination, QStringLiteral("浜田・岬温泉"));

    program->controlPanel().displayClearButton()->click();
    EXPECT_TRUE(window.face().outOfService);
    EXPECT_EQ(window.face().destination, QStringLiteral("回送"));
    // The same button ends the cleared state, so the second click puts the sign back in service.
    program->controlPanel().displayClearButton()->click();
    EXPECT_FALSE(window.face().outOfService);
}

TEST_F(SignWindowTest, WithoutASignsFileThereIsNoWindowUnlessChosen)
{
    {
        // This program lives in a block of its own, so it is gone before the second one starts.
        const std::unique_ptr<app::Program> program = start();
        EXPECT_FALSE(program->signFollower().wanted());
        EXPECT_FALSE(program->signWindow().isVisible());
        EXPECT_FALSE(program->signWindow().isScrolling());
        EXPECT_EQ(program->signWindow().redrawCount(), 3) << "the three dark signs of the start only";
    }
    const std::unique_ptr<app::Program> chosen = start(true);
    // The window is wanted through the choice alone. There is still no signs file, so the contents
    // are made from the route itself.
    EXPECT_TRUE(chosen->signFollower().wanted());
    EXPECT_FALSE(chosen->signFollower().routeSigns().fromFile);
    EXPECT_EQ(chosen->signWindow().face().destination, QStringLiteral("岬温泉")) << "the last stop";
}

TEST_F(SignWindowTest, TheChoiceInOurOwnSettingsShowsAndHidesTheWindowAtOnce)
{
    const std::unique_ptr<app::Program> program = start();
    settings::ExtraSettings &extra = program->session().extraSettings();
    // Nothing but the setting is touched, so the follower has to hear of the change by itself,
    // with no restart and no new choice of route.
    extra.setSignsAlwaysShown(true);
    EXPECT_TRUE(program->signFollower().wanted());
    EXPECT_EQ(program->signWindow().face().destination, QStringLiteral("岬温泉"));
    extra.setSignsAlwaysShown(false);
    EXPECT_FALSE(program->signFollower().wanted());
}

TEST_F(SignWindowTest, TheSettingsFileIsTheSameWithOrWithoutTheSigns)
{
    // Makes the same one-step trip each time and returns the saved bytes. The two runs differ only
    // in the signs, so any difference in the result comes from them.
    const auto savedAfterATrip = [this](bool withSigns) {
        const std::unique_ptr<app::Program> program = start(withSigns);
        EXPECT_EQ(program->signFollower().wanted(), withSigns);
        program->fareBoard().stepForward();
        const QString path = dir.filePath(withSigns ? "with.in4" : "without.in4");
        // Named only after the start, so neither run begins from a settings file saved by the
        // other.
        program->setSettingsFile(path);
        EXPECT_TRUE(program->SaveSettings().ok());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    // The run without signs has to come first, since the signs file stays in the folder once it is
    // copied.
    const QByteArray without = savedAfterATrip(false);
    writeSigns();
    const QByteArray with = savedAfterATrip(true);
    // Two empty results would also be equal, so this shows that something was really saved.
    EXPECT_FALSE(without.isEmpty());
    EXPECT_EQ(with, without);
}

// Drags the window by hand (no window manager), by the given distance.
void drag(app::SignWindow &window, QPoint by)
{
    // The grip is a point inside the window, and its screen position is the window's place plus
    // that offset. The window is expected to follow the pointer, so the local point stays the same
    // through all the events and only the screen position changes.
    const QPointF inside(10, 10);
    const QPointF from = QPointF(window.pos()) + inside;
    QMouseEvent press(QEvent::MouseButtonPress, inside, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &press);
    for (int step = 1; step <= 2; ++step) {
        // Two moves, halfway and then all the way: for a distance of (40, 30) they reach (20, 15)
        // and (40, 30). The move names no button of its own but reports the left one as held down.
        QMouseEvent move(QEvent::MouseMove, inside, from + QPointF(by) * step / 2, Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &move);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, inside, from + QPointF(by), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // sendEvent delivers at once and doesn't take ownership, so events on the stack will do and
    // the window's place can be checked as soon as this returns.
    QCoreApplication::sendEvent(&window, &release);
}

TEST_F(SignWindowTest, ThePlaceDraggedToComesBackAtTheNextStartWhileOnScreen)
{
    const QString in4 = dir.filePath("yoruka.in4");
    const QString extraFile = dir.filePath("yoruka-extra.ini");
    // The settings file is named before startUp, so that the saved place can be used when the
    // window is first put up. Each call stands for one start of the program.
    const auto started = [&] {
        auto program = std::make_unique<app::Program>(false);
        program->setMessageSink([](const QString &) {});
        program->setSettingsFile(in4);
        program->startUp();
        return program;
    };
    QPoint defaultPlace;
    QByteArray untouched;
    {
        // The first run drags nothing. It provides the default place and the settings bytes that
        // the later runs are compared with.
        const std::unique_ptr<app::Program> program = started();
        defaultPlace = program->signWindow().pos();
        ASSERT_TRUE(program->SaveSettings().ok());
        QFile file(in4);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        untouched = file.readAll();
    }
    EXPECT_FALSE(QFile::exists(extraFile)) << "placed by default: nothing to keep";
    const QPoint dragged = defaultPlace + QPoint(40, 30);
    {
        // A new program with the same files. It ends with this block, so the next start can know
        // the dragged place only from disk.
        const std::unique_ptr<app::Program> program = started();
        drag(program->signWindow(), QPoint(40, 30));
        EXPECT_EQ(program->signWindow().pos(), dragged);
        ASSERT_TRUE(program->SaveSettings().ok());
    }
    QFile written(extraFile);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(),
              QStringLiteral("[signs]\nwindow-position=%1,%2\n\n").arg(dragged.x()).arg(dragged.y()).toUtf8());
    written.close();
    QFile in4File(in4);
    ASSERT_TRUE(in4File.open(QIODevice::ReadOnly));
    // Compared byte for byte with the file saved before any drag.
    EXPECT_EQ(in4File.readAll(), untouched) << "the unit's settings file holds no place of the signs";
    in4File.close();
    // The temporary program lives until the comparison is finished.
    EXPECT_EQ(started()->signWindow().pos(), dragged);

    // A screen gone since: the default place, and the saved one left as it was.
    ASSERT_TRUE(written.open(QIODevice::WriteOnly | QIODevice::Truncate));
    written.write("[signs]\nwindow-position=-9000,-9000\n");
    // Closing flushes the text, so the next start reads the changed place.
    written.close();
    {
        const std::unique_ptr<app::Program> program = started();
        EXPECT_EQ(program->signWindow().pos(), defaultPlace);
        // Falling back must not count as a change of the settings, even though the window now
        // stands somewhere other than the saved place.
        EXPECT_FALSE(program->session().extraSettings().isChanged());
    }
}

TEST(SignWindowScroll, ALongTextMovesWithTheClockAndIsDrawnOnlyWhenItMoves)
{
    // This clock moves only when told to, while the window's frame timer still runs in real time.
    // That separates a timer that fires from a text that moves.
    HandClock clock;
    app::SignWindow window;
    window.setClock(clock);
    window.setChoice({signs::SignKind::Side});
    signs::SignContents contents = signs::defaultSignContents(QStringLiteral("7"), QStringLiteral("本町"));
    // Long enough, together with the destination, to overrun the side sign, which is what makes it
    // scroll.
    contents.stages[0].via = QStringLiteral("市役所・中央図書館・文化会館");
    window.showFace(contents, signs::signFaceAt(contents, 1, signs::SignService::InService));
    EXPECT_TRUE(window.isScrolling());
    const QImage first = window.signPicture(signs::SignKind::Side);
    // The side sign is 160 by 24 dots, and each dot is drawn as a square of kDotPitch pixels.
    EXPECT_EQ(first.size(), QSize(160 * app::SignWindow::kDotPitch, 24 * app::SignWindow::kDotPitch));
    const int drawn = window.redrawCount();
    letTimersRun(120);
    EXPECT_EQ(window.redrawCount(), drawn) << "the clock stood: nothing to draw";
    // Well past the 1.5 s for which a text holds at its head, so by now it must have moved.
    clock.moveTo(4000);
    letTimersRun(120);
    // The timer fires many times in 120 ms, but the clock stands at 4000 throughout, so just the
    // first of those ticks finds something new to draw.
    EXPECT_EQ(window.redrawCount(), drawn + 1);
    EXPECT_NE(window.signPicture(signs::SignKind::Side), first);

    window.showFace(contents, signs::signFaceAt(contents, 1, signs::SignService::OutOfService));
    EXPECT_FALSE(window.isScrolling()) << "回送 fits: the timer stops";
    // Only the side sign was chosen, so the front sign has no picture.
    EXPECT_TRUE(window.signPicture(signs::SignKind::Front).isNull());
}

// The signs as our own settings choose them, without the simulator.
class SignWindowFollowingSettings : public ::testing::Test
{
protected:
    // The hand clock is in place before any face is shown, so no text starts on real time.
    void SetUp() override { window.setClock(clock); }

    // A side face whose via stops make it longer than the side sign.
    void showLongSide()
    {
        // Sets the via text of the first stage, which is the one in force at stop 1.
        signs::SignContents contents = signs::defaultSignContents(QStringLiteral("7"), QStringLiteral("本町"));
        contents.stages[0].via = QStringLiteral("市役所・中央図書館・文化会館");
        window.showFace(contents, signs::signFaceAt(contents, 1, signs::SignService::InService));
    }
    // Takes a point on the clock, not a step forward. The picture changes only when the frame
    // timer next fires, hence the short wait before it is read.
    QImage sideAt(qint64 ms)
    {
        clock.moveTo(ms);
        letTimersRun(80);
        return window.signPicture(signs::SignKind::Side);
    }

    // The order of these members matters. The link is built from the window and the settings, so
    // it is declared last and destroyed first.
    HandClock clock;
    settings::ExtraSettings extra;
    app::SignWindow window;
    // The tests change only the settings and look at the window; this object carries each change
    // across.
    app::SignWindowSettings link{window, extra};
};

TEST_F(SignWindowFollowingSettings, TheChosenSignsAndTheirArrangementMakeTheWindow)
{
    using K = signs::SignKind;
    constexpr int p = app::SignWindow::kDotPitch;
    constexpr int gap = app::SignWindow::kGap;
    // Stacked, the width is that of the widest sign plus a gap on either side, and the heights add
    // up: 40 + 24 + 20 dots with four gaps, at the top, between the signs and at the bottom. Side
    // by side, the widths add up instead and the tallest sign sets the height. The rear and front
    // case shows that the signs keep a fixed order, whatever the order of the list.
    const struct
    {
        QStringList shown;
        bool sideBySide;
        std::vector<K> kinds;
        QSize size;
    } cases[] = {
        {{"front", "side", "rear"},
         false,
         {K::Front, K::Side, K::Rear},
         {192 * p + 2 * gap, (40 + 24 + 20) * p + 4 * gap}},
        {{"side"}, false, {K::Side}, {160 * p + 2 * gap, 24 * p + 2 * gap}},
        {{"rear", "front"}, true, {K::Front, K::Rear}, {(192 + 120) * p + 3 * gap, 40 * p + 2 * gap}},
        {{"front", "side", "rear"},
         true,
         {K::Front, K::Side, K::Rear},
         {(192 + 160 + 120) * p + 4 * gap, 40 * p + 2 * gap}},
    };
    // All cases run on one window, so each also checks the change from the arrangement before it.
    for (const auto &c : cases) {
        extra.setShownSigns(c.shown);
        extra.setSignsSideBySide(c.sideBySide);
        const QString what = c.shown.join(u',') + (c.sideBySide ? " side by side" : " stacked");
        EXPECT_EQ(window.choice(), c.kinds) << what.toStdString();
        EXPECT_EQ(window.size(), c.size) << what.toStdString();
        // Goes through all three kinds, so that a sign dropped since the last case is seen to lose
        // its picture.
        for (K kind : {K::Front, K::Side, K::Rear}) {
            const bool chosen = std::find(c.kinds.begin(), c.kinds.end(), kind) != c.kinds.end();
            EXPECT_EQ(window.signPicture(kind).isNull(), !chosen) << what.toStdString();
        }
    }
    // Side by side the lower signs stand centred: the rear sign's first row is
    // dark margin above it.
    extra.setShownSigns({"front", "rear"});
    // The last case above left the signs side by side, and that still holds here.
    const QImage shot = window.grab().toImage();
    // The front sign is 20 dots taller than the rear one. Half of that, 10 dots, lies above the
    // rear sign, below the window's own gap.
    const int rearTop = gap + (40 - 20) * p / 2;
    // The left gap, the front sign's 192 dots, and the gap between the two signs.
    const int rearLeft = gap + 192 * p + gap;
    EXPECT_EQ(shot.pixel(rearLeft, rearTop - 1), qRgb(0x10, 0x10, 0x10));
    // Images of different formats don't compare equal, so the sign's picture is first brought to
    // the format of the screenshot.
    EXPECT_EQ(shot.copy(rearLeft, rearTop, 120 * p, 20 * p),
              window.signPicture(K::Rear).convertToFormat(shot.format()));
}

TEST_F(SignWindowFollowingSettings, TheTimingsMoveTheTextsAsSet)
{
    extra.setShownSigns({"side"});
    showLongSide();
    const QImage first = window.signPicture(signs::SignKind::Side);
    EXPECT_EQ(sideAt(800), first) << "still holding at its start for 1.5 s";

    extra.setHoldMs(0);
    extra.setScrollDotsPerSecond(200);
    // The hold and the speed come from the two calls above. The other two values were not set here
    // and are the defaults.
    EXPECT_EQ(window.timings(), (signs::SignTimings{200, 0, 3000, false}));
    // Read without moving the clock, which still stands at 800, so only the new timing can have
    // caused a redraw.
    const QImage restarted = window.signPicture(signs::SignKind::Side);
    EXPECT_EQ(restarted, first) << "a new timing starts the text at its head";
    // From the restart at 800 to 1000 is 200 ms, which at 200 dots a second moves the text by 40
    // dots.
    EXPECT_NE(sideAt(1000), first) << "no hold: moving 0.2 s later";
}

TEST_F(SignWindowFollowingSettings, TheSideSignAlternatesItsViaStopsAndDestinationWhenChosen)
{
    extra.setShownSigns({"side"});
    signs::SignContents contents = signs::defaultSignContents(QStringLiteral("7"), QStringLiteral("本町"));
    // A single character, so that nothing needs to scroll and any later change of picture comes
    // from the alternation.
    contents.stages[0].via = QStringLiteral("港");
    window.showFace(contents, signs::signFaceAt(contents, 1, signs::SignService::InService));
    EXPECT_FALSE(window.isScrolling()) << "via and destination fit in one line";

    extra.setSideAlternatesVia(true);
    extra.setPageMs(1000);
    // Alternating needs the frame timer too, so the window counts as scrolling although both texts
    // fit.
    EXPECT_TRUE(window.isScrolling());
    const QImage destination = window.signPicture(signs::SignKind::Side);
    // With pages of 1000 ms, the times 1100, 2100 and 3100 each fall 100 ms into a new page, clear
    // of the moment of change. The pages therefore read via, destination, via.
    const QImage via = sideAt(1100);
    EXPECT_NE(via, destination);
    EXPECT_EQ(sideAt(2100), destination);
    EXPECT_EQ(sideAt(3100), via);
}

TEST(SignWindowPlace, TheSavedPlaceWhileAScreenShowsEnoughOfIt)
{
    const QSize window(400, 200);
    const QPoint fallback(0, 300);
    // The second screen lies to the left, so negative x values can be good places.
    const QList<QRect> twoScreens = {QRect(0, 0, 1280, 1024), QRect(-1920, 0, 1920, 1080)};
    // A saved point is the window's top left corner; what counts is how much of its 400 × 200
    // pixels a screen shows. At x = -2500 the right edge reaches only -2100, short of the left
    // screen, which starts at -1920.
    const struct
    {
        std::optional<QPoint> saved;
        QPoint expected;
        const char *what;
    } cases[] = {
        {std::nullopt, fallback, "never dragged"},
        {QPoint(500, 600), QPoint(500, 600), "on the first screen"},
        {QPoint(-1000, 100), QPoint(-1000, 100), "on the screen at the left"},
        {QPoint(1250, 1000), fallback, "only a corner of 30 × 24 shows: too narrow to take hold of"},
        {QPoint(1240, 1000), QPoint(1240, 1000), "40 × 24 shows: enough to take hold of"},
        {QPoint(5000, 100), fallback, "right of every screen"},
        {QPoint(100, -195), fallback, "only 5 pixels show at the top"},
        {QPoint(-2500, 2000), fallback, "below and left of every screen"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(app::signWindowPlace(c.saved, window, twoScreens, fallback), c.expected) << c.what;
    // The same point was accepted above, so it is the empty list of screens that brings the
    // fallback.
    EXPECT_EQ(app::signWindowPlace(QPoint(500, 600), window, {}, fallback), fallback) << "no screen at all";
}

} // namespace
