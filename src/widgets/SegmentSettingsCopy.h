#pragma once
// Copying one fare cell's digit settings to a whole row of cells, as the fare
// panel does after the user confirms a cell's settings dialog.

#include <QList>

#include <functional>

namespace yoruka::widgets {

class SegmentDisplay;

// For each cell in order: remember its value, set its Shift, FillZero and
// ZeroMode (through the setters, so each cell limits them by its own Keta) to
// the source's, then assign the remembered value again so the cell redraws
// by the new settings. The source's settings are read once, before the first
// cell changes, so the source may be one of the cells.
void copyDigitSettings(const SegmentDisplay &source, const QList<SegmentDisplay *> &cells);

// The double-click on a cell: nothing when the cell's UserSet is false;
// otherwise the control panel is disabled (setControlPanelEnabled(false)), the
// cell's own settings dialog opened, its settings copied to all cells when the
// dialog returns 1, and the control panel enabled again whatever happened.
// Returns true when the settings were copied.
bool editAndCopyDigitSettings(SegmentDisplay &cell, const QList<SegmentDisplay *> &cells,
                              const std::function<void(bool enabled)> &setControlPanelEnabled);

} // namespace yoruka::widgets
