// Properties, limits, notifications, the lamp test, the settings dialog and
// the property store of the digit field.
#include "widgets/SegmentDisplay.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

using namespace yoruka::widgets;

namespace {

// A fare cell as the panel sets it up: 3 digits, size 2, face B.
class FareCell : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cell.setKeta(3);
        cell.setDegitSize(2);
        cell.setDegitStyle(1);
    }

    // Runs the change and returns the names it announced, in order. The slot writes to a local
    // list through a reference, so it has to be disconnected before the list goes out of scope.
    QStringList notified(const std::function<void()> &change)
    {
        QStringList names;
        auto c = QObject::connect(&cell, &SegmentDisplay::propertyChanged, [&](const QString &n) { names << n; });
        change();
        QObject::disconnect(c);
        return names;
    }

    SegmentDisplay cell;
};

TEST(DegitCtlCreation, TakesTheDefaultsWithoutDrawing)
{
    SegmentDisplay d;
    EXPECT_TRUE(d.UserSet());
    EXPECT_EQ(d.BaseForeColor(), 0x969696u);
    EXPECT_EQ(d.DegitForeColor(), 0x72D2F8u);
    EXPECT_EQ(d.BackColor(), 0x808080u);
    EXPECT_EQ(d.Keta(), 4);
    EXPECT_EQ(d.DegitSize(), 0);
    EXPECT_EQ(d.DegitStyle(), 0);
    EXPECT_EQ(d.FillZero(), 0);
    EXPECT_EQ(d.ZeroMode(), 0);
    EXPECT_EQ(d.Shift(), 0);
    EXPECT_EQ(d.Value(), SegmentValue(0));
    EXPECT_EQ(d.CharExtra(), 0);
    EXPECT_TRUE(d.GlyphBold());
    // The value is already 0 but nothing has been drawn yet, so the shown text is empty rather
    // than "0".
    EXPECT_EQ(d.shownText(), QString()); // the first drawing had no positions
}

TEST_F(FareCell, SizeFollowsTheSizeTable)
{
    struct Case
    {
        qint16 keta, degitSize;
        QSize size;
    };
    // The width is the number of positions times a fixed width for the size class: 13, 17, 19 and
    // 11 pixels for classes 0 to 3. Three positions of class 2 give 3 * 19 = 57, and fifteen of
    // class 3 give 15 * 11 = 165.
    const Case cases[] = {
        {3, 2, {57, 29}},  {3, 0, {39, 20}},   {3, 1, {51, 26}}, {3, 3, {33, 15}},
        {2, 0, {26, 20}},  {15, 3, {165, 15}}, {3, 7, {39, 20}}, // out-of-range class becomes 0
        {0, 2, {76, 29}},                                        // Keta 0 becomes 4
        {16, 2, {76, 29}}, {-3, 1, {68, 26}},
    };
    for (const Case &c : cases) {
        cell.setDegitSize(c.degitSize);
        cell.setKeta(c.keta);
        EXPECT_EQ(cell.size(), c.size) << c.keta << " " << c.degitSize;
        // A count outside 1 to 15 is replaced by 4 and not by the nearest limit, so 16 gives 4 and
        // not 15.
        EXPECT_EQ(cell.Keta(), (c.keta >= 1 && c.keta <= 15) ? c.keta : 4);
        EXPECT_EQ(cell.DegitSize(), (c.degitSize >= 1 && c.degitSize <= 3) ? c.degitSize : 0);
    }
}

TEST_F(FareCell, SettersLimitAsTheyStore)
{
    // With three positions the fill stops at 3, the position count, and the shift at 2, which
    // leaves one position for a digit.
    cell.setFillZero(9);
    EXPECT_EQ(cell.FillZero(), 3);
    cell.setFillZero(-2); // no lower limit
    EXPECT_EQ(cell.FillZero(), -2);
    cell.setShift(-1);
    EXPECT_EQ(cell.Shift(), 0);
    cell.setShift(3);
    EXPECT_EQ(cell.Shift(), 2);
    // A mode above 3 falls back to 0, unlike the fill, which is cut to its upper limit.
    cell.setZeroMode(4);
    EXPECT_EQ(cell.ZeroMode(), 0);
    cell.setZeroMode(3);
    EXPECT_EQ(cell.ZeroMode(), 3);
    cell.setZeroMode(-5); // negative modes stay: no zero rule
    EXPECT_EQ(cell.ZeroMode(), -5);
    cell.setDegitStyle(7); // unchecked; draws as face A
    EXPECT_EQ(cell.DegitStyle(), 7);
}

