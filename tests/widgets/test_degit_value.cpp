// The tagged value of a digit field and the property store it is saved in.
#include "widgets/DegitValue.h"
#include "widgets/PropertyBag.h"

#include <gtest/gtest.h>

using namespace yoruka::widgets;

TEST(DegitValue, KeepsKindAndContent)
{
    // A value made without an argument is the number 0, not an empty text, so the zero rules apply
    // to it.
    EXPECT_EQ(DegitValue().kind(), DegitValue::Kind::Integer);
    EXPECT_EQ(DegitValue().integer(), 0);
    EXPECT_EQ(DegitValue(qint16(7)).kind(), DegitValue::Kind::Integer);
    EXPECT_EQ(DegitValue(2.5).kind(), DegitValue::Kind::Real);
    // The text is kept as written; read as a number it would lose its leading zeros.
    EXPECT_EQ(DegitValue("0012").text(), QStringLiteral("0012"));
    // A number and the text of it are different values.
    EXPECT_NE(DegitValue(5), DegitValue("5"));
    // The kind is part of the comparison, so 5 and 5.0 differ although they are numerically equal.
    EXPECT_NE(DegitValue(5), DegitValue(5.0));
    EXPECT_EQ(DegitValue("5"), DegitValue(QStringLiteral("5")));
}

TEST(DegitValue, SurvivesAPropertyStoreRoundTrip)
{
    // The texts are the hard cases: if the store lost the kind, "0012" could come back as 12, and
    // the empty text and the blank could become one.
    const DegitValue values[] = {DegitValue(-1), DegitValue(2.5), DegitValue("0012"), DegitValue(""), DegitValue(" ")};
    for (const DegitValue &v : values) {
        PropertyBag bag;
        bag.WriteProperty(QStringLiteral("Value"), v.toVariant());
        // Read back under a different spelling of the key, so the round trip also covers the
        // lookup without case.
        EXPECT_EQ(DegitValue::fromVariant(bag.ReadProperty(QStringLiteral("value"))), v) << v.toText().toStdString();
    }
    // A 16-bit number in the store is read as an Integer equal to one made from an int.
    EXPECT_EQ(DegitValue::fromVariant(QVariant(qint16(3))), DegitValue(3));
}

TEST(PropertyBag, MatchesKeysWithoutCaseAndFallsBackToDefaults)
{
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("keta"), 3);
    bag.WriteProperty(QStringLiteral("DegitSize"), 2);
    bag.WriteProperty(QStringLiteral("KETA"), 5); // same key, new value

    EXPECT_EQ(bag.ReadProperty(QStringLiteral("Keta"), 4).toInt(), 5);
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("degitsize"), 0).toInt(), 2);
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("Shift"), 9).toInt(), 9);
    // With no default given, a missing key yields an invalid variant, so a caller can tell it from
    // a stored value.
    EXPECT_FALSE(bag.ReadProperty(QStringLiteral("Shift")).isValid());
    // Writing KETA replaced the value but kept the first spelling and its place, so there are two
    // keys in the order they were first written.
    EXPECT_EQ(bag.keys(), (QStringList{QStringLiteral("keta"), QStringLiteral("DegitSize")}));
}
