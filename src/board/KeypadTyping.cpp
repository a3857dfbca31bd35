/*
 * Plays a route and a section into the board as button clicks, with button 10 before the route
 * digits and button 11 before the section's.
 */
#include "board/KeypadTyping.h"

#include "board/FareBoard.h"

namespace yoruka::board {

void typeOnKeypad(FareBoard &board, const QString &route, const QString &section)
{
    if (board.EntryFrame() == 0)
        board.Frame1DblClick(0);
    board.CommandButton1Click(10);
    // Both strings must hold digits only, since digitValue() gives -1 for other characters.
    for (QChar d : route)
        board.CommandButton1Click(d.digitValue());
    board.CommandButton1Click(11);
    for (QChar d : section)
        board.CommandButton1Click(d.digitValue());
}

} // namespace yoruka::board
