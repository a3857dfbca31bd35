// Applying the options: their mapping onto the fare panel and the backlight.
#include "options/OptionsDialog.h"
#include "options_fixture.h"

#include <QPushButton>

#include <gtest/gtest.h>

using yoruka::options::OptionId;

using yoruka::options::OptionsDialog;
using yoruka::options::test::RecordedCall;
using yoruka::options::test::RecordingPanels;

namespace {

// One recorder stands behind both targets, so calls for the fare panel and calls for the backlight
// land in a single list and their relative order can be compared. It is declared before the dialog
// and therefore outlives it, which keeps the pointers given to setTargets() valid for as long as
// the dialog exists.
class ApplyOptions : public ::testing::Test
{
protected:
    ApplyOptions() { dlg.setTargets(&panels, &panels); }

    RecordingPanels panels;
    OptionsDialog dlg;
};

} // namespace

TEST_F(ApplyOptions, RunsItsThirteenStepsInOrder)
{
    dlg.applyOptions();
    // steps() names a step once however often it was called: setTicketLabelVisible stands here a
    // single time, although 40 calls of it are counted below. The order is part of the contract,
    // with the backlight step after the last panel step.
    const QStringList expected{"setTicketLabelVisible", "SeirikenNumSet",        "setTicketLabelColor",
                               "setDegitColors",        "setTimeDegitColors",    "setChimeiBackColor",
                               "setChimeiForeColor",    "setChimeiFontMode",     "setChimeiFontBold",
                               "setChimeiTsugiwaMode",  "setChimeiTsugiwaColor", "setChimeiTsugiwaFontMode",
                               "setChimeiTsugiwaBold",  "Option4_Click"};
    EXPECT_EQ(panels.steps(), expected);

    // Labels and cells 1..40 in ascending order, the clock 0 and 1; never index 0 of the cells.
    const auto visible = panels.of("setTicketLabelVisible");
    // ASSERT rather than EXPECT, because the loop below reads positions 0 to 39; a shorter list
    // has to end the test here instead of being read past its end.
    ASSERT_EQ(visible.size(), 40u);
    const auto cells = panels.of("setDegitColors");
    ASSERT_EQ(cells.size(), 40u);
    for (int i = 0; i < 40; ++i) {
        // The position in the recording is zero-based and the panel's index one-based: entry 0
        // must carry index 1 and entry 39 index 40.
        EXPECT_EQ(visible[std::size_t(i)].index, i + 1);
        EXPECT_EQ(cells[std::size_t(i)].index, i + 1);
    }
    const auto clock = panels.of("setTimeDegitColors");
    ASSERT_EQ(clock.size(), 2u);
    EXPECT_EQ(clock[0].index, 0);
    EXPECT_EQ(clock[1].index, 1);
}

TEST_F(ApplyOptions, HidesTheLabelsWhenTheirDisplayIsSwitchedOff)
{
    dlg.model().set(OptionId::TicketLabelsShown, false);
    dlg.applyOptions();
    for (const RecordedCall &c : panels.of("setTicketLabelVisible"))
        EXPECT_EQ(c.values.at(0), 0) << "label " << c.index;

    // Without the clearing, the 40 zeros recorded by the first run would still be in the list and
    // fail the check for 1 below.
    panels.calls.clear();
    dlg.model().set(OptionId::TicketLabelsShown, true);
    dlg.applyOptions();
    for (const RecordedCall &c : panels.of("setTicketLabelVisible"))
        EXPECT_EQ(c.values.at(0), 1) << "label " << c.index;
}

TEST_F(ApplyOptions, PassesTheStyleAndLeadingZeroFlag)
{
    dlg.model().setChoice(OptionId::TicketLabelStyle, 7);
    dlg.model().set(OptionId::LeadingZero, true);
    dlg.applyOptions();
    const auto calls = panels.of("SeirikenNumSet");
    ASSERT_EQ(calls.size(), 1u);
    // The style goes over as the plain list index, so choice 7 arrives as 7 and not as 8. The flag
    // follows it as 0 or 1.
    EXPECT_EQ(calls[0].values, (std::vector<qint64>{7, 1}));
}

