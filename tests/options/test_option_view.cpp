// The dialog as a view of the options: built, its controls show them; a
// change by the user is in the options at once; a change of the options
// shows in the controls.
#include "options/ColorButton.h"
#include "options/OptionsDialog.h"
#include "options/OptionsModel.h"
#include "widgets/SegmentDisplay.h"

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

using yoruka::options::OptionId;

using yoruka::options::ColorButton;
using yoruka::options::OptionsDialog;
using yoruka::options::OptionsModel;

namespace {

// Finds a control by its object name and type, building the controls first if need be. Tests may
// therefore pass a dialog without controls, but one that wants to see that state must check it
// before calling this. It runs many times for one dialog, so a repeated buildControls() has to
// leave the existing controls as they are.
template<class W>
W *child(OptionsDialog &dlg, const QString &name)
{
    dlg.buildControls();
    W *w = dlg.findChild<W *>(name);
    // An ASSERT cannot be used in a function that returns a value. The name is printed so that a
    // missing control can be told from the many others looked up here.
    EXPECT_NE(w, nullptr) << qPrintable(name);
    return w;
}

// Joins a name and a number as the controls are named: at("pageButton", 4) gives "pageButton_4".
QString at(const char *name, int i)
{
    return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i);
}

using yoruka::settings::FieldKind;
using yoruka::settings::kOptionTable;
using yoruka::settings::OptionRow;

// What the controls show, read from the controls alone (found by their
// names), one line per option and for the pages and the plugin's text.
QStringList shown(OptionsDialog &d)
{
    QStringList out;
    // The same form as in held(), on which the comparison rests: both sides must turn a value into
    // the same text.
    const auto add = [&out](const QString &name, const QVariant &v) { out << name + u'=' + v.toString(); };
    add(QStringLiteral("page"), child<QStackedWidget>(d, QStringLiteral("pages"))->currentIndex());
    // Each button gets a line of its own, so two checked buttons, or none, differ from the options
    // even when the right page is shown.
    for (int i = 0; i < 6; ++i)
        add(at("page", i), child<QPushButton>(d, at("pageButton", i))->isChecked());
    for (int i = 0; i < 2; ++i)
        add(at("soundPage", i), child<QPushButton>(d, at("soundPageButton", i))->isChecked());
    for (const OptionRow &tableRow : kOptionTable) {
        // held() takes the name from the same row, so a line of one list meets its counterpart in
        // the other.
        const QString name = controlName(tableRow);
        switch (tableRow.kind) {
        case FieldKind::Text:
            add(name, child<QLineEdit>(d, name)->text());
            break;
        // The date stands in a label, not in a line edit, and has to be looked up by that type.
        case FieldKind::Date:
            add(name, child<QLabel>(d, name)->text());
            break;
        case FieldKind::Colour:
            add(name, child<ColorButton>(d, name)->color());
            break;
        case FieldKind::Choice:
            add(name, child<QComboBox>(d, name)->currentIndex());
            break;
        // The other kinds are on/off. Their common base class finds check boxes and option buttons
        // alike.
        default:
            add(name, child<QAbstractButton>(d, name)->isChecked());
            break;
        }
    }
    // The number of lines depends on the list, so an entry too many or too few makes the two lists
    // unequal as well.
    QListWidget *list = child<QListWidget>(d, QStringLiteral("pluginProperties"));
    for (int i = 0; i < list->count(); ++i)
        add(at("pluginProperties", i), list->item(i)->text());
    add(QStringLiteral("pluginComment"), child<QPlainTextEdit>(d, QStringLiteral("pluginComment"))->toPlainText());
    return out;
}

