#pragma once
// Which sound a step of the fare board plays: txtSelectSound(7) always, or the
// box chosen by the sound code in a data column of the stop stepped to.

#include "board/FareTable.h"
#include "board/OptionSource.h"

namespace yoruka::board {

// The txtSelectSound index for a step onto `row`, or -1 for no sound (a code
// other than 1..3, or a data column outside 1..150).
int stepSoundIndex(const board::OptionSource &options, const FareRow &row);

} // namespace yoruka::board