TEST_F(ApplyOptions, ColoursTheLabelsByTheCurrentBacklight)
{
    dlg.model().setColour(OptionId::TicketLabelColourOff, 0x111111);
    dlg.model().setColour(OptionId::TicketLabelColourOn1, 0x222222);
    dlg.model().setColour(OptionId::TicketLabelColourOn2, 0x333333);
    // selected is the state the recorder reports as the current backlight, colour is what each of
    // the 40 labels must then receive, and index is what the closing backlight step must be given.
    struct Case
    {
        int selected;
        qint64 colour;
        int index;
    };
    // Anything but OFF or ON1 counts as ON2.
    for (const Case &c : {Case{0, 0x111111, 0}, Case{1, 0x222222, 1}, Case{2, 0x333333, 2}, Case{7, 0x333333, 2}}) {
        // Each case needs its own recording: left uncleared, the second case would count 80 colour
        // calls, and at(0) would still return the backlight call of the first.
        panels.calls.clear();
        // Set before applyOptions(), which asks for the current backlight while it runs; the
        // dialog itself keeps no selection that this test would have to change.
        panels.backlight = c.selected;
        dlg.applyOptions();
        const auto colours = panels.of("setTicketLabelColor");
        ASSERT_EQ(colours.size(), 40u);
        for (const RecordedCall &call : colours)
            EXPECT_EQ(call.values.at(0), c.colour) << "backlight " << c.selected;
        // The backlight is selected again with the normalised index, so a reported 7 goes back as
        // 2, in step with the ON2 colour the labels were given.
        EXPECT_EQ(panels.of("Option4_Click").at(0).values.at(0), c.index);
    }
}

TEST_F(ApplyOptions, PassesNoChoiceAsMinusOne)
{
    // Nothing has been chosen in these three lists, and the panel has to be told so. Turning -1
    // into 0 on the way would select the first entry of each list.
    dlg.applyOptions();
    EXPECT_EQ(panels.of("setChimeiFontMode").at(0).values.at(0), -1);
    EXPECT_EQ(panels.of("setChimeiTsugiwaMode").at(0).values.at(0), -1);
    EXPECT_EQ(panels.of("setChimeiTsugiwaFontMode").at(0).values.at(0), -1);
}

TEST_F(ApplyOptions, MapsColoursFontsAndBoldFlags)
{
    // Each option gets a value of its own, so that two colours or two lists swapped in the mapping
    // show up as a wrong number.
    dlg.model().setColour(OptionId::DigitBackColour, 0x010101);
    dlg.model().setColour(OptionId::DigitUnlitColour, 0x020202);
    dlg.model().setColour(OptionId::DigitLitColour, 0x030303);
    dlg.model().setColour(OptionId::StopNameBackColour, 0x040404);
    dlg.model().setColour(OptionId::StopNameTextColour, 0x050505);
    dlg.model().setColour(OptionId::PrefixColour, 0x060606);
    dlg.model().setChoice(OptionId::StopNameFont, 4);
    dlg.model().setChoice(OptionId::PrefixMode, 2);
    dlg.model().setChoice(OptionId::PrefixFont, 1);
    dlg.model().set(OptionId::StopNameBold, true);
    dlg.applyOptions();

    // The three values travel in the order back, unlit, lit, and the clock digits receive the same
    // three as the fare cells.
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
    // Only the stop name's bold flag was switched on. A 0 here shows that the prefix reads its own
    // flag and does not follow that of the stop name.
    EXPECT_EQ(panels.of("setChimeiTsugiwaBold").at(0).values.at(0), 0);
}

TEST_F(ApplyOptions, DigitColourChangesReachThePanelOnlyThroughOk)
{
    dlg.model().setColour(OptionId::DigitBackColour, 0x0A0B0C);
    // Writing to the model must not call the panel, even though the targets are already set.
    EXPECT_TRUE(panels.calls.empty());
    dlg.buildControls();
    dlg.findChild<QPushButton *>(QStringLiteral("ok"))->click();
    EXPECT_EQ(panels.of("setDegitColors").at(0).values.at(0), 0x0A0B0C);
    // The backlight step at the end shows that the button ran the whole sequence and not just the
    // digit colours.
    EXPECT_EQ(panels.steps().last(), QStringLiteral("Option4_Click"));
}

TEST_F(ApplyOptions, RepeatingItGivesTheSameCalls)
{
    dlg.applyOptions();
    // This is a copy, not a reference; the clear() on the next line would otherwise empty the list
    // that the second run is compared with.
    const auto first = panels.calls;
    panels.calls.clear();
    dlg.applyOptions();
    // The sizes are compared first because the loop uses one index for both lists.
    ASSERT_EQ(panels.calls.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(panels.calls[i].what, first[i].what);
        EXPECT_EQ(panels.calls[i].values, first[i].values);
    }
}

// Covers two states: a dialog that was never given targets, and one with a backlight but a null
// panel. In the second, the panel steps drop out while the backlight step still runs, so the two
// targets have to be checked for null separately.
TEST(SetPropWithoutPanels, WritesNothingAndDoesNotFail)
{
    OptionsDialog dlg;
    dlg.applyOptions();
    RecordingPanels backlightOnly;
    dlg.setTargets(nullptr, &backlightOnly);
    dlg.applyOptions();
    EXPECT_EQ(backlightOnly.steps(), QStringList{"Option4_Click"});
}
