#pragma once
// The list entry frame Frame1(0): five digit lists List2(0..4) for the route
// number (most significant left) and three List3(0..2) for the section, each
// holding the items "0" to "9". A list without a selection adds no digit.

#include <QString>

#include <array>

namespace yoruka::board {

class RouteEntry
{
public:
    static constexpr int kRouteLists = 5;
    static constexpr int kSectionLists = 3;

    // item: the selected item index 0..9, or -1 for no selection. Lists or
    // items out of range are ignored.
    void selectRouteItem(int list, int item);
    void selectSectionItem(int list, int item);

    QString routeDigits() const; // List2(0..4) joined
    QString sectionText() const; // List3(0..2) joined

private:
    std::array<int, kRouteLists> m_route{-1, -1, -1, -1, -1};
    std::array<int, kSectionLists> m_section{-1, -1, -1};
};

} // namespace yoruka::board
