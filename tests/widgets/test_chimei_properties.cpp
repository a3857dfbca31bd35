/*
 * Checks how ChimeiCtl_DX keeps its properties and how PropertyBag stores them. Values enter
 * through the setters, WriteProperties puts them into a bag, and ReadProperties loads that bag
 * into a second control. The two ways in differ: a setter announces its name and setTsugiwaMode
 * limits its value, while a restore takes the stored mode as it stands and announces nothing.
 * PropertyChanges has to be attached before the calls under test, since it records only what is
 * announced from then on.
 */
#include "test_chimei_fixture.h"
#include "widgets/ChimeiCtl_DX.h"
#include "widgets/PropertyBag.h"

#include <gtest/gtest.h>

namespace {

using namespace yoruka::widgets;
using yoruka::widgets::testing::PropertyChanges;

TEST(PropertyBagStore, KeysIgnoreCaseAndAbsentKeysReadAsDefault)
{
    PropertyBag store;
    store.WriteProperty(QStringLiteral("backcolor"), 4210752u, 8421504u);
    EXPECT_EQ(store.ReadProperty(QStringLiteral("BackColor"), 8421504u).toUInt(), 4210752u);
    EXPECT_EQ(store.ReadProperty(QStringLiteral("ForeColor"), 48895u).toUInt(), 48895u);
    // Lookup ignores case, but the key keeps the spelling of its first write, so keys() still
    // reports "backcolor" after this.
    store.WriteProperty(QStringLiteral("BACKCOLOR"), 1u, 8421504u); // replaces, keeps one key
    EXPECT_EQ(store.keys(), QStringList{QStringLiteral("backcolor")});
    EXPECT_EQ(store.ReadProperty(QStringLiteral("backColor"), 0u).toUInt(), 1u);
    store.WriteProperty(QStringLiteral("BackColor"), 8421504u, 8421504u); // the default is not kept
    EXPECT_FALSE(store.contains(QStringLiteral("backcolor")));
}

TEST(PropertyBag, NewControlHasTheInitialLookAndDefaults)
{
    ChimeiCtl_DX c;
    EXPECT_EQ(c.size(), QSize(432, 56));
    // A new control's colours are not the ones a restore falls back on: here 0x404040, but
    // 0x808080 (8421504) after reading an empty bag.
    EXPECT_EQ(c.BackColor(), 0x404040u);
    EXPECT_EQ(c.ForeColor(), 0x80C0FFu);
    EXPECT_EQ(c.Speed(), 5);
    EXPECT_EQ(c.ScrollStartWait(), 1500);
    EXPECT_EQ(c.Appearance(), 1);
    EXPECT_EQ(c.FontMode(), 0);
    EXPECT_FALSE(c.FontBold());
    EXPECT_EQ(c.TsugiwaMode(), 0);
    EXPECT_EQ(c.TsugiwaColor(), 0x79B9FFu);
    EXPECT_EQ(c.TsugiwaFontMode(), 0);
    EXPECT_FALSE(c.TsugiwaBold());
    EXPECT_TRUE(c.ScrollStop());
}

TEST(PropertyBag, RestoringAnEmptyStoreGivesTheDefaultsSilently)
{
    ChimeiCtl_DX c;
    PropertyChanges changed(c);
    c.ReadProperties(PropertyBag());
    EXPECT_EQ(c.BackColor(), 8421504u);
    EXPECT_EQ(c.ForeColor(), 48895u);
    // The new control was 0x404040, so grey 0x80 here shows that the restore reached the picture
    // as well as the stored value.
    EXPECT_EQ(c.stripImage().pixel(0, 0), qRgb(0x80, 0x80, 0x80));
    EXPECT_TRUE(changed.names.isEmpty());
}

TEST(PropertyBag, SavedValuesComeBackAndPrefixModeIsNotLimitedOnRestore)
{
    ChimeiCtl_DX saved;
    saved.setBackColor(0x102030);
    saved.setForeColor(0x00FF00);
    saved.setSpeed(300);
    saved.setScrollStartWait(0);
    saved.setMode(7);
    saved.setAppearance(0);
    saved.setFontMode(4);
    saved.setFontBold(true);
    saved.setTsugiwaMode(1);
    saved.setTsugiwaColor(0x123456);
    saved.setTsugiwaFontMode(9);
    saved.setTsugiwaBold(true);
    PropertyBag store;
    saved.WriteProperties(store);
    // Each value set above differs from its default; one that matched would be dropped by the bag
    // and its key would be missing. The keys come in the order they were written.
    EXPECT_EQ(store.keys(),
              (QStringList{"BackColor", "ForeColor", "Speed", "ScrollStartWait", "Mode", "Appearance", "FontMode",
                           "FontBold", "TsugiwaMode", "TsugiwaColor", "TsugiwaFontMode", "TsugiwaBold"}));

    ChimeiCtl_DX restored;
    restored.ReadProperties(store);
    EXPECT_EQ(restored.BackColor(), 0x102030u);
    EXPECT_EQ(restored.ForeColor(), 0x00FF00u);
    EXPECT_EQ(restored.Speed(), 300);
    EXPECT_EQ(restored.ScrollStartWait(), 0);
    EXPECT_EQ(restored.Mode(), 7);
    EXPECT_EQ(restored.Appearance(), 0);
    EXPECT_EQ(restored.FontMode(), 4);
    EXPECT_TRUE(restored.FontBold());
    EXPECT_EQ(restored.TsugiwaMode(), 1);
    EXPECT_EQ(restored.TsugiwaColor(), 0x123456u);
    EXPECT_EQ(restored.TsugiwaFontMode(), 9);
    EXPECT_TRUE(restored.TsugiwaBold());

    // Writing to the bag directly gets a 5 past setTsugiwaMode, which would have stored 0.
    PropertyBag odd;
    odd.WriteProperty(QStringLiteral("tsugiwamode"), 5, 0);
    restored.ReadProperties(odd);
    EXPECT_EQ(restored.TsugiwaMode(), 5);
    // The 300 from the first restore does not survive: a restore resets absent properties and does
    // not merge with the present state.
    EXPECT_EQ(restored.Speed(), 5); // absent again: default
}

TEST(PropertyBag, TsugiwaModeSetterLimitsToZeroOneTwo)
{
    ChimeiCtl_DX c;
    for (qint16 v : {qint16(0), qint16(1), qint16(2)}) {
        c.setTsugiwaMode(v);
        EXPECT_EQ(c.TsugiwaMode(), v);
    }
    for (qint16 v : {qint16(3), qint16(-1), qint16(32767)}) {
        // Starting from 2 proves that the 0 below comes from the limit and is not left over from
        // the round before.
        c.setTsugiwaMode(2);
        c.setTsugiwaMode(v);
        EXPECT_EQ(c.TsugiwaMode(), 0) << v;
    }
}

TEST(PropertyBag, EverySetterNotifiesWithItsName)
{
    ChimeiCtl_DX c;
    PropertyChanges changed(c);
    c.setBackColor(1);
    c.setForeColor(1);
    c.setMode(1);
    c.setAppearance(0);
    c.setFontMode(1);
    c.setFontBold(true);
    c.setSpeed(7);
    c.setScrollStartWait(3);
    c.setScrollStop(true);
    // The 9 is stored as 0, which the mode already was, so the notice comes even when the value
    // stays the same.
    c.setTsugiwaMode(9);
    c.setTsugiwaColor(1);
    c.setTsugiwaFontMode(1);
    c.setTsugiwaBold(true);
    EXPECT_EQ(changed.names, (QStringList{"BackColor", "ForeColor", "Mode", "Appearance", "FontMode", "FontBold",
                                          "Speed", "ScrollStartWait", "ScrollStop", "TsugiwaMode", "TsugiwaColor",
                                          "TsugiwaFontMode", "TsugiwaBold"}));
}

} // namespace
