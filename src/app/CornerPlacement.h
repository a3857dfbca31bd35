#pragma once
// Puts a window's outer frame into the bottom-right corner of its screen,
// once more when the window manager's frame arrives (FramePlacement).

#include "app/FramePlacement.h"

namespace yoruka::app {

class CornerPlacement : public FramePlacement
{
    Q_OBJECT
public:
    explicit CornerPlacement(QWidget *window);
};

} // namespace yoruka::app
