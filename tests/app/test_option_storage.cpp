// Every option of the table goes through the settings file and comes back:
// a value away from its start is stored in its own field and read back into
// the same option, the others keeping theirs.
#include "app/SettingsTransfer.h"
#include "options/ApplyTargets.h"
#include "options/OptionsModel.h"
#include "settings/OptionTable.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsLayout.h"

#include <gtest/gtest.h>

using namespace yoruka;
using settings::FieldKind;
using settings::OptionRow;

namespace {

class NoBacklight : public options::BacklightTarget
{
public:
    int selectedBacklight() const override { return 0; }
    void selectBacklight(int) override {}
};

// Moves one option away from where a new model starts.
void changeAway(options::OptionsModel &o, const OptionRow &tableRow)
{
    switch (tableRow.kind) {
    case FieldKind::Text:
        o.setText(tableRow.id, QStringLiteral("/保存/") + QLatin1String(tableRow.storedName));
        break;
    case FieldKind::Date:
        o.setText(tableRow.id, QStringLiteral("1999/12/31"));
        break;
    case FieldKind::Colour:
        o.setColour(tableRow.id, 0x010203u + quint32(tableRow.id));
        break;
    case FieldKind::Choice:
        o.setChoice(tableRow.id, tableRow.initial == tableRow.choices - 1 ? 0 : tableRow.choices - 1);
        break;
    default: // a selected button cleared leaves its group with none
        o.set(tableRow.id, tableRow.initial == 0);
        break;
    }
}

TEST(OptionStorage, EveryOptionGoesThroughTheFileIntoItsOwnFieldAndBack)
{
    for (const OptionRow &tableRow : settings::kOptionTable) {
        SCOPED_TRACE(tableRow.storedName);
        options::OptionsModel written;
        changeAway(written, tableRow);
        settings::SettingsRecords records;
        records.Options = app::storedOptions(written);
        const QByteArray bytes = settings::encodeSettings(records);

        // The field named for the option holds the change; every other field is as at the start.
        settings::SettingsRecords fresh;
        fresh.Options = app::storedOptions(options::OptionsModel());
        settings::SettingsRecords read;
        ASSERT_TRUE(settings::parseSettings(bytes, read).complete);
        int differing = 0;
        for (const OptionRow &other : settings::kOptionTable) {
            const bool same = read.Options.number(other.id) == fresh.Options.number(other.id)
                              && read.Options.text(other.id) == fresh.Options.text(other.id);
            if (!same) {
                ++differing;
                EXPECT_TRUE(other.id == tableRow.id || other.group == tableRow.group) << other.storedName << " changed";
            }
        }
        EXPECT_GE(differing, 1);

        options::OptionsModel back;
        NoBacklight backlight;
        ASSERT_TRUE(app::applyStoredOptions(back, read.Options, backlight, nullptr).ok());
        const settings::StoredOptions expected = app::storedOptions(written), actual = app::storedOptions(back);
        for (const OptionRow &other : settings::kOptionTable) {
            EXPECT_EQ(actual.number(other.id), expected.number(other.id)) << other.storedName;
            EXPECT_EQ(actual.text(other.id), expected.text(other.id)) << other.storedName;
        }
    }
}

} // namespace
