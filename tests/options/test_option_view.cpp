// The dialog as a view of the options: built, its controls show them; a
// change by the user is in the options at once; a change of the options
// shows in the controls.
#include "options/ColorButton.h"
#include "options/OptionsModel.h"
#include "options/frmOption.h"
#include "widgets/DegitCtl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using yoruka::options::ColorButton;
using yoruka::options::frmOption;
using yoruka::options::OptionsModel;

namespace {

// Finds a control by type and object name. findChild also accepts a subclass of W, so Frame6_0 can
// be asked for as a plain QWidget. A wrong name or type is reported with the name.
template<class W>
W *child(frmOption &dlg, const QString &name)
{
    // Controls are built on demand, so a lookup also works on a dialog that has not built them
    // yet. This runs for each lookup, so buildControls has to bear being called on a dialog that
    // is already built.
    dlg.buildControls();
    W *w = dlg.findChild<W *>(name);
    EXPECT_NE(w, nullptr) << qPrintable(name);
    return w;
}

// Gives the name of one control of an array: at("Option1", 4) is "Option1_4". The same text finds
// the widget and labels its entry in both lists.
QString at(const char *name, int i)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i);
}

// What the controls show, read from the controls alone, named as the options.
QStringList shown(frmOption &d)
{
    QStringList out;
    // Values go through QVariant to text, so a checked box reads "Check1=true" and a first entry
    // "Combo2=0". A failed comparison of the lists then names the option that differs.
    const auto add = [&out](const QString &name, const QVariant &v) { out << name + u'=' + v.toString(); };
    // The visible page and the checked page button are read separately, because either could fall
    // behind the other.
    add(QStringLiteral("page"), child<QStackedWidget>(d, QStringLiteral("Frame1"))->currentIndex());
    for (int i = 0; i < 6; ++i)
        add(at("Option1", i), child<QPushButton>(d, at("Option1", i))->isChecked());
    for (int i = 0; i < 2; ++i) {
        add(at("Option5", i), child<QPushButton>(d, at("Option5", i))->isChecked());
        add(at("Text2", i), child<QLineEdit>(d, at("Text2", i))->text());
        add(at("Option6", i), child<QRadioButton>(d, at("Option6", i))->isChecked());
        add(at("Option7", i), child<QRadioButton>(d, at("Option7", i))->isChecked());
    }
    add(QStringLiteral("Check1"), child<QCheckBox>(d, QStringLiteral("Check1"))->isChecked());
    add(QStringLiteral("Combo2"), child<QComboBox>(d, QStringLiteral("Combo2"))->currentIndex());
    add(QStringLiteral("Check2"), child<QCheckBox>(d, QStringLiteral("Check2"))->isChecked());
    for (int i = 0; i < 8; ++i)
        add(at("Option3", i), child<QRadioButton>(d, at("Option3", i))->isChecked());
    for (int i = 0; i < 3; ++i) {
        add(at("Command5", i), child<ColorButton>(d, at("Command5", i))->color());
        add(at("Command8", i), child<ColorButton>(d, at("Command8", i))->color());
        add(at("Command9", i), child<ColorButton>(d, at("Command9", i))->color());
        add(at("txtSelectPanel", i), child<QLineEdit>(d, at("txtSelectPanel", i))->text());
        add(at("Option4", i), child<QRadioButton>(d, at("Option4", i))->isChecked());
    }
    for (int i = 0; i < 5; ++i) {
        add(at("Check3", i), child<QCheckBox>(d, at("Check3", i))->isChecked());
        add(at("Combo4", i), child<QComboBox>(d, at("Combo4", i))->currentIndex());
    }
    for (const char *name : {"Combo3", "Combo6", "Combo5", "Combo1"})
        add(QString::fromLatin1(name), child<QComboBox>(d, QString::fromLatin1(name))->currentIndex());
    for (const char *name : {"Check4", "Check5", "chkUseSeiriPrev"})
        add(QString::fromLatin1(name), child<QCheckBox>(d, QString::fromLatin1(name))->isChecked());
    // The unused box is left out here and in held. The two kSoundCount constants must agree, or
    // the lists differ in length.
    for (int i = 0; i < frmOption::kSoundCount; ++i)
        if (i != frmOption::kUnusedSound)
            add(at("txtSelectSound", i), child<QLineEdit>(d, at("txtSelectSound", i))->text());
    for (int i = 0; i < 4; ++i)
        add(at("Option2", i), child<QRadioButton>(d, at("Option2", i))->isChecked());
    add(QStringLiteral("txtSeiriPlgDir"), child<QLineEdit>(d, QStringLiteral("txtSeiriPlgDir"))->text());
    add(QStringLiteral("Label10"), child<QLabel>(d, QStringLiteral("Label10"))->text());
    const QListWidget *list = child<QListWidget>(d, QStringLiteral("List1"));
    // The rows are counted in the control itself, so a row too many or too few makes the lists
    // unequal.
    for (int i = 0; i < list->count(); ++i)
        add(at("List1", i), list->item(i)->text());
    add(QStringLiteral("txtPlginComment"), child<QPlainTextEdit>(d, QStringLiteral("txtPlginComment"))->toPlainText());
    return out;
}