// The same, from the options.
QStringList held(const OptionsModel &o)
{
    // The lines must come in the order of shown(), since the two lists are compared position by
    // position. A line added to one function has to be added to the other at the same place.
    QStringList out;
    const auto add = [&out](const QString &name, const QVariant &v) { out << name + u'=' + v.toString(); };
    add(QStringLiteral("page"), o.currentPage());
    // Spreads the one page number over six lines to match the six buttons: with page 4 current,
    // page_4 is true and the other five are false.
    for (int i = 0; i < 6; ++i)
        add(at("page", i), o.currentPage() == i);
    for (int i = 0; i < 2; ++i)
        add(at("soundPage", i), o.soundPage() == i);
    for (const OptionRow &tableRow : kOptionTable) {
        const QString name = controlName(tableRow);
        switch (tableRow.kind) {
        // Text and date differ in the widget that shows them, but the options hold both as text.
        case FieldKind::Text:
        case FieldKind::Date:
            add(name, o.text(tableRow.id));
            break;
        case FieldKind::Colour:
            add(name, o.colour(tableRow.id));
            break;
        case FieldKind::Choice:
            add(name, o.choice(tableRow.id));
            break;
        default:
            add(name, o.isSet(tableRow.id));
            break;
        }
    }
    for (int i = 0; i < o.pluginProperties().size(); ++i)
        add(at("pluginProperties", i), o.pluginProperties()[i]);
    add(QStringLiteral("pluginComment"), o.pluginComment());
    return out;
}

// The dialog is made without options of its own choosing and must show what a freshly made model
// holds.
TEST(OptionView, AFreshDialogsControlsShowTheDefaultsOfTheOptions)
{
    OptionsDialog dlg;
    EXPECT_EQ(shown(dlg), held(OptionsModel()));
}

TEST(OptionView, ControlsBuiltLateShowWhatTheOptionsHoldThen)
{
    // Declared before the dialog, which refers to it, and so destroyed after it. The same order is
    // kept in the other tests here.
    OptionsModel options;
    // The values differ from those of a new model, so that controls left at their defaults would
    // be noticed.
    options.setCurrentPage(4);
    options.setSoundPage(0);
    options.set(OptionId::PicturesPerState, true);
    options.set(OptionId::On2PictureBuiltIn, false); // a pair with none
    options.setChoice(OptionId::StopNameFont, 2);
    options.setColour(OptionId::DigitUnlitColour, 0x123456);
    options.setText(OptionId::StepSoundFor2, QStringLiteral("/s/9.wav"));
    options.setPluginProperties({QStringLiteral("一"), QStringLiteral("二")});
    options.setPluginComment(QStringLiteral("注"));
    options.setText(OptionId::FixedTicketDate, QStringLiteral("2001/02/03"));
    OptionsDialog dlg(options);
    EXPECT_FALSE(dlg.controlsBuilt());
    // shown() builds the controls on its first lookup; until then the dialog had none.
    EXPECT_EQ(shown(dlg), held(options));
    // The unlit colour of the digits is the sample's BaseForeColor. The sample is not among the
    // lines of shown() and needs its own check, which must come after the build.
    EXPECT_EQ(dlg.digitSample().BaseForeColor(), 0x123456u);
}

// A user's change of one control, and what the options hold right after it.
struct UserCase
{
    const char *name;
    // Works on the controls alone, the way a user would, and never on the options.
    std::function<void(OptionsDialog &)> act;
    // Looks at the options alone. What the controls show is compared by the test itself.
    std::function<bool(const OptionsModel &)> holds;
};

// Makes GoogleTest print the case's name in a failure instead of the bytes of the struct.
void PrintTo(const UserCase &c, std::ostream *os)
{
    *os << c.name;
}

class OptionViewUser : public ::testing::TestWithParam<UserCase>
{
};

// Follows a change from the control into the options, then compares all controls with all options,
// so a change that also disturbed another control would be found.
TEST_P(OptionViewUser, AChangeOfAControlIsInTheOptionsAtOnce)
{
    OptionsModel options;
    OptionsDialog dlg(options);
    // Built before the counting starts, so that signals sent while building are not taken for the
    // user's change.
    dlg.buildControls();
    int told = 0;
    // Page changes have a signal of their own. Both are counted together because a case may cause
    // either.
    QObject::connect(&options, &OptionsModel::optionChanged, [&told] { ++told; });
    QObject::connect(&options, &OptionsModel::pageChanged, [&told] { ++told; });
    GetParam().act(dlg);
    EXPECT_TRUE(GetParam().holds(options));
    // At least one and not exactly one: selecting an option button also names the one it clears,
    // and some cases make two changes.
    EXPECT_GE(told, 1);
    // And the controls still show exactly the options.
    EXPECT_EQ(shown(dlg), held(options));
}