// The limits are applied when a value is set, so the setting order matters: shrinking the field
// afterwards leaves shift and fill as they were.
TEST_F(FareCell, LimitsDoNotFollowALaterSmallerKeta)
{
    cell.setShift(2);
    cell.setFillZero(3);
    cell.setKeta(1);
    EXPECT_EQ(cell.Shift(), 2);
    EXPECT_EQ(cell.FillZero(), 3);
    cell.setValue(5);
    // The value 5 is filled to "005", the shift adds two spaces behind it, and the one rightmost
    // position is a space.
    EXPECT_EQ(cell.shownText(), QStringLiteral(" ")); // shifted out of the single position
}

TEST_F(FareCell, EverySetterNotifiesOnceByName)
{
    struct Case
    {
        const char *name;
        std::function<void(SegmentDisplay &)> set;
    };
    // Several of these values are limited back to what the field already holds, such as ZeroMode 9
    // to 0 and Shift -4 to 0, and they must still notify once.
    const Case cases[] = {
        {"UserSet", [](SegmentDisplay &d) { d.setUserSet(false); }},
        {"BaseForeColor", [](SegmentDisplay &d) { d.setBaseForeColor(0x123456); }},
        {"DegitForeColor", [](SegmentDisplay &d) { d.setDegitForeColor(0x123456); }},
        {"BackColor", [](SegmentDisplay &d) { d.setBackColor(0x123456); }},
        {"FillZero", [](SegmentDisplay &d) { d.setFillZero(99); }},
        {"ZeroMode", [](SegmentDisplay &d) { d.setZeroMode(9); }},
        {"Shift", [](SegmentDisplay &d) { d.setShift(-4); }},
        {"Keta", [](SegmentDisplay &d) { d.setKeta(0); }}, // replaced by 4 without a second notice
        {"DegitSize", [](SegmentDisplay &d) { d.setDegitSize(9); }},
        {"DegitStyle", [](SegmentDisplay &d) { d.setDegitStyle(2); }},
        {"Value", [](SegmentDisplay &d) { d.setValue("x"); }},
    };
    for (const Case &c : cases)
        EXPECT_EQ(notified([&] { c.set(cell); }), QStringList{QString::fromLatin1(c.name)}) << c.name;
}

TEST_F(FareCell, ValueIsReturnedExactlyAsSet)
{
    // "0012" must keep its leading zeros, and an empty text must stay different from a space. The
    // rules shape the shown text and leave the stored value alone.
    const SegmentValue values[] = {SegmentValue("0012"), SegmentValue(2.5), SegmentValue(-1),
                                   SegmentValue(""),     SegmentValue(" "), SegmentValue(1234)};
    for (const SegmentValue &v : values) {
        cell.setValue(v);
        EXPECT_EQ(cell.Value(), v);
    }
    cell.setFillZero(3);
    cell.setValue("5");
    EXPECT_EQ(cell.Value(), SegmentValue("5"));
    EXPECT_EQ(cell.shownText(), QStringLiteral("005"));
}

TEST_F(FareCell, RulesApplyAtTheNextRedrawOnly)
{
    cell.setValue(5);
    cell.setFillZero(3);
    cell.setShift(1);
    // Setting the fill or the shift does not redraw, so the text from the earlier setValue stays.
    EXPECT_EQ(cell.shownText(), QStringLiteral("5"));
    // Setting the same value again forces the redraw: 5 becomes "005", the shift makes it "005 ",
    // and the last three characters remain.
    cell.setValue(cell.Value());
    EXPECT_EQ(cell.shownText(), QStringLiteral("05 "));
}