// The same, read from the options.
QStringList held(const OptionsModel &o)
{
    // Entries must have the same names and the same order as in shown, since the lists are
    // compared element by element. An option added to only one of the two functions makes the
    // tests fail; one added to neither goes unchecked.
    QStringList out;
    const auto add = [&out](const QString &name, const QVariant &v) { out << name + u'=' + v.toString(); };
    add(QStringLiteral("page"), o.currentPage());
    // The page buttons are worked out from the page number: page 4 gives true for Option1_4 and
    // false for the other five.
    for (int i = 0; i < 6; ++i)
        add(at("Option1", i), o.currentPage() == i);
    for (int i = 0; i < 2; ++i) {
        add(at("Option5", i), o.Option5(i));
        add(at("Text2", i), o.Text2(i));
        add(at("Option6", i), o.Option6(i));
        add(at("Option7", i), o.Option7(i));
    }
    add(QStringLiteral("Check1"), o.Check1());
    add(QStringLiteral("Combo2"), o.Combo2());
    add(QStringLiteral("Check2"), o.Check2());
    for (int i = 0; i < 8; ++i)
        add(at("Option3", i), o.Option3(i));
    for (int i = 0; i < 3; ++i) {
        add(at("Command5", i), o.Command5Color(i));
        add(at("Command8", i), o.Command8Color(i));
        add(at("Command9", i), o.Command9Color(i));
        add(at("txtSelectPanel", i), o.txtSelectPanel(i));
        add(at("Option4", i), o.Option4(i));
    }
    for (int i = 0; i < 5; ++i) {
        add(at("Check3", i), o.Check3(i));
        add(at("Combo4", i), o.Combo4(i));
    }
    add(QStringLiteral("Combo3"), o.Combo3());
    add(QStringLiteral("Combo6"), o.Combo6());
    add(QStringLiteral("Combo5"), o.Combo5());
    add(QStringLiteral("Combo1"), o.Combo1());
    add(QStringLiteral("Check4"), o.Check4());
    add(QStringLiteral("Check5"), o.Check5());
    add(QStringLiteral("chkUseSeiriPrev"), o.chkUseSeiriPrev());
    for (int i = 0; i < OptionsModel::kSoundCount; ++i)
        if (i != OptionsModel::kUnusedSound)
            add(at("txtSelectSound", i), o.txtSelectSound(i));
    for (int i = 0; i < 4; ++i)
        add(at("Option2", i), o.Option2(i));
    add(QStringLiteral("txtSeiriPlgDir"), o.txtSeiriPlgDir());
    add(QStringLiteral("Label10"), o.Label10());
    for (int i = 0; i < o.pluginProperties().size(); ++i)
        add(at("List1", i), o.pluginProperties()[i]);
    add(QStringLiteral("txtPlginComment"), o.pluginComment());
    return out;
}

// The dialog gets no options here, so it starts from its own. They are compared with a separate
// new model, which the dialog has never touched.
TEST(OptionView, AFreshDialogsControlsShowTheDefaultsOfTheOptions)
{
    frmOption dlg;
    EXPECT_EQ(shown(dlg), held(OptionsModel()));
}

// The values set here differ from the defaults, so a control that kept its default would show up
// in the comparison.
TEST(OptionView, ControlsBuiltLateShowWhatTheOptionsHoldThen)
{
    OptionsModel options;
    options.setOption1(4);
    options.setOption5(0);
    options.setOption3(1, true);
    // Button 4 is selected by default, so clearing it leaves both 4 and 5 off. A user cannot reach
    // this by clicking radio buttons, but the options can hold it and the controls must show it.
    options.setOption3(4, false); // a pair with none
    options.setCombo3(2);
    options.setCommand8Color(1, 0x123456);
    options.setTxtSelectSound(9, QStringLiteral("/s/9.wav"));
    options.setPluginProperties({QStringLiteral("一"), QStringLiteral("二")});
    options.setPluginComment(QStringLiteral("注"));
    options.setLabel10(QStringLiteral("2001/02/03"));
    frmOption dlg(options);
    // This has to be asked before shown, whose first lookup builds the controls.
    EXPECT_FALSE(dlg.controlsBuilt());
    EXPECT_EQ(shown(dlg), held(options));
    // The sample display follows the options too: the second Command8 colour is its base fore
    // colour.
    EXPECT_EQ(dlg.DegitSample().BaseForeColor(), 0x123456u);
}

