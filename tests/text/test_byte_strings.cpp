/*
 * Checks text functions that measure and cut strings in code page 932 bytes instead of characters:
 * a kanji takes two bytes, an ASCII letter or half-width kana one. Lengths are compared directly,
 * while cuts run through a parameter table whose texts are converted from UTF-8 on both sides.
 */
#include "text/ByteStrings.h"

#include <gtest/gtest.h>

namespace {

using namespace yoruka::text;

// Five kanji give 10. Three half-width signs, the voicing mark being one of its own, and one kanji
// give 3 + 2 = 5.
TEST(ByteStrings, LenBCountsCodePage932Bytes)
{
    EXPECT_EQ(LenB_ASCII(QString()), 0);
    EXPECT_EQ(LenB_ASCII(QStringLiteral("JR")), 2);
    EXPECT_EQ(LenB_ASCII(QString::fromUtf8("系統選別中")), 10);
    EXPECT_EQ(LenB_ASCII(QString::fromUtf8("ﾊﾞｽ停")), 5);
    EXPECT_EQ(LenB_ASCII(QString::fromUtf8("é駅")), 3); // "?" counts one byte
}

// The start is a byte position counted from 1, and the length is in bytes.
struct MidCase
{
    const char *text;
    int start;
    int length;
    const char *expected;
};

class MidB : public ::testing::TestWithParam<MidCase>
{
};

TEST_P(MidB, CutsBytePairs)
{
    const auto &c = GetParam();
    EXPECT_EQ(MidB_ASCII(QString::fromUtf8(c.text), c.start, c.length), QString::fromUtf8(c.expected));
}

// In an all-kanji text character n starts at byte 2n - 1, so the fifth is at 9 and a cut from 10
// meets its second byte, which decodes to U+FFFD. A start of 0 yields an empty string, not an
// error.
INSTANTIATE_TEST_SUITE_P(Table, MidB,
                         ::testing::Values(MidCase{"系統選別中", 1, 2, "系"}, MidCase{"系統選別中", 9, 2, "中"},
                                           MidCase{"系統選別中", 11, 2, ""},             // past the end
                                           MidCase{"系統選別中", 10, 2, "\xEF\xBF\xBD"}, // a lone trail byte
                                           MidCase{"JR駅前", 1, 2, "JR"}, MidCase{"JR駅前", 3, 2, "駅"},
                                           MidCase{"ｱｲｳ", 3, 2, "ｳ"}, // one half-width byte left
                                           MidCase{"ﾊﾞｽ", 1, 2, "ﾊﾞ"}, MidCase{"abc", 0, 2, ""},
                                           MidCase{"", 1, 2, ""}));

} // namespace
