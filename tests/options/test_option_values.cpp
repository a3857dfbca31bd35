// The options of a dialog whose controls do not exist yet answer as those of
// a built one given the same changes, and building the controls shows exactly
// what was set: the controls show the options whenever they are built.
#include "options/frmOption.h"
#include "widgets/DegitCtl.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using yoruka::options::frmOption;

namespace {

// Runs each table case against two dialogs, one whose controls do not exist yet and one already
// built, and demands the same from both. accessorView() writes what the model tells as text lines
// and controlView() does so for the widgets, so that states can be compared as string lists. The
// setters run on both dialogs, the accessors are compared, then the first dialog builds its
// controls and both views are compared. Two further tests cover indexes out of range and the
// building that show() brings about.
const QString kFull = QStringLiteral(YORUKA_SOURCE_DIR "/examples/full-ticket.4SP");

// Everything the accessors tell, one line each.
QStringList accessorView(const frmOption &d)
{
    // Sound texts over 40 characters, and the plugin path at any length, are given by their size,
    // so a failed comparison stays readable. The sound loop runs from -1 to kSoundCount inclusive,
    // one step outside the boxes at either end, since the two dialogs must agree there too.
    QStringList out;
    // A line names its accessor and index, as in "Option5(1)=true", so a difference can be traced
    // to one option. QVariant lets numbers, flags and texts share this helper.
    const auto add = [&out](const char *name, int i, const QVariant &v) {
        out << QStringLiteral("%1(%2)=%3").arg(QLatin1String(name)).arg(i).arg(v.toString());
    };
    add("page", 0, d.model().currentPage());
    for (int i = 0; i < 2; ++i) {
        add("Option5", i, d.model().Option5(i));
        add("Text2", i, d.model().Text2(i));
        add("Option6", i, d.model().Option6(i));
        add("Option7", i, d.model().Option7(i));
    }
    add("Check1", 0, d.model().Check1());
    add("Combo2", 0, d.model().Combo2());
    add("Check2", 0, d.model().Check2());
    for (int i = 0; i < 8; ++i)
        add("Option3", i, d.model().Option3(i));
    for (int i = 0; i < 3; ++i) {
        add("Command5", i, d.model().Command5Color(i));
        add("Command8", i, d.model().Command8Color(i));
        add("Command9", i, d.model().Command9Color(i));
        add("txtSelectPanel", i, d.model().txtSelectPanel(i));
        add("Option4", i, d.model().Option4(i));
    }
    for (int i = 0; i < 5; ++i) {
        add("Check3", i, d.model().Check3(i));
        add("Combo4", i, d.model().Combo4(i));
    }
    add("Combo3", 0, d.model().Combo3());
    add("Check4", 0, d.model().Check4());
    add("Combo6", 0, d.model().Combo6());
    add("Combo5", 0, d.model().Combo5());
    add("Check5", 0, d.model().Check5());
    for (int i = -1; i <= frmOption::kSoundCount; ++i)
        add("txtSelectSound", i,
            d.model().txtSelectSound(i).size() > 40 ? QString::number(d.model().txtSelectSound(i).size())
                                                    : d.model().txtSelectSound(i));
    for (int i = 0; i < 4; ++i)
        add("Option2", i, d.model().Option2(i));
    add("Combo1", 0, d.model().Combo1());
    add("chkUseSeiriPrev", 0, d.model().chkUseSeiriPrev());
    add("txtSeiriPlgDir", 0, d.model().txtSeiriPlgDir().size());
    add("Label10", 0, d.model().Label10());
    add("ticketDateMode", 0, int(d.model().ticketDateMode()));
    add("stepSoundColumn", 0, d.model().stepSoundColumn());
    add("dataValueColumn", 0, d.model().dataValueColumn());
    return out;
}

// What the built controls show: states, texts, choices, stacks, enabling and
// visibility, the digit preview and the plugin page.
QStringList controlView(frmOption &d)
{
    // Needs a dialog whose controls are built. findChildren() follows the order of the object
    // tree, so the lists can match only if both dialogs create their widgets in the same order.
    QStringList out;
    // isEnabledTo() and isVisibleTo() judge a widget relative to the dialog. Plain isVisible()
    // would be false throughout, as neither dialog is shown.
    for (const QAbstractButton *b : d.findChildren<QAbstractButton *>())
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(b->objectName())
                   .arg(b->isChecked())
                   .arg(b->isEnabledTo(&d))
                   .arg(b->isVisibleTo(&d));
    for (const QWidget *w : d.findChildren<QWidget *>())
        out << QStringLiteral("%1 enabled %2 visible %3")
                   .arg(w->objectName())
                   .arg(w->isEnabledTo(&d))
                   .arg(w->isVisibleTo(&d));
    // The length stands next to the first 40 characters, so a text cut short by the widget is
    // noticed even when its beginning is the same.
    for (const QLineEdit *e : d.findChildren<QLineEdit *>())
        out << e->objectName() + u' ' + QString::number(e->text().size()) + u' ' + e->text().left(40);
    for (const QComboBox *c : d.findChildren<QComboBox *>())
        out << c->objectName() + u' ' + QString::number(c->currentIndex()) + u' ' + QString::number(c->count());
    for (const QStackedWidget *s : d.findChildren<QStackedWidget *>())
        out << s->objectName() + u' ' + QString::number(s->currentIndex());
    const yoruka::widgets::DegitCtl &sample = d.DegitSample();
    out << QStringLiteral("sample %1 %2 %3")
               .arg(sample.BackColor())
               .arg(sample.BaseForeColor())
               .arg(sample.DegitForeColor());
    const yoruka::options::TicketPageControls page = d.ticketPage();
    out << page.Label10->text() << page.txtPlginComment->toPlainText();
    for (int i = 0; i < page.List1->count(); ++i)
        out << page.List1->item(i)->text();
    return out;
}

struct ValuesCase
{
    // Becomes part of the test's name, so it must be unique within the table and made of letters,
    // digits or underscores.
    const char *name;
    // Sets options; what the setters answer is appended to `answers`.
    std::function<void(frmOption &, QStringList &answers)> set;
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of ValuesCase. Without it a failure would print the bytes of the struct in place of the case
// name.
void PrintTo(const ValuesCase &c, std::ostream *os)
{
    *os << c.name;
}

class OptionValuesTest : public ::testing::TestWithParam<ValuesCase>
{
};

TEST_P(OptionValuesTest, BeforeTheControlsTheOptionsAnswerAsTheControlsWouldAndShowThereOnceBuilt)
{
    frmOption early; // set before its controls exist
    frmOption built;
    built.buildControls();

    QStringList earlyAnswers, builtAnswers;
    GetParam().set(early, earlyAnswers);
    GetParam().set(built, builtAnswers);
    // Guards the comparison: had a setter or SetPlgin() built the controls, two built dialogs
    // would be compared and the case would prove nothing.
    ASSERT_FALSE(early.controlsBuilt());
    EXPECT_EQ(earlyAnswers, builtAnswers);
    EXPECT_EQ(accessorView(early), accessorView(built));

    // The options are read a second time afterwards because building must not write a control's
    // own start value back over what was set before.
    early.buildControls();
    EXPECT_EQ(accessorView(early), accessorView(built));
    EXPECT_EQ(controlView(early), controlView(built));
}

// 40000 characters are more than the 32767 a QLineEdit keeps by default, so the options have to
// shorten the text in the same way while no line edit exists.
const QString kLong = QString(40000, u'長');

INSTANTIATE_TEST_SUITE_P(
    Table, OptionValuesTest,
    ::testing::Values(ValuesCase{"defaults", [](frmOption &, QStringList &) {}},
                      ValuesCase{"optionButtonsSelectedAndCleared",
                                 [](frmOption &d, QStringList &) {
                                     d.model().setOption3(0, false); // the mode pair with none
                                     d.model().setOption3(6, true);  // OFF: user panel
                                     d.model().setOption3(4, false); // ON2 built-in cleared
                                     d.model().setOption3(5, false); // already clear
                                     d.model().setOption2(1, true);
                                     d.model().setOption2(2, false);
                                     d.model().setOption6(0, true);
                                     d.model().setOption7(0, false);
                                     d.model().setOption4(2, true);
                                     d.model().setOption4(2, false);
                                 }},
                      ValuesCase{"perStatePicturesShown",
                                 [](frmOption &d, QStringList &) {
                                     d.model().setOption3(1, true);
                                     d.model().setTxtSelectPanel(2, QStringLiteral("/tmp/on2.bmp"));
                                     d.model().setCheck1(false);
                                     d.model().setChkUseSeiriPrev(true);
                                     // Sets Check3(0) and Check3(2) and clears 1 and 3, so the
                                     // dependent lists are partly enabled when the controls get
                                     // built.
                                     for (int i = 0; i < 4; ++i)
                                         d.model().setCheck3(i, i % 2 == 0);
                                     d.model().setCheck3(4, true);
                                 }},
                      ValuesCase{"listChoicesInsideAndOutside",
                                 [](frmOption &d, QStringList &answers) {
                                     const auto say = [&answers](bool taken) { answers << QString::number(taken); };
                                     // The values lie on both sides of the limits: 11 is the last
                                     // index of 12 entries and 12 is past it; 39 and 40 do the
                                     // same for a list of 40, 149 and 150 for one of 150. After 11
                                     // is taken, 12 and -2 must leave it in place.
                                     say(d.model().setCombo2(11));
                                     say(d.model().setCombo2(12));
                                     say(d.model().setCombo2(-2));
                                     say(d.model().setCombo4(0, 39));
                                     say(d.model().setCombo4(1, 40));
                                     say(d.model().setCombo4(4, 149));
                                     say(d.model().setCombo4(3, -1));
                                     say(d.model().setCombo3(-1));
                                     say(d.model().setCombo3(1));
                                     say(d.model().setCombo3(50));
                                     say(d.model().setCombo6(2));
                                     say(d.model().setCombo5(0));
                                     say(d.model().setCombo1(150));
                                     say(d.model().setCombo1(149));
                                 }},
                      ValuesCase{"textsColoursAndSounds",
                                 [](frmOption &d, QStringList &) {
                                     d.model().setText2(0, QStringLiteral("/data/運賃"));
                                     d.model().setText2(1, kLong); // a line edit keeps 32767 characters
                                     // Index 2 has no box, and -1 and 11 lie outside the range;
                                     // neither dialog may throw for them, as that would end the
                                     // case.
                                     d.model().setTxtSelectSound(2, QStringLiteral("unused.wav"));
                                     d.model().setTxtSelectSound(-1, QStringLiteral("x.wav"));
                                     d.model().setTxtSelectSound(11, QStringLiteral("x.wav"));
                                     d.model().setTxtSelectSound(10, QStringLiteral("three.wav"));
                                     d.model().setTxtSelectSound(0, kLong);
                                     d.model().setTxtSeiriPlgDir(kLong);
                                     d.model().setCommand5Color(1, 0xFF123456); // the high byte is no colour
                                     d.model().setCommand8Color(2, 0x00010203);
                                     d.model().setCommand9Color(0, 0xAB000000);
                                     d.model().setLabel10(QStringLiteral("2030/01/02"));
                                     d.model().setCheck2(true);
                                     d.model().setCheck4(true);
                                     d.model().setCheck5(true);
                                 }},
                      ValuesCase{"pagesAndPlugin",
                                 [](frmOption &d, QStringList &answers) {
                                     // 5 is the last of six pages. A page number outside is
                                     // ignored, whereas setOption5() throws for a bad index.
                                     d.model().setOption1(5);
                                     d.model().setOption1(6);  // no such page: nothing
                                     d.model().setOption1(-1); // nor this
                                     d.model().setOption5(0);
                                     // An example file comes before a path that does not exist, so
                                     // the comparison covers what the second call leaves of the
                                     // first. One dialog has no controls at this point, so the
                                     // result has to be kept until its page is built.
                                     answers << QString::number(d.SetPlgin(kFull));
                                     answers << QString::number(d.SetPlgin(QStringLiteral("/nonexistent.4SP")));
                                 }}),
    [](const ::testing::TestParamInfo<ValuesCase> &info) { return std::string(info.param.name); });

TEST(OptionValues, AnIndexPastTheControlsThrowsBeforeAsAfterBuilding)
{
    for (bool build : {false, true}) {
        frmOption d;
        if (build)
            d.buildControls();
        // Option3 has the indexes 0 to 7, so 8 is the first outside; Option5 and Text2 take 0 and
        // 1, Combo4 takes 0 to 4.
        EXPECT_THROW(d.model().setOption3(8, true), std::out_of_range) << build;
        EXPECT_THROW(d.model().Option5(2), std::out_of_range) << build;
        EXPECT_THROW(d.model().setOption5(-1), std::out_of_range) << build;
        // The choice 0 is valid, so the throw is about the control index; a bad choice for an
        // existing list is answered with false instead.
        EXPECT_THROW(d.model().setCombo4(5, 0), std::out_of_range) << build;
        EXPECT_THROW(d.model().Text2(2), std::out_of_range) << build;
    }
}

TEST(OptionValues, ShowingTheDialogBuildsItsControls)
{
    frmOption d;
    // Set while no control exists. Combo4_0 is disabled by default, so finding it enabled after
    // show() proves that the setting was carried into the new controls.
    d.model().setCheck3(0, true);
    EXPECT_FALSE(d.controlsBuilt());
    EXPECT_EQ(d.findChild<QComboBox *>(QStringLiteral("Combo4_0")), nullptr);
    d.show();
    EXPECT_TRUE(d.controlsBuilt());
    auto *cell = d.findChild<QComboBox *>(QStringLiteral("Combo4_0"));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->isEnabled());
    d.hide();
}

} // namespace