TEST_F(FareCell, LampTestLightsEveryPositionDespiteTheShift)
{
    cell.setShift(1);
    cell.setZeroMode(1);
    cell.setFillZero(2);
    cell.setValue(5);

    // The lamp test replaces the value with one 8 for each position, so the earlier 5 is lost, but
    // shift, zero mode and fill come through unchanged.
    cell.resetSegments(true);
    EXPECT_EQ(cell.shownText(), QStringLiteral("888"));
    EXPECT_EQ(cell.Value(), SegmentValue("888"));
    EXPECT_EQ(cell.Shift(), 1);
    EXPECT_EQ(cell.ZeroMode(), 1);
    EXPECT_EQ(cell.FillZero(), 2);

    // A later redraw formats the pattern by the restored rules.
    cell.setBackColor(0x000000);
    // Unlike the rule setters, a new back colour redraws: "888" with a shift of 1 becomes "888 ",
    // and its last three characters are shown.
    EXPECT_EQ(cell.shownText(), QStringLiteral("88 "));
}

TEST_F(FareCell, ClearBlanksTheCell)
{
    cell.setZeroMode(1); // would show an empty text as 0
    cell.setValue(120);
    // Clearing also replaces the value, here with an empty text, and the zero mode is kept for
    // later drawings.
    cell.resetSegments(false);
    EXPECT_EQ(cell.shownText(), QString());
    EXPECT_EQ(cell.Value(), SegmentValue(""));
    EXPECT_EQ(cell.ZeroMode(), 1);
}

