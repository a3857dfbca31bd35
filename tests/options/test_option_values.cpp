// The options of a dialog whose controls do not exist yet answer as those of
// a built one given the same changes, and building the controls shows exactly
// what was set: the controls show the options whenever they are built.
#include "options/OptionsDialog.h"
#include "widgets/SegmentDisplay.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <functional>

using yoruka::options::OptionId;

using yoruka::options::OptionsDialog;
using yoruka::options::OptionsModel;

namespace {

// Adjacent string literals are joined here, so YORUKA_SOURCE_DIR has to expand to a quoted path.
// The example is then found whatever directory the tests are run from.
const QString kFull = QStringLiteral(YORUKA_SOURCE_DIR "/examples/full-ticket.4SP");

// Everything the accessors tell, one line each.
QStringList accessorView(const OptionsDialog &d)
{
    using yoruka::settings::FieldKind;
    QStringList out;
    // A line reads name=value, so a failed comparison shows which option differs. Going through
    // QVariant brings numbers, flags and texts to one printable form.
    const auto add = [&out](const QString &name, const QVariant &v) { out << name + u'=' + v.toString(); };
    const OptionsModel &o = d.model();
    add(QStringLiteral("page"), o.currentPage());
    add(QStringLiteral("soundPage"), o.soundPage());
    // Walking the table instead of naming the options means that a row added to it is compared
    // here without a change to this test.
    for (const yoruka::settings::OptionRow &tableRow : yoruka::settings::kOptionTable) {
        const QString name = QLatin1String(tableRow.storedName);
        if (yoruka::settings::holdsText(tableRow.kind)) {
            const QString text = o.text(tableRow.id);
            // A text of more than 40 characters is replaced by its length: one cut to 32767
            // characters appears as "32767", which keeps a failure message readable but compares
            // the length alone.
            add(name, text.size() > 40 ? QString::number(text.size()) : text);
        } else if (tableRow.kind == FieldKind::Colour) {
            add(name, o.colour(tableRow.id));
        } else if (tableRow.kind == FieldKind::Choice) {
            add(name, o.choice(tableRow.id));
        } else {
            // The kinds left over after text, colour and choice are on/off options.
            add(name, o.isSet(tableRow.id));
        }
    }
    // The range goes one past both ends of the boxes 0 to 10, so that the answers for numbers
    // without a box are compared as well.
    for (int i = -1; i <= 11; ++i)
        add(QStringLiteral("soundPath(%1)").arg(i), o.soundPath(i).left(40));
    // These three are answers the model derives for its readers, not rows of the table. The cast
    // is needed because QVariant does not take the enumeration as a plain number.
    add(QStringLiteral("ticketDateMode"), int(o.ticketDateMode()));
    add(QStringLiteral("stepSoundColumn"), o.stepSoundColumn());
    add(QStringLiteral("dataValueColumn"), o.dataValueColumn());
    return out;
}

// What the built controls show: states, texts, choices, stacks, enabling and
// visibility, the digit preview and the plugin page.
QStringList controlView(OptionsDialog &d)
{
    QStringList out;
    // The dialogs compared here are never shown, so isVisible() would be false throughout.
    // isVisibleTo() and isEnabledTo() ask what would hold if the dialog itself were shown and
    // enabled. findChildren() follows the order of the widget tree, so both dialogs must create
    // their controls in the same order for the lines to match.
    for (const QAbstractButton *b : d.findChildren<QAbstractButton *>())
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(b->objectName())
                   .arg(b->isChecked())
                   .arg(b->isEnabledTo(&d))
                   .arg(b->isVisibleTo(&d));
    // Buttons come a second time here, but so do labels and containers, whose hiding or disabling
    // shows nowhere else in the list.
    for (const QWidget *w : d.findChildren<QWidget *>())
        out << QStringLiteral("%1 enabled %2 visible %3")
                   .arg(w->objectName())
                   .arg(w->isEnabledTo(&d))
                   .arg(w->isVisibleTo(&d));
    // Length and first 40 characters together tell a cut text from a whole one without printing
    // thousands of characters.
    for (const QLineEdit *e : d.findChildren<QLineEdit *>())
        out << e->objectName() + u' ' + QString::number(e->text().size()) + u' ' + e->text().left(40);
    // The number of entries is written beside the index, so a list that was filled differently is
    // noticed even when the same index is current.
    for (const QComboBox *c : d.findChildren<QComboBox *>())
        out << c->objectName() + u' ' + QString::number(c->currentIndex()) + u' ' + QString::number(c->count());
    for (const QStackedWidget *s : d.findChildren<QStackedWidget *>())
        out << s->objectName() + u' ' + QString::number(s->currentIndex());
    // The sample display keeps colours of its own, which have to follow the digit colours of the
    // options. They are read from the widget to show that they arrived there.
    const yoruka::widgets::SegmentDisplay &sample = d.digitSample();
    out << QStringLiteral("sample %1 %2 %3")
               .arg(sample.BackColor())
               .arg(sample.BaseForeColor())
               .arg(sample.DegitForeColor());
    const yoruka::options::TicketPageControls page = d.ticketPage();
    // The cast is unchecked: the control of the fixed date is taken to be a QLabel, and this line
    // must change along with the widget class. The controls must have been built before this is
    // called.
    out << static_cast<QLabel *>(d.control(OptionId::FixedTicketDate))->text() << page.pluginComment->toPlainText();
    for (int i = 0; i < page.pluginProperties->count(); ++i)
        out << page.pluginProperties->item(i)->text();
    return out;
}

// One set of changes, applied once to a dialog without controls and once to a built one. The
// function therefore must not carry anything over from its first run to its second.
struct ValuesCase
{
    // Used as the suffix of the test's name, where GoogleTest accepts letters, digits and
    // underscores and wants each name to be unique.
    const char *name;
    // Sets options; what the setters answer is appended to `answers`.
    std::function<void(OptionsDialog &, QStringList &answers)> set;
};

// GoogleTest finds this by argument-dependent lookup when it prints the parameter. Without it a
// failure would show the raw bytes of the struct.
void PrintTo(const ValuesCase &c, std::ostream *os)
{
    *os << c.name;
}

class OptionValuesTest : public ::testing::TestWithParam<ValuesCase>
{
};

// Two dialogs get the same changes and differ only in when their controls are built. They are
// compared twice: before the early one has controls, by its answers, and after, by its answers and
// by what its controls show.
TEST_P(OptionValuesTest, BeforeTheControlsTheOptionsAnswerAsTheControlsWouldAndShowThereOnceBuilt)
{
    OptionsDialog early; // set before its controls exist
    OptionsDialog built;
    built.buildControls();

    // The setters' own results are collected separately, since a refused value must be refused in
    // both dialogs even though it leaves no trace in the options.
    QStringList earlyAnswers, builtAnswers;
    GetParam().set(early, earlyAnswers);
    GetParam().set(built, builtAnswers);
    // This must hold before anything is compared. Had a setter built the controls on the way, the
    // test would compare two built dialogs and prove nothing, so it stops here.
    ASSERT_FALSE(early.controlsBuilt());
    EXPECT_EQ(earlyAnswers, builtAnswers);
    EXPECT_EQ(accessorView(early), accessorView(built));

    // Creating and filling widgets emits change signals of its own. The answers are compared again
    // afterwards to show that building did not write a control's initial state back over the
    // options.
    early.buildControls();
    EXPECT_EQ(accessorView(early), accessorView(built));
    EXPECT_EQ(controlView(early), controlView(built));
}

// Longer than the 32767 characters a QLineEdit holds by default. The character is a single UTF-16
// unit, so size() counts exactly 40000.
const QString kLong = QString(40000, u'長');

// The first case changes nothing and so compares the defaults. The function at the end names the
// tests after the cases instead of numbering them.
INSTANTIATE_TEST_SUITE_P(
    Table, OptionValuesTest,
    ::testing::Values(ValuesCase{"defaults", [](OptionsDialog &, QStringList &) {}},
                      ValuesCase{"optionButtonsSelectedAndCleared",
                                 [](OptionsDialog &d, QStringList &) {
                                     d.model().set(OptionId::BuiltInPicturesForAll, false); // the mode pair with none
                                     d.model().set(OptionId::OffPictureUser, true);         // OFF: user panel
                                     d.model().set(OptionId::On2PictureBuiltIn, false);     // ON2 built-in cleared
                                     d.model().set(OptionId::On2PictureUser, false);        // already clear
                                     // Selecting one of a pair clears the other, here
                                     // StepSoundAlwaysTheSame, which is set in a new dialog.
                                     d.model().set(OptionId::StepSoundByColumn, true);
                                     d.model().set(OptionId::PreAnnouncementSoundAlwaysTheSame, false);
                                     d.model().set(OptionId::StepSoundSynchronous, true);
                                     // This one is set from the start, so clearing it leaves its
                                     // pair with neither selected.
                                     d.model().set(OptionId::PreAnnouncementSynchronous, false);
                                     // Selecting the fixed date clears TicketDateAtPrint, and
                                     // clearing it again does not bring that one back: the group
                                     // of three ends with none selected, which ticketDateMode()
                                     // must still answer alike in both dialogs.
                                     d.model().set(OptionId::TicketDateFixed, true);
                                     d.model().set(OptionId::TicketDateFixed, false);
                                 }},
                      ValuesCase{"perStatePicturesShown",
                                 [](OptionsDialog &d, QStringList &) {
                                     // Besides its value this changes which picture controls are
                                     // visible, so the case also tests rules that follow from an
                                     // option.
                                     d.model().set(OptionId::PicturesPerState, true);
                                     d.model().setText(OptionId::On2PicturePath, QStringLiteral("/tmp/on2.bmp"));
                                     d.model().set(OptionId::TicketLabelsShown, false);
                                     d.model().set(OptionId::TicketPreviewUsed, true);
                                     // The option also enables the list of its cell, which
                                     // controlView() sees in the enabled state.
                                     d.model().set(OptionId::PositionShown, true);
                                     d.model().set(OptionId::RouteNumberShown, true);
                                     d.model().set(OptionId::PositionFromZero, true);
                                 }},
                      ValuesCase{"listChoicesInsideAndOutside",
                                 [](OptionsDialog &d, QStringList &answers) {
                                     // The answer is written as 1 for a choice that was taken and
                                     // 0 for one that was refused.
                                     const auto say = [&answers](bool taken) { answers << QString::number(taken); };
                                     // The list has 12 styles, so 11 is its last entry. The 12 and
                                     // the -2 that follow are refused, and the choice stays at 11.
                                     say(d.model().setChoice(OptionId::TicketLabelStyle, 11));
                                     say(d.model().setChoice(OptionId::TicketLabelStyle, 12));
                                     say(d.model().setChoice(OptionId::TicketLabelStyle, -2));
                                     // The last of 40 cells. The next line tries 40 on another
                                     // cell list, one past its end, which leaves that list at its
                                     // first entry.
                                     say(d.model().setChoice(OptionId::PositionCell, 39));
                                     say(d.model().setChoice(OptionId::TicketNumberCell, 40));
                                     say(d.model().setChoice(OptionId::DataValueColumn, 149));
                                     say(d.model().setChoice(OptionId::DataValueCell, -1));
                                     // No entry chosen is a state of its own, written -1, and is
                                     // inside the limits. With five fonts, 1 is then taken and 50
                                     // refused, so 1 remains.
                                     say(d.model().setChoice(OptionId::StopNameFont, -1));
                                     say(d.model().setChoice(OptionId::StopNameFont, 1));
                                     say(d.model().setChoice(OptionId::StopNameFont, 50));
                                     say(d.model().setChoice(OptionId::PrefixMode, 2));
                                     say(d.model().setChoice(OptionId::PrefixFont, 0));
                                     // The refused value comes first here, to show that a refusal
                                     // does not hinder the valid 149 after it.
                                     say(d.model().setChoice(OptionId::StepSoundColumn, 150));
                                     say(d.model().setChoice(OptionId::StepSoundColumn, 149));
                                 }},
                      ValuesCase{"textsColoursAndSounds",
                                 [](OptionsDialog &d, QStringList &) {
                                     d.model().setText(OptionId::FareDataFolder, QStringLiteral("/data/運賃"));
                                     d.model().setText(OptionId::AnnouncementFolder,
                                                       kLong); // a line edit keeps 32767 characters
                                     d.model().setText(OptionId::StepSoundFor3, QStringLiteral("three.wav"));
                                     // Sound and plugin paths are cut like the folder above, so
                                     // the early dialog has to shorten them without a line edit to
                                     // do it.
                                     d.model().setText(OptionId::RouteSettingSound, kLong);
                                     d.model().setText(OptionId::TicketPlugin, kLong);
                                     d.model().setColour(OptionId::TicketLabelColourOn1,
                                                         0xFF123456); // the high byte is no colour
                                     d.model().setColour(OptionId::DigitLitColour, 0x00010203);
                                     // Without its high byte this is 0, black.
                                     d.model().setColour(OptionId::StopNameBackColour, 0xAB000000);
                                     d.model().setText(OptionId::FixedTicketDate, QStringLiteral("2030/01/02"));
                                     d.model().set(OptionId::LeadingZero, true);
                                     d.model().set(OptionId::StopNameBold, true);
                                     d.model().set(OptionId::PrefixBold, true);
                                 }},
                      ValuesCase{"pagesAndPlugin",
                                 [](OptionsDialog &d, QStringList &answers) {
                                     // The last page that exists: pages are counted from 0 and
                                     // there are six.
                                     d.model().setCurrentPage(5);
                                     d.model().setCurrentPage(6);  // no such page: nothing
                                     d.model().setCurrentPage(-1); // nor this
                                     // A new dialog starts on sound page 1, so 0 is a real change.
                                     d.model().setSoundPage(0);
                                     // The plugin is set through the dialog and not through its
                                     // model, and the result is compared too. The path that does
                                     // not exist comes second, so both dialogs must end alike
                                     // after a failure that follows a real file.
                                     answers << QString::number(d.setTicketPlugin(kFull));
                                     answers << QString::number(d.setTicketPlugin(QStringLiteral("/nonexistent.4SP")));
                                 }}),
    [](const ::testing::TestParamInfo<ValuesCase> &info) { return std::string(info.param.name); });

TEST(OptionValues, ShowingTheDialogBuildsItsControls)
{
    OptionsDialog d;
    // Set while there is no list to enable; the state has to be caught up with when the controls
    // are built.
    d.model().set(OptionId::PositionShown, true);
    EXPECT_FALSE(d.controlsBuilt());
    // Looks for the control itself, so the test does not rest on controlsBuilt() alone.
    EXPECT_EQ(d.findChild<QComboBox *>(QStringLiteral("Combo4_0")), nullptr);
    d.show();
    EXPECT_TRUE(d.controlsBuilt());
    auto *cell = d.findChild<QComboBox *>(QStringLiteral("Combo4_0"));
    // The next line uses the pointer, so the test has to end here when the list is missing.
    ASSERT_NE(cell, nullptr);
    // Enabled because PositionShown was set before the list existed.
    EXPECT_TRUE(cell->isEnabled());
    d.hide();
}

} // namespace
