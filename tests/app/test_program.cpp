// The program's windows wired to the fare board, driven without a screen.
#include "app/ControlPanel.h"
#include "app/EntryFrames.h"
#include "app/FarePanelBridge.h"
#include "app/FarePanelWindow.h"
#include "app/Program.h"
#include "app/TicketPicture.h"
#include "board/FareBoard.h"
#include "widgets/DigitList.h"
#include "widgets/ReversedScrollBar.h"
#include "widgets/SegmentDisplay.h"
#include "widgets/StopNameDisplay.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <gtest/gtest.h>

using namespace yoruka;

namespace {

// Each case gets a program of its own, started on the example fare data and without a voice.
// Messages are collected in a list instead of opening a box, so a case can check that none came,
// or which one did.
class ProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // These cases are about a machine without speech; the voice tape has its own tests.
        qputenv("YORUKA_HTS_VOICE", "/nonexistent/no-voice.htsvoice");
        // The program is already constructed when SetUp() runs, so the voice variable is set just
        // ahead of startUp(). The sink goes in before the data folder, so that a message about the
        // folder would be collected too.
        program.startUp();
        program.bridge().setMessageSink([this](const QString &text) { messages << text; });
        program.setFareDataFolder(QStringLiteral(YORUKA_BINARY_DIR "/examples"));
    }

    // Key 10 begins the route and key 11 the section: "12" and "3" click 10, 1, 2, 11, 3. Both
    // strings must hold digits only, since digitValue() gives -1 for anything else. The reset
    // button is left to the caller, as nothing reaches the fare board before it.
    void typeOnKeypad(const QString &route, const QString &section)
    {
        app::KeypadEntryFrame *keypad = program.controlPanel().keypadFrame();
        keypad->CommandButton1(10)->click();
        for (QChar d : route)
            keypad->CommandButton1(d.digitValue())->click();
        keypad->CommandButton1(11)->click();
        for (QChar d : section)
            keypad->CommandButton1(d.digitValue())->click();
    }

    // The environment belongs to the whole process, so the variable is removed again before other
    // tests run.
    void TearDown() override { qunsetenv("YORUKA_HTS_VOICE"); }

    // Cells are counted from 1; the start-up case goes through 1 to 40.
    widgets::SegmentValue cell(int i) { return program.farePanel().fareCell(i)->Value(); }

    // With false the windows are not relied on to be on screen. Cases that need a visible one call
    // show() themselves, and the others ask isVisibleTo() or isEnabled().
    app::Program program{false};
    QStringList messages;
};

