/*
 * Shifts by the smaller of the right overflow and the room on the left, never below zero.
 */
#include "app/PreviewWidening.h"

#include <algorithm>

namespace yoruka::app {

int leftShiftToFit(const QRect &screen, int frameLeft, int frameWidth)
{
    // QRect::right() is the last pixel inside, hence the + 1: on a screen 0 to 1919, 1800 + 300 -
    // 1920 gives 180.
    const int overflow = frameLeft + frameWidth - (screen.right() + 1);
    return std::max(0, std::min(overflow, frameLeft - screen.left()));
}

} // namespace yoruka::app