// A user's change of one control, and what the options hold right after it.
struct UserCase
{
    // Also becomes the suffix of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char *name;
    // Works on the widgets only, while holds sees the options only. A case therefore passes just
    // when the change travels from one to the other.
    std::function<void(frmOption &)> act;
    std::function<bool(const OptionsModel &)> holds;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// UserCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const UserCase &c, std::ostream *os)
{
    *os << c.name;
}

class OptionViewUser : public ::testing::TestWithParam<UserCase>
{
};

TEST_P(OptionViewUser, AChangeOfAControlIsInTheOptionsAtOnce)
{
    // Declared before the dialog so that it outlives it, since the dialog works on this very
    // object and not on a copy.
    OptionsModel options;
    frmOption dlg(options);
    dlg.buildControls();
    int told = 0;
    // Connected after the controls are built, so only changes made by the user's act are counted.
    QObject::connect(&options, &OptionsModel::changed, [&told] { ++told; });
    GetParam().act(dlg);
    EXPECT_TRUE(GetParam().holds(options));
    // At least one, not exactly one, because some cases click two controls and so change the
    // options more than once.
    EXPECT_GE(told, 1);
    // And the controls still show exactly the options.
    EXPECT_EQ(shown(dlg), held(options));
}

// Each case starts from default options, which decides what a click does: Check1 starts checked,
// so one click clears it. Entry 149 of Combo4_4 stands for column 150, because the column is the
// index plus one.
INSTANTIATE_TEST_SUITE_P(
    Table, OptionViewUser,
    ::testing::Values(
        UserCase{"typedFolder",
                 [](frmOption &d) { child<QLineEdit>(d, QStringLiteral("Text2_1"))->insert(QStringLiteral("/talk")); },
                 [](const OptionsModel &o) { return o.Text2(1) == QStringLiteral("/talk"); }},
        UserCase{"clickedCheckBox", [](frmOption &d) { child<QCheckBox>(d, QStringLiteral("Check1"))->click(); },
                 [](const OptionsModel &o) { return !o.Check1(); }},
        UserCase{"clickedPerStatePictures",
                 [](frmOption &d) { child<QRadioButton>(d, QStringLiteral("Option3_1"))->click(); },
                 [](const OptionsModel &o) { return o.Option3(1) && !o.Option3(0); }},
        UserCase{"clickedUserPanelOfOn2",
                 [](frmOption &d) {
                     // The mode is switched to per state first. click() does nothing on a disabled
                     // button, so a button that depends on another has to come after it.
                     child<QRadioButton>(d, QStringLiteral("Option3_1"))->click();
                     // Selecting 5 clears 4, its partner, and must leave 7 alone, which belongs to
                     // another pair.
                     child<QRadioButton>(d, QStringLiteral("Option3_5"))->click();
                 },
                 [](const OptionsModel &o) { return o.Option3(5) && !o.Option3(4) && o.Option3(7); }},
        UserCase{"chosenList",
                 [](frmOption &d) { child<QComboBox>(d, QStringLiteral("Combo4_4"))->setCurrentIndex(149); },
                 [](const OptionsModel &o) { return o.Combo4(4) == 149 && o.dataValueColumn() == 150; }},
        UserCase{"chosenStopNameFont",
                 [](frmOption &d) { child<QComboBox>(d, QStringLiteral("Combo6"))->setCurrentIndex(1); },
                 [](const OptionsModel &o) { return o.tsugiwaChoice() == 1; }},
        UserCase{"clickedStepByColumn",
                 [](frmOption &d) { child<QRadioButton>(d, QStringLiteral("Option2_1"))->click(); },
                 [](const OptionsModel &o) { return !o.stepSoundAlways() && o.Option2(2); }},
        UserCase{"clickedSynchronousStepping",
                 [](frmOption &d) { child<QRadioButton>(d, QStringLiteral("Option6_0"))->click(); },
                 [](const OptionsModel &o) { return o.stepSoundSynchronous() && !o.Option6(1); }},
        UserCase{"clickedFixedDate",
                 [](frmOption &d) {
                     child<QCheckBox>(d, QStringLiteral("chkUseSeiriPrev"))->click();
                     child<QRadioButton>(d, QStringLiteral("Option4_2"))->click();
                 },
                 [](const OptionsModel &o) {
                     // Both clicks are checked: the check box turns the preview on and the third
                     // date button selects the fixed date.
                     return o.ticketPreviewUsed() && o.ticketDateMode() == yoruka::board::TicketDateMode::Fixed;
                 }},
        UserCase{"typedSound",
                 [](frmOption &d) {
                     // setText emits textChanged but not textEdited, so the dialog cannot rely on
                     // textEdited alone to notice this.
                     child<QLineEdit>(d, QStringLiteral("txtSelectSound_7"))->setText(QStringLiteral("s.wav"));
                 },
                 [](const OptionsModel &o) { return o.soundPath(7) == QStringLiteral("s.wav"); }},
        UserCase{"clickedPages",
                 [](frmOption &d) {
                     child<QPushButton>(d, QStringLiteral("Option1_4"))->click();
                     // Option5 is a group of its own, so this click must not move the page away
                     // from 4.
                     child<QPushButton>(d, QStringLiteral("Option5_0"))->click();
                 },
                 [](const OptionsModel &o) { return o.currentPage() == 4 && o.Option5(0) && !o.Option5(1); }}),
    [](const ::testing::TestParamInfo<UserCase> &info) { return std::string(info.param.name); });

TEST(OptionView, AChangeOfTheOptionsShowsInTheBuiltControls)
{
    OptionsModel options;
    frmOption dlg(options);
    // Built before the changes below. Controls built afterwards would simply read the final values
    // and prove nothing about following them.
    dlg.buildControls();
    options.setText2(0, QStringLiteral("/fares"));
    options.setCheck3(0, true);
    options.setCombo4(0, 7);
    options.setOption3(1, true);
    options.setOption7(1, true);
    options.setCommand8Color(0, 0x0A0B0C);
    options.setChkUseSeiriPrev(true);
    // The first date button is on by default, so this leaves all three off. Qt refuses to uncheck
    // the checked button of an exclusive group with setChecked(false), so showing this state takes
    // more than passing the value on.
    options.setOption4(0, false); // none of the date buttons
    options.setLabel10(QStringLiteral("2031/12/31"));
    options.setOption1(2);
    EXPECT_EQ(shown(dlg), held(options));
    // With the rules that follow the values.
    EXPECT_TRUE(child<QComboBox>(dlg, QStringLiteral("Combo4_0"))->isEnabled());
    // isHidden and not isVisible, because the dialog itself is never opened here and isVisible
    // would be false for all its children.
    EXPECT_FALSE(child<QWidget>(dlg, QStringLiteral("Frame6_0"))->isHidden());
    EXPECT_EQ(dlg.DegitSample().BackColor(), 0x0A0B0Cu);
}

TEST(OptionView, TypingInsideATextKeepsTheCursorWhereItIs)
{
    OptionsModel options;
    options.setText2(0, QStringLiteral("/data/fares"));
    frmOption dlg(options);
    QLineEdit *edit = child<QLineEdit>(dlg, QStringLiteral("Text2_0"));
    // Position 5 lies just after "/data", so the inserted X gives "/dataX/fares" and moves the
    // cursor to 6.
    edit->setCursorPosition(5);
    edit->insert(QStringLiteral("X"));
    EXPECT_EQ(options.Text2(0), QStringLiteral("/dataX/fares"));
    EXPECT_EQ(edit->cursorPosition(), 6);
    // Writing the text back with setText when the options report the change would put the cursor
    // at the end and clear the undo history. Both checks fail if the dialog does so.
    EXPECT_TRUE(edit->isUndoAvailable());
}

TEST(OptionView, TwoDialogsOfTheSameOptionsShowTheSameAndAGoneOneChangesNothing)
{
    OptionsModel options;
    // Held by pointer so that it can be destroyed while the options and the second dialog live on.
    auto first = std::make_unique<frmOption>(options);
    frmOption second(options);
    second.buildControls();
    child<QRadioButton>(*first, QStringLiteral("Option7_1"))->click();
    child<QLineEdit>(*first, QStringLiteral("txtSelectPanel_0"))->setText(QStringLiteral("p.bmp"));
    // Only the first dialog was operated, so the second can have learned of the changes only
    // through the shared options.
    EXPECT_EQ(shown(second), held(options));
    const QStringList before = held(options);
    // Destroying a dialog must not write to the options, and the remaining dialog must still match
    // them.
    first.reset();
    EXPECT_EQ(held(options), before);
    EXPECT_EQ(shown(second), held(options));
}

} // namespace
