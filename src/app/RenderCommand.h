#pragma once

#include "app/RenderOptions.h"

namespace yoruka::app {

// Runs yoruka-render inside an existing QApplication; returns the exit code.
int runRender(const RenderOptions &options);

} // namespace yoruka::app
