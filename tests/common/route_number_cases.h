#pragma once
// The route numbers every program is tested with: each one takes the same
// texts and refuses the same others.

#include <QString>

namespace yoruka::testing {

struct RouteNumberCase
{
    const char16_t *text;
    int value; // -1: refused
};

inline constexpr RouteNumberCase kRouteNumberCases[] = {
    {u"1", 1},
    {u"12", 12},
    {u"12345", 12345},
    {u"99999", 99999},
    {u"00012", 12},
    {u"0", 0},
    {u"00000", 0},
    {u"123456", -1},
    {u"000012", -1},
    {u"", -1},
    {u"12a", -1},
    {u" 12", -1},
    {u"12 ", -1},
    {u"+12", -1},
    {u"-3", -1},
    {u"１２", -1},         // full-width digits
    {u"\u0661\u0662", -1}, // Arabic-Indic digits
};

inline QString routeNumberText(const RouteNumberCase &c)
{
    return QString::fromUtf16(c.text);
}

} // namespace yoruka::testing
