/*
 * Checks how the panel picture is chosen, loaded and reported for three backlight states.
 * planBacklight picks the source from the options and a caller's test for existing files, so the
 * plan cases need no files on disk. Loading works on real files in a temporary folder and gives an
 * error number, 0 for success. pictureErrorMessage turns such a number into the text for the user.
 */
#include "common/fifo_trap.h"
#include "panel/Backlight.h"
#include "panel/BuiltInPanelPicture.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace yoruka::panel;

namespace {

BacklightOptions perStateOptions()
{
    BacklightOptions o;
    o.perState = true;
    // State 1 has a path set but no user picture chosen; the path alone must not be enough to load
    // it.
    o.userPanel = {true, false, true};
    o.panelPath = {QStringLiteral("/p/off.bmp"), QStringLiteral("/p/on1.bmp"), QStringLiteral("/p/on2.bmp")};
    o.labelColour = {0xFFFFFF, 0xC0FFC0, 0x00FF00};
    return o;
}

TEST(Backlight, AutomaticModeAlwaysUsesTheBuiltInPicture)
{
    BacklightOptions o = perStateOptions();
    o.perState = false;
    for (int i = 0; i < 3; ++i) {
        // Every file is said to exist, so only perState being false can explain the built-in
        // picture.
        const BacklightPlan plan = planBacklight(i, o, [](const QString &) { return true; });
        EXPECT_EQ(plan.source, PictureSource::BuiltIn);
        EXPECT_EQ(plan.labelColour, o.labelColour[std::size_t(i)]);
    }
}

TEST(Backlight, PerStateModeLoadsTheUserPictureOnlyWhereChosenAndPresent)
{
    const BacklightOptions o = perStateOptions();
    // Of the two states with a user picture, state 0 finds its file and state 2 does not.
    auto exists = [](const QString &p) { return p.endsWith(QStringLiteral("off.bmp")); };
    EXPECT_EQ(planBacklight(0, o, exists).source, PictureSource::UserFile);
    EXPECT_EQ(planBacklight(0, o, exists).path, QStringLiteral("/p/off.bmp"));
    EXPECT_EQ(planBacklight(1, o, exists).source, PictureSource::BuiltIn);   // 内蔵 chosen
    EXPECT_EQ(planBacklight(2, o, exists).source, PictureSource::Unchanged); // file missing: no message
    EXPECT_EQ(planBacklight(2, o, exists).labelColour, 0x00FF00u);           // colours change all the same
}

TEST(Backlight, LoadingReportsTheErrorNumbers)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("panel.bmp"));
    // The built-in picture saved as BMP gives a readable file of known size.
    ASSERT_TRUE(builtInPanelPicture().save(good, "BMP"));
    EXPECT_EQ(loadPanelPicture(good).errorNumber, 0);
    EXPECT_EQ(loadPanelPicture(good).image.size(), QSize(kPanelPictureWidth, kPanelPictureHeight));

    const QString bad = dir.filePath(QStringLiteral("notapicture.jpg"));
    QFile f(bad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is not a picture");
    f.close();
    EXPECT_EQ(loadPanelPicture(bad).errorNumber, 481);
    EXPECT_EQ(loadPanelPicture(dir.filePath(QStringLiteral("gone.bmp"))).errorNumber, 53);

    // Never opened: a FIFO would hold the program, a device would be read for ever.
    const QString fifoPath = dir.filePath(QStringLiteral("fifo.bmp"));
    yoruka::testing::FifoTrap fifo(fifoPath);
    EXPECT_EQ(loadPanelPicture(fifoPath).errorNumber, 75);
    EXPECT_FALSE(fifo.blockedAReader());
    const QString zero = dir.filePath(QStringLiteral("zero.bmp"));
    // The name ends in .bmp but leads to a device, so the kind of file has to be judged through
    // the link.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    EXPECT_EQ(loadPanelPicture(zero).errorNumber, 75);
    EXPECT_EQ(loadPanelPicture(dir.path()).errorNumber, 75);
}

TEST(Backlight, ErrorMessagesCarryTheNumberAndItsExplanation)
{
    EXPECT_EQ(pictureErrorMessage(481),
              QStringLiteral(
                  "エラーです。\r\n\r\nエラーコード：481　指定した画像の内容が不正です。この部分では扱えません。"));
    EXPECT_TRUE(pictureErrorMessage(53).endsWith(
        QStringLiteral("　画像ファイルが見つからないか、指定している場所が不正です。")));
    EXPECT_TRUE(pictureErrorMessage(68).endsWith(QStringLiteral("　デバイスエラーもしくは準備が出来ていません。")));
    EXPECT_TRUE(pictureErrorMessage(7).endsWith(QStringLiteral("エラー場所：frmCtl.Option4_Click()")));
    // A number without an explanation ends right after its digits.
    EXPECT_EQ(pictureErrorMessage(999), QStringLiteral("エラーです。\r\n\r\nエラーコード：999"));
}

TEST(BuiltInPicture, IsOneColumnWiderThanThePanel)
{
    const QImage picture = builtInPanelPicture();
    EXPECT_EQ(picture.size(), QSize(669, 335));
    // The digit fields are dark, the stop-name window lighter.
    EXPECT_LT(qGray(picture.pixel(40, 140)), 60);
    EXPECT_GT(qGray(picture.pixel(300, 50)), qGray(picture.pixel(40, 140)));
}

} // namespace