INSTANTIATE_TEST_SUITE_P(
    Table, OptionViewUser,
    ::testing::Values(
        UserCase{
            "typedFolder",
            [](OptionsDialog &d) { child<QLineEdit>(d, QStringLiteral("Text2_1"))->insert(QStringLiteral("/talk")); },
            [](const OptionsModel &o) { return o.text(OptionId::AnnouncementFolder) == QStringLiteral("/talk"); }},
        UserCase{"clickedCheckBox", [](OptionsDialog &d) { child<QCheckBox>(d, QStringLiteral("Check1"))->click(); },
                 [](const OptionsModel &o) { return !o.isSet(OptionId::TicketLabelsShown); }},
        UserCase{"clickedPerStatePictures",
                 [](OptionsDialog &d) { child<QRadioButton>(d, QStringLiteral("Option3_1"))->click(); },
                 [](const OptionsModel &o) {
                     // Both halves of the pair are looked at, since the click on one button has to
                     // clear the other in the options too.
                     return o.isSet(OptionId::PicturesPerState) && !o.isSet(OptionId::BuiltInPicturesForAll);
                 }},
        UserCase{"clickedUserPanelOfOn2",
                 [](OptionsDialog &d) {
                     // The mode is changed first because the second button belongs to the pictures
                     // per state. click() does nothing on a disabled button.
                     child<QRadioButton>(d, QStringLiteral("Option3_1"))->click();
                     child<QRadioButton>(d, QStringLiteral("Option3_5"))->click();
                 },
                 [](const OptionsModel &o) {
                     // The OFF picture is a separate pair and must keep its built-in choice when
                     // ON2 changes.
                     return o.isSet(OptionId::On2PictureUser) && !o.isSet(OptionId::On2PictureBuiltIn)
                            && o.isSet(OptionId::OffPictureBuiltIn);
                 }},
        UserCase{"chosenList",
                 [](OptionsDialog &d) { child<QComboBox>(d, QStringLiteral("Combo4_4"))->setCurrentIndex(149); },
                 [](const OptionsModel &o) {
                     // The choice counts from 0 and the column from 1, so the last of the 150
                     // entries, index 149, is column 150.
                     return o.choice(OptionId::DataValueColumn) == 149 && o.dataValueColumn() == 150;
                 }},
        UserCase{"chosenStopNameFont",
                 [](OptionsDialog &d) { child<QComboBox>(d, QStringLiteral("Combo6"))->setCurrentIndex(1); },
                 [](const OptionsModel &o) { return o.tsugiwaChoice() == 1; }},
        UserCase{"clickedStepByColumn",
                 [](OptionsDialog &d) { child<QRadioButton>(d, QStringLiteral("Option2_1"))->click(); },
                 [](const OptionsModel &o) {
                     // The pre-announcement sound has its own pair, which must not lose its
                     // selection when a step sound button is clicked.
                     return !o.stepSoundAlways() && o.isSet(OptionId::PreAnnouncementSoundAlwaysTheSame);
                 }},
        UserCase{"clickedSynchronousStepping",
                 [](OptionsDialog &d) { child<QRadioButton>(d, QStringLiteral("Option6_0"))->click(); },
                 [](const OptionsModel &o) {
                     // Asynchronous stepping is the default, so this also shows that the click
                     // cleared it.
                     return o.stepSoundSynchronous() && !o.isSet(OptionId::StepSoundAsynchronous);
                 }},
        UserCase{"clickedFixedDate",
                 [](OptionsDialog &d) {
                     // The preview is switched on before the date is chosen; the case wants both
                     // clicks to arrive.
                     child<QCheckBox>(d, QStringLiteral("chkUseSeiriPrev"))->click();
                     child<QRadioButton>(d, QStringLiteral("Option4_2"))->click();
                 },
                 [](const OptionsModel &o) {
                     return o.ticketPreviewUsed() && o.ticketDateMode() == yoruka::board::TicketDateMode::Fixed;
                 }},
        UserCase{"typedSound",
                 [](OptionsDialog &d) {
                     // setText() emits textChanged but not textEdited, so listening to the latter
                     // alone would miss this change.
                     child<QLineEdit>(d, QStringLiteral("txtSelectSound_7"))->setText(QStringLiteral("s.wav"));
                 },
                 [](const OptionsModel &o) { return o.soundPath(7) == QStringLiteral("s.wav"); }},
        UserCase{"clickedPages",
                 [](OptionsDialog &d) {
                     // A new model stands on page 0 and sound page 1, so both clicks change
                     // something.
                     child<QPushButton>(d, QStringLiteral("pageButton_4"))->click();
                     child<QPushButton>(d, QStringLiteral("soundPageButton_0"))->click();
                 },
                 [](const OptionsModel &o) { return o.currentPage() == 4 && o.soundPage() == 0; }}),
    [](const ::testing::TestParamInfo<UserCase> &info) { return std::string(info.param.name); });

