// The digit settings dialog: its ranges, its preview and what Call_dlg100
// hands back on confirm and on cancel.
#include "companion/DigitSettingsDialog.h"
#include "widgets/SegmentDisplay.h"

#include <QApplication>
#include <QSpinBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using yoruka::companion::Call_dlg100;
using yoruka::companion::DigitSettingsDialog;
using yoruka::widgets::SegmentDisplay;

namespace {

// Runs `act` on the dialog once it is open and running modally.
void whenDialogOpens(const std::function<void(DigitSettingsDialog &)> &act)
{
    // Has to be called before the dialog is opened, because opening it blocks until it closes. The
    // zero timer waits in the queue and fires inside the dialog's own event loop. The action must
    // accept or reject the dialog, or the caller never gets control back.
    QTimer::singleShot(0, [act] {
        auto *dialog = qobject_cast<DigitSettingsDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
}

TEST(DigitSettingsDialog, OffersRangesForTheCellsDigitCount)
{
    // After the owner come the digit count, zero mode, shift and zero fill. With 3 digits the
    // shift goes up to 2, one less than the count, and the zero fill up to 3.
    DigitSettingsDialog dialog(nullptr, 3, 2, 1, 3);
    EXPECT_EQ(dialog.zeroMode(), 2);
    EXPECT_EQ(dialog.shift(), 1);
    EXPECT_EQ(dialog.fillZero(), 3);
    EXPECT_EQ(dialog.shiftBox()->minimum(), 0);
    EXPECT_EQ(dialog.shiftBox()->maximum(), 2);
    EXPECT_EQ(dialog.fillZeroBox()->minimum(), 0);
    EXPECT_EQ(dialog.fillZeroBox()->maximum(), 3);
}

TEST(DigitSettingsDialog, StoredValuesOutsideTheRangesShowAtTheNearest)
{
    // Each value moves to the nearest end of its range: zero mode -2 to 0, shift 9 to 2, zero fill
    // -1 to 0.
    DigitSettingsDialog dialog(nullptr, 3, -2, 9, -1);
    EXPECT_EQ(dialog.zeroMode(), 0);
    EXPECT_EQ(dialog.shift(), 2);
    EXPECT_EQ(dialog.fillZero(), 0);
    // A field without positions still gets a usable dialog.
    DigitSettingsDialog none(nullptr, 0, 0, 0, 0);
    // Zero digits gives the limits of a single one: shift up to 0 instead of -1, zero fill up to
    // 1.
    EXPECT_EQ(none.shiftBox()->maximum(), 0);
    EXPECT_EQ(none.fillZeroBox()->maximum(), 1);
}

TEST(DigitSettingsDialog, PreviewFollowsTheChoices)
{
    struct Case
    {
        int sample; // index into sampleValues(): 5, 120, 0, -1, empty
        qint16 zeroMode, shift, fillZero;
        const char *shown;
    };
    // The columns are sample, zero mode, shift, zero fill and the text shown. With the value 5, a
    // fill of 3 gives "005" and a shift of 1 gives "5 "; a shift of 2 already takes up three
    // places, so a fill of 3 adds nothing. The value 0 is blank in mode 0 and "0" in mode 1, -1
    // turns into "0" in mode 2, and the empty value becomes "00" in mode 3 with a fill of 2.
    const Case cases[] = {
        {0, 0, 0, 0, "5"}, {0, 0, 0, 3, "005"}, {0, 0, 1, 0, "5 "}, {0, 0, 2, 3, "5  "}, {2, 0, 0, 0, ""},
        {2, 1, 0, 0, "0"}, {3, 0, 0, 0, "-1"},  {3, 2, 0, 0, "0"},  {4, 3, 0, 2, "00"},  {1, 0, 0, 0, "120"},
    };
    // One dialog serves all cases, so the preview has to follow every change. Each case sets all
    // four inputs and takes nothing over from the one before.
    DigitSettingsDialog dialog(nullptr, 3, 0, 0, 0);
    for (const Case &c : cases) {
        dialog.setSampleIndex(c.sample);
        dialog.setZeroMode(c.zeroMode);
        dialog.setShift(c.shift);
        dialog.setFillZero(c.fillZero);
        EXPECT_EQ(dialog.preview()->shownText(), QString::fromUtf8(c.shown))
            << c.sample << " " << c.zeroMode << " " << c.shift << " " << c.fillZero;
    }
}

TEST(DigitSettingsDialog, PreviewLooksLikeTheOwningField)
{
    SegmentDisplay owner;
    owner.setDegitSize(1);
    owner.setDegitStyle(2);
    owner.setKeta(5);
    owner.setDegitForeColor(0x0000FF);
    // The digit count is passed separately from the owner, from which the preview takes size,
    // style and colour. Being declared after the owner, the dialog is destroyed first.
    DigitSettingsDialog dialog(&owner, owner.Keta(), 0, 0, 0);
    EXPECT_EQ(dialog.preview()->DegitSize(), 1);
    EXPECT_EQ(dialog.preview()->DegitStyle(), 2);
    EXPECT_EQ(dialog.preview()->Keta(), 5);
    EXPECT_EQ(dialog.preview()->DegitForeColor(), 0x0000FFu);
}

TEST(Call_dlg100, ConfirmReturnsOneWithTheChoices)
{
    qint16 zeroMode = 0, shift = 0, fillZero = 0;
    whenDialogOpens([](DigitSettingsDialog &d) {
        d.setZeroMode(3);
        d.setShift(2);
        d.setFillZero(3);
        d.accept();
    });
    // The three variables are both input and output: the dialog starts from them, and accepting
    // writes the choices back.
    EXPECT_EQ(Call_dlg100(nullptr, 3, zeroMode, shift, fillZero), 1);
    EXPECT_EQ(zeroMode, 3);
    EXPECT_EQ(shift, 2);
    EXPECT_EQ(fillZero, 3);
}

TEST(Call_dlg100, CancelReturnsZeroAndLeavesTheValues)
{
    // Values the dialog could not even show are handed back untouched.
    qint16 zeroMode = -2, shift = 9, fillZero = 1;
    // Changes two settings before rejecting, so that a value written back on cancel would show.
    // Writing back the adjusted starting values, 0 and 2, would show as well.
    whenDialogOpens([](DigitSettingsDialog &d) {
        d.setZeroMode(1);
        d.setShift(0);
        d.reject();
    });
    EXPECT_EQ(Call_dlg100(nullptr, 3, zeroMode, shift, fillZero), 0);
    EXPECT_EQ(zeroMode, -2);
    EXPECT_EQ(shift, 9);
    EXPECT_EQ(fillZero, 1);
}

TEST(Call_dlg100, OwnerFieldTakesTheConfirmedSettingsThroughShowSetDlg)
{
    SegmentDisplay cell;
    cell.setKeta(3);
    cell.setValue(5);
    // The field opens its dialog through this installed function, and ShowSetDlg passes on its
    // result, 1 for confirmed.
    cell.setSettingsDialogCall(Call_dlg100);
    whenDialogOpens([](DigitSettingsDialog &d) {
        d.setFillZero(3);
        d.accept();
    });
    EXPECT_EQ(cell.ShowSetDlg(), 1);
    EXPECT_EQ(cell.FillZero(), 3);
    // The confirmed fill is applied to the field itself: 5 in three places with a fill of 3 reads
    // 005.
    EXPECT_EQ(cell.shownText(), QStringLiteral("005"));
}

} // namespace
