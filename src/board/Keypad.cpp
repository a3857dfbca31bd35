/*
 * Collects key presses into two digit texts; the chosen target lasts until the other selection
 * key, and before the first selection digits go to the section.
 */
#include "board/Keypad.h"

namespace yoruka::board {

int Keypad::press(int key)
{
    if (key >= 0 && key <= 9) {
        const bool route = m_target == -1;
        QString &label = route ? m_route : m_section;
        // At the limit the digit is dropped: "123" stays "123".
        if (label.size() >= (route ? kRouteLimit : kSectionLimit))
            return -1;
        label += QChar(u'0' + key);
        return route ? 0 : 2;
    }
    if (key == kSystemKey) {
        m_target = -1;
        m_route.clear();
        return 0;
    }
    if (key == kSectionKey) {
        m_target = 0;
        m_section.clear();
        return 2;
    }
    return -1;
}

} // namespace yoruka::board
