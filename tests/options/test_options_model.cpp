// The options without any widget: the values a new dialog starts with, the
// exclusive option buttons, the lists' limits and the change notification.
#include "options/OptionLists.h"
#include "options/OptionsModel.h"

#include <QDate>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using yoruka::options::OptionId;
using yoruka::options::OptionsModel;
using O = OptionId;

namespace {

// The changes the options told of: the options named, then the other state.
struct ChangeCount
{
    // The connections hold the address of this object, so it must neither be moved nor copied and
    // has to exist for as long as the options may still emit a signal.
    explicit ChangeCount(OptionsModel &o)
    {
        QObject::connect(&o, &OptionsModel::optionChanged, [this](OptionId id) { ids.push_back(id); });
        QObject::connect(&o, &OptionsModel::pageChanged, [this] { ++others; });
        QObject::connect(&o, &OptionsModel::pluginTextChanged, [this] { ++others; });
    }
    int count() const { return int(ids.size()) + others; }
    // Kept in the order in which the options were named, which one of the tests compares.
    std::vector<OptionId> ids;
    // Page and plugin text changes carry no option, so they are counted without saying which they
    // were.
    int others = 0;
};

// Pins the defaults one by one. They are written out here instead of being read from the option
// table, so that a changed default in the table does not pass unnoticed.
TEST(OptionsModel, StartsWithTheValuesOfANewDialog)
{
    const OptionsModel o;
    EXPECT_EQ(o.currentPage(), 0);
    // The second of the two sound pages is the one shown at first, unlike the main pages, which
    // start with the first.
    EXPECT_EQ(o.soundPage(), 1);
    EXPECT_EQ(o.text(OptionId::FareDataFolder), QString());
    EXPECT_TRUE(o.isSet(OptionId::TicketLabelsShown));
    EXPECT_EQ(o.colour(OptionId::TicketLabelColourOff), 0xFFFFFFu);
    EXPECT_EQ(o.colour(OptionId::TicketLabelColourOn1), 0xC0FFC0u);
    EXPECT_EQ(o.colour(OptionId::TicketLabelColourOn2), 0xC0FFC0u);
    EXPECT_EQ(o.choice(OptionId::TicketLabelStyle), 0);
    EXPECT_FALSE(o.isSet(OptionId::LeadingZero));
    // In the mode pair and in the three pairs for the picture states the built-in side is
    // selected; the loop after this one checks that the other side is clear. The number in the
    // message tells which option of the loop failed.
    for (O id : {O::BuiltInPicturesForAll, O::OffPictureBuiltIn, O::On1PictureBuiltIn, O::On2PictureBuiltIn})
        EXPECT_TRUE(o.isSet(id)) << int(id);
    for (O id : {O::PicturesPerState, O::OffPictureUser, O::On1PictureUser, O::On2PictureUser})
        EXPECT_FALSE(o.isSet(id)) << int(id);
    EXPECT_EQ(o.colour(OptionId::DigitBackColour), 0x808080u);
    EXPECT_EQ(o.colour(OptionId::DigitUnlitColour), 0x969696u);
    EXPECT_EQ(o.colour(OptionId::DigitLitColour), 0x72D2F8u);
    for (O id : {O::PositionShown, O::TicketNumberShown, O::RouteNumberShown, O::DataValueShown, O::PositionFromZero})
        EXPECT_FALSE(o.isSet(id)) << int(id);
    for (O id : {O::PositionCell, O::TicketNumberCell, O::RouteNumberCell, O::DataValueCell, O::DataValueColumn})
        EXPECT_EQ(o.choice(id), 0) << int(id);
    EXPECT_EQ(o.colour(OptionId::StopNameBackColour), 0x808080u);
    EXPECT_EQ(o.colour(OptionId::StopNameTextColour), 0x00FFFFu);
    EXPECT_EQ(o.colour(OptionId::PrefixColour), 0x00FFFFu);
    // -1 means that no entry is chosen. These three lists start that way, while the cell, column
    // and label style lists start at their first entry, 0.
    EXPECT_EQ(o.choice(OptionId::StopNameFont), -1);
    EXPECT_EQ(o.choice(OptionId::PrefixMode), -1);
    EXPECT_EQ(o.choice(OptionId::PrefixFont), -1);
    EXPECT_FALSE(o.isSet(OptionId::StopNameBold));
    EXPECT_FALSE(o.isSet(OptionId::PrefixBold));
    // Box 2 is included although no option stands behind it: it answers with an empty text like
    // the others.
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(o.soundPath(i), QString()) << i;
    EXPECT_TRUE(o.isSet(O::StepSoundAlwaysTheSame));
    EXPECT_FALSE(o.isSet(O::StepSoundByColumn));
    EXPECT_TRUE(o.isSet(O::PreAnnouncementSoundAlwaysTheSame));
    EXPECT_FALSE(o.isSet(O::PreAnnouncementSoundByFlag));
    // The two play modes start differently: stepping is asynchronous, the pre-announcement
    // synchronous.
    EXPECT_FALSE(o.isSet(OptionId::StepSoundSynchronous));
    EXPECT_TRUE(o.isSet(OptionId::StepSoundAsynchronous));
    EXPECT_TRUE(o.isSet(OptionId::PreAnnouncementSynchronous));
    EXPECT_FALSE(o.isSet(OptionId::PreAnnouncementAsynchronous));
    EXPECT_EQ(o.choice(OptionId::StepSoundColumn), 0);
    EXPECT_FALSE(o.isSet(OptionId::TicketPreviewUsed));
    EXPECT_EQ(o.text(OptionId::TicketPlugin), QString());
    EXPECT_TRUE(o.isSet(OptionId::TicketDateAtPrint));
    EXPECT_FALSE(o.isSet(OptionId::TicketDateAtRouteSetting));
    EXPECT_FALSE(o.isSet(OptionId::TicketDateFixed));
    // The one default that is not constant: it is the current date, in the form 2009/03/05.
    EXPECT_EQ(o.text(OptionId::FixedTicketDate), QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
    EXPECT_TRUE(o.pluginProperties().isEmpty());
    EXPECT_EQ(o.pluginComment(), QString());
    for (quint32 c : o.customColours())
        EXPECT_EQ(c, 0u);
}

// One exclusive group of option buttons.
struct Group
{
    // Also serves to tell the groups apart in the tests below, so no two groups may share a name.
    const char *name;
    // The first and the last button are used as two different ones when clearing is tested, so a
    // group needs at least two.
    std::vector<O> buttons;
};

// The exclusive groups written out independently of the model. A group of option buttons added
// there is not tested until it is listed here as well.
std::vector<Group> groups()
{
    return {
        {"panel pictures", {O::BuiltInPicturesForAll, O::PicturesPerState}},
        {"OFF picture", {O::OffPictureUser, O::OffPictureBuiltIn}},
        {"ON1 picture", {O::On1PictureUser, O::On1PictureBuiltIn}},
        {"ON2 picture", {O::On2PictureUser, O::On2PictureBuiltIn}},
        {"step sound", {O::StepSoundAlwaysTheSame, O::StepSoundByColumn}},
        {"pre-announcement sound", {O::PreAnnouncementSoundAlwaysTheSame, O::PreAnnouncementSoundByFlag}},
        {"step sound play", {O::StepSoundSynchronous, O::StepSoundAsynchronous}},
        {"pre-announcement play", {O::PreAnnouncementSynchronous, O::PreAnnouncementAsynchronous}},
        {"ticket date", {O::TicketDateAtPrint, O::TicketDateAtRouteSetting, O::TicketDateFixed}},
    };
}

// Tries each button of each group on a new model. With TicketDateFixed chosen, for example, the
// ticket date group must read false, false, true, and the other eight groups must be as they were.
TEST(OptionsModel, SelectingAnOptionButtonClearsOnlyTheOthersOfItsGroup)
{
    for (const Group &g : groups()) {
        for (O chosen : g.buttons) {
            OptionsModel o;
            // An untouched model gives the expected state of the other groups, so their defaults
            // need not be repeated here.
            const OptionsModel before;
            o.set(chosen, true);
            for (O b : g.buttons)
                EXPECT_EQ(o.isSet(b), b == chosen) << g.name << " chose " << int(chosen) << ", button " << int(b);
            // The other groups keep their buttons.
            for (const Group &other : groups()) {
                // Compared as strings, since comparing two const char pointers would compare
                // addresses.
                if (std::string(other.name) == g.name)
                    continue;
                for (O b : other.buttons)
                    EXPECT_EQ(o.isSet(b), before.isSet(b)) << g.name << " touched " << other.name;
            }
        }
    }
}

// The options allow a group with nothing selected: clearing the selected button does not select
// another in its place.
TEST(OptionsModel, ClearingASelectedOptionButtonLeavesItsGroupWithNone)
{
    for (const Group &g : groups()) {
        OptionsModel o;
        const O first = g.buttons.front();
        // Selected explicitly because the first button is not the default in all groups;
        // OffPictureUser, for one, starts clear.
        o.set(first, true);
        o.set(first, false);
        for (O b : g.buttons)
            EXPECT_FALSE(o.isSet(b)) << g.name << " button " << int(b);
        // Clearing one already clear changes nothing.
        o.set(g.buttons.back(), true);
        // The first button was already cleared by selecting the last. Clearing it once more must
        // not be mistaken for clearing the whole group.
        o.set(first, false);
        EXPECT_TRUE(o.isSet(g.buttons.back())) << g.name;
    }
}

// A list takes -1 for none and 0 up to its count less one. For the label style with 12 entries
// that is -1 to 11.
TEST(OptionsModel, AListTakesNoneToItsLastEntryAndRefusesAnythingElse)
{
    using namespace yoruka::options;
    // Each list with the number of its entries. The column lists have 150 and the cell lists 40.
    const std::pair<O, int> lists[] = {
        {O::TicketLabelStyle, 12}, {O::StopNameFont, 5},      {O::PrefixMode, 3},    {O::PrefixFont, 4},
        {O::StepSoundColumn, 150}, {O::DataValueColumn, 150}, {O::PositionCell, 40}, {O::TicketNumberCell, 40},
        {O::RouteNumberCell, 40},  {O::DataValueCell, 40},
    };
    // Ties the numbers above to the entries that the dialog offers, so that a list growing by one
    // entry fails here and not as a puzzling refusal below.
    EXPECT_EQ(int(ticketStyleEntries().size()), 12);
    EXPECT_EQ(int(stopNameFontEntries().size()), 5);
    EXPECT_EQ(int(prefixModeEntries().size()), 3);
    EXPECT_EQ(int(prefixFontEntries().size()), 4);
    for (const auto &[id, count] : lists) {
        OptionsModel o;
        ChangeCount spy(o);
        EXPECT_TRUE(o.setChoice(id, count - 1)) << int(id);
        EXPECT_EQ(o.choice(id), count - 1) << int(id);
        // The nearest value outside on each side, and one far away. After each refusal the last
        // accepted choice must still be there.
        for (int outside : {count, -2, 10000}) {
            EXPECT_FALSE(o.setChoice(id, outside)) << int(id) << " " << outside;
            EXPECT_EQ(o.choice(id), count - 1) << int(id) << " " << outside;
        }
        // The one change is the accepted choice at the top of the loop. It differs from the
        // default in each list, since no list starts at its last entry.
        EXPECT_EQ(spy.count(), 1) << int(id) << ": a refused choice tells nobody";
        // None can be chosen again after an entry was, so a list is able to return to its empty
        // state.
        EXPECT_TRUE(o.setChoice(id, -1)) << int(id);
        EXPECT_EQ(o.choice(id), -1) << int(id);
    }
}

// The model applies the limits of the controls itself. Otherwise a value set without controls
// would differ from the one read back once they are built.
TEST(OptionsModel, TextsKeepWhatALineEditKeepsAndColoursLoseTheirHighByte)
{
    OptionsModel o;
    const QString longText(40000, u'長');
    // One text option from each of several parts of the dialog. Of the 40000 characters the first
    // 32767 stay and 7233 are dropped.
    o.setText(OptionId::AnnouncementFolder, longText);
    o.setText(OptionId::RouteSettingSound, longText);
    o.setText(OptionId::On2PicturePath, longText);
    o.setText(OptionId::TicketPlugin, longText);
    EXPECT_EQ(o.text(OptionId::AnnouncementFolder).size(), 32767);
    EXPECT_EQ(o.text(OptionId::RouteSettingSound).size(), 32767);
    EXPECT_EQ(o.text(OptionId::On2PicturePath).size(), 32767);
    EXPECT_EQ(o.text(OptionId::TicketPlugin).size(), 32767);
    o.setText(OptionId::FixedTicketDate, longText); // a label, not a line edit
    EXPECT_EQ(o.text(OptionId::FixedTicketDate).size(), 40000);
    // The lower three bytes are the colour and the rest is masked away: 0xFF123456 is kept as
    // 0x123456, and 0x01000000, which has nothing below its high byte, as 0.
    o.setColour(OptionId::TicketLabelColourOn1, 0xFF123456);
    o.setColour(OptionId::DigitLitColour, 0xAB010203);
    o.setColour(OptionId::StopNameBackColour, 0x01000000);
    EXPECT_EQ(o.colour(OptionId::TicketLabelColourOn1), 0x123456u);
    EXPECT_EQ(o.colour(OptionId::DigitLitColour), 0x010203u);
    EXPECT_EQ(o.colour(OptionId::StopNameBackColour), 0u);
}

// Sounds can be reached by option or by box number, and this test fixes how the two correspond.
TEST(OptionsModel, TheSoundBoxesAreReadByTheirNumberAndBoxTwoAndThosePastHoldNothing)
{
    OptionsModel o;
    // The numbers are not consecutive, as box 2 has no option. The pre-announcement sounds, 3 to
    // 6, come before the step sounds, 7 to 10.
    const std::pair<int, O> boxes[] = {
        {0, O::RouteSettingSound},
        {1, O::ResetSound},
        {3, O::PreAnnouncementSound},
        {4, O::PreAnnouncementSoundFor1},
        {5, O::PreAnnouncementSoundFor2},
        {6, O::PreAnnouncementSoundFor3},
        {7, O::StepSound},
        {8, O::StepSoundFor1},
        {9, O::StepSoundFor2},
        {10, O::StepSoundFor3},
    };
    // Each file is named after its box, and all are written before the first is read, so two boxes
    // mixed up or sharing one value would be noticed.
    for (const auto &[box, id] : boxes)
        o.setText(id, QStringLiteral("%1.wav").arg(box));
    for (const auto &[box, id] : boxes)
        EXPECT_EQ(o.soundPath(box), QStringLiteral("%1.wav").arg(box)) << box;
    // One below the range, the gap in it and one above. Each gives an empty text, even now that
    // all other boxes are filled.
    for (int i : {-1, 2, 11})
        EXPECT_EQ(o.soundPath(i), QString()) << i;
}

TEST(OptionsModel, APageThatIsNotThereIsNotShown)
{
    OptionsModel o;
    ChangeCount spy(o);
    // Pages count from 0, so kPageCount is the first number without a page.
    o.setCurrentPage(OptionsModel::kPageCount);
    o.setCurrentPage(-1);
    // There are two sound pages, 0 and 1, so 2 is the first one outside.
    o.setSoundPage(2);
    o.setSoundPage(-1);
    EXPECT_EQ(o.currentPage(), 0);
    EXPECT_EQ(o.soundPage(), 1);
    // A refused page also sends no signal, as a listener would take one for a change.
    EXPECT_EQ(spy.count(), 0);
}

// Covers the setters with at least one change for each control family and for the plugin texts.
// The silence on an equal value is what keeps a control and the options from answering each other
// without end.
TEST(OptionsModel, EveryChangeIsToldOnceAndASetToTheSameValueNotAtAll)
{
    struct Change
    {
        // Appears in failure messages and has no effect on the change.
        const char *name;
        std::function<void(OptionsModel &)> set;
    };
    // Each value must differ from the default of its option. A change that sets what is already
    // there sends no signal and would fail the first check below.
    const Change changes[] = {
        {"Option1", [](OptionsModel &o) { o.setCurrentPage(3); }},
        {"Option5", [](OptionsModel &o) { o.setSoundPage(0); }},
        {"Text2", [](OptionsModel &o) { o.setText(OptionId::FareDataFolder, QStringLiteral("/fares")); }},
        {"Check1", [](OptionsModel &o) { o.set(OptionId::TicketLabelsShown, false); }},
        {"Command5", [](OptionsModel &o) { o.setColour(OptionId::TicketLabelColourOn2, 0x010101); }},
        {"Combo2", [](OptionsModel &o) { o.setChoice(OptionId::TicketLabelStyle, 3); }},
        {"Check2", [](OptionsModel &o) { o.set(OptionId::LeadingZero, true); }},
        {"Option3", [](OptionsModel &o) { o.set(OptionId::PicturesPerState, true); }},
        {"txtSelectPanel", [](OptionsModel &o) { o.setText(OptionId::On1PicturePath, QStringLiteral("a.bmp")); }},
        {"Command8", [](OptionsModel &o) { o.setColour(OptionId::DigitBackColour, 0x010101); }},
        {"Check3", [](OptionsModel &o) { o.set(OptionId::PositionFromZero, true); }},
        {"Combo4", [](OptionsModel &o) { o.setChoice(OptionId::DataValueColumn, 149); }},
        {"Command9", [](OptionsModel &o) { o.setColour(OptionId::StopNameTextColour, 0x010101); }},
        {"Combo3", [](OptionsModel &o) { o.setChoice(OptionId::StopNameFont, 0); }},
        {"Check4", [](OptionsModel &o) { o.set(OptionId::StopNameBold, true); }},
        {"Combo6", [](OptionsModel &o) { o.setChoice(OptionId::PrefixMode, 1); }},
        {"Combo5", [](OptionsModel &o) { o.setChoice(OptionId::PrefixFont, 2); }},
        {"Check5", [](OptionsModel &o) { o.set(OptionId::PrefixBold, true); }},
        {"txtSelectSound", [](OptionsModel &o) { o.setText(OptionId::StepSoundFor3, QStringLiteral("c.wav")); }},
        {"Option2", [](OptionsModel &o) { o.set(OptionId::PreAnnouncementSoundByFlag, true); }},
        {"Option6", [](OptionsModel &o) { o.set(OptionId::StepSoundSynchronous, true); }},
        {"Option7", [](OptionsModel &o) { o.set(OptionId::PreAnnouncementSynchronous, false); }},
        {"Combo1", [](OptionsModel &o) { o.setChoice(OptionId::StepSoundColumn, 7); }},
        {"chkUseSeiriPrev", [](OptionsModel &o) { o.set(OptionId::TicketPreviewUsed, true); }},
        {"txtSeiriPlgDir", [](OptionsModel &o) { o.setText(OptionId::TicketPlugin, QStringLiteral("p.4SP")); }},
        {"Option4", [](OptionsModel &o) { o.set(OptionId::TicketDateFixed, true); }},
        {"Label10", [](OptionsModel &o) { o.setText(OptionId::FixedTicketDate, QStringLiteral("2009/03/05")); }},
        {"pluginProperties", [](OptionsModel &o) { o.setPluginProperties({QStringLiteral("a")}); }},
        {"pluginComment", [](OptionsModel &o) { o.setPluginComment(QStringLiteral("b")); }},
    };
    // Selecting an option button also names the one of its group it clears.
    for (const Change &c : changes) {
        // A new model for each change, so that none depends on what an earlier one left behind.
        OptionsModel o;
        ChangeCount spy(o);
        c.set(o);
        const int once = spy.count();
        // At least one, since a selected option button may name two options. The loop that follows
        // therefore checks that no option is named twice.
        EXPECT_GE(once, 1) << c.name;
        for (std::size_t i = 0; i < spy.ids.size(); ++i)
            for (std::size_t k = i + 1; k < spy.ids.size(); ++k)
                EXPECT_NE(spy.ids[i], spy.ids[k]) << c.name << ": an option named twice";
        // The same change again must add nothing to the count.
        c.set(o);
        EXPECT_EQ(spy.count(), once) << c.name << " again";
    }
}

TEST(OptionsModel, AChangeNamesTheOptionsThatChangedAndNoOther)
{
    OptionsModel o;
    ChangeCount spy(o);
    o.setChoice(O::StopNameFont, 2);
    // Names two options: the button it clears comes first, then the one it selects.
    o.set(O::PicturesPerState, true);
    o.setText(O::StepSound, QStringLiteral("a.wav"));
    o.setColour(O::PrefixColour, 0x010203);
    o.set(O::PicturesPerState, true); // no change
    // Four calls that change something name five options, the additional one being the cleared
    // BuiltInPicturesForAll. The repeated selection adds none.
    const std::vector<O> expected{O::StopNameFont, O::BuiltInPicturesForAll, O::PicturesPerState, O::StepSound,
                                  O::PrefixColour};
    // The order counts as well, not just the set of options named.
    EXPECT_EQ(spy.ids, expected);
}

TEST(OptionsModel, TheLogicReadsTheValueOfTheMomentThroughTheOptionSource)
{
    OptionsModel o;
    // A reference to the same object through its base class, so nothing is copied and each call
    // below reads the options as they are at that moment.
    const yoruka::board::OptionSource &view = o;
    EXPECT_TRUE(view.stepSoundAlways());
    // Selecting the other button of the pair is enough to change the answer, because it clears
    // StepSoundAlwaysTheSame.
    o.set(OptionId::StepSoundByColumn, true);
    EXPECT_FALSE(view.stepSoundAlways());
    // Choices count from 0 and columns from 1: the default choice 0 is column 1, and choice 149 is
    // column 150.
    EXPECT_EQ(view.dataValueColumn(), 1);
    o.setChoice(OptionId::DataValueColumn, 149);
    EXPECT_EQ(view.dataValueColumn(), 150);
    o.setText(OptionId::FareDataFolder, QStringLiteral("/fares"));
    EXPECT_EQ(view.fareDataFolder(), QStringLiteral("/fares"));
}

} // namespace