TEST_F(FareCell, SettingsDialogThatChangesNothingRedrawsUnchanged)
{
    cell.setZeroMode(1);
    cell.setShift(1);
    cell.setFillZero(2);
    // The value is set after the rules so that the text on show already follows them; otherwise
    // the redraw after the dialog would change it.
    cell.setValue(5);
    int calls = 0;
    // The dialog call gets the position count by value and the three rules by reference, so it
    // hands its results back by writing to them.
    cell.setSettingsDialogCall([&](QWidget *owner, qint16 keta, qint16 &zm, qint16 &sh, qint16 &fz) {
        ++calls;
        EXPECT_EQ(owner, &cell);
        EXPECT_EQ(keta, 3);
        EXPECT_EQ(zm, 1);
        EXPECT_EQ(sh, 1);
        EXPECT_EQ(fz, 2);
        return 0;
    });
    const QString before = cell.shownText();
    EXPECT_EQ(cell.ShowSetDlg(), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(cell.shownText(), before);
    EXPECT_EQ(cell.ZeroMode(), 1);
}

TEST_F(FareCell, SettingsDialogValuesAreTakenUnlimitedAndUnannounced)
{
    cell.setValue(5);
    cell.setSettingsDialogCall([](QWidget *, qint16, qint16 &zm, qint16 &sh, qint16 &fz) {
        zm = 7;
        sh = 1;
        fz = 9;
        return 42;
    });
    QStringList names;
    QStringList *sink = &names;
    QObject::connect(&cell, &SegmentDisplay::propertyChanged, [sink](const QString &n) { *sink << n; });
    // Through the setters a mode of 7 would become 0 and a fill of 9 would become 3. The dialog
    // path bypasses those limits and sends no notice.
    EXPECT_EQ(cell.ShowSetDlg(), 42); // passed on unchanged
    EXPECT_TRUE(names.isEmpty());
    EXPECT_EQ(cell.ZeroMode(), 7);
    EXPECT_EQ(cell.Shift(), 1);
    EXPECT_EQ(cell.FillZero(), 9);
    EXPECT_EQ(cell.shownText(), QStringLiteral("05 ")); // 000000005 and a space, cut to three
}

TEST(DegitCtlStore, NewFieldSavesTheDefaultsInOrder)
{
    SegmentDisplay d;
    PropertyBag bag;
    d.WriteProperties(bag);
    // Values equal to their defaults are saved too, so a new field fills all eleven keys.
    // CharExtra and GlyphBold are not among them.
    EXPECT_EQ(bag.keys(), (QStringList{"BaseForeColor", "DegitForeColor", "FillZero", "ZeroMode", "Shift", "Keta",
                                       "DegitSize", "DegitStyle", "Value", "UserSet", "BackColor"}));
    // The colours are saved as plain numbers: 9868950 is 0x969696, 7525112 is 0x72D2F8 and 8421504
    // is 0x808080.
    EXPECT_EQ(bag.ReadProperty("BaseForeColor").toLongLong(), 9868950);
    EXPECT_EQ(bag.ReadProperty("DegitForeColor").toLongLong(), 7525112);
    EXPECT_EQ(bag.ReadProperty("BackColor").toLongLong(), 8421504);
    EXPECT_EQ(bag.ReadProperty("Keta").toInt(), 4);
    EXPECT_EQ(SegmentValue::fromVariant(bag.ReadProperty("Value")), SegmentValue(0));
    EXPECT_TRUE(bag.ReadProperty("UserSet").toBool());
}

TEST(DegitCtlStore, RestoresLowerCaseKeysUnlimitedAndWithoutDrawing)
{
    PropertyBag bag;
    // 20 positions and size class 9 are outside what the setters accept; they would store 4 and 0.
    // A restore must keep both as they are.
    bag.WriteProperty("keta", 20);
    bag.WriteProperty("degitsize", 9);
    bag.WriteProperty("degitstyle", 2);
    bag.WriteProperty("value", "0012");
    bag.WriteProperty("userset", false);
    bag.WriteProperty("backcolor", 0x010203);
    bag.WriteProperty("shift", 30);
    bag.WriteProperty("zeromode", -2);

    SegmentDisplay d;
    // Restoring 20 positions does not resize the field, so the size from before is compared at the
    // end.
    const QSize before = d.size();
    QStringList names;
    QStringList *sink = &names;
    QObject::connect(&d, &SegmentDisplay::propertyChanged, [sink](const QString &n) { *sink << n; });
    d.ReadProperties(bag);

    EXPECT_EQ(d.Keta(), 20);
    EXPECT_EQ(d.DegitSize(), 9);
    EXPECT_EQ(d.DegitStyle(), 2);
    EXPECT_EQ(d.Value(), SegmentValue("0012"));
    EXPECT_FALSE(d.UserSet());
    EXPECT_EQ(d.BackColor(), 0x010203u);
    EXPECT_EQ(d.Shift(), 30);
    EXPECT_EQ(d.ZeroMode(), -2);
    // Absent keys read as defaults.
    EXPECT_EQ(d.FillZero(), 0);
    EXPECT_EQ(d.BaseForeColor(), 0x969696u);
    EXPECT_EQ(d.size(), before);
    EXPECT_EQ(d.shownText(), QString());
    EXPECT_TRUE(names.isEmpty());

    // Saved again, the restored values come back as they were.
    PropertyBag again;
    // The second save shows that neither the count of 20 nor the leading zeros of "0012" are lost
    // between reading and writing.
    d.WriteProperties(again);
    EXPECT_EQ(again.ReadProperty("Keta").toInt(), 20);
    EXPECT_EQ(SegmentValue::fromVariant(again.ReadProperty("Value")), SegmentValue("0012"));
}

TEST(DegitCtlEvents, DoubleClickRaisesDblClick)
{
    SegmentDisplay d;
    int raised = 0;
    int *count = &raised;
    QObject::connect(&d, &SegmentDisplay::DblClick, [count] { ++*count; });
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    // sendEvent delivers the event before it returns, so the count can be read straight away
    // without an event loop.
    QApplication::sendEvent(&d, &dbl);
    EXPECT_EQ(raised, 1);
}

TEST(DegitCtlEvents, PressStaysWithTheField)
{
    // The fare panel drags its window on a press on its own surface; a press
    // on a cell must not travel on to it.
    QWidget panel;
    // The panel is the parent and deletes the cell; being the parent also makes it the next
    // receiver of a mouse press that the cell ignores.
    auto *cell = new SegmentDisplay(&panel);
    int panelPresses = 0;
    struct PressCounter : QObject
    {
        int *count;
        explicit PressCounter(int *c) : count(c) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::MouseButtonPress)
                ++*count;
            // Returning false lets the event go on to the panel, so the filter counts presses
            // without altering their course.
            return false;
        }
    } counter(&panelPresses);
    panel.installEventFilter(&counter);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(cell, &press);
    // Qt passes a mouse press up to the parent until a widget accepts it. The accepted flag shows
    // that the cell took it, and the count of zero shows that the panel never saw it.
    EXPECT_TRUE(press.isAccepted());
    EXPECT_EQ(panelPresses, 0);
}

} // namespace
