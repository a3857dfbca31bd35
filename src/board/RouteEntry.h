#pragma once
// The list entry frame: five digit lists for the route number (most
// significant left) and three for the section, each holding the items "0" to
// "9". A list without a selection adds no digit.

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

    QString routeDigits() const; // the five route lists joined
    QString sectionText() const; // the three section lists joined

private:
    std::array<int, kRouteLists> m_route{-1, -1, -1, -1, -1};
    std::array<int, kSectionLists> m_section{-1, -1, -1};
};

} // namespace yoruka::board
