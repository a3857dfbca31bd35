#pragma once
// Keeps the control panel on the screen when it widens for the ticket preview.

#include <QRect>

namespace yoruka::app {

// How far left a window frame at `frameLeft` must move so that `frameWidth`
// pixels fit on `screen`; never past the screen's left edge, 0 when it fits.
int leftShiftToFit(const QRect &screen, int frameLeft, int frameWidth);

} // namespace yoruka::app
