// The digit lists of the list entry frame, driven by keyboard and mouse as a
// user does: every move of a selection is a Click, and "リセット" reads what
// the lists show selected.
#include "app/ControlPanel.h"
#include "app/EntryFrames.h"
#include "app/FarePanelBridge.h"
#include "app/Program.h"
#include "board/FareBoard.h"
#include "widgets/DigitList.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>

#include <functional>
#include <gtest/gtest.h>

using namespace yoruka;

namespace {

// Starts a program with the example fare data, shows its control panel and sends key and mouse
// events straight to single digit lists. Each click signal is noted in clicks as a text such as
// "List2(3)", and what the program reports goes to messages. A test moves selections with press()
// or click(), presses the reset button and compares the fare board's state with the digits it
// chose. sendEvent() delivers before it returns, so results can be checked at once.
class RouteLists : public ::testing::Test
{
protected:
    void SetUp() override
    {
        program.startUp();
        // Set after startUp(), so messages holds only what reaches this sink from here on.
        program.bridge().setMessageSink([this](const QString &text) { messages << text; });
        program.setFareDataFolder(QStringLiteral(YORUKA_BINARY_DIR "/examples"));
        program.controlPanel().show();
        QObject::connect(lists(), &app::ListEntryFrame::routeListClicked,
                         [this](int i) { clicks << QStringLiteral("List2(%1)").arg(i); });
        QObject::connect(lists(), &app::ListEntryFrame::sectionListClicked,
                         [this](int i) { clicks << QStringLiteral("List3(%1)").arg(i); });
    }

    app::ListEntryFrame *lists() { return program.controlPanel().listFrame(); }
    widgets::DigitList *list(int kind, int i) { return kind == 2 ? lists()->routeList(i) : lists()->sectionList(i); }

    void press(widgets::DigitList *target, Qt::Key key, int times = 1)
    {
        for (int n = 0; n < times; ++n) {
            QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
            QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
            QApplication::sendEvent(target, &down);
            QApplication::sendEvent(target, &up);
        }
    }

    void click(widgets::DigitList *target, int row)
    {
        // Scroll first and ask for the rectangle afterwards: the row's place in the widget depends
        // on the top row, and the click has to land on the row as it lies now.
        target->setTopRow(row);
        const QPoint at = target->rowRect(row).center();
        QMouseEvent down(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        // A release names the button that went up, but the set of buttons still held is empty by
        // then.
        QMouseEvent up(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(target, &down);
        QApplication::sendEvent(target, &up);
    }

    int selected(widgets::DigitList *target) { return target->selectedRow(); }

    void reset() { lists()->resetButton()->click(); }

    app::Program program{false};
    QStringList messages;
    QStringList clicks;
};

TEST_F(RouteLists, DigitsChosenByKeyboardAreWhatTheResetReads)
{
    // The first Down selects "0", each further one the next digit.
    struct Keys
    {
        int kind, list, downs;
    };
    // A digit takes one more Down than its value, since the first one selects "0". The route lists
    // get 1, 1, 1, 2, 3 presses and so show 0 0 0 1 2; the section lists get 1, 1, 6 and show 0 0
    // 5, which the reset reads as section 5.
    const Keys keys[] = {{2, 0, 1}, {2, 1, 1}, {2, 2, 1}, {2, 3, 2}, {2, 4, 3}, {3, 0, 1}, {3, 1, 1}, {3, 2, 6}};
    for (const Keys &k : keys) {
        clicks.clear();
        press(list(k.kind, k.list), Qt::Key_Down, k.downs);
        EXPECT_EQ(selected(list(k.kind, k.list)), k.downs - 1) << "List" << k.kind << "(" << k.list << ")";
        EXPECT_EQ(clicks, QStringList(k.downs, QStringLiteral("List%1(%2)").arg(k.kind).arg(k.list)))
            << "one Click per move";
    }
    reset();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_EQ(program.fareBoard().state().RouteDigits, QStringLiteral("00012"));
    EXPECT_EQ(program.fareBoard().state().SectionNumber, 5);
    EXPECT_EQ(program.fareBoard().state().CurrentRow, 4);
}

TEST_F(RouteLists, AKeyboardChangeAfterAClickedRouteIsNotLost)
{
    const int route[5] = {0, 0, 0, 1, 2};
    for (int i = 0; i < 5; ++i)
        click(list(2, i), route[i]);
    reset();
    ASSERT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    ASSERT_EQ(program.fareBoard().state().RouteDigits, QStringLiteral("00012"));

    // The lists now show 0 0 0 1 1: route 11, which has no fare data.
    press(list(2, 4), Qt::Key_Up);
    ASSERT_EQ(selected(list(2, 4)), 1);
    reset();
    // The board takes the new digits although no data is found for them. The first reset left
    // messages empty, so the one text below comes from this second reset.
    EXPECT_EQ(program.fareBoard().state().RouteDigits, QStringLiteral("00011"));
    EXPECT_EQ(messages, QStringList{QStringLiteral("指定した系統のデータがありません...")});
}

TEST_F(RouteLists, EachClickIsOneClickWhetherOrNotTheSelectionMoves)
{
    widgets::DigitList *digits = list(3, 1);
    struct Step
    {
        const char *what;
        std::function<void()> act;
        int selectedAfter;
        int clicksAfter;
    };
    // The steps build on each other, so their order matters. A mouse click counts even on the row
    // already selected, while a key counts only when it moves the selection: Down on 9 gives no
    // click, and Home from 9 to 0 gives one, not nine.
    const Step steps[] = {
        {"a click on 4", [&] { click(digits, 4); }, 4, 1},
        {"a click on the selected 4", [&] { click(digits, 4); }, 4, 1},
        {"a click on 7", [&] { click(digits, 7); }, 7, 1},
        {"Down to 8 and 9", [&] { press(digits, Qt::Key_Down, 2); }, 9, 2},
        {"Down at the last digit", [&] { press(digits, Qt::Key_Down); }, 9, 0},
        {"Home", [&] { press(digits, Qt::Key_Home); }, 0, 1},
    };
    for (const Step &s : steps) {
        clicks.clear();
        s.act();
        EXPECT_EQ(selected(digits), s.selectedAfter) << s.what;
        EXPECT_EQ(clicks, QStringList(s.clicksAfter, QStringLiteral("List3(1)"))) << s.what;
    }
    reset();
    // Home left this list on "0", and the other two section lists were never touched in this test.
    EXPECT_EQ(program.fareBoard().state().SectionNumber, 1) << "section \"0\" starts at row 1";
}

} // namespace
