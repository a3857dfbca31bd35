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

// Stored names and control names both serve as keys, so a duplicate would make two options share
// one stored value or one widget. The sets hold the rows seen so far, which puts the message at
// the second of two equal names.
TEST(OptionTable, NamesEachStoredFieldAndEachControlOnce)
{
    QSet<QString> stored, controls;
    for (const OptionRow &tableRow : kOptionTable) {
        EXPECT_FALSE(stored.contains(QLatin1String(tableRow.storedName))) << tableRow.storedName;
        EXPECT_FALSE(controls.contains(controlName(tableRow))) << tableRow.storedName;
        stored << QLatin1String(tableRow.storedName);
        controls << controlName(tableRow);
    }
    // Two samples of how the name is formed: with a number for a control that belongs to an array,
    // without one for a single control.
    EXPECT_EQ(controlName(optionRow(OptionId::OffPictureBuiltIn)), QStringLiteral("Option3_7"));
    EXPECT_EQ(controlName(optionRow(OptionId::StopNameFont)), QStringLiteral("Combo3"));
}

TEST(OptionTable, StartValuesLieInTheirRangeAndEachButtonGroupStartsWithOneSelected)
{
    // One counter for each button group, indexed by the value of ButtonGroup. A group numbered 16
    // or higher would need a longer vector.
    std::vector<int> selected(16, 0);
    for (std::size_t i = 0; i < kOptionCount; ++i) {
        const OptionRow &tableRow = kOptionTable[i];
        // A list must have entries and start at -1, no choice, or at one of its indexes. With 12
        // entries, 11 is the highest start value allowed.
        if (tableRow.kind == FieldKind::Choice) {
            EXPECT_GT(tableRow.choices, 0) << tableRow.storedName;
            EXPECT_GE(tableRow.initial, -1) << tableRow.storedName;
            EXPECT_LT(tableRow.initial, tableRow.choices) << tableRow.storedName;
        }
        if (tableRow.kind != FieldKind::Option) {
            EXPECT_EQ(tableRow.group, ButtonGroup::None) << tableRow.storedName;
            continue;
        }
        EXPECT_NE(tableRow.group, ButtonGroup::None) << tableRow.storedName;
        // The start value of an option button is 0 or 1, so the sum is the number of buttons that
        // start selected.
        selected[std::size_t(tableRow.group)] += tableRow.initial;
        // A group's buttons are neighbours: the next row of another group starts a new one.
        const bool opens = i == 0 || kOptionTable[i - 1].group != tableRow.group;
        // A row that opens a group must not find that group further up. With the groups A, A, B, A
        // the fourth row opens A again, meets it in row 0 and fails. The test for i == 0 comes
        // first so that the row before the table is never read.
        if (opens) {
            for (std::size_t k = 0; k < i; ++k)
                EXPECT_NE(kOptionTable[k].group, tableRow.group) << tableRow.storedName << ": its group is split";
        }
    }
    // A sum of 0 would be a group that starts empty, a sum of 2 one that starts with two buttons
    // selected.
    for (std::size_t g = 1; g <= std::size_t(ButtonGroup::TicketDate); ++g)
        EXPECT_EQ(selected[g], 1) << "group " << g;
}

// Changes an option through its control, the way a user would; false for
// an option whose control is no editor (the fixed date has its own picker).
bool editThroughControl(OptionsDialog &d, const OptionRow &tableRow)
{
    // The kind of the row decides which widget class the pointer is cast to, so kind and control
    // must match in the table. The caller has checked the pointer for null. The setters used below
    // also work on disabled controls, so options that start disabled are covered too.
    QWidget *w = d.control(tableRow.id);
    switch (tableRow.kind) {
    case FieldKind::Text:
        // The control name makes the text different for each option, so a value that ends up in
        // the wrong box is recognisable.
        static_cast<QLineEdit *>(w)->setText(QStringLiteral("/typed/") + controlName(tableRow));
        return true;
    case FieldKind::Check: {
        auto *box = static_cast<QAbstractButton *>(w);
        box->setChecked(!box->isChecked());
        return true;
    }
    case FieldKind::Option:
        // This reports a change only if the button was not selected before; the caller clears
        // buttons that start selected.
        static_cast<QAbstractButton *>(w)->setChecked(true);
        return true;
    case FieldKind::Choice:
        // Picks an entry that differs from the start value: the last one, or the first if the list
        // already starts on the last. With 12 entries and start 0 that is 11, with 5 entries and
        // start -1 it is 4.
        static_cast<QComboBox *>(w)->setCurrentIndex(tableRow.initial == tableRow.choices - 1 ? 0
                                                                                              : tableRow.choices - 1);
        return true;
    case FieldKind::Colour:
        // The signal is emitted directly, which starts the colour picker whatever the state of the
        // button. The new colour comes from the scripted answer.
        emit static_cast<ColorButton *>(w)->clicked();
        return true;
    default:
        return false;
    }
}

