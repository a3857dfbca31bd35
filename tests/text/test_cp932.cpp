#include "text/Cp932.h"

#include <gtest/gtest.h>

using namespace yoruka::text;

namespace {

struct Cp932Case
{
    const char *utf8;
    QByteArray bytes;
};

class Cp932RoundTrip : public ::testing::TestWithParam<Cp932Case>
{
};

TEST_P(Cp932RoundTrip, EncodesAndDecodes)
{
    const auto &c = GetParam();
    const QString text = QString::fromUtf8(c.utf8);
    EXPECT_EQ(toCp932(text).toHex(' '), c.bytes.toHex(' '));
    EXPECT_EQ(fromCp932(c.bytes), text);
}

INSTANTIATE_TEST_SUITE_P(
    Known, Cp932RoundTrip,
    ::testing::Values(Cp932Case{"サウンド", QByteArray::fromHex("8354834583938368")},
                      Cp932Case{"系統選別中", QByteArray::fromHex("8c6e939d914995ca9286")},
                      Cp932Case{"～", QByteArray::fromHex("8160")}, Cp932Case{"①", QByteArray::fromHex("8740")},
                      Cp932Case{"ｱ", QByteArray::fromHex("b1")}, Cp932Case{"ﾊﾞｽ", QByteArray::fromHex("cadebd")},
                      Cp932Case{"JR駅前", QByteArray::fromHex("4a528977914f")}, Cp932Case{"", QByteArray()}));

TEST(Cp932, UnrepresentableCharacterBecomesOneQuestionMark)
{
    // U+00E9 and an emoji have no code page 932 form.
    EXPECT_EQ(toCp932(QString::fromUtf8("aéb")), QByteArray("a?b"));
    EXPECT_EQ(toCp932(QString::fromUtf8("駅😀")), QByteArray::fromHex("8977") + "?");
    EXPECT_FALSE(isCp932Representable(QString::fromUtf8("é")));
    EXPECT_TRUE(isCp932Representable(QString::fromUtf8("駅前ﾊﾞｽ")));
}

TEST(Cp932, ACharacterTheConverterWouldDropBecomesAQuestionMark)
{
    // iconv writes nothing for a tag character and says nothing: it must not
    // pass for a character the code page holds, nor vanish from a saved name.
    const QString tagged = QString::fromUtf8("駅") + QString::fromUcs4(U"\U000E0041") + QStringLiteral("前");
    EXPECT_FALSE(isCp932Representable(QString::fromUcs4(U"\U000E0041")));
    EXPECT_FALSE(isCp932Representable(tagged));
    EXPECT_EQ(toCp932(tagged), QByteArray::fromHex("8977") + "?" + QByteArray::fromHex("914f"));
}

TEST(Cp932, OneWayMappingsFoldOntoTheFullWidthForms)
{
    EXPECT_EQ(toCp932(QString::fromUtf8("〜")), QByteArray::fromHex("8160"));
    EXPECT_EQ(fromCp932(QByteArray::fromHex("8160")), QString::fromUtf8("～"));
}

TEST(Cp932, InvalidBytesDecodeWithoutLosingTheRest)
{
    // A lone lead byte at the end, then a clean text before it.
    const QString s = fromCp932(QByteArray("AB") + QByteArray::fromHex("83"));
    EXPECT_TRUE(s.startsWith("AB"));
    EXPECT_EQ(s.size(), 3);
}

TEST(Cp932, FirstCodeOfSingleAndDoubleByteCharacters)
{
    EXPECT_EQ(firstCp932Code(QString::fromUtf8("系統")), 0x8C6E);
    EXPECT_EQ(firstCp932Code(QStringLiteral("JR")), 0x4A);
    EXPECT_EQ(firstCp932Code(QString::fromUtf8("ｱ")), 0xB1);
    EXPECT_EQ(firstCp932Code(QString::fromUtf8("０")), 0x824F);
    EXPECT_EQ(firstCp932Code(QString()), 0);
}

} // namespace
