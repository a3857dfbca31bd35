#pragma once

#include "tools/render/RenderOptions.h"

namespace yoruka::render {

// Runs yoruka-render inside an existing QApplication; returns the exit code.
int runRender(const RenderOptions &options);

} // namespace yoruka::render
