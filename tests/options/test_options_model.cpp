// The options without any widget: the values a new dialog starts with, the
// exclusive option buttons, the lists' limits and the change notification.
#include "options/OptionLists.h"
#include "options/OptionsModel.h"

#include <QDate>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using yoruka::options::OptionsModel;

namespace {

// How often the options told of a change.
struct ChangeCount
{
    // Counts from its construction on, so setters called earlier do not matter. Create it after
    // any preparation that should not be counted.
    explicit ChangeCount(OptionsModel &o)
    {
        // The lambda keeps the address of this object, so the counter must not be copied or moved
        // and must outlive the last change of the options. The slot runs inside the setter's own
        // call, so the count is right as soon as the setter returns.
        QObject::connect(&o, &OptionsModel::changed, [this] { ++n; });
    }
    int count() const { return n; }
    int n = 0;
};

TEST(OptionsModel, StartsWithTheValuesOfANewDialog)
{
    const OptionsModel o;
    EXPECT_EQ(o.currentPage(), 0);
    // The second button of Option5 is the selected one, unlike Option7 and Option4, which start
    // with their first.
    EXPECT_TRUE(o.Option5(1));
    EXPECT_FALSE(o.Option5(0));
    EXPECT_EQ(o.Text2(0), QString());
    EXPECT_TRUE(o.Check1());
    EXPECT_EQ(o.Command5Color(0), 0xFFFFFFu);
    EXPECT_EQ(o.Command5Color(1), 0xC0FFC0u);
    EXPECT_EQ(o.Command5Color(2), 0xC0FFC0u);
    EXPECT_EQ(o.Combo2(), 0);
    EXPECT_FALSE(o.Check2());
    // Four pairs share these eight indexes: 0/1, 2/3, 4/5 and 6/7. One button of each is on: 0, 3,
    // 4 and 7.
    const bool option3[8] = {true, false, false, true, true, false, false, true};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(o.Option3(i), option3[i]) << "Option3(" << i << ")";
    EXPECT_EQ(o.Command8Color(0), 0x808080u);
    EXPECT_EQ(o.Command8Color(1), 0x969696u);
    EXPECT_EQ(o.Command8Color(2), 0x72D2F8u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(o.Check3(i)) << i;
        EXPECT_EQ(o.Combo4(i), 0) << i;
    }
    EXPECT_EQ(o.Command9Color(0), 0x808080u);
    EXPECT_EQ(o.Command9Color(1), 0x00FFFFu);
    EXPECT_EQ(o.Command9Color(2), 0x00FFFFu);
    // Combo3, Combo6 and Combo5 start with no choice, which is -1, while the other lists start at
    // their first entry, 0.
    EXPECT_EQ(o.Combo3(), -1);
    EXPECT_EQ(o.Combo6(), -1);
    EXPECT_EQ(o.Combo5(), -1);
    EXPECT_FALSE(o.Check4());
    EXPECT_FALSE(o.Check5());
    for (int i = 0; i < OptionsModel::kSoundCount; ++i)
        EXPECT_EQ(o.txtSelectSound(i), QString()) << i;
    // Two independent pairs, 0/1 and 2/3, each starting with its first button.
    const bool option2[4] = {true, false, true, false};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(o.Option2(i), option2[i]) << "Option2(" << i << ")";
    EXPECT_FALSE(o.Option6(0));
    EXPECT_TRUE(o.Option6(1));
    EXPECT_TRUE(o.Option7(0));
    EXPECT_FALSE(o.Option7(1));
    EXPECT_EQ(o.Combo1(), 0);
    EXPECT_FALSE(o.chkUseSeiriPrev());
    EXPECT_EQ(o.txtSeiriPlgDir(), QString());
    EXPECT_TRUE(o.Option4(0));
    EXPECT_FALSE(o.Option4(1));
    EXPECT_FALSE(o.Option4(2));
    // The label starts as today's date with padded month and day, in the form 2009/03/05.
    EXPECT_EQ(o.Label10(), QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")));
    EXPECT_TRUE(o.pluginProperties().isEmpty());
    EXPECT_EQ(o.pluginComment(), QString());
    for (quint32 c : o.CustColors())
        EXPECT_EQ(c, 0u);
}

// One exclusive group of option buttons: its getter and setter.
struct Group
{
    // Also serves as the group's identity when a test skips the group it has just changed, so two
    // groups must not share a name.
    const char *name;
    // The indexes given to the getter and setter, not positions within the group. The tests use
    // the first and the last one as two different buttons, so a group needs at least two.
    std::vector<int> buttons;
    std::function<bool(const OptionsModel &, int)> get;
    std::function<void(OptionsModel &, int, bool)> set;
};

// Lists the exclusive groups as data, so each rule is tested in the same way on all of them. A new
// group of option buttons has to be added here to be covered.
std::vector<Group> groups()
{
    // Option3 holds several groups behind one getter and one setter, so only the indexes and the
    // name vary. The same holds for Option2 below.
    const auto option3 = [](std::vector<int> b, const char *name) {
        return Group{name, std::move(b), [](const OptionsModel &o, int i) { return o.Option3(i); },
                     [](OptionsModel &o, int i, bool s) { o.setOption3(i, s); }};
    };
    const auto option2 = [](std::vector<int> b, const char *name) {
        return Group{name, std::move(b), [](const OptionsModel &o, int i) { return o.Option2(i); },
                     [](OptionsModel &o, int i, bool s) { o.setOption2(i, s); }};
    };
    return {
        option3({0, 1}, "Option3 mode"),
        option3({6, 7}, "Option3 OFF"),
        option3({2, 3}, "Option3 ON1"),
        option3({5, 4}, "Option3 ON2"),
        option2({0, 1}, "Option2 stepping"),
        option2({2, 3}, "Option2 announcing"),
        {"Option6",
         {0, 1},
         [](const OptionsModel &o, int i) { return o.Option6(i); },
         [](OptionsModel &o, int i, bool s) { o.setOption6(i, s); }},
        {"Option7",
         {0, 1},
         [](const OptionsModel &o, int i) { return o.Option7(i); },
         [](OptionsModel &o, int i, bool s) { o.setOption7(i, s); }},
        {"Option4",
         {0, 1, 2},
         [](const OptionsModel &o, int i) { return o.Option4(i); },
         [](OptionsModel &o, int i, bool s) { o.setOption4(i, s); }},
    };
}

TEST(OptionsModel, SelectingAnOptionButtonClearsOnlyTheOthersOfItsGroup)
{
    for (const Group &g : groups()) {
        for (int chosen : g.buttons) {
            // A new model for each button, so no earlier choice has an effect. The second model is
            // never changed and supplies the expected state of the other groups.
            OptionsModel o;
            const OptionsModel before;
            g.set(o, chosen, true);
            // Choosing 6 in the group of 6 and 7, for example, must give true for 6 and false for
            // 7.
            for (int b : g.buttons)
                EXPECT_EQ(g.get(o, b), b == chosen) << g.name << " chose " << chosen << ", button " << b;
            // The other groups keep their buttons.
            for (const Group &other : groups()) {
                // The names are C strings, so one side is made a std::string to compare the text
                // and not the addresses.
                if (std::string(other.name) == g.name)
                    continue;
                for (int b : other.buttons)
                    EXPECT_EQ(other.get(o, b), other.get(before, b)) << g.name << " touched " << other.name;
            }
        }
    }
}

TEST(OptionsModel, ClearingASelectedOptionButtonLeavesItsGroupWithNone)
{
    for (const Group &g : groups()) {
        OptionsModel o;
        const int first = g.buttons.front();
        g.set(o, first, true);
        // Selecting first makes sure there is something to clear, whichever button is the default.
        // No other button may step in for the cleared one.
        g.set(o, first, false);
        for (int b : g.buttons)
            EXPECT_FALSE(g.get(o, b)) << g.name << " button " << b;
        // Clearing one already clear changes nothing.
        g.set(o, g.buttons.back(), true);
        // In Option4, for example, button 2 is selected and button 0 is cleared. Button 2 must
        // stay on, so clearing may not reset the whole group.
        g.set(o, first, false);
        EXPECT_TRUE(g.get(o, g.buttons.back())) << g.name;
    }
}

TEST(OptionsModel, Option3PairsAreTheModeAndOneUserBuiltInPairPerBacklightState)
{
    OptionsModel o;
    o.setOption3(1, true); // per state
    o.setOption3(6, true); // OFF: user panel
    o.setOption3(2, true); // ON1: user panel
    // From the defaults 0, 3, 4 and 7, the three calls replace 0 by 1, 7 by 6 and 3 by 2. The pair
    // 4/5 was not touched and keeps 4, which leaves 1, 2, 4 and 6 on.
    const bool expected[8] = {false, true, true, false, true, false, true, false};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(o.Option3(i), expected[i]) << i;
}

struct ListCase
{
    const char *name;
    // The number of entries, so the valid choices run from 0 to count - 1, with -1 for none.
    int count;
    std::function<int(const OptionsModel &)> get;
    // Returns whether the choice was accepted.
    std::function<bool(OptionsModel &, int)> set;
};

TEST(OptionsModel, AListTakesNoneToItsLastEntryAndRefusesAnythingElse)
{
    using namespace yoruka::options;
    // Binds the index by value, so the functions stay valid after the loop that creates them. The
    // explicit std::function types let the pair be unpacked straight into a ListCase.
    const auto combo4 = [](int i) {
        return std::pair{
            std::function<int(const OptionsModel &)>([i](const OptionsModel &o) { return o.Combo4(i); }),
            std::function<bool(OptionsModel &, int)>([i](OptionsModel &o, int v) { return o.setCombo4(i, v); })};
    };
    std::vector<ListCase> lists{
        {"Combo2", int(ticketStyleEntries().size()), &OptionsModel::Combo2, &OptionsModel::setCombo2},
        {"Combo3", int(chimeiFontEntries().size()), &OptionsModel::Combo3, &OptionsModel::setCombo3},
        {"Combo6", int(tsugiwaModeEntries().size()), &OptionsModel::Combo6, &OptionsModel::setCombo6},
        {"Combo5", int(tsugiwaFontEntries().size()), &OptionsModel::Combo5, &OptionsModel::setCombo5},
        {"Combo1", kColumnListSize, &OptionsModel::Combo1, &OptionsModel::setCombo1},
    };
    for (int i = 0; i < 5; ++i) {
        const auto [get, set] = combo4(i);
        // Index 4 picks from the longer list of columns; indexes 0 to 3 share the size of the cell
        // list.
        lists.push_back({i == 4 ? "Combo4(4)" : "Combo4(cell)", i == 4 ? kColumnListSize : kCellListSize, get, set});
    }
    // The limits above come from the lists themselves, so a lost entry would shift them unnoticed.
    // These fixed numbers catch that.
    EXPECT_EQ(lists[0].count, 12);
    EXPECT_EQ(lists[1].count, 5);
    EXPECT_EQ(lists[2].count, 3);
    EXPECT_EQ(lists[3].count, 4);
    for (const ListCase &l : lists) {
        OptionsModel o;
        ChangeCount spy(o);
        // The last entry is never the default, so this counts as a real change and gives the one
        // notification expected below.
        EXPECT_TRUE(l.set(o, l.count - 1)) << l.name;
        EXPECT_EQ(l.get(o), l.count - 1) << l.name;
        // Just past the end, just below none, and far out. With the five entries of Combo3, 4 is
        // accepted, while 5, -2 and 10000 are refused and leave 4 in place.
        for (int outside : {l.count, -2, 10000}) {
            EXPECT_FALSE(l.set(o, outside)) << l.name << " " << outside;
            EXPECT_EQ(l.get(o), l.count - 1) << l.name << " " << outside;
        }
        EXPECT_EQ(spy.count(), 1) << l.name << ": a refused choice tells nobody";
        EXPECT_TRUE(l.set(o, -1)) << l.name;
        EXPECT_EQ(l.get(o), -1) << l.name;
    }
}

TEST(OptionsModel, TextsKeepWhatALineEditKeepsAndColoursLoseTheirHighByte)
{
    OptionsModel o;
    // Longer than the 32767 characters a QLineEdit holds by default. The model has to cut texts
    // itself, or it would hold more than its control can show.
    const QString longText(40000, u'長');
    o.setText2(1, longText);
    o.setTxtSelectSound(0, longText);
    o.setTxtSelectPanel(2, longText);
    o.setTxtSeiriPlgDir(longText);
    EXPECT_EQ(o.Text2(1).size(), 32767);
    EXPECT_EQ(o.txtSelectSound(0).size(), 32767);
    EXPECT_EQ(o.txtSelectPanel(2).size(), 32767);
    EXPECT_EQ(o.txtSeiriPlgDir().size(), 32767);
    o.setLabel10(longText); // a label, not a line edit
    EXPECT_EQ(o.Label10().size(), 40000);
    // Only the low 24 bits are kept: 0xFF123456 becomes 0x123456, and 0x01000000 becomes 0.
    o.setCommand5Color(1, 0xFF123456);
    o.setCommand8Color(2, 0xAB010203);
    o.setCommand9Color(0, 0x01000000);
    EXPECT_EQ(o.Command5Color(1), 0x123456u);
    EXPECT_EQ(o.Command8Color(2), 0x010203u);
    EXPECT_EQ(o.Command9Color(0), 0u);
}

TEST(OptionsModel, SoundBoxTwoAndIndexesPastTheBoxesHoldNothing)
{
    OptionsModel o;
    ChangeCount spy(o);
    // These indexes are ignored without an exception or a notification, and reading them gives an
    // empty text.
    for (int i : {-1, OptionsModel::kUnusedSound, OptionsModel::kSoundCount}) {
        o.setTxtSelectSound(i, QStringLiteral("x.wav"));
        EXPECT_EQ(o.txtSelectSound(i), QString()) << i;
        EXPECT_EQ(o.soundPath(i), QString()) << i;
    }
    EXPECT_EQ(spy.count(), 0);
    // One past the last page and one before the first: both are ignored and the page stays 0.
    o.setOption1(OptionsModel::kPageCount);
    o.setOption1(-1);
    EXPECT_EQ(o.currentPage(), 0);
    EXPECT_EQ(spy.count(), 0);
}

// Getters and setters both check their index, mostly tried here with the first one past the end.
// Sound boxes and pages differ: they ignore a wrong index.
TEST(OptionsModel, AnIndexPastTheControlsThrows)
{
    OptionsModel o;
    EXPECT_THROW(o.setOption3(8, true), std::out_of_range);
    EXPECT_THROW(o.Option5(2), std::out_of_range);
    EXPECT_THROW(o.setOption5(-1), std::out_of_range);
    EXPECT_THROW(o.setCombo4(5, 0), std::out_of_range);
    EXPECT_THROW(o.Text2(2), std::out_of_range);
    EXPECT_THROW(o.setCheck3(5, true), std::out_of_range);
    EXPECT_THROW(o.Command9Color(3), std::out_of_range);
}

TEST(OptionsModel, EveryChangeIsToldOnceAndASetToTheSameValueNotAtAll)
{
    struct Change
    {
        const char *name;
        std::function<void(OptionsModel &)> set;
    };
    // Each value must differ from the default, or the first call would tell nothing. That is why
    // Option7 clears button 0, which starts selected, and Option2 selects 3, whose partner 2
    // starts selected. Selecting a button also clears its partner, yet counts as one change.
    const Change changes[] = {
        {"Option1", [](OptionsModel &o) { o.setOption1(3); }},
        {"Option5", [](OptionsModel &o) { o.setOption5(0); }},
        {"Text2", [](OptionsModel &o) { o.setText2(0, QStringLiteral("/fares")); }},
        {"Check1", [](OptionsModel &o) { o.setCheck1(false); }},
        {"Command5", [](OptionsModel &o) { o.setCommand5Color(2, 0x010101); }},
        {"Combo2", [](OptionsModel &o) { o.setCombo2(3); }},
        {"Check2", [](OptionsModel &o) { o.setCheck2(true); }},
        {"Option3", [](OptionsModel &o) { o.setOption3(1, true); }},
        {"txtSelectPanel", [](OptionsModel &o) { o.setTxtSelectPanel(1, QStringLiteral("a.bmp")); }},
        {"Command8", [](OptionsModel &o) { o.setCommand8Color(0, 0x010101); }},
        {"Check3", [](OptionsModel &o) { o.setCheck3(4, true); }},
        {"Combo4", [](OptionsModel &o) { o.setCombo4(4, 149); }},
        {"Command9", [](OptionsModel &o) { o.setCommand9Color(1, 0x010101); }},
        {"Combo3", [](OptionsModel &o) { o.setCombo3(0); }},
        {"Check4", [](OptionsModel &o) { o.setCheck4(true); }},
        {"Combo6", [](OptionsModel &o) { o.setCombo6(1); }},
        {"Combo5", [](OptionsModel &o) { o.setCombo5(2); }},
        {"Check5", [](OptionsModel &o) { o.setCheck5(true); }},
        {"txtSelectSound", [](OptionsModel &o) { o.setTxtSelectSound(10, QStringLiteral("c.wav")); }},
        {"Option2", [](OptionsModel &o) { o.setOption2(3, true); }},
        {"Option6", [](OptionsModel &o) { o.setOption6(0, true); }},
        {"Option7", [](OptionsModel &o) { o.setOption7(0, false); }},
        {"Combo1", [](OptionsModel &o) { o.setCombo1(7); }},
        {"chkUseSeiriPrev", [](OptionsModel &o) { o.setChkUseSeiriPrev(true); }},
        {"txtSeiriPlgDir", [](OptionsModel &o) { o.setTxtSeiriPlgDir(QStringLiteral("p.4SP")); }},
        {"Option4", [](OptionsModel &o) { o.setOption4(2, true); }},
        {"Label10", [](OptionsModel &o) { o.setLabel10(QStringLiteral("2009/03/05")); }},
        {"pluginProperties", [](OptionsModel &o) { o.setPluginProperties({QStringLiteral("a")}); }},
        {"pluginComment", [](OptionsModel &o) { o.setPluginComment(QStringLiteral("b")); }},
    };
    for (const Change &c : changes) {
        OptionsModel o;
        ChangeCount spy(o);
        c.set(o);
        EXPECT_EQ(spy.count(), 1) << c.name;
        // The same call again finds the value already there. Controls that write back what they
        // were just told therefore cannot start an endless round of notifications.
        c.set(o);
        EXPECT_EQ(spy.count(), 1) << c.name << " again";
    }
}

TEST(OptionsModel, TheLogicReadsTheValueOfTheMomentThroughTheOptionSource)
{
    OptionsModel o;
    // A reference to the same object through its base class, so each read below sees the latest
    // value and not a copy taken here.
    const yoruka::board::OptionSource &view = o;
    EXPECT_TRUE(view.stepSoundAlways());
    o.setOption2(1, true);
    EXPECT_FALSE(view.stepSoundAlways());
    // The column counts from 1 and the list from 0: entry 0 is column 1 and entry 149 is column
    // 150.
    EXPECT_EQ(view.dataValueColumn(), 1);
    o.setCombo4(4, 149);
    EXPECT_EQ(view.dataValueColumn(), 150);
    o.setText2(0, QStringLiteral("/fares"));
    EXPECT_EQ(view.fareDataFolder(), QStringLiteral("/fares"));
}

} // namespace
