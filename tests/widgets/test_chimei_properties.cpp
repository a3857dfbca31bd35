/*
 * Exercises the stop-name display's properties and the keyed store they are saved in. A control
 * writes its values into the store with a default beside each value read here, a second control
 * reads them back, and keys that are absent fall back to those defaults. The colours of a new
 * control differ from the colours an empty store restores, so creating and restoring are checked
 * apart. Setters send a change notice and limit the prefix mode, while a restore does neither.
 */
#include "test_chimei_fixture.h"
#include "widgets/PropertyBag.h"
#include "widgets/StopNameDisplay.h"

#include <gtest/gtest.h>

namespace {

using namespace yoruka::widgets;
using yoruka::widgets::testing::PropertyChanges;

TEST(PropertyBagStore, KeysIgnoreCaseAndAbsentKeysReadAsDefault)
{
    PropertyBag store;
    // The third argument is the default for that key; the value is kept here because 4210752
    // differs from 8421504.
    store.WriteProperty(QStringLiteral("backcolor"), 4210752u, 8421504u);
    EXPECT_EQ(store.ReadProperty(QStringLiteral("BackColor"), 8421504u).toUInt(), 4210752u);
    EXPECT_EQ(store.ReadProperty(QStringLiteral("ForeColor"), 48895u).toUInt(), 48895u);
    store.WriteProperty(QStringLiteral("BACKCOLOR"), 1u, 8421504u); // replaces, keeps one key
    // The key keeps the spelling of its first write, although the value now comes from the write
    // under BACKCOLOR.
    EXPECT_EQ(store.keys(), QStringList{QStringLiteral("backcolor")});
    EXPECT_EQ(store.ReadProperty(QStringLiteral("backColor"), 0u).toUInt(), 1u);
    // Writing the default also removes the entry that was there, so a later read falls back to the
    // default its caller passes.
    store.WriteProperty(QStringLiteral("BackColor"), 8421504u, 8421504u); // the default is not kept
    EXPECT_FALSE(store.contains(QStringLiteral("backcolor")));
}

TEST(PropertyBag, NewControlHasTheInitialLookAndDefaults)
{
    StopNameDisplay c;
    EXPECT_EQ(c.size(), QSize(432, 56));
    EXPECT_EQ(c.BackColor(), 0x404040u);
    EXPECT_EQ(c.ForeColor(), 0x80C0FFu);
    EXPECT_EQ(c.Speed(), 5);
    EXPECT_EQ(c.ScrollStartWait(), 1500);
    EXPECT_EQ(c.Appearance(), 1);
    EXPECT_EQ(c.FontMode(), 0);
    EXPECT_FALSE(c.FontBold());
    EXPECT_EQ(c.prefixMode(), 0);
    EXPECT_EQ(c.prefixColor(), 0x79B9FFu);
    EXPECT_EQ(c.prefixFontMode(), 0);
    EXPECT_FALSE(c.prefixBold());
    EXPECT_TRUE(c.ScrollStop());
}

TEST(PropertyBag, RestoringAnEmptyStoreGivesTheDefaultsSilently)
{
    StopNameDisplay c;
    PropertyChanges changed(c);
    c.ReadProperties(PropertyBag());
    EXPECT_EQ(c.BackColor(), 8421504u);
    EXPECT_EQ(c.ForeColor(), 48895u);
    // The strip picture has to be redrawn by the restore as well: 8421504 is 0x808080, so its
    // corner turns to that grey.
    EXPECT_EQ(c.stripImage().pixel(0, 0), qRgb(0x80, 0x80, 0x80));
    EXPECT_TRUE(changed.names.isEmpty());
}

TEST(PropertyBag, SavedValuesComeBackAndPrefixModeIsNotLimitedOnRestore)
{
    StopNameDisplay saved;
    saved.setBackColor(0x102030);
    saved.setForeColor(0x00FF00);
    saved.setSpeed(300);
    saved.setScrollStartWait(0);
    saved.setMode(7);
    saved.setAppearance(0);
    saved.setFontMode(4);
    saved.setFontBold(true);
    saved.setPrefixMode(1);
    saved.setPrefixColor(0x123456);
    saved.setPrefixFontMode(9);
    saved.setPrefixBold(true);
    PropertyBag store;
    saved.WriteProperties(store);
    // The keys come back in the order they were written. ScrollStop is not among them, so it is
    // not saved.
    EXPECT_EQ(store.keys(),
              (QStringList{"BackColor", "ForeColor", "Speed", "ScrollStartWait", "Mode", "Appearance", "FontMode",
                           "FontBold", "TsugiwaMode", "TsugiwaColor", "TsugiwaFontMode", "TsugiwaBold"}));

    StopNameDisplay restored;
    restored.ReadProperties(store);
    EXPECT_EQ(restored.BackColor(), 0x102030u);
    EXPECT_EQ(restored.ForeColor(), 0x00FF00u);
    EXPECT_EQ(restored.Speed(), 300);
    EXPECT_EQ(restored.ScrollStartWait(), 0);
    EXPECT_EQ(restored.Mode(), 7);
    EXPECT_EQ(restored.Appearance(), 0);
    EXPECT_EQ(restored.FontMode(), 4);
    EXPECT_TRUE(restored.FontBold());
    EXPECT_EQ(restored.prefixMode(), 1);
    EXPECT_EQ(restored.prefixColor(), 0x123456u);
    EXPECT_EQ(restored.prefixFontMode(), 9);
    EXPECT_TRUE(restored.prefixBold());

    // A store holding one key, in lower case, with a value that the setter would turn into 0.
    PropertyBag odd;
    odd.WriteProperty(QStringLiteral("tsugiwamode"), 5, 0);
    restored.ReadProperties(odd);
    EXPECT_EQ(restored.prefixMode(), 5);
    EXPECT_EQ(restored.Speed(), 5); // absent again: default
}

TEST(PropertyBag, TsugiwaModeSetterLimitsToZeroOneTwo)
{
    StopNameDisplay c;
    for (qint16 v : {qint16(0), qint16(1), qint16(2)}) {
        c.setPrefixMode(v);
        EXPECT_EQ(c.prefixMode(), v);
    }
    for (qint16 v : {qint16(3), qint16(-1), qint16(32767)}) {
        // Starting from 2 shows that the 0 comes from the limit: a refused value would leave 2,
        // and a clamp would turn 3 into 2.
        c.setPrefixMode(2);
        c.setPrefixMode(v);
        EXPECT_EQ(c.prefixMode(), 0) << v;
    }
}

TEST(PropertyBag, EverySetterNotifiesWithItsName)
{
    StopNameDisplay c;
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
    // 9 is limited to 0, which the new control already holds, and ScrollStop was already true, yet
    // both setters still notify.
    c.setPrefixMode(9);
    c.setPrefixColor(1);
    c.setPrefixFontMode(1);
    c.setPrefixBold(true);
    EXPECT_EQ(changed.names, (QStringList{"BackColor", "ForeColor", "Mode", "Appearance", "FontMode", "FontBold",
                                          "Speed", "ScrollStartWait", "ScrollStop", "TsugiwaMode", "TsugiwaColor",
                                          "TsugiwaFontMode", "TsugiwaBold"}));
}

} // namespace
