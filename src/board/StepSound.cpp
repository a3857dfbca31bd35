#include "board/StepSound.h"

namespace yoruka::board {

int stepSoundIndex(const board::OptionSource &options, const FareRow &row)
{
    if (options.stepSoundAlways())
        return 7;
    const int column = options.stepSoundColumn();
    // No column chosen plays nothing rather than stopping the step.
    if (column < 1 || column > kDataValues)
        return -1;
    switch (row.Data(column)) {
    case 1:
        return 8;
    case 2:
        return 9;
    case 3:
        return 10;
    default:
        return -1;
    }
}

} // namespace yoruka::board
