/*
 * Hands FramePlacement the rule that computes the frame's top-left point.
 */
#include "app/CornerPlacement.h"

namespace yoruka::app {

CornerPlacement::CornerPlacement(QWidget *window)
    : FramePlacement(window, [](const QRect &screen, const QSize &frame) {
          // QRect's right() and bottom() name the last pixel inside, hence the + 1.
          return QPoint(screen.right() + 1 - frame.width(), screen.bottom() + 1 - frame.height());
      })
{}

} // namespace yoruka::app
