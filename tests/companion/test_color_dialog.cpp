/*
 * Checks the conversion between packed blue-green-red integers and QColor, then runs
 * Nr3ChooseColor against a real modal QColorDialog. Each dialog test queues its answer before the
 * call, because the call returns only after the queued lambda has closed the dialog. The colour
 * and the table are both input and output, so results are read from the same variables.
 */
#include "color/BgrColor.h"
#include "companion/ColorDialog.h"
#include "modal_fixture.h"

#include <QColorDialog>

#include <gtest/gtest.h>

using namespace yoruka::companion;

TEST(ColorDialog, ColoursCrossAsBlueGreenRed)
{
    // From high byte to low, 0x72D2F8 holds blue 114, green 210 and red 248, while QColor takes
    // red first.
    EXPECT_EQ(yoruka::color::qColorFromBgr(0x72D2F8), QColor(248, 210, 114));
    EXPECT_EQ(yoruka::color::bgrFromQColor(QColor(248, 210, 114)), 0x72D2F8u);
    EXPECT_EQ(yoruka::color::qColorFromBgr(0xFF000000u | 0x0000FF), QColor(255, 0, 0)) << "the top byte is no colour";
}

class ColorPick : public ::testing::Test
{
protected:
    ColorPick()
    {
        // Each entry gets its own grey, up to 0x111111 in entry 16, so a mixed-up slot is noticed.
        for (std::size_t i = 0; i < table.size(); ++i)
            table[i] = quint32(0x010101 * (i + 1));
    }
    std::array<quint32, 17> table{};
};

TEST_F(ColorPick, StartsFromTheColourAndTheTable)
{
    QColor start, slot5;
    test::answerNextModal<QColorDialog>([&](QColorDialog &dlg) {
        start = dlg.currentColor();
        slot5 = QColorDialog::customColor(5);
        dlg.reject();
    });
    quint32 colour = 0x123456;
    Nr3ChooseColor(nullptr, colour, table);
    EXPECT_EQ(start, yoruka::color::qColorFromBgr(0x123456));
    EXPECT_EQ(slot5, yoruka::color::qColorFromBgr(table[5]));
}

TEST_F(ColorPick, CancelChangesNothing)
{
    const auto before = table;
    test::answerNextModal<QColorDialog>([](QColorDialog &dlg) {
        dlg.setCurrentColor(Qt::red);
        // Custom colours are static in Qt and survive the reject, so the table stays equal only if
        // they are not copied back on cancel.
        QColorDialog::setCustomColor(0, Qt::blue);
        dlg.reject();
    });
    quint32 colour = 0x123456;
    EXPECT_EQ(Nr3ChooseColor(nullptr, colour, table), 0);
    EXPECT_EQ(colour, 0x123456u);
    EXPECT_EQ(table, before);
}

TEST_F(ColorPick, ConfirmTakesTheChoiceAndKeepsTheSeventeenthEntry)
{
    test::answerNextModal<QColorDialog>([](QColorDialog &dlg) {
        dlg.setCurrentColor(QColor(10, 20, 30));
        QColorDialog::setCustomColor(15, QColor(1, 2, 3));
        dlg.accept();
    });
    quint32 colour = 0;
    EXPECT_NE(Nr3ChooseColor(nullptr, colour, table), 0);
    // Red 10, green 20 and blue 30 are 0x0A, 0x14 and 0x1E, packed with blue highest.
    EXPECT_EQ(colour, 0x1E140Au);
    EXPECT_EQ(table[15], 0x030201u);
    EXPECT_EQ(table[0], 0x010101u);
    EXPECT_EQ(table[16], 0x111111u) << "the dialog has no slot for it";
}
