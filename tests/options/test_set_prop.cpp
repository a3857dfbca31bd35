// SetProp's mapping of the dialog onto the fare panel and the backlight.
#include "options/frmOption.h"
#include "options_fixture.h"

#include <QPushButton>

#include <gtest/gtest.h>

using yoruka::options::frmOption;
using yoruka::options::test::RecordedCall;
using yoruka::options::test::RecordingPanels;

namespace {

class SetProp : public ::testing::Test
{
protected:
    // One recorder serves as both fare panel and backlight, so all calls land in one list and
    // their order across the two can be checked.
    SetProp() { dlg.setTargets(&panels, &panels); }

    // Declared before the dialog, so it is destroyed after it and the pointers given to setTargets
    // stay valid for the dialog's whole life.
    RecordingPanels panels;
    frmOption dlg;
};

} // namespace

TEST_F(SetProp, RunsItsThirteenStepsInOrder)
{
    dlg.SetProp();
    // A step is listed once even when it is repeated for many labels or cells; the single calls
    // are checked below.
    const QStringList expected{"setTicketLabelVisible", "SeirikenNumSet",        "setTicketLabelColor",
                               "setDegitColors",        "setTimeDegitColors",    "setChimeiBackColor",
                               "setChimeiForeColor",    "setChimeiFontMode",     "setChimeiFontBold",
                               "setChimeiTsugiwaMode",  "setChimeiTsugiwaColor", "setChimeiTsugiwaFontMode",
                               "setChimeiTsugiwaBold",  "Option4_Click"};
    EXPECT_EQ(panels.steps(), expected);

    // Labels and cells 1..40 in ascending order, the clock 0 and 1; never index 0 of the cells.
    const auto visible = panels.of("setTicketLabelVisible");
    // ASSERT, because the loop below reads 40 elements and must not run on a shorter list.
    ASSERT_EQ(visible.size(), 40u);
    const auto cells = panels.of("setDegitColors");
    ASSERT_EQ(cells.size(), 40u);
    for (int i = 0; i < 40; ++i) {
        // Position 0 holds label 1 and position 39 holds label 40.
        EXPECT_EQ(visible[std::size_t(i)].index, i + 1);
        EXPECT_EQ(cells[std::size_t(i)].index, i + 1);
    }
    const auto clock = panels.of("setTimeDegitColors");
    ASSERT_EQ(clock.size(), 2u);
    EXPECT_EQ(clock[0].index, 0);
    EXPECT_EQ(clock[1].index, 1);
}

TEST_F(SetProp, HidesTheLabelsWhenCheck1IsCleared)
{
    dlg.model().setCheck1(false);
    dlg.SetProp();
    for (const RecordedCall &c : panels.of("setTicketLabelVisible"))
        EXPECT_EQ(c.values.at(0), 0) << "label " << c.index;

    // Forgets the first run, whose zeros would otherwise be mixed with the ones expected now.
    panels.calls.clear();
    dlg.model().setCheck1(true);
    dlg.SetProp();
    for (const RecordedCall &c : panels.of("setTicketLabelVisible"))
        EXPECT_EQ(c.values.at(0), 1) << "label " << c.index;
}

TEST_F(SetProp, PassesTheStyleAndLeadingZeroFlag)
{
    dlg.model().setCombo2(7);
    dlg.model().setCheck2(true);
    dlg.SetProp();
    const auto calls = panels.of("SeirikenNumSet");
    ASSERT_EQ(calls.size(), 1u);
    // The list index comes first and the leading-zero flag second, as 1 for set.
    EXPECT_EQ(calls[0].values, (std::vector<qint64>{7, 1}));
}

TEST_F(SetProp, ColoursTheLabelsByTheCurrentBacklight)
{
    dlg.model().setCommand5Color(0, 0x111111);
    dlg.model().setCommand5Color(1, 0x222222);
    dlg.model().setCommand5Color(2, 0x333333);
    struct Case
    {
        int selected;
        qint64 colour;
        int index;
    };
    // Anything but OFF or ON1 counts as ON2.
    for (const Case &c : {Case{0, 0x111111, 0}, Case{1, 0x222222, 1}, Case{2, 0x333333, 2}, Case{7, 0x333333, 2}}) {
        panels.calls.clear();
        // Set before SetProp, which reads the backlight state while it runs.
        panels.backlight = c.selected;
        dlg.SetProp();
        const auto colours = panels.of("setTicketLabelColor");
        ASSERT_EQ(colours.size(), 40u);
        for (const RecordedCall &call : colours)
            EXPECT_EQ(call.values.at(0), c.colour) << "backlight " << c.selected;
        EXPECT_EQ(panels.of("Option4_Click").at(0).values.at(0), c.index);
    }
}

