// The one-row digit list on its own: what keys, clicks, the wheel and its
// scroll bar do, how many Clicks each gives, and that it looks exactly as the
// style's own list view of the same ten digits looks in every state.
#include "widgets/DigitList.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <functional>
#include <gtest/gtest.h>

using namespace yoruka;

namespace {

// The control panel's list font.
QFont listFont()
{
    // Used for the list and for the reference view alike, since another font in one of them would
    // spoil the pixel comparison.
    QFont f(QStringLiteral("IPAPGothic"));
    f.setPointSize(10);
    f.setStyleStrategy(QFont::PreferNoShaping);
    return f;
}

class DigitListTest : public ::testing::Test
{
protected:
    // Sets up the two forms of the list, route with a scroll bar and section without. Both report
    // to the same counter, so a test that uses the two in turn has to reset it.
    void SetUp() override
    {
        window.resize(200, 100);
        route = new widgets::DigitList(true, &window);
        route->setGeometry(6, 61, 31, 21);
        section = new widgets::DigitList(false, &window);
        section->setGeometry(82, 61, 15, 21);
        for (widgets::DigitList *list : {route, section}) {
            list->setFont(listFont());
            QObject::connect(list, &widgets::DigitList::clicked, [this] { ++clicks; });
        }
        window.show();
    }

    // Returns whether the key was taken. Qt passes a key the list leaves on to its parent, a plain
    // widget that leaves it too, so false means that the list did not use it.
    static bool key(widgets::DigitList *list, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    const QString &text = {})
    {
        QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(list, &down);
        return down.isAccepted();
    }

    static void mouse(widgets::DigitList *list, QEvent::Type type, int row,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The row has to be in view, as a row scrolled away has an empty rectangle. Tests scroll
        // to a row before they press on it.
        const QPoint at = list->rowRect(row).center();
        // As with real events, a release no longer counts its own button among those held down.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, list->mapToGlobal(at), Qt::LeftButton, held, modifiers);
        QApplication::sendEvent(list, &event);
    }

    static void click(widgets::DigitList *list, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        mouse(list, QEvent::MouseButtonPress, row, modifiers);
        mouse(list, QEvent::MouseButtonRelease, row, modifiers);
    }

