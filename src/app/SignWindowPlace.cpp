/*
 * Tests a saved window position against each screen separately, so pieces split over two screens
 * do not add up.
 */
#include "app/SignWindowPlace.h"

namespace yoruka::app {

QPoint signWindowPlace(std::optional<QPoint> saved, QSize window, const QList<QRect> &screens, QPoint fallback)
{
    if (!saved)
        return fallback;
    const QRect at(*saved, window);
    // A 20 by 10 window needs 20 by 10.
    const QSize needed = kGraspableSize.boundedTo(window);
    for (const QRect &screen : screens) {
        const QRect shown = screen.intersected(at);
        if (shown.width() >= needed.width() && shown.height() >= needed.height())
            return *saved;
    }
    return fallback;
}

} // namespace yoruka::app