// Started by another program whose window is active, the simulator's
// windows come up in front of it with the control panel active.
TEST(ProgramWindows, ComeUpInFrontOfTheProgramThatStartedThem)
{
    qputenv("YORUKA_HTS_VOICE", "/nonexistent/no-voice.htsvoice");
    QWidget starter;
    starter.show();
    starter.activateWindow();
    // Activation arrives as an event some time after the request, so the loop keeps handling
    // events until it has come or three seconds have passed. Each pass handles events for at most
    // about 20 ms, which keeps the deadline effective.
    QDeadlineTimer settle(3000);
    while (QApplication::activeWindow() != &starter && !settle.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // If the starter never became active, the check further down would not show that the control
    // panel took over from it, so the case stops here.
    ASSERT_EQ(QApplication::activeWindow(), &starter);

    // Built without the false of the other cases, because this one is about windows that really
    // come up.
    app::Program program;
    program.startUp();
    QDeadlineTimer deadline(3000);
    while (QApplication::activeWindow() != &program.controlPanel() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(QApplication::activeWindow(), &program.controlPanel());
    EXPECT_TRUE(program.farePanel().isVisible());
    qunsetenv("YORUKA_HTS_VOICE");
}

// Before any reset there is no stop to step to and nothing to clear, so those buttons start
// locked. The tape frame is locked for another reason, the missing voice, and says so in its title
// and tool tip.
TEST_F(ProgramTest, StartsWithTheStepButtonsLockedAndTheKeypadInFront)
{
    app::ControlPanel &ctl = program.controlPanel();
    const QObjectList order = ctl.children(); // back to front
    EXPECT_GT(order.indexOf(ctl.keypadFrame()), order.indexOf(ctl.listFrame()));
    EXPECT_EQ(ctl.entryFrameBehind(), 0) << "the lists, as a double click on them leaves it";
    EXPECT_FALSE(ctl.stepButton(0)->isEnabled());
    EXPECT_FALSE(ctl.stepButton(1)->isEnabled());
    EXPECT_FALSE(ctl.displayClearButton()->isEnabled());
    EXPECT_FALSE(ctl.tapeGroup()->isEnabled());
    EXPECT_EQ(ctl.tapeGroup()->title(), QStringLiteral("音合使用不可"));
    EXPECT_TRUE(ctl.tapeGroup()->toolTip().contains(QStringLiteral("apt install hts-voice-nitech-jp-atr503-m001")))
        << "the frame tells where the missing voice comes from: " << ctl.tapeGroup()->toolTip().toStdString();
    EXPECT_EQ(ctl.size(), QSize(353, 173));
    EXPECT_EQ(program.farePanel().size(), QSize(668, 335));
    EXPECT_TRUE(program.farePanel().windowTitle().startsWith(QStringLiteral("ヨルカ - 型番:")));
    // At the start the cells hold the number 0, which differs from the empty text they hold while
    // the display is cleared.
    for (int i = 1; i <= 40; ++i)
        EXPECT_EQ(cell(i), widgets::SegmentValue(0));
}

// CurrentRow counts from 0 while the table's rows count from 1. Section 3 therefore gives
// CurrentRow 2 and shows row(3), and one step forward makes it 3.
TEST_F(ProgramTest, KeypadEntryAndResetShowTheStartingStop)
{
    typeOnKeypad(QStringLiteral("12"), QStringLiteral("3"));
    EXPECT_EQ(program.controlPanel().keypadFrame()->Label2(0)->text(), QStringLiteral("12"));
    EXPECT_EQ(program.controlPanel().keypadFrame()->Label2(2)->text(), QStringLiteral("3"));
    program.controlPanel().keypadFrame()->resetButton()->click();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_EQ(program.fareBoard().state().CurrentRow, 2);
    EXPECT_TRUE(program.controlPanel().stepButton(1)->isEnabled());
    // Cells before the section keep the 0 of the reset; the rest show row 3's fares.
    EXPECT_EQ(cell(1), widgets::SegmentValue(0));
    // Cell 2 lies before section 3 and keeps its 0; cell 3 is the first to take a fare from the
    // row.
    EXPECT_EQ(cell(2), widgets::SegmentValue(0));
    const auto &row = program.fareBoard().state().table.row(3);
    EXPECT_EQ(cell(3), widgets::SegmentValue(row.Data(3)));

    program.controlPanel().stepButton(1)->click();
    EXPECT_EQ(program.fareBoard().state().CurrentRow, 3);
}

// The route lists hold one digit each, so route 12 is picked as 0, 0, 0, 1, 2 and reaches the
// board with its leading zeros, as "00012". The section lists are left alone, which gives section
// 1.
TEST_F(ProgramTest, ListEntryReadsTheSelectedDigits)
{
    app::ListEntryFrame *lists = program.controlPanel().listFrame();
    const int route[5] = {0, 0, 0, 1, 2};
    for (int i = 0; i < 5; ++i) {
        lists->routeList(i)->setCurrentRow(route[i]);
    }
    lists->resetButton()->click();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(program.fareBoard().state().RouteDigits, QStringLiteral("00012"));
    EXPECT_EQ(program.fareBoard().state().SectionNumber, 1);
}

// The examples have no route 99. The reset must report that exactly once and leave the step button
// locked, as there is still no stop to move from.
TEST_F(ProgramTest, ARefusedRouteShowsItsMessage)
{
    typeOnKeypad(QStringLiteral("99"), QStringLiteral("1"));
    program.controlPanel().keypadFrame()->resetButton()->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.first(), QStringLiteral("指定した系統のデータがありません..."));
    EXPECT_FALSE(program.controlPanel().stepButton(1)->isEnabled());
}

// The same button works as a toggle: the first click clears the display and locks the entry, the
// second brings both back. Section 1 starts at CurrentRow 0 and the step makes it 1, so the stop
// shown again must be table row 2, not the starting one.
TEST_F(ProgramTest, DisplayClearLocksTheEntryAndReleaseShowsTheStopAgain)
{
    typeOnKeypad(QStringLiteral("12"), QStringLiteral("1"));
    program.controlPanel().keypadFrame()->resetButton()->click();
    program.controlPanel().stepButton(1)->click();
    QPushButton *clear = program.controlPanel().displayClearButton();
    clear->click();
    EXPECT_FALSE(program.controlPanel().entryFrame(0)->isEnabled());
    EXPECT_FALSE(program.controlPanel().stepButton(1)->isEnabled());
    EXPECT_FALSE(program.controlPanel().sliderGroup()->isEnabled());
    // Cleared means an empty text, not the 0 left by a reset.
    EXPECT_EQ(cell(1), widgets::SegmentValue(QString()));
    clear->click();
    EXPECT_TRUE(program.controlPanel().entryFrame(1)->isEnabled());
    EXPECT_TRUE(program.controlPanel().stepButton(0)->isEnabled());
    // Releasing the button must not unlock everything alike: the tape frame stays locked for as
    // long as there is no voice.
    EXPECT_FALSE(program.controlPanel().tapeGroup()->isEnabled()); // no voice here
    EXPECT_EQ(cell(1), widgets::SegmentValue(program.fareBoard().state().table.row(2).Data(1)));
}

// Moving either slider sends both values to the stop name display. Only the interval is moved
// first, and the speed must still arrive as 1, the speed slider's own value.
TEST_F(ProgramTest, SlidersSendSpeedAndIntervalTogether)
{
    app::ControlPanel &ctl = program.controlPanel();
    ctl.scrollSlider(1)->setValue(700);
    EXPECT_EQ(ctl.sliderReadout(1)->text(), QStringLiteral("700"));
    EXPECT_EQ(program.farePanel().stopNameDisplay()->ScrollStartWait(), 700);
    EXPECT_EQ(program.farePanel().stopNameDisplay()->Speed(), 1); // the speed slider's value is re-sent
    // The speed bar runs in reverse: its left end is the largest value, 2000, and the starting
    // value 1 sits at the right.
    ctl.scrollSlider(0)->setValue(ctl.scrollSlider(0)->leftEnd());
    EXPECT_EQ(ctl.sliderReadout(0)->text(), QStringLiteral("2000"));
    EXPECT_EQ(program.farePanel().stopNameDisplay()->Speed(), 2000);
}

// Frame 0 is the lists and frame 1 the keypad. The number passed names the frame that goes behind,
// so 1 brings the lists to the front and 0 the keypad again. The board's EntryFrame() and the
// panel's entryFrameBehind() must agree on it.
TEST_F(ProgramTest, EntryFrameDoubleClickSendsTheFrontFrameBack)
{
    app::ControlPanel &ctl = program.controlPanel();
    program.fareBoard().sendEntryFrameBack(1);
    // The list frame now stands above the keypad frame among the panel's children.
    QObjectList children = ctl.children();
    EXPECT_GT(children.indexOf(ctl.entryFrame(0)), children.indexOf(ctl.entryFrame(1)));
    EXPECT_EQ(program.fareBoard().EntryFrame(), 1);
    EXPECT_EQ(ctl.entryFrameBehind(), 1);
    // Only the frame in front is shown: the one behind it is covered whole.
    EXPECT_TRUE(ctl.entryFrame(0)->isVisibleTo(&ctl));
    EXPECT_FALSE(ctl.entryFrame(1)->isVisibleTo(&ctl));

    program.fareBoard().sendEntryFrameBack(0);
    // The list of children is a copy and does not follow the restacking, so it has to be fetched
    // again after each change.
    children = ctl.children();
    EXPECT_GT(children.indexOf(ctl.entryFrame(1)), children.indexOf(ctl.entryFrame(0)));
    EXPECT_EQ(program.fareBoard().EntryFrame(), 0);
    EXPECT_TRUE(ctl.entryFrame(1)->isVisibleTo(&ctl));
    EXPECT_FALSE(ctl.entryFrame(0)->isVisibleTo(&ctl));
}

// The preview widgets are shown and hidden together with the change of width, 353 closed and 600
// open. The panel itself may be hidden here, so isVisibleTo() asks whether each widget would show
// if the panel did.
TEST_F(ProgramTest, TheTicketPreviewShowsOnlyWhileItIsOpen)
{
    app::ControlPanel &ctl = program.controlPanel();
    const QList<QWidget *> preview{ctl.findChild<QLabel *>(QStringLiteral("Label4")), ctl.ticketPicture(),
                                   ctl.companyList()};
    for (QWidget *w : preview)
        EXPECT_FALSE(w->isVisibleTo(&ctl)) << w->objectName().toStdString();
    ctl.previewToggle()->setChecked(true);
    EXPECT_EQ(ctl.width(), 600);
    for (QWidget *w : preview)
        EXPECT_TRUE(w->isVisibleTo(&ctl)) << w->objectName().toStdString();
    ctl.previewToggle()->setChecked(false);
    EXPECT_EQ(ctl.width(), 353);
    for (QWidget *w : preview)
        EXPECT_FALSE(w->isVisibleTo(&ctl)) << w->objectName().toStdString();
}

} // namespace

