#pragma once
// The keypad of the keypad entry frame Frame1(1): digit keys CommandButton1(0..9)
// extend the route digits (Label2(0), at most 5) or the section digits
// (Label2(2), at most 3); "系統" (10) and "区間" (11) choose which one and empty it.

#include <QString>

#include <cstdint>

namespace yoruka::board {

class Keypad
{
public:
    static constexpr int kSystemKey = 10;  // "系統"
    static constexpr int kSectionKey = 11; // "区間"
    static constexpr int kRouteLimit = 5;
    static constexpr int kSectionLimit = 3;

    // Applies key k of CommandButton1. Returns the index of the Label2 whose
    // caption changed (0 or 2), or -1 when the key had no effect (a digit
    // beyond the limit, a key outside 0..11).
    int press(int key);

    // -1: digits extend the route number; 0: the section number.
    std::int16_t KeypadTarget() const { return m_target; }
    const QString &routeLabel() const { return m_route; }     // Label2(0)
    const QString &sectionLabel() const { return m_section; } // Label2(2)

private:
    std::int16_t m_target = 0;
    QString m_route;
    QString m_section;
};

} // namespace yoruka::board
