// The value-to-text rules of the digit fields, driven without any widget.
#include "widgets/SegmentText.h"

#include <gtest/gtest.h>

using namespace yoruka::widgets;

namespace {

struct TextCase
{
    const char *what;
    SegmentValue value;
    // Mode 0 blanks a 0 and mode 1 shows it, along with the empty text, as 0. Mode 2 blanks a 0
    // but turns -1 into a shown 0; mode 3 shows 0, -1 and the empty text as 0.
    qint16 zeroMode;
    // The least number of digits, the sign not counted: -5 with 3 becomes -005. Filling also
    // rounds to a whole number, so 2.5 becomes 003; zero or less means no fill.
    qint16 fillZero;
    // The number of blanks added on the right; a negative one adds none.
    qint16 shift;
    // The number of positions. Longer text loses its left end, so 1234 in 3 shows 234.
    qint16 keta;
    const char *shown; // the lit text, right-aligned in the field
};

// Lets the test framework print a failing case by its description instead of its raw bytes. It is
// found through the type, so it must stay in the same namespace as TextCase.
void PrintTo(const TextCase &c, std::ostream *os)
{
    *os << c.what;
}

class DegitTextTest : public ::testing::TestWithParam<TextCase>
{
};

TEST_P(DegitTextTest, ShowsTheExpectedCharacters)
{
    const TextCase &c = GetParam();
    // Filled by position, so the order of these four must match the order of the members in
    // SegmentRules.
    const SegmentRules rules{c.zeroMode, c.fillZero, c.shift, c.keta};
    EXPECT_EQ(segmentVisibleText(c.value, rules), QString::fromUtf8(c.shown)) << c.what;
}

// The rules apply in the order zero mode, fill, shift, cut. For "fill and shift", 7 is filled to
// 007, two blanks make it five characters, and the last three, the 7 and both blanks, remain. In
// "-1 mode 2 with fill", -1 first becomes 0 and is then filled to 000.
const TextCase kCases[] = {
    // The worked values of a three-digit fare cell.
    {"plain number", 120, 0, 0, 0, 3, "120"},
    {"short number", 5, 0, 0, 0, 3, "5"},
    {"long number loses leading digits", 1234, 0, 0, 0, 3, "234"},
    {"zero blanked in mode 0", 0, 0, 0, 0, 3, ""},
    {"zero shown in mode 1", 0, 1, 0, 0, 3, "0"},
    {"zero fill", 5, 0, 3, 0, 3, "005"},
    {"shift by one", 5, 0, 0, 1, 3, "5 "},
    {"fill and shift", 7, 0, 3, 2, 3, "7  "},
    // -1 in every zero mode, and a mode outside 0..3.
    {"-1 mode 0", -1, 0, 0, 0, 3, "-1"},
    {"-1 mode 1", -1, 1, 0, 0, 3, "-1"},
    {"-1 mode 2 becomes a shown 0", -1, 2, 0, 0, 3, "0"},
    {"-1 mode 3", -1, 3, 0, 0, 3, "0"},
    {"-1 mode 2 with fill", -1, 2, 3, 0, 3, "000"},
    {"negative mode applies no rule", 0, -1, 0, 0, 3, "0"},
    {"zero mode 2 blanks 0", 0, 2, 0, 0, 3, ""},
    {"zero mode 3 shows 0", 0, 3, 0, 0, 3, "0"},
    // Texts that read as numbers compare as those numbers.
    {"text 0 mode 0", "0", 0, 0, 0, 3, ""},
    {"text 0 mode 1", "0", 1, 0, 0, 3, "0"},
    {"text 00 mode 0", "00", 0, 0, 0, 3, ""},
    {"text -1 mode 2", "-1", 2, 0, 0, 3, "0"},
    {"real zero mode 0", 0.0, 0, 0, 0, 3, ""},
    // The empty text and blanks.
    {"empty mode 0", "", 0, 0, 0, 3, ""},
    {"empty mode 1", "", 1, 0, 0, 3, "0"},
    {"empty mode 2", "", 2, 0, 0, 3, ""},
    {"empty mode 3", "", 3, 3, 0, 3, "000"},
    {"space mode 1 stays unlit", " ", 1, 3, 0, 3, " "},
    {"space mode 3 stays unlit", " ", 3, 3, 0, 3, " "},
    // Zero fill.
    {"zero with fill in mode 1", 0, 1, 3, 0, 3, "000"},
    {"zero with fill in mode 0", 0, 0, 3, 0, 3, ""},
    {"negative fill puts the sign first", -5, 0, 3, 0, 4, "-005"},
    {"negative fill cut to the field", -5, 0, 3, 0, 3, "005"},
    {"half rounds away from zero", 2.5, 0, 3, 0, 3, "003"},
    {"negative half rounds away from zero", -2.5, 0, 3, 0, 4, "-003"},
    {"below half rounds down", 2.4, 0, 2, 0, 3, "02"},
    {"numeric text is filled", "12", 0, 3, 0, 3, "012"},
    {"longer number keeps its digits", 12345, 0, 3, 0, 5, "12345"},
    {"non-numeric text is not filled", "ab", 0, 3, 0, 3, "ab"},
    {"negative fill value is no fill", 5, 0, -2, 0, 3, "5"},
    // Texts are shown as they are, cut from the left.
    {"text keeps leading zeros", "0012", 0, 0, 0, 4, "0012"},
    {"text cut from the left", "0012", 0, 0, 0, 3, "012"},
    {"real in its decimal form", 1.5, 0, 0, 0, 3, "1.5"},
    {"whole real without point", 120.0, 0, 0, 0, 3, "120"},
    // Shift at and past the field's width.
    {"shift of Keta leaves all unlit", 5, 0, 0, 3, 3, "   "},
    {"shift of Keta-1", 5, 0, 0, 2, 3, "5  "},
    {"negative shift ignored", 5, 0, 0, -1, 3, "5"},
    {"no positions, nothing shown", 5, 0, 0, 0, 0, ""},
};

// The tests are numbered, not named after what, since its spaces are not allowed in a test name.
INSTANTIATE_TEST_SUITE_P(WorkedValues, DegitTextTest, ::testing::ValuesIn(kCases));

TEST(DegitNumberReading, ReadsDecimalTextsOnly)
{
    struct Case
    {
        const char *text;
        std::optional<double> number;
    };
    // Blanks around a number are accepted, but the rest must read as one number to its end: 12a
    // and 1 2 fail as a whole instead of giving 12 or 1. Full-width digits and nan are refused
    // too.
    const Case cases[] = {
        {"0", 0.0},
        {"00", 0.0},
        {" 12 ", 12.0},
        {"-1", -1.0},
        {"+3", 3.0},
        {"1.5", 1.5},
        {".5", 0.5},
        {"1e2", 100.0},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"-", std::nullopt},
        {"1e", std::nullopt},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
        {"１２", std::nullopt},
        {"nan", std::nullopt},
    };
    // Comparing the doubles exactly is fine here, as every number in the table has an exact binary
    // form.
    for (const Case &c : cases)
        EXPECT_EQ(readDecimalNumber(QString::fromUtf8(c.text)), c.number) << c.text;
}

} // namespace
