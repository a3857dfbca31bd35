// The announcement records the trips' stand-in tape reads.
#include "text/Cp932.h"
#include "video/StandInTripTape.h"

#include <gtest/gtest.h>

using namespace yoruka;
using namespace yoruka::video;

namespace {

// One input text with the outcome expected of it; `records` is not looked at when `ok` is false.
struct ParseCase
{
    const char *name;
    const char16_t *text;
    bool ok;
    std::vector<StandInTripTape::Record> records;
};

void PrintTo(const ParseCase &c, std::ostream *os)
{
    *os << c.name;
}

class StandInTapeParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(StandInTapeParse, ReadsTheRecordsOfTheLines)
{
    const ParseCase &c = GetParam();
    // Starts with one record in the table, so a good file has to replace it rather than append to
    // it.
    std::vector<StandInTripTape::Record> records{{QStringLiteral("before"), 1, 1}};
    // The parser takes the tape's raw bytes, hence the conversion to CP932.
    EXPECT_EQ(StandInTripTape::parse(text::toCp932(QString::fromUtf16(c.text)), records), c.ok);
    if (!c.ok) {
        ASSERT_EQ(records.size(), 1u); // a refused file leaves the table alone
        return;
    }
    // Stops on a wrong count, which keeps the index below within both lists.
    ASSERT_EQ(records.size(), c.records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].text, c.records[i].text) << i;
        EXPECT_EQ(records[i].advanceFlag, c.records[i].advanceFlag) << i;
        EXPECT_EQ(records[i].soundFlag, c.records[i].soundFlag) << i;
    }
}

// A blank line adds to the count without holding a place among the texts: three lines give 一, 二
// and then an empty record. A last line without a line end is still read. 40000 is refused because
// a signed 16-bit flag ends at 32767.
INSTANTIATE_TEST_SUITE_P(
    Table, StandInTapeParse,
    ::testing::Values(
        ParseCase{"Plain", u"次は駅前,1,2\r\n終点,0,3\r\n", true, {{QStringLiteral("次は駅前"), 1, 2}, {QStringLiteral("終点"), 0, 3}}},
        ParseCase{"QuotedWithCommas", u"\"次は、駅前です。\",0,1", true, {{QStringLiteral("次は、駅前です。"), 0, 1}}},
        ParseCase{"LeadingBlanksAndLfOnly", u"  発車します,0,0\nどうぞ,1,0\n", true,
                  {{QStringLiteral("発車します"), 0, 0}, {QStringLiteral("どうぞ"), 1, 0}}},
        ParseCase{"ABlankLineKeepsItsPlace", u"一,0,0\r\n\r\n二,0,0\r\n", true,
                  {{QStringLiteral("一"), 0, 0}, {QStringLiteral("二"), 0, 0}, {QString(), 0, 0}}},
        ParseCase{"SixItemsOnOneLine", u"一,0,0,二,0,0", false, {}},
        ParseCase{"AFlagThatIsNoNumber", u"一,x,0", false, {}},
        ParseCase{"AFlagBeyondSixteenBits", u"一,40000,0", false, {}},
        ParseCase{"ARecordCutShort", u"一,0", false, {}},
        ParseCase{"Empty", u"", false, {}}));

} // namespace
