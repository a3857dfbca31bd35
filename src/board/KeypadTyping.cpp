/*
 * Turns two digit strings into one ordered run of pressKey calls, where key 10 must precede the
 * route and 11 the section.
 */
#include "board/KeypadTyping.h"

#include "board/FareBoard.h"

namespace yoruka::board {

void typeOnKeypad(FareBoard &board, const QString &route, const QString &section)
{
    if (board.EntryFrame() == 0)
        board.sendEntryFrameBack(0);
    board.pressKey(10);
    for (QChar d : route)
        board.pressKey(d.digitValue());
    board.pressKey(11);
    for (QChar d : section)
        board.pressKey(d.digitValue());
}

} // namespace yoruka::board
