#pragma once
// The destination changes of a route's signs after its stop list changed: a
// change from a stop on stays with that stop wherever it goes; when the stop
// is removed it moves to the next stop that remains (and goes with none
// left). Of changes that come to one stop the later one holds; the first
// destination holds from the first stop, whatever happens.

#include "signs/SignContents.h"

#include <vector>

namespace yoruka::editor {

// wasStop[k]: the 0-based place stop k had before the change, -1 for a new
// stop (FareRows.h, StopListChange).
signs::SignContents signsFollowingStops(const signs::SignContents &contents, const std::vector<int> &wasStop);

} // namespace yoruka::editor