// The opposite direction: the options are changed behind the dialog's back, and the controls that
// already exist have to follow.
TEST(OptionView, AChangeOfTheOptionsShowsInTheBuiltControls)
{
    OptionsModel options;
    OptionsDialog dlg(options);
    dlg.buildControls();
    options.setText(OptionId::FareDataFolder, QStringLiteral("/fares"));
    options.set(OptionId::PositionShown, true);
    options.setChoice(OptionId::PositionCell, 7);
    options.set(OptionId::PicturesPerState, true);
    // Clears PreAnnouncementSynchronous, the default of its pair, so two controls must change for
    // one call.
    options.set(OptionId::PreAnnouncementAsynchronous, true);
    options.setColour(OptionId::DigitBackColour, 0x0A0B0C);
    options.set(OptionId::TicketPreviewUsed, true);
    // A hard case for the controls: Qt does not let setChecked(false) clear the checked button of
    // an exclusive group, so showing none selected takes more than passing the value on.
    options.set(OptionId::TicketDateAtPrint, false); // none of the date buttons
    options.setText(OptionId::FixedTicketDate, QStringLiteral("2031/12/31"));
    options.setCurrentPage(2);
    EXPECT_EQ(shown(dlg), held(options));
    // With the rules that follow the values.
    EXPECT_TRUE(child<QComboBox>(dlg, QStringLiteral("Combo4_0"))->isEnabled());
    // isHidden() tells whether the group itself was hidden. isVisible() would be false in any
    // case, as the dialog is never shown.
    EXPECT_FALSE(child<QWidget>(dlg, QStringLiteral("pictureGroup_0"))->isHidden());
    EXPECT_EQ(dlg.digitSample().BackColor(), 0x0A0B0Cu);
}

// A keystroke goes from the edit to the options, and their change signal comes back to the same
// edit. Writing the text again on the way back would put the cursor at the end and empty the undo
// history, which makes typing inside a text impossible.
TEST(OptionView, TypingInsideATextKeepsTheCursorWhereItIs)
{
    OptionsModel options;
    options.setText(OptionId::FareDataFolder, QStringLiteral("/data/fares"));
    OptionsDialog dlg(options);
    QLineEdit *edit = child<QLineEdit>(dlg, QStringLiteral("Text2_0"));
    // Position 5 is just behind "/data". After the X the cursor must be at 6; a rewritten text
    // would leave it at 12.
    edit->setCursorPosition(5);
    edit->insert(QStringLiteral("X"));
    EXPECT_EQ(options.text(OptionId::FareDataFolder), QStringLiteral("/dataX/fares"));
    EXPECT_EQ(edit->cursorPosition(), 6);
    EXPECT_TRUE(edit->isUndoAvailable());
}

// The options are shared and no dialog owns them: a change made in one dialog reaches the other
// through the model, and the end of a dialog must disturb neither.
TEST(OptionView, TwoDialogsOfTheSameOptionsShowTheSameAndAGoneOneChangesNothing)
{
    OptionsModel options;
    // Held by pointer so that it can be destroyed in the middle of the test while the options and
    // the second dialog live on.
    auto first = std::make_unique<OptionsDialog>(options);
    OptionsDialog second(options);
    second.buildControls();
    child<QRadioButton>(*first, QStringLiteral("Option7_1"))->click();
    child<QLineEdit>(*first, QStringLiteral("txtSelectPanel_0"))->setText(QStringLiteral("p.bmp"));
    // Nothing was done to the second dialog itself; what it shows now came by way of the options.
    EXPECT_EQ(shown(second), held(options));
    // Taken before the first dialog goes. Widgets may still emit signals while they are being
    // destroyed, and none of these may end up as a change of the options.
    const QStringList before = held(options);
    first.reset();
    EXPECT_EQ(held(options), before);
    // The remaining dialog must still agree with the options after the other one is gone.
    EXPECT_EQ(shown(second), held(options));
}

} // namespace
