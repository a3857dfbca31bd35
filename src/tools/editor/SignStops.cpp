#include "tools/editor/SignStops.h"

#include <algorithm>
#include <optional>

namespace yoruka::editor {

namespace {

// The new place of old stop `old`, or of the first stop after it that remains.
std::optional<int> placeOf(int old, const std::vector<int> &wasStop)
{
    std::optional<int> next;
    for (int k = 0; k < int(wasStop.size()); ++k) {
        const int was = wasStop[std::size_t(k)];
        if (was == old)
            return k;
        if (was > old && (!next || was < wasStop[std::size_t(*next)]))
            next = k;
    }
    return next;
}

} // namespace

signs::SignContents signsFollowingStops(const signs::SignContents &contents, const std::vector<int> &wasStop)
{
    signs::SignContents followed = contents;
    followed.stages.clear();
    for (std::size_t i = 0; i < contents.stages.size(); ++i) {
        signs::SignStage stage = contents.stages[i];
        if (i > 0) {
            const std::optional<int> place = placeOf(stage.fromStop - 1, wasStop);
            if (!place)
                continue;
            stage.fromStop = *place + 1;
        }
        followed.stages.push_back(stage);
    }
    // In the order of their stops; of two at one stop the later holds.
    std::stable_sort(followed.stages.begin() + (followed.stages.empty() ? 0 : 1), followed.stages.end(),
                     [](const signs::SignStage &a, const signs::SignStage &b) { return a.fromStop < b.fromStop; });
    std::vector<signs::SignStage> kept;
    for (const signs::SignStage &stage : followed.stages) {
        if (!kept.empty() && kept.back().fromStop >= stage.fromStop) {
            // The first destination holds from the first stop still.
            const bool first = kept.size() == 1;
            kept.back() = stage;
            if (first)
                kept.back().fromStop = 1;
            continue;
        }
        kept.push_back(stage);
    }
    followed.stages = std::move(kept);
    return followed;
}

} // namespace yoruka::editor