    // A delta of 120 is one notch. Negative values turn towards the later digits.
    static void wheel(widgets::DigitList *list, int delta)
    {
        const QPointF at = list->rowRect(list->topRow()).center();
        QWheelEvent event(at, list->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(list, &event);
    }

    QWidget window;
    widgets::DigitList *route = nullptr;
    widgets::DigitList *section = nullptr;
    int clicks = 0;
};

TEST_F(DigitListTest, KeysMoveTheSelectionOneClickPerMove)
{
    struct Step
    {
        const char *what;
        std::function<bool(widgets::DigitList *)> act;
        bool accepted;
        // The clicks are those of this step alone, while the selection and the top row are the
        // state reached after it.
        int selected, top, clicks;
    };
    // Each step starts where the one before it ended, so the order is fixed. One row is visible,
    // which makes a page one digit: PageUp goes from 9 to 8. A key that cannot move the selection
    // at either end is left for the parent, while typing the digit already chosen is taken but
    // gives no Click.
    const Step steps[] = {
        {"Down with nothing chosen selects 0", [](auto *l) { return key(l, Qt::Key_Down); }, true, 0, 0, 1},
        {"Up at 0 goes on to the frame", [](auto *l) { return key(l, Qt::Key_Up); }, false, 0, 0, 0},
        {"End", [](auto *l) { return key(l, Qt::Key_End); }, true, 9, 9, 1},
        {"Down at 9 goes on to the frame", [](auto *l) { return key(l, Qt::Key_Down); }, false, 9, 9, 0},
        {"PageUp", [](auto *l) { return key(l, Qt::Key_PageUp); }, true, 8, 8, 1},
        {"the digit 3 typed", [](auto *l) { return key(l, Qt::Key_3, Qt::NoModifier, QStringLiteral("3")); }, true, 3,
         3, 1},
        {"the digit 3 again", [](auto *l) { return key(l, Qt::Key_3, Qt::NoModifier, QStringLiteral("3")); }, true, 3,
         3, 0},
        {"a letter does nothing", [](auto *l) { return key(l, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")); }, false,
         3, 3, 0},
        {"Home", [](auto *l) { return key(l, Qt::Key_Home); }, true, 0, 0, 1},
    };
    for (widgets::DigitList *list : {route, section}) {
        for (const Step &s : steps) {
            // The expected clicks are counted per step, and the counter is shared by both lists.
            clicks = 0;
            EXPECT_EQ(s.act(list), s.accepted) << s.what;
            EXPECT_EQ(list->selectedRow(), s.selected) << s.what;
            EXPECT_EQ(list->topRow(), s.top) << s.what;
            EXPECT_EQ(clicks, s.clicks) << s.what;
        }
    }
}

TEST_F(DigitListTest, EachClickOrDoubleClickIsOneClickAndCtrlTakesTheSelectionAway)
{
    click(route, 0);
    EXPECT_EQ(route->selectedRow(), 0);
    EXPECT_EQ(clicks, 1) << "the press moved the selection";
    // Here the press changes nothing, so the Click has to come from the release. Either way one
    // full click counts once.
    click(route, 0);
    EXPECT_EQ(clicks, 2) << "the selection stayed: the release clicks";

    // Brings digit 4 into view so that the presses below land on it.
    route->setTopRow(4);
    mouse(route, QEvent::MouseButtonPress, 4);
    mouse(route, QEvent::MouseButtonRelease, 4);
    mouse(route, QEvent::MouseButtonDblClick, 4);
    mouse(route, QEvent::MouseButtonRelease, 4);
    EXPECT_EQ(route->selectedRow(), 4);
    // Four events raise the count from 2 to 3: the first press moves the selection, and the other
    // three must add nothing.
    EXPECT_EQ(clicks, 3) << "a double click is one Click";
    mouse(route, QEvent::MouseButtonPress, 4);
    mouse(route, QEvent::MouseButtonRelease, 4);
    mouse(route, QEvent::MouseButtonDblClick, 4);
    mouse(route, QEvent::MouseButtonRelease, 4);
    // This time no event moves the selection, and the whole sequence still has to add exactly one.
    EXPECT_EQ(clicks, 4) << "also on the selected digit";

    click(route, 4, Qt::ControlModifier);
    EXPECT_EQ(route->selectedRow(), -1);
    // The selection is gone but the row stays current, so the two have to be tracked separately.
    EXPECT_EQ(route->currentRow(), 4);
    EXPECT_EQ(clicks, 5);

    // A press on one row and a release after the list scrolled away from it.
    mouse(route, QEvent::MouseButtonPress, 4);
    // The press chose digit 4 again and gave the sixth Click. The release now falls on digit 5, so
    // it must not add a second one.
    route->setTopRow(5);
    mouse(route, QEvent::MouseButtonRelease, 5);
    EXPECT_EQ(clicks, 6) << "only the press's own Click";
}

TEST_F(DigitListTest, TheWheelAndTheBarScrollWithoutChoosing)
{
    route->setCurrentRow(2);
    // Starts the count anew after the digit was set from code, so the zero at the end speaks for
    // the scrolling alone.
    clicks = 0;
    wheel(route, -120);
    EXPECT_EQ(route->topRow(), 3);
    // The bar has to follow the wheel. The opposite way, from the bar to the list, is checked
    // further down.
    EXPECT_EQ(route->verticalScrollBar()->value(), 3);
    // Two halves of -60 add up to one notch of -120, so the remainder must be kept between events
    // or fine-grained wheels would not scroll at all.
    wheel(route, -60);
    EXPECT_EQ(route->topRow(), 3) << "half a notch waits for the other half";
    wheel(route, -60);
    EXPECT_EQ(route->topRow(), 4);
    // Twenty notches back is far more than the four rows available, so the list has to stop at 0.
    wheel(route, 120 * 20);
    EXPECT_EQ(route->topRow(), 0);
    route->verticalScrollBar()->setValue(7);
    EXPECT_EQ(route->topRow(), 7);
    // Scrolling from the wheel and the bar moved the view to 7, yet the chosen digit is still 2.
    EXPECT_EQ(route->selectedRow(), 2);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(route->rowRect(2).isEmpty()) << "the selected digit is scrolled away";

    EXPECT_EQ(section->verticalScrollBar(), nullptr);
    // Two notches move two rows, so the wheel works without a scroll bar as well.
    wheel(section, -240);
    EXPECT_EQ(section->topRow(), 2);
    // Nothing was chosen, so Down takes digit 0 although the list shows 2, and the view has to go
    // back to it.
    key(section, Qt::Key_Down);
    EXPECT_EQ(section->selectedRow(), 0);
    EXPECT_EQ(section->topRow(), 0) << "the chosen digit is scrolled into view";
}

TEST_F(DigitListTest, ReachedByTheKeyboardTheFirstDigitIsCurrentUnselected)
{
    // A widget receives focus only in the active window; without this, the call below would merely
    // note it as the one to focus later.
    QApplication::setActiveWindow(&window);
    route->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(route->currentRow(), 0);
    EXPECT_EQ(route->selectedRow(), -1);
    EXPECT_EQ(clicks, 0);
    // Space chooses the current digit, which is why arriving by keyboard has to make one current.
    // Down then moves on from it.
    key(route, Qt::Key_Space);
    EXPECT_EQ(route->selectedRow(), 0);
    EXPECT_EQ(clicks, 1);
    key(route, Qt::Key_Down);
    EXPECT_EQ(route->selectedRow(), 1);

    // With focus from the mouse no digit becomes current, since the press that brings the focus
    // picks its own row.
    section->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(section->currentRow(), -1) << "a click chooses by itself";
}

// The reference: the style's list view set up as a one-row digit list.
QListWidget *referenceList(QWidget *parent, const QRect &geometry, bool scrollBar)
{
    auto *list = new QListWidget(parent);
    list->setGeometry(geometry);
    // An item made with the list as its parent adds itself to it and is deleted with it. The size
    // hint gives the rows the same height as in the digit list.
    for (int d = 0; d <= 9; ++d)
        (new QListWidgetItem(QString::number(d), list))->setSizeHint(QSize(1, widgets::DigitList::kRowHeight));
    list->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Makes the bar count in rows, so setting its value to 6 puts digit 6 on top, just as
    // setTopRow(6) does.
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setFrameShape(QFrame::Box);
    list->setFrameShadow(QFrame::Plain);
    list->setUniformItemSizes(true);
    list->setFont(listFont());
    return list;
}

TEST(DigitListLook, IsTheStylesListViewInEveryState)
{
    struct State
    {
        const char *what;
        // The two differ in one state, where digit 2 is chosen and digit 6 shown, so the selection
        // must not be painted on the visible row.
        int selected, top;
        bool focus, enabled;
    };
    const State states[] = {
        {"nothing chosen", -1, 0, false, true},    {"a digit chosen", 3, 3, false, true},
        {"chosen, with focus", 5, 5, true, true},  {"chosen and scrolled away", 2, 6, false, true},
        {"scrolled to the end", 9, 9, true, true}, {"locked", 4, 4, false, false},
    };
    for (bool scrollBar : {true, false}) {
        const QRect geometry = scrollBar ? QRect(0, 0, 31, 21) : QRect(40, 0, 15, 21);
        for (const State &s : states) {
            // New windows for every state, so that no focus, selection or scroll position carries
            // over from the one before.
            QWidget window;
            window.resize(60, 30);
            widgets::DigitList *list = new widgets::DigitList(scrollBar, &window);
            list->setGeometry(geometry);
            list->setFont(listFont());
            // A window of its own lets the reference sit at the same place as the list and keep
            // its own focus.
            QWidget referenceWindow;
            referenceWindow.resize(60, 30);
            QListWidget *reference = referenceList(&referenceWindow, geometry, scrollBar);
            window.show();
            referenceWindow.show();
            if (s.selected >= 0) {
                // The selection comes before the scrolling below, because choosing a digit scrolls
                // it into view and would undo the top row.
                list->setCurrentRow(s.selected);
                reference->setCurrentRow(s.selected);
            }
            list->setTopRow(s.top);
            // The view has this bar even where it is hidden, so it can be scrolled in both forms.
            reference->verticalScrollBar()->setValue(s.top);
            if (s.focus) {
                QApplication::setActiveWindow(&window);
                list->setFocus(Qt::TabFocusReason);
                QApplication::setActiveWindow(&referenceWindow);
                reference->setFocus(Qt::TabFocusReason);
                // If the focus did not arrive, the reference would be drawn without it and the
                // comparison would test the wrong state.
                ASSERT_TRUE(reference->hasFocus());
                // Both drawn as the active window.
                QApplication::setActiveWindow(&window);
                // Only one window can be active at a time, so each is activated right before its
                // own picture is taken.
                const QImage shown = list->grab().toImage();
                QApplication::setActiveWindow(&referenceWindow);
                const QImage expected = reference->grab().toImage();
                EXPECT_TRUE(shown == expected) << s.what << (scrollBar ? " with a bar" : " without a bar");
                // The states with focus are all enabled ones, so they can skip the enabling below.
                continue;
            }
            // Done last, after the digit has been chosen and scrolled to, so a locked list is
            // compared with its selection still in place.
            list->setEnabled(s.enabled);
            reference->setEnabled(s.enabled);
            EXPECT_TRUE(list->grab().toImage() == reference->grab().toImage())
                << s.what << (scrollBar ? " with a bar" : " without a bar");
        }
    }
}

} // namespace
