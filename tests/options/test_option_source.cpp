// The typed view logic reads: it returns what the options hold right now.
#include "options/OptionsModel.h"

#include <gtest/gtest.h>

using namespace yoruka;
using namespace yoruka::options;

// Reads an OptionsModel through the board::OptionSource interface, with no dialog involved. The
// start values are held against a default board::FixedOptions, then options are changed after the
// view was taken and read back through it, and last the ticket date mode is followed as its
// buttons change. The view is a reference to the model itself, so the effect of a setter shows in
// the next read.
TEST(OptionSourceView, DefaultsMatchThePlainValues)
{
    OptionsModel options;
    const board::OptionSource &view = options;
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
    // This digit is held against literal values: switched off, with the first entry of its list
    // chosen.
    EXPECT_FALSE(view.positionDigit().enabled);
    EXPECT_EQ(view.positionDigit().cellChoice, 0);
}

TEST(OptionSourceView, ReadsTheControlsAtTheMomentOfUse)
{
    OptionsModel options;
    const board::OptionSource &view = options;
    options.setText2(0, QStringLiteral("/fares"));
    options.setText2(1, QStringLiteral("/talk"));
    options.setTxtSelectSound(8, QStringLiteral("/s/one.wav"));
    // The Option2, Option6 and Option7 calls in this test pick the buttons that are not set at the
    // start, so the yes/no answers below must come from these calls.
    options.setOption2(1, true);
    options.setCombo1(149);
    options.setOption6(0, true);
    options.setOption2(3, true);
    options.setOption7(1, true);
    options.setCheck3(0, true);
    options.setCombo4(0, 39);
    options.setCheck3(4, true);
    options.setCheck3(1, true);
    // The three digits get different choices, 5, 6 and 7, so a mix-up between them would show.
    options.setCombo4(1, 5);
    options.setCheck3(2, true);
    options.setCombo4(2, 6);
    options.setCheck3(3, true);
    options.setCombo4(3, 7);
    options.setCombo4(4, 99);
    options.setCombo6(2);
    options.setChkUseSeiriPrev(true);
    options.setTxtSeiriPlgDir(QStringLiteral("/plug/a.4SP"));
    options.setOption4(2, true);
    options.setLabel10(QStringLiteral("2009/03/05"));

    EXPECT_EQ(view.fareDataFolder(), QStringLiteral("/fares"));
    EXPECT_EQ(view.announcementFolder(), QStringLiteral("/talk"));
    EXPECT_EQ(view.soundPath(8), QStringLiteral("/s/one.wav"));
    EXPECT_EQ(view.soundPath(2), QString()) << "index 2 has no box";
    // One past the last box: soundPath() answers such an index with an empty text and does not
    // throw.
    EXPECT_EQ(view.soundPath(11), QString());
    EXPECT_FALSE(view.stepSoundAlways());
    // Columns count from 1 and list choices from 0: choice 149 reads as column 150, and further
    // down choice 99 as column 100. cellChoice stays the plain list index.
    EXPECT_EQ(view.stepSoundColumn(), 150);
    EXPECT_TRUE(view.stepSoundSynchronous());
    EXPECT_FALSE(view.preAnnouncementAlways());
    EXPECT_FALSE(view.preAnnouncementSynchronous());
    EXPECT_TRUE(view.positionDigit().enabled);
    EXPECT_EQ(view.positionDigit().cellChoice, 39);
    EXPECT_TRUE(view.positionFromZero());
    EXPECT_EQ(view.ticketNumberDigit().cellChoice, 5);
    EXPECT_EQ(view.routeNumberDigit().cellChoice, 6);
    EXPECT_TRUE(view.dataValueDigit().enabled);
    EXPECT_EQ(view.dataValueDigit().cellChoice, 7);
    EXPECT_EQ(view.dataValueColumn(), 100);
    EXPECT_EQ(view.tsugiwaChoice(), 2);
    EXPECT_TRUE(view.ticketPreviewUsed());
    EXPECT_EQ(view.ticketPluginPath(), QStringLiteral("/plug/a.4SP"));
    EXPECT_EQ(view.ticketDateMode(), board::TicketDateMode::Fixed);
    EXPECT_EQ(view.fixedTicketDate(), QStringLiteral("2009/03/05"));
}

TEST(OptionSourceView, DateModeFollowsTheSelectedButton)
{
    OptionsModel options;
    options.setOption4(1, true);
    EXPECT_EQ(options.ticketDateMode(), board::TicketDateMode::SystemAtRouteSetting);
    // With no button selected the ticket carries the fixed date.
    options.setOption4(1, false);
    EXPECT_EQ(options.ticketDateMode(), board::TicketDateMode::Fixed);
}