namespace {

TEST_F(ProgramTest, AClickOnTheSpeedSlidersTroughMovesIt)
{
    QScrollBar *bar = program.controlPanel().scrollSlider(0)->bar();
    program.controlPanel().show();
    const QPoint inTrough(26, bar->height() / 2); // left of the handle, which sits at the right (value 1)
    // The events go straight to the scroll bar, so no real pointer is needed. The press lists the
    // left button among those held; the release lists none, since that is the state after it.
    QMouseEvent press(QEvent::MouseButtonPress, inTrough, bar->mapToGlobal(inTrough), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, inTrough, bar->mapToGlobal(inTrough), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    // The release ends the press, which could otherwise go on repeating its step while events are
    // handled.
    QApplication::sendEvent(bar, &release);
    // The exact step depends on the bar's width and style, so only the direction is checked, and
    // that the readout shows the same value.
    const int value = program.controlPanel().scrollSlider(0)->value();
    EXPECT_GT(value, 1); // towards the fast end at the left
    EXPECT_EQ(program.controlPanel().sliderReadout(0)->text(), QString::number(value));
}

} // namespace

namespace {

// QWidget::close() returns false when the window ignores its close event. The panel must refuse
// that way and also stay visible.
TEST_F(ProgramTest, TheFarePanelCannotBeClosedOnItsOwn)
{
    app::FarePanelWindow &panel = program.farePanel();
    panel.show();
    EXPECT_FALSE(panel.close());
    EXPECT_TRUE(panel.isVisible());
}

// Everything the two windows print at start comes from one Japanese face: each
// further face costs its glyph tables and its hinter's set-up before the first
// paint. Faces used only later (the dot matrix, dialogs) are not counted.
TEST_F(ProgramTest, TheStartingWindowsPrintInOneFace)
{
    QSet<QString> faces;
    QStringList printing;
    // The casts give both entries the same pointer type, which the braced list needs.
    for (QWidget *window :
         {static_cast<QWidget *>(&program.farePanel()), static_cast<QWidget *>(&program.controlPanel())}) {
        for (QWidget *w : window->findChildren<QWidget *>()) {
            // Only labels, buttons and group boxes are asked for their text. For other widgets it
            // stays empty, and they are skipped below together with captions that are blank.
            QString text;
            if (auto *label = qobject_cast<QLabel *>(w))
                text = label->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(w))
                text = button->text();
            else if (auto *group = qobject_cast<QGroupBox *>(w))
                text = group->title();
            // Widgets hidden at the start, such as the closed ticket preview, print nothing yet
            // and do not count.
            if (text.isEmpty() || !w->isVisibleTo(window))
                continue;
            // QFontInfo gives the family that was really matched, while the widget's font would
            // only repeat the one asked for.
            const QString family = QFontInfo(w->font()).family();
            faces.insert(family);
            printing << w->objectName() + QLatin1Char(' ') + family;
        }
    }
    // Guards the face check: if few or no widgets were collected, a single face would prove
    // little.
    EXPECT_GT(printing.size(), 60) << "the labels and the control panel's captions";
    // A QSet has no fixed order, so the names are sorted to keep the failure text the same from
    // run to run.
    QStringList distinct(faces.begin(), faces.end());
    distinct.sort();
    EXPECT_EQ(distinct.join(QLatin1String(", ")).toStdString(), "IPAPGothic")
        << printing.join(QLatin1String(", ")).toStdString();
}

} // namespace
