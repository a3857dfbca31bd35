#pragma once
// Route numbers (系統) and the names of a route's files. The panel's own
// keypad takes up to five digits; everything else that names a route (the
// programs' command lines, the editor's save, a file name) takes the same:
// one to five ASCII digits. Route 0 is one the panel reaches (all lists at 0).

#include <QString>
#include <QStringView>

#include <optional>

namespace yoruka::board {

constexpr int kRouteDigits = 5;
constexpr int kMaxRouteNumber = 99999;

// The value of a route number given as text: 1 to 5 ASCII digits, leading
// zeros allowed ("00012" is 12), the value from 0 to 99999. Nothing for any
// other text: empty, more digits, a sign, blanks, full-width digits.
std::optional<int> routeNumber(const QString &digits);

// The value of 1 to maxDigits ASCII digits (leading zeros allowed); nothing
// for any other text.
std::optional<int> decimalDigits(QStringView text, int maxDigits);

// The route number text that names a route's files: the decimal value of the
// typed digits ("00012" gives "12", "" gives "0"). Only leading zeros are
// dropped, so a digit string of any length keeps its exact value; reading
// stops at the first character that is not a digit.
QString routeText(const QString &routeDigits);

// The file names of a route: its fare data file, its announcement file, and
// the stop names in other languages that a route may have beside them.
struct RouteFileNames
{
    QString fare;          // "12.hy3"
    QString announcements; // "12tp.csv"
    QString stopNames;     // "12.names.csv"
};

// The names for the route the digits name (through routeText).
RouteFileNames routeFileNames(const QString &routeDigits);

// The route a fare data file is named after ("12.hy3", any letter case, no
// folder), by routeNumber; nothing for another name.
std::optional<int> routeOfFareFileName(const QString &fileName);
// The route an announcement file is named after ("12tp.csv", any letter case).
std::optional<int> routeOfAnnouncementFileName(const QString &fileName);

} // namespace yoruka::board
