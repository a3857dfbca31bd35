// Copying a cell's digit settings to every fare cell after the settings dialog.
#include "widgets/SegmentDisplay.h"
#include "widgets/SegmentSettingsCopy.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace yoruka::widgets;

namespace {

class FareCells : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The values run in a cycle of three: a number ten times the index (0, 30, 60), the text
        // "0" and the empty text. Each kind reacts differently to the zero modes.
        for (int i = 0; i < 40; ++i) {
            auto cell = std::make_unique<SegmentDisplay>();
            cell->setKeta(3);
            cell->setValue(i % 3 == 0 ? SegmentValue(i * 10) : i % 3 == 1 ? SegmentValue("0") : SegmentValue(""));
            // The list holds plain pointers for the calls under test, while owned keeps the cells
            // alive. Moving the unique_ptr does not move the cell, so the pointer stays valid.
            cells.append(cell.get());
            owned.push_back(std::move(cell));
        }
    }

    std::vector<std::unique_ptr<SegmentDisplay>> owned;
    QList<SegmentDisplay *> cells;
};

TEST_F(FareCells, EveryCellTakesTheSettingsAndKeepsItsValue)
{
    // The source is itself one of the target cells, so copying must also leave its own settings
    // and value intact.
    SegmentDisplay &source = *cells[4];
    source.setZeroMode(1);
    source.setShift(1);
    source.setFillZero(2);
    cells[7]->setKeta(1); // limits the shift of that cell by its own width

    std::vector<SegmentValue> before;
    for (SegmentDisplay *c : cells)
        before.push_back(c->Value());
    copyDigitSettings(source, cells);

    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(cells[i]->Value(), before[std::size_t(i)]) << i;
        EXPECT_EQ(cells[i]->ZeroMode(), 1) << i;
        // In cell 7, one position wide, the shift is held to 0 and the fill to 1, while the other
        // cells take the source's 1 and 2 unchanged.
        EXPECT_EQ(cells[i]->Shift(), i == 7 ? 0 : 1) << i;
        EXPECT_EQ(cells[i]->FillZero(), i == 7 ? 1 : 2) << i;
    }
    // Each cell is redrawn by its new rules: the text "0" now shows as 00, shifted.
    EXPECT_EQ(cells[1]->shownText(), QStringLiteral("00 "));
    // An empty text counts as 0 in mode 1, is filled to 00 and moved left by one. The 30 in the
    // next cell already has two digits, so it is just moved.
    EXPECT_EQ(cells[2]->shownText(), QStringLiteral("00 "));
    EXPECT_EQ(cells[3]->shownText(), QStringLiteral("30 "));
}

TEST_F(FareCells, SettersRunInOrderAndTheValueLast)
{
    cells[0]->setZeroMode(2);
    QStringList order;
    QStringList *sink = &order;
    QObject::connect(cells[5], &SegmentDisplay::propertyChanged, [sink](const QString &n) { *sink << n; });
    // Value is announced although it stays the same: setting it again after the three rules is
    // what redraws the text by them.
    copyDigitSettings(*cells[0], cells);
    EXPECT_EQ(order, (QStringList{"Shift", "FillZero", "ZeroMode", "Value"}));
}

TEST_F(FareCells, ConfirmedDialogCopiesWithThePanelDisabledMeanwhile)
{
    SegmentDisplay &cell = *cells[9];
    bool panelEnabled = true;
    std::vector<bool> panelStates;
    // Stands in for the dialog: it notes whether the panel is enabled while it is open, hands back
    // settings through the references and returns 1, the result that counts as confirmed.
    cell.setSettingsDialogCall([&](QWidget *, qint16, qint16 &zm, qint16 &sh, qint16 &fz) {
        panelStates.push_back(panelEnabled);
        zm = 3;
        sh = 2;
        fz = 3;
        return 1;
    });
    const bool copied = editAndCopyDigitSettings(cell, cells, [&](bool on) { panelEnabled = on; });
    EXPECT_TRUE(copied);
    EXPECT_EQ(panelStates, std::vector<bool>{false});
    EXPECT_TRUE(panelEnabled);
    for (SegmentDisplay *c : cells) {
        // With three positions a shift of 2 and a fill of 3 are still within the limits, so no
        // cell may cut them down.
        EXPECT_EQ(c->ZeroMode(), 3);
        EXPECT_EQ(c->Shift(), 2);
        EXPECT_EQ(c->FillZero(), 3);
    }
}

TEST_F(FareCells, OtherResultsChangeNothingButReenableThePanel)
{
    for (qint32 result : {0, 2, -1}) {
        SegmentDisplay &cell = *cells[0];
        cell.setSettingsDialogCall([&](QWidget *, qint16, qint16 &, qint16 &, qint16 &) { return result; });
        std::vector<bool> panel;
        EXPECT_FALSE(editAndCopyDigitSettings(cell, cells, [&](bool on) { panel.push_back(on); }));
        // The panel must be switched off and on again exactly once even though nothing is copied,
        // or it would stay locked after a cancelled dialog.
        EXPECT_EQ(panel, (std::vector<bool>{false, true})) << result;
        for (SegmentDisplay *c : cells)
            EXPECT_EQ(c->ZeroMode(), 0);
    }
}

TEST_F(FareCells, CellWithoutUserSetIgnoresTheDoubleClick)
{
    SegmentDisplay &cell = *cells[0];
    cell.setUserSet(false);
    int dialogs = 0;
    // Were the dialog opened after all, the first call would return 1 and so count as confirmed,
    // which the checks below would catch.
    cell.setSettingsDialogCall([&](QWidget *, qint16, qint16 &, qint16 &, qint16 &) { return ++dialogs; });
    int panelCalls = 0;
    EXPECT_FALSE(editAndCopyDigitSettings(cell, cells, [&](bool) { ++panelCalls; }));
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(panelCalls, 0);
}

} // namespace
