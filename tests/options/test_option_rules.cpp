// Dependent enabling and visibility: the rules hold for user clicks and for
// values set by code (the settings file).
#include "options/OptionsDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

#include <gtest/gtest.h>

using yoruka::options::OptionId;

using yoruka::options::OptionsDialog;

namespace {

class OptionRules : public ::testing::Test
{
protected:
    // Typed lookup by object name. It may be called repeatedly, and widgets found earlier remain
    // usable.
    template<class W>
    W *child(const QString &name)
    {
        dlg.buildControls();
        W *w = dlg.findChild<W *>(name);
        EXPECT_NE(w, nullptr) << qPrintable(name);
        return w;
    }
    // Uses isHidden() and not isVisible(): the dialog is never shown in these tests, so
    // isVisible() would be false for each of its widgets. isHidden() looks at the widget's own
    // state, so a group on a page that is not in front still counts as shown. isEnabled() does
    // take disabled parents into account.
    bool shownAndEnabled(const QString &name)
    {
        QWidget *w = child<QWidget>(name);
        return !w->isHidden() && w->isEnabled();
    }

    OptionsDialog dlg;
};

} // namespace

TEST_F(OptionRules, StopPositionListAndCountFromZeroFollowCheck3_0)
{
    auto *combo = child<QComboBox>("Combo4_0");
    auto *fromZero = child<QCheckBox>("Check3_4");
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_FALSE(fromZero->isEnabled());

    // A click goes through the control, while the switch-off below goes through the model; the
    // dependent controls must follow both ways.
    child<QCheckBox>("Check3_0")->click();
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_TRUE(fromZero->isEnabled());

    dlg.model().set(OptionId::PositionShown, false);
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_FALSE(fromZero->isEnabled());
}

TEST_F(OptionRules, EachInformationDigitEnablesItsOwnLists)
{
    // check is the option that is switched on, lists are the numbers of the Combo4 boxes it
    // enables. The data value has two of them, one for its cell and one for its column.
    struct Rule
    {
        OptionId check;
        std::vector<int> lists;
    };
    const Rule rules[] = {
        {OptionId::TicketNumberShown, {1}}, {OptionId::RouteNumberShown, {2}}, {OptionId::DataValueShown, {3, 4}}};
    for (const Rule &rule : rules) {
        dlg.model().set(rule.check, true);
        // All five boxes are looked at for each rule, so a box enabled by the wrong option is
        // found too. Box 0 belongs to the stop position, which stays off here, and must stay
        // disabled throughout.
        for (int i = 0; i < 5; ++i) {
            const bool inRule = std::find(rule.lists.begin(), rule.lists.end(), i) != rule.lists.end();
            EXPECT_EQ(child<QComboBox>(QStringLiteral("Combo4_%1").arg(i))->isEnabled(), inRule)
                << int(rule.check) << " Combo4(" << i << ")";
        }
        // Switched off again so that the next rule starts with everything disabled; box 1 would
        // otherwise still be enabled while the route number is tested.
        dlg.model().set(rule.check, false);
    }
}

TEST_F(OptionRules, PictureGroupsShowOnlyForPerStateChoice)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(shownAndEnabled(QStringLiteral("pictureGroup_%1").arg(i))) << i;

    child<QRadioButton>("Option3_1")->click();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(shownAndEnabled(QStringLiteral("pictureGroup_%1").arg(i))) << i;

    // The per-state choices inside stay as they were while the groups hide.
    dlg.model().set(OptionId::On1PictureUser, true);
    // Selecting the built-in pictures hides the groups but must not reset the buttons inside them,
    // which would lose the choice made for ON1.
    child<QRadioButton>("Option3_0")->click();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(child<QWidget>(QStringLiteral("pictureGroup_%1").arg(i))->isHidden()) << i;
    EXPECT_TRUE(dlg.model().isSet(OptionId::On1PictureUser));
    EXPECT_FALSE(dlg.model().isSet(OptionId::On1PictureBuiltIn));

    // A file that clears both mode buttons counts as "not automatic".
    dlg.model().set(OptionId::BuiltInPicturesForAll, false);
    // Both mode options are off at this point. The groups therefore have to depend on the
    // automatic mode being off, not on the per-state mode being on.
    EXPECT_TRUE(shownAndEnabled(QStringLiteral("pictureGroup_0")));
}

TEST_F(OptionRules, LabelSettingsFollowCheck1)
{
    auto *frame3 = child<QGroupBox>("labelColours");
    EXPECT_TRUE(frame3->isEnabled());
    child<QCheckBox>("Check1")->click();
    EXPECT_FALSE(frame3->isEnabled());
    // The style list has to be disabled along with the colour group; the check box governs both.
    EXPECT_FALSE(child<QComboBox>("Combo2")->isEnabled());
    dlg.model().set(OptionId::TicketLabelsShown, true);
    EXPECT_TRUE(frame3->isEnabled());
}

TEST_F(OptionRules, TicketPreviewFramesFollowTheirCheckBox)
{
    // Both groups start out of reach because the preview is not used by default.
    EXPECT_FALSE(shownAndEnabled("pluginGroup"));
    EXPECT_FALSE(shownAndEnabled("dateGroup"));
    child<QCheckBox>("chkUseSeiriPrev")->click();
    EXPECT_TRUE(shownAndEnabled("pluginGroup"));
    EXPECT_TRUE(shownAndEnabled("dateGroup"));
    dlg.model().set(OptionId::TicketPreviewUsed, false);
    EXPECT_FALSE(shownAndEnabled("pluginGroup"));
}
