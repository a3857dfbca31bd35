// The option table as the dialog and the model use it: each option's control
// is there, edits that option alone and is told back under that option's name.
#include "options/ColorButton.h"
#include "options/OptionsDialog.h"
#include "options_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>

#include <gtest/gtest.h>

#include <vector>

using namespace yoruka::settings;
using yoruka::options::ColorButton;
using yoruka::options::OptionsDialog;
using yoruka::options::OptionsModel;

namespace {

TEST(OptionTable, NamesEachStoredFieldAndEachControlOnce)
{
    QSet<QString> stored, controls;
    for (const OptionSpec &spec : kOptionTable) {
        EXPECT_FALSE(stored.contains(QLatin1String(spec.storedName))) << spec.storedName;
        EXPECT_FALSE(controls.contains(controlName(spec))) << spec.storedName;
        stored << QLatin1String(spec.storedName);
        controls << controlName(spec);
    }
    EXPECT_EQ(controlName(optionSpec(OptionId::OffPictureBuiltIn)), QStringLiteral("Option3_7"));
    EXPECT_EQ(controlName(optionSpec(OptionId::StopNameFont)), QStringLiteral("Combo3"));
}

TEST(OptionTable, StartValuesLieInTheirRangeAndEachButtonGroupStartsWithOneSelected)
{
    std::vector<int> selected(16, 0);
    for (std::size_t i = 0; i < kOptionCount; ++i) {
        const OptionSpec &spec = kOptionTable[i];
        if (spec.kind == FieldKind::Choice) {
            EXPECT_GT(spec.choices, 0) << spec.storedName;
            EXPECT_GE(spec.initial, -1) << spec.storedName;
            EXPECT_LT(spec.initial, spec.choices) << spec.storedName;
        }
        if (spec.kind != FieldKind::Option) {
            EXPECT_EQ(spec.group, ButtonGroup::None) << spec.storedName;
            continue;
        }
        EXPECT_NE(spec.group, ButtonGroup::None) << spec.storedName;
        selected[std::size_t(spec.group)] += spec.initial;
        // A group's buttons are neighbours: the next row of another group starts a new one.
        const bool opens = i == 0 || kOptionTable[i - 1].group != spec.group;
        if (opens) {
            for (std::size_t k = 0; k < i; ++k)
                EXPECT_NE(kOptionTable[k].group, spec.group) << spec.storedName << ": its group is split";
        }
    }
    for (std::size_t g = 1; g <= std::size_t(ButtonGroup::TicketDate); ++g)
        EXPECT_EQ(selected[g], 1) << "group " << g;
}

// Changes an option through its control, the way a user would; false for
// an option whose control is no editor (the fixed date has its own picker).
bool editThroughControl(OptionsDialog &d, const OptionSpec &spec)
{
    QWidget *w = d.control(spec.id);
    switch (spec.kind) {
    case FieldKind::Text:
        static_cast<QLineEdit *>(w)->setText(QStringLiteral("/typed/") + controlName(spec));
        return true;
    case FieldKind::Check: {
        auto *box = static_cast<QAbstractButton *>(w);
        box->setChecked(!box->isChecked());
        return true;
    }
    case FieldKind::Option:
        static_cast<QAbstractButton *>(w)->setChecked(true);
        return true;
    case FieldKind::Choice:
        static_cast<QComboBox *>(w)->setCurrentIndex(spec.initial == spec.choices - 1 ? 0 : spec.choices - 1);
        return true;
    case FieldKind::Colour:
        emit static_cast<ColorButton *>(w)->clicked();
        return true;
    default:
        return false;
    }
}

TEST(OptionTable, EachOptionsControlEditsItAloneAndIsToldBackByItsName)
{
    for (const OptionSpec &spec : kOptionTable) {
        SCOPED_TRACE(spec.storedName);
        yoruka::options::test::ScriptedDialogs dialogs;
        dialogs.colourAnswer = 0x0A0B0C;
        OptionsDialog d;
        d.setCompanionDialogs(dialogs.make());
        QWidget *w = d.control(spec.id);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), controlName(spec));

        // Option buttons start unselected for the test's click to mean something.
        if (spec.kind == FieldKind::Option && spec.initial == 1)
            d.model().set(spec.id, false);
        const OptionsModel before;
        std::vector<OptionId> told;
        QObject::connect(&d.model(), &OptionsModel::optionChanged, [&told](OptionId id) { told.push_back(id); });
        if (!editThroughControl(d, spec))
            continue;
        ASSERT_FALSE(told.empty());
        EXPECT_EQ(told.back(), spec.id);
        const OptionsModel &o = d.model();
        switch (spec.kind) {
        case FieldKind::Text:
            EXPECT_EQ(o.text(spec.id), QStringLiteral("/typed/") + controlName(spec));
            break;
        case FieldKind::Check:
            EXPECT_NE(o.isSet(spec.id), before.isSet(spec.id));
            break;
        case FieldKind::Option:
            EXPECT_TRUE(o.isSet(spec.id));
            break;
        case FieldKind::Choice:
            EXPECT_EQ(o.choice(spec.id), static_cast<QComboBox *>(w)->currentIndex());
            EXPECT_NE(o.choice(spec.id), before.choice(spec.id));
            break;
        case FieldKind::Colour:
            EXPECT_EQ(o.colour(spec.id), 0x0A0B0Cu);
            break;
        default:
            break;
        }
        // No option outside the edited one's button group changed.
        for (const OptionSpec &other : kOptionTable) {
            if (other.id == spec.id || (spec.kind == FieldKind::Option && other.group == spec.group))
                continue;
            EXPECT_EQ(o.text(other.id), before.text(other.id)) << other.storedName;
            if (!holdsText(other.kind)) {
                EXPECT_EQ(o.choice(other.id), before.choice(other.id)) << other.storedName;
            }
        }
    }
}

} // namespace
