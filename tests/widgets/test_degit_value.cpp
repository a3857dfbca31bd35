// The tagged value of a digit field and the property store it is saved in.
#include "widgets/PropertyBag.h"
#include "widgets/SegmentValue.h"

#include <gtest/gtest.h>

using namespace yoruka::widgets;

TEST(SegmentValue, KeepsKindAndContent)
{
    // A value made without an argument is the number 0, not an empty text, so the zero modes treat
    // it as a number.
    EXPECT_EQ(SegmentValue().kind(), SegmentValue::Kind::Integer);
    EXPECT_EQ(SegmentValue().integer(), 0);
    EXPECT_EQ(SegmentValue(qint16(7)).kind(), SegmentValue::Kind::Integer);
    EXPECT_EQ(SegmentValue(2.5).kind(), SegmentValue::Kind::Real);
    EXPECT_EQ(SegmentValue("0012").text(), QStringLiteral("0012"));
    // A number and the text of it are different values.
    EXPECT_NE(SegmentValue(5), SegmentValue("5"));
    // Equality looks at the kind as well as the content, so an equal amount held as integer and as
    // real still differs.
    EXPECT_NE(SegmentValue(5), SegmentValue(5.0));
    EXPECT_EQ(SegmentValue("5"), SegmentValue(QStringLiteral("5")));
}

TEST(SegmentValue, SurvivesAPropertyStoreRoundTrip)
{
    const SegmentValue values[] = {SegmentValue(-1), SegmentValue(2.5), SegmentValue("0012"), SegmentValue(""),
                                   SegmentValue(" ")};
    for (const SegmentValue &v : values) {
        PropertyBag bag;
        bag.WriteProperty(QStringLiteral("Value"), v.toVariant());
        // As == includes the kind, a "0012" that came back as the number 12 would fail. Reading
        // under another spelling than the one written also shows that case does not matter.
        EXPECT_EQ(SegmentValue::fromVariant(bag.ReadProperty(QStringLiteral("value"))), v) << v.toText().toStdString();
    }
    // A stored 16-bit number must come back as the same Integer value as a plain int.
    EXPECT_EQ(SegmentValue::fromVariant(QVariant(qint16(3))), SegmentValue(3));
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
    // Without a default, a missing key gives an invalid QVariant, which a caller can tell from a
    // stored 0.
    EXPECT_FALSE(bag.ReadProperty(QStringLiteral("Shift")).isValid());
    // The second write to keta replaces the value in place: the key keeps its first spelling and
    // its position ahead of DegitSize.
    EXPECT_EQ(bag.keys(), (QStringList{QStringLiteral("keta"), QStringLiteral("DegitSize")}));
}
