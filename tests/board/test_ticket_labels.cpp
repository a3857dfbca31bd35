/*
 * Checks the captions SeirikenNumSet produces for the ticket labels, first against a table of
 * known results and then against rules that hold across styles and just outside both ends of the
 * style range. Captions are optional values indexed by label number, so slot 0 is a placeholder
 * and an unset slot means that the label was not written. The out-of-range tests rest on that
 * difference between an empty caption and none. The other tests call the helpers for number text,
 * style words and error text directly.
 */
#include "board/TicketLabels.h"

#include <gtest/gtest.h>

using namespace yoruka::board;

namespace {

// Labels 1 and 2 pin down where a style starts counting, and label 40 shows that the run has not
// drifted further along.
struct StyleCase
{
    int style;
    bool leadingZero;
    TicketLabelFont font;
    const char16_t *label1;
    const char16_t *label2;
    const char16_t *label40;
};

// From style 2 on, label 1 holds a word or nothing. Even styles then put 1 in label 2 and reach 39
// in label 40, while odd ones start at 2 and reach 40. A leading zero changes one-digit numbers
// only, so label 40 reads the same with and without it.
const StyleCase styleCases[] = {
    {0, false, TicketLabelFont::Digit, u"１", u"２", u"４０"},
    {0, true, TicketLabelFont::Digit, u"０１", u"０２", u"４０"},
    {1, false, TicketLabelFont::Digit, u"０", u"１", u"３９"},
    {1, true, TicketLabelFont::Digit, u"００", u"０１", u"３９"},
    {2, false, TicketLabelFont::ProportionalGothic, u"な し", u"１", u"３９"},
    {3, false, TicketLabelFont::ProportionalGothic, u"な し", u"２", u"４０"},
    {3, true, TicketLabelFont::ProportionalGothic, u"な し", u"０２", u"４０"},
    {4, false, TicketLabelFont::ProportionalGothic, u"無 券", u"１", u"３９"},
    {5, true, TicketLabelFont::ProportionalGothic, u"無 券", u"０２", u"４０"},
    {6, false, TicketLabelFont::ProportionalGothic, u"券なし", u"１", u"３９"},
    {7, false, TicketLabelFont::ProportionalGothic, u"券なし", u"２", u"４０"},
    {8, true, TicketLabelFont::ProportionalGothic, u"券無し", u"０１", u"３９"},
    {9, false, TicketLabelFont::ProportionalGothic, u"券無し", u"２", u"４０"},
    {10, false, TicketLabelFont::ProportionalGothic, u"", u"１", u"３９"},
    {11, true, TicketLabelFont::ProportionalGothic, u"", u"０２", u"４０"},
};

class TicketStyle : public ::testing::TestWithParam<StyleCase>
{
};

} // namespace

TEST_P(TicketStyle, WritesEveryLabelInItsStyle)
{
    const StyleCase &c = GetParam();
    const TicketLabelCaptions out = SeirikenNumSet(c.style, c.leadingZero ? 1 : 0);
    EXPECT_EQ(out.label1Font, c.font);
    // A fatal assertion ends the test here, before an unset optional could be dereferenced below.
    for (int i = 1; i <= kTicketLabelCount; ++i)
        ASSERT_TRUE(out.captions[std::size_t(i)].has_value()) << "label " << i;
    EXPECT_EQ(*out.captions[1], QString::fromUtf16(c.label1));
    EXPECT_EQ(*out.captions[2], QString::fromUtf16(c.label2));
    EXPECT_EQ(*out.captions[40], QString::fromUtf16(c.label40));
    EXPECT_FALSE(out.captions[0].has_value()) << "the placeholder is never written";
}

INSTANTIATE_TEST_SUITE_P(AllStyles, TicketStyle, ::testing::ValuesIn(styleCases));

TEST(TicketLabels, NumbersRunWithoutGapsInEachStyle)
{
    // Word styles continue from 1 or 2 in label 2; the numbers rise by one each label.
    for (int style = 0; style < kTicketStyleCount; ++style) {
        const TicketLabelCaptions out = SeirikenNumSet(style, 0);
        // This is the number in label 2, not in label 1: style 0 has already used 1 and style 1
        // has used 0. For style 5 it is 2, so label 40 must read 2 + 40 - 2 = 40.
        const int first = style == 0 ? 2 : style == 1 ? 1 : style % 2 == 0 ? 1 : 2;
        for (int label = 2; label <= kTicketLabelCount; ++label)
            EXPECT_EQ(*out.captions[std::size_t(label)], ticketNumberText(first + label - 2, false))
                << "style " << style << " label " << label;
    }
}

TEST(TicketLabels, WordsHoldAHalfWidthSpace)
{
    // Building the word around an explicit U+0020 makes the comparison fail on a full-width space,
    // which is hard to tell apart inside a literal.
    EXPECT_EQ(ticketStyleWord(2), QStringLiteral("な") + QChar(u' ') + QStringLiteral("し"));
    EXPECT_EQ(ticketStyleWord(4).at(1), QChar(u' '));
    EXPECT_EQ(ticketStyleWord(6).size(), 3);
    EXPECT_FALSE(ticketStyleWord(6).contains(u' '));
}

TEST(TicketLabels, StyleBelowZeroOnlyResetsTheFace)
{
    const TicketLabelCaptions out = SeirikenNumSet(-1, 1);
    EXPECT_EQ(out.label1Font, TicketLabelFont::Digit);
    for (const auto &caption : out.captions)
        EXPECT_FALSE(caption.has_value());
}

TEST(TicketLabels, StyleAboveElevenBlanksLabelOneOnly)
{
    const TicketLabelCaptions out = SeirikenNumSet(12, 0);
    EXPECT_EQ(out.label1Font, TicketLabelFont::ProportionalGothic);
    ASSERT_TRUE(out.captions[1].has_value());
    // A null QString equals any empty one, so this checks for blank text; the assertion above is
    // what tells it from a label left alone.
    EXPECT_EQ(*out.captions[1], QString());
    for (int i = 2; i <= kTicketLabelCount; ++i)
        EXPECT_FALSE(out.captions[std::size_t(i)].has_value()) << "label " << i;
}

TEST(TicketLabels, NumberTextIsFullWidth)
{
    EXPECT_EQ(ticketNumberText(5, true), QStringLiteral("０５"));
    EXPECT_EQ(ticketNumberText(10, true), QStringLiteral("１０"));
    EXPECT_EQ(ticketNumberText(0, false), QStringLiteral("０"));
    EXPECT_EQ(ticketNumberText(39, false), QStringLiteral("３９"));
}

TEST(TicketLabels, ErrorTextLinesAreJoinedWithCrLf)
{
    // The code number keeps half-width digits here, unlike the numbers on the labels.
    EXPECT_EQ(
        seirikenErrorText(91, QStringLiteral("説明")),
        QStringLiteral("エラーです！\r\n\r\nコード：91\r\n\r\n内容：説明\r\n\r\nモジュール：IniIO-SeirikenNumSet( )"));
}
