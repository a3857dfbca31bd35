// Names of the data columns, as the options use them, and kilometre posts
// typed in the stop table.

#include "tools/editor/DataColumns.h"

#include <gtest/gtest.h>

namespace yoruka::editor {
namespace {

// A null options pointer means the default places, 41 for the step sound and 42 for the data
// value. When the options move them to 45 and 60, the names move along and 41 falls back to a
// plain "Data 41".
TEST(DataColumns, NamesFollowTheOptionsColumns)
{
    board::FixedOptions chosen;
    chosen.stepAlways = false;
    chosen.stepColumn = 45;
    chosen.dataValue.enabled = true;
    chosen.dataColumn = 60;
    // Column 1 is a fare cell, so these options must not rename it: the step sound stays at 41, as
    // with null.
    board::FixedOptions lowColumns; // the dialog's first entries: columns 1, fares
    struct Case
    {
        int column;
        const board::OptionSource *options;
        QString name;
        bool named;
    };
    const Case cases[] = {
        {1, nullptr, "運賃 1", false},
        {40, nullptr, "運賃 40", false},
        {41, nullptr, "効果音 (1〜3)", true},
        {42, nullptr, "情報用数字の値", true},
        {150, nullptr, "キロ程 (0.1 km)", true},
        {99, nullptr, "Data 99", false},
        {45, &chosen, "効果音 (1〜3)", true},
        {60, &chosen, "情報用数字の値", true},
        {41, &chosen, "Data 41", false},
        {1, &lowColumns, "運賃 1", false},
        {41, &lowColumns, "効果音 (1〜3)", true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(dataColumnName(c.column, c.options), c.name) << c.column;
        EXPECT_EQ(isNamedColumn(c.column, c.options), c.named) << c.column;
    }
}

TEST(DataColumns, KilometrePostsAreTenthsOfAKilometre)
{
    struct Case
    {
        QString text;
        int tenths; // -1: refused
    };
    // Blanks around the number are dropped, but a decimal point needs exactly one digit after it
    // and at least one before. The upper bound is the 16-bit field: 3276.7 km is 32767 tenths, and
    // 3276.8 would be one too many.
    const Case cases[] = {
        {"12.3", 123}, {"0", 0},   {" 7 ", 70},  {"3276.7", 32767}, {"3276.8", -1}, {"1.25", -1},
        {"1.", -1},    {".5", -1}, {"-1.0", -1}, {"", -1},          {"abc", -1},    {"１２", -1},
    };
    for (const Case &c : cases) {
        std::int16_t tenths = -1;
        QString error;
        EXPECT_EQ(parseKilometres(c.text, tenths, &error), c.tenths >= 0) << c.text.toStdString();
        if (c.tenths >= 0)
            EXPECT_EQ(tenths, c.tenths) << c.text.toStdString();
        else
            EXPECT_FALSE(error.isEmpty()) << c.text.toStdString();
    }
    EXPECT_EQ(kilometreText(123), QStringLiteral("12.3"));
    EXPECT_EQ(kilometreText(5), QStringLiteral("0.5"));
    // A negative post can be shown although typing one is refused.
    EXPECT_EQ(kilometreText(-15), QStringLiteral("-1.5"));
}

} // namespace
} // namespace yoruka::editor
