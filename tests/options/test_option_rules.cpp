// Dependent enabling and visibility: the rules hold for user clicks and for
// values set by code (the settings file).
#include "options/frmOption.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

#include <gtest/gtest.h>

using yoruka::options::frmOption;

namespace {

// Checks which widgets are enabled or shown for a given state of check boxes and option buttons.
// The tests work on the fixture's fresh `dlg`, change an option by click() or through dlg.model(),
// and read the dependent widgets by name through child(), which builds the controls before it
// looks. The dialog is never put on screen, so visibility has to be judged without isVisible().
class OptionRules : public ::testing::Test
{
protected:
    template<class W>
    W *child(const QString &name)
    {
        dlg.buildControls();
        W *w = dlg.findChild<W *>(name);
        EXPECT_NE(w, nullptr) << qPrintable(name);
        return w;
    }
    // isHidden() is asked because isVisible() would be false for any widget of a dialog that is
    // not on screen. isEnabled() is also false when a parent is disabled.
    bool shownAndEnabled(const QString &name)
    {
        QWidget *w = child<QWidget>(name);
        return !w->isHidden() && w->isEnabled();
    }

    frmOption dlg;
};

} // namespace

TEST_F(OptionRules, StopPositionListAndCountFromZeroFollowCheck3_0)
{
    auto *combo = child<QComboBox>("Combo4_0");
    auto *fromZero = child<QCheckBox>("Check3_4");
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_FALSE(fromZero->isEnabled());

    child<QCheckBox>("Check3_0")->click();
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_TRUE(fromZero->isEnabled());

    dlg.model().setCheck3(0, false);
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_FALSE(fromZero->isEnabled());
}

TEST_F(OptionRules, EachInformationDigitEnablesItsOwnLists)
{
    struct Rule
    {
        int check;
        std::vector<int> lists;
    };
    // Check3(3) governs two lists, 3 and 4. Each check is cleared before the next is set, so a
    // list enabled by the wrong check stands out; list 0 belongs to none of these and must stay
    // disabled.
    const Rule rules[] = {{1, {1}}, {2, {2}}, {3, {3, 4}}};
    for (const Rule &rule : rules) {
        dlg.model().setCheck3(rule.check, true);
        for (int i = 0; i < 5; ++i) {
            const bool inRule = std::find(rule.lists.begin(), rule.lists.end(), i) != rule.lists.end();
            EXPECT_EQ(child<QComboBox>(QStringLiteral("Combo4_%1").arg(i))->isEnabled(), inRule)
                << "Check3(" << rule.check << ") Combo4(" << i << ")";
        }
        dlg.model().setCheck3(rule.check, false);
    }
}

TEST_F(OptionRules, PictureGroupsShowOnlyForPerStateChoice)
{
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(shownAndEnabled(QStringLiteral("Frame6_%1").arg(i))) << i;

    child<QRadioButton>("Option3_1")->click();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(shownAndEnabled(QStringLiteral("Frame6_%1").arg(i))) << i;

    // The per-state choices inside stay as they were while the groups hide.
    dlg.model().setOption3(2, true);
    child<QRadioButton>("Option3_0")->click();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(child<QWidget>(QStringLiteral("Frame6_%1").arg(i))->isHidden()) << i;
    // At the start button 3 of this pair is set and button 2 is not, so these values show that the
    // choice made before hiding has survived.
    EXPECT_TRUE(dlg.model().Option3(2));
    EXPECT_FALSE(dlg.model().Option3(3));

    // A file that clears both mode buttons counts as "not automatic".
    dlg.model().setOption3(0, false);
    // Neither button 0 nor button 1 is set now, so the groups must depend on button 0 being off,
    // not on button 1 being on.
    EXPECT_TRUE(shownAndEnabled(QStringLiteral("Frame6_0")));
}

TEST_F(OptionRules, LabelSettingsFollowCheck1)
{
    auto *frame3 = child<QGroupBox>("Frame3");
    EXPECT_TRUE(frame3->isEnabled());
    child<QCheckBox>("Check1")->click();
    EXPECT_FALSE(frame3->isEnabled());
    EXPECT_FALSE(child<QComboBox>("Combo2")->isEnabled());
    dlg.model().setCheck1(true);
    EXPECT_TRUE(frame3->isEnabled());
}

TEST_F(OptionRules, TicketPreviewFramesFollowTheirCheckBox)
{
    EXPECT_FALSE(shownAndEnabled("Frame10"));
    EXPECT_FALSE(shownAndEnabled("Frame7"));
    child<QCheckBox>("chkUseSeiriPrev")->click();
    EXPECT_TRUE(shownAndEnabled("Frame10"));
    EXPECT_TRUE(shownAndEnabled("Frame7"));
    dlg.model().setChkUseSeiriPrev(false);
    EXPECT_FALSE(shownAndEnabled("Frame10"));
}