// Nothing is chosen in these three lists by default, and the -1 reaches the panel unchanged
// instead of becoming entry 0.
TEST_F(SetProp, PassesNoChoiceAsMinusOne)
{
    dlg.SetProp();
    EXPECT_EQ(panels.of("setChimeiFontMode").at(0).values.at(0), -1);
    EXPECT_EQ(panels.of("setChimeiTsugiwaMode").at(0).values.at(0), -1);
    EXPECT_EQ(panels.of("setChimeiTsugiwaFontMode").at(0).values.at(0), -1);
}

TEST_F(SetProp, MapsColoursFontsAndBoldFlags)
{
    // All six colours differ, so two that were swapped on their way to the panel would be noticed.
    dlg.model().setCommand8Color(0, 0x010101);
    dlg.model().setCommand8Color(1, 0x020202);
    dlg.model().setCommand8Color(2, 0x030303);
    dlg.model().setCommand9Color(0, 0x040404);
    dlg.model().setCommand9Color(1, 0x050505);
    dlg.model().setCommand9Color(2, 0x060606);
    dlg.model().setCombo3(4);
    dlg.model().setCombo6(2);
    dlg.model().setCombo5(1);
    // Only Check4 is set. The first bold flag must then be 1 and the second 0, which shows they
    // are not tied together.
    dlg.model().setCheck4(true);
    dlg.SetProp();

    const std::vector<qint64> digit{0x010101, 0x020202, 0x030303};
    for (const RecordedCall &c : panels.of("setDegitColors"))
        EXPECT_EQ(c.values, digit) << "cell " << c.index;
    for (const RecordedCall &c : panels.of("setTimeDegitColors"))
        EXPECT_EQ(c.values, digit) << "clock " << c.index;
    EXPECT_EQ(panels.of("setChimeiBackColor").at(0).values.at(0), 0x040404);
    EXPECT_EQ(panels.of("setChimeiForeColor").at(0).values.at(0), 0x050505);
    EXPECT_EQ(panels.of("setChimeiTsugiwaColor").at(0).values.at(0), 0x060606);
    EXPECT_EQ(panels.of("setChimeiFontMode").at(0).values.at(0), 4);
    EXPECT_EQ(panels.of("setChimeiTsugiwaMode").at(0).values.at(0), 2);
    EXPECT_EQ(panels.of("setChimeiTsugiwaFontMode").at(0).values.at(0), 1);
    EXPECT_EQ(panels.of("setChimeiFontBold").at(0).values.at(0), 1);
    EXPECT_EQ(panels.of("setChimeiTsugiwaBold").at(0).values.at(0), 0);
}

TEST_F(SetProp, DigitColourChangesReachThePanelOnlyThroughOk)
{
    dlg.model().setCommand8Color(0, 0x0A0B0C);
    // Changing the options alone must not reach the panel.
    EXPECT_TRUE(panels.calls.empty());
    // Needed because the button is looked up directly here, and it exists only once the controls
    // are built.
    dlg.buildControls();
    dlg.findChild<QPushButton *>(QStringLiteral("Command4"))->click();
    EXPECT_EQ(panels.of("setDegitColors").at(0).values.at(0), 0x0A0B0C);
    // The last step was reached, so the click ran SetProp to its end.
    EXPECT_EQ(panels.steps().last(), QStringLiteral("Option4_Click"));
}

TEST_F(SetProp, RepeatingItGivesTheSameCalls)
{
    dlg.SetProp();
    // A copy, since the recorder is emptied before the second run.
    const auto first = panels.calls;
    panels.calls.clear();
    dlg.SetProp();
    ASSERT_EQ(panels.calls.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(panels.calls[i].what, first[i].what);
        EXPECT_EQ(panels.calls[i].values, first[i].values);
    }
}

// Does not use the fixture, which would set both targets. Without targets SetProp simply has to
// return; with only a backlight it skips the panel steps and still makes the backlight call.
TEST(SetPropWithoutPanels, WritesNothingAndDoesNotFail)
{
    frmOption dlg;
    dlg.SetProp();
    RecordingPanels backlightOnly;
    dlg.setTargets(nullptr, &backlightOnly);
    dlg.SetProp();
    EXPECT_EQ(backlightOnly.steps(), QStringList{"Option4_Click"});
}
