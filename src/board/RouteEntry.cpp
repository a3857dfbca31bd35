/*
 * Keeps one chosen item per digit list and joins the choices, left to right, into the route and
 * section texts.
 */
#include "board/RouteEntry.h"

namespace yoruka::board {

namespace {

template<std::size_t N>
void select(std::array<int, N> &lists, int list, int item)
{
    // -1 passes this check, so a selection can be taken back.
    if (list < 0 || list >= int(N) || item < -1 || item > 9)
        return;
    lists[std::size_t(list)] = item;
}

template<std::size_t N>
QString joined(const std::array<int, N> &lists)
{
    QString digits;
    // Lists at -1 are skipped, not padded: 1, -1, 2, -1, -1 gives "12".
    for (int item : lists) {
        if (item >= 0)
            digits += QChar(u'0' + item);
    }
    return digits;
}

} // namespace

void RouteEntry::selectRouteItem(int list, int item)
{
    select(m_route, list, item);
}
void RouteEntry::selectSectionItem(int list, int item)
{
    select(m_section, list, item);
}
QString RouteEntry::routeDigits() const
{
    return joined(m_route);
}
QString RouteEntry::sectionText() const
{
    return joined(m_section);
}

} // namespace yoruka::board
