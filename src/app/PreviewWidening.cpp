/*
 * Pure arithmetic on screen and frame edges; no window is touched.
 */
#include "app/PreviewWidening.h"

#include <algorithm>

namespace yoruka::app {

int leftShiftToFit(const QRect &screen, int frameLeft, int frameWidth)
{
    // QRect::right() is the last column inside, hence the + 1: on columns 0 to 999, a 600-wide
    // frame at 700 overflows by 300.
    const int overflow = frameLeft + frameWidth - (screen.right() + 1);
    return std::max(0, std::min(overflow, frameLeft - screen.left()));
}

int narrowFrameLeft(const QRect &screen, int wideFrameLeft, int frameExtra)
{
    const bool atRightEdge = wideFrameLeft + kWidePanelWidth + frameExtra >= screen.right() + 1;
    return atRightEdge ? wideFrameLeft + (kWidePanelWidth - kNarrowPanelWidth) : wideFrameLeft;
}

} // namespace yoruka::app