TEST(OptionTable, EachOptionsControlEditsItAloneAndIsToldBackByItsName)
{
    // Each row gets a new dialog, so the edit of one option cannot show up in the comparison for
    // the next.
    for (const OptionRow &tableRow : kOptionTable) {
        SCOPED_TRACE(tableRow.storedName);
        yoruka::options::test::ScriptedDialogs dialogs;
        dialogs.colourAnswer = 0x0A0B0C;
        OptionsDialog d;
        d.setCompanionDialogs(dialogs.make());
        QWidget *w = d.control(tableRow.id);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), controlName(tableRow));

        // Option buttons start unselected for the test's click to mean something.
        if (tableRow.kind == FieldKind::Option && tableRow.initial == 1)
            d.model().set(tableRow.id, false);
        // A fresh model with the start values, not a copy of the dialog's. The two can differ
        // beforehand only through the button cleared above, and that button's group is left out of
        // the comparison at the end.
        const OptionsModel before;
        std::vector<OptionId> told;
        // Connected after the clearing, so that only the edit itself is recorded.
        QObject::connect(&d.model(), &OptionsModel::optionChanged, [&told](OptionId id) { told.push_back(id); });
        if (!editThroughControl(d, tableRow))
            continue;
        ASSERT_FALSE(told.empty());
        // Selecting a button may also report the one it replaces, so more than one entry is
        // allowed; the edited option has to come last.
        EXPECT_EQ(told.back(), tableRow.id);
        const OptionsModel &o = d.model();
        switch (tableRow.kind) {
        case FieldKind::Text:
            EXPECT_EQ(o.text(tableRow.id), QStringLiteral("/typed/") + controlName(tableRow));
            break;
        case FieldKind::Check:
            EXPECT_NE(o.isSet(tableRow.id), before.isSet(tableRow.id));
            break;
        case FieldKind::Option:
            EXPECT_TRUE(o.isSet(tableRow.id));
            break;
        case FieldKind::Choice:
            EXPECT_EQ(o.choice(tableRow.id), static_cast<QComboBox *>(w)->currentIndex());
            // The comparison with the start value shows that the edit really changed the list; the
            // line above would also hold if nothing had happened.
            EXPECT_NE(o.choice(tableRow.id), before.choice(tableRow.id));
            break;
        case FieldKind::Colour:
            EXPECT_EQ(o.colour(tableRow.id), 0x0A0B0Cu);
            break;
        default:
            break;
        }
        // No option outside the edited one's button group changed.
        for (const OptionRow &other : kOptionTable) {
            // Selecting a button legitimately changes its group, so the group is skipped. The test
            // of the kind is needed because rows other than option buttons share the group None:
            // without it, editing a check box would skip nearly everything.
            if (other.id == tableRow.id || (tableRow.kind == FieldKind::Option && other.group == tableRow.group))
                continue;
            EXPECT_EQ(o.text(other.id), before.text(other.id)) << other.storedName;
            // choice() is compared only for kinds that hold no text; for the others the text
            // comparison above is enough.
            if (!holdsText(other.kind)) {
                EXPECT_EQ(o.choice(other.id), before.choice(other.id)) << other.storedName;
            }
        }
    }
}

} // namespace
