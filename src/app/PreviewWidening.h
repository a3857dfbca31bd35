#pragma once
// Keeps the control panel on the screen when it widens for the ticket preview.

#include <QRect>

namespace yoruka::app {

// The control panel's width with the ticket preview hidden and shown.
inline constexpr int kNarrowPanelWidth = 353;
inline constexpr int kWidePanelWidth = 600;

// How far left a window frame at `frameLeft` must move so that `frameWidth`
// pixels fit on `screen`; never past the screen's left edge, 0 when it fits.
int leftShiftToFit(const QRect &screen, int frameLeft, int frameWidth);

// Where the narrow panel's frame stood that widening put at `wideFrameLeft`:
// a widened panel that ends at the screen's right edge was moved left by the
// width the preview adds; any other was widened in place. `frameExtra` is
// how much wider than the panel its frame is.
int narrowFrameLeft(const QRect &screen, int wideFrameLeft, int frameExtra);

} // namespace yoruka::app
