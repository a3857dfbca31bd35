/*
 * Spreads one cell's digit settings over a row of cells, either directly or once the user has
 * confirmed the cell's dialog; the second way keeps the control panel disabled while the dialog is
 * open and the copying runs.
 */
#include "widgets/SegmentSettingsCopy.h"

#include "widgets/SegmentDisplay.h"

namespace yoruka::widgets {

void copyDigitSettings(const SegmentDisplay &source, const QList<SegmentDisplay *> &cells)
{
    const qint16 zeroMode = source.ZeroMode();
    const qint16 shift = source.Shift();
    const qint16 fillZero = source.FillZero();
    for (SegmentDisplay *cell : cells) {
        if (!cell)
            continue;
        const SegmentValue value = cell->Value();
        cell->setShift(shift);
        cell->setFillZero(fillZero);
        cell->setZeroMode(zeroMode);
        cell->setValue(value);
    }
}

bool editAndCopyDigitSettings(SegmentDisplay &cell, const QList<SegmentDisplay *> &cells,
                              const std::function<void(bool enabled)> &setControlPanelEnabled)
{
    if (!cell.UserSet())
        return false;
    auto enable = [&](bool on) {
        if (setControlPanelEnabled)
            setControlPanelEnabled(on);
    };
    // Re-enabled even if something below throws: a disabled panel cannot be recovered by the user.
    struct Reenable
    {
        decltype(enable) &f;
        ~Reenable() { f(true); }
    };
    enable(false);
    // Built only after the panel is disabled, the guard enables it again on both returns below, so
    // a dialog that was not confirmed frees the panel too.
    Reenable guard{enable};
    if (cell.ShowSetDlg() != 1)
        return false;
    copyDigitSettings(cell, cells);
    return true;
}

} // namespace yoruka::widgets
