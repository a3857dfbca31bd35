#pragma once
// Types a route and a section on the keypad as a person would: the keypad
// frame to the front, 系統, the route digits, 区間, the section digits.

#include <QString>

namespace yoruka::board {

class FareBoard;

void typeOnKeypad(FareBoard &board, const QString &route, const QString &section);

} // namespace yoruka::board
