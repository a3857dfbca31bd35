// The typed view logic reads: it returns what the options hold right now.
#include "options/OptionsModel.h"

#include <gtest/gtest.h>

using yoruka::options::OptionId;

using namespace yoruka;
using namespace yoruka::options;

TEST(OptionSourceView, DefaultsMatchThePlainValues)
{
    // A model on its own, without a dialog: the options can be read and changed without any
    // controls.
    OptionsModel options;
    const board::OptionSource &view = options;
    // The defaults exist twice, in the option model and in the plain structure. This test holds
    // the two together, so a default changed in one place has to be changed in the other.
    const board::FixedOptions plain;
    EXPECT_EQ(view.stepSoundAlways(), plain.stepAlways);
    EXPECT_EQ(view.stepSoundColumn(), plain.stepColumn);
    EXPECT_EQ(view.stepSoundSynchronous(), plain.stepSync);
    EXPECT_EQ(view.preAnnouncementAlways(), plain.preAlways);
    EXPECT_EQ(view.preAnnouncementSynchronous(), plain.preSync);
    EXPECT_EQ(view.tsugiwaChoice(), plain.tsugiwa);
    EXPECT_EQ(view.dataValueColumn(), plain.dataColumn);
    EXPECT_EQ(view.ticketPreviewUsed(), plain.previewUsed);
    EXPECT_EQ(view.ticketDateMode(), plain.dateMode);
    // A digit that is switched off still reports a cell, namely the first, so a reader has to look
    // at enabled before using cellChoice.
    EXPECT_FALSE(view.positionDigit().enabled);
    EXPECT_EQ(view.positionDigit().cellChoice, 0);
}

TEST(OptionSourceView, ReadsTheControlsAtTheMomentOfUse)
{
    OptionsModel options;
    // The view is taken before anything is set. The values below can only come out right if it
    // reads the options on each call and keeps no copy.
    const board::OptionSource &view = options;
    options.setText(OptionId::FareDataFolder, QStringLiteral("/fares"));
    options.setText(OptionId::AnnouncementFolder, QStringLiteral("/talk"));
    options.setText(OptionId::StepSoundFor1, QStringLiteral("/s/one.wav"));
    // Selecting this button clears the "always the same" option of its group, which is why
    // stepSoundAlways() is expected to be false below.
    options.set(OptionId::StepSoundByColumn, true);
    // The last index of the column list, chosen to check the upper end of the conversion to a
    // column number.
    options.setChoice(OptionId::StepSoundColumn, 149);
    options.set(OptionId::StepSoundSynchronous, true);
    options.set(OptionId::PreAnnouncementSoundByFlag, true);
    options.set(OptionId::PreAnnouncementAsynchronous, true);
    options.set(OptionId::PositionShown, true);
    options.setChoice(OptionId::PositionCell, 39);
    options.set(OptionId::PositionFromZero, true);
    options.set(OptionId::TicketNumberShown, true);
    options.setChoice(OptionId::TicketNumberCell, 5);
    options.set(OptionId::RouteNumberShown, true);
    options.setChoice(OptionId::RouteNumberCell, 6);
    options.set(OptionId::DataValueShown, true);
    options.setChoice(OptionId::DataValueCell, 7);
    options.setChoice(OptionId::DataValueColumn, 99);
    options.setChoice(OptionId::PrefixMode, 2);
    options.set(OptionId::TicketPreviewUsed, true);
    options.setText(OptionId::TicketPlugin, QStringLiteral("/plug/a.4SP"));
    options.set(OptionId::TicketDateFixed, true);
    options.setText(OptionId::FixedTicketDate, QStringLiteral("2009/03/05"));

    EXPECT_EQ(view.fareDataFolder(), QStringLiteral("/fares"));
    EXPECT_EQ(view.announcementFolder(), QStringLiteral("/talk"));
    // The view addresses sound paths by number, and 8 is the number of the sound set above through
    // its option.
    EXPECT_EQ(view.soundPath(8), QStringLiteral("/s/one.wav"));
    EXPECT_EQ(view.soundPath(2), QString()) << "index 2 has no box";
    // 10 is the highest sound number, so 11 lies outside. It gives an empty path, the same as the
    // gap at 2.
    EXPECT_EQ(view.soundPath(11), QString());
    EXPECT_FALSE(view.stepSoundAlways());
    // Columns are handed out one-based: list index 149 becomes column 150, as 99 becomes 100 for
    // the data value below.
    EXPECT_EQ(view.stepSoundColumn(), 150);
    EXPECT_TRUE(view.stepSoundSynchronous());
    EXPECT_FALSE(view.preAnnouncementAlways());
    // Only the asynchronous option was set; the synchronous one is false because the two exclude
    // each other.
    EXPECT_FALSE(view.preAnnouncementSynchronous());
    EXPECT_TRUE(view.positionDigit().enabled);
    // Cells, unlike columns, keep the zero-based list index: 39 stays 39, meaning the entry that
    // reads "40".
    EXPECT_EQ(view.positionDigit().cellChoice, 39);
    EXPECT_TRUE(view.positionFromZero());
    EXPECT_EQ(view.ticketNumberDigit().cellChoice, 5);
    EXPECT_EQ(view.routeNumberDigit().cellChoice, 6);
    EXPECT_TRUE(view.dataValueDigit().enabled);
    EXPECT_EQ(view.dataValueDigit().cellChoice, 7);
    EXPECT_EQ(view.dataValueColumn(), 100);
    // The prefix mode is passed on as the bare list index, with nothing added.
    EXPECT_EQ(view.tsugiwaChoice(), 2);
    EXPECT_TRUE(view.ticketPreviewUsed());
    EXPECT_EQ(view.ticketPluginPath(), QStringLiteral("/plug/a.4SP"));
    EXPECT_EQ(view.ticketDateMode(), board::TicketDateMode::Fixed);
    EXPECT_EQ(view.fixedTicketDate(), QStringLiteral("2009/03/05"));
}

TEST(OptionSourceView, DateModeFollowsTheSelectedButton)
{
    OptionsModel options;
    options.set(OptionId::TicketDateAtRouteSetting, true);
    EXPECT_EQ(options.ticketDateMode(), board::TicketDateMode::SystemAtRouteSetting);
    // With no button selected the ticket carries the fixed date.
    options.set(OptionId::TicketDateAtRouteSetting, false);
    // Clearing the button selects no other, so the mode is a fallback here. Fixed is what remains
    // when neither of the two system dates is selected.
    EXPECT_EQ(options.ticketDateMode(), board::TicketDateMode::Fixed);
}
