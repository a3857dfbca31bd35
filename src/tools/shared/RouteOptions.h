#pragma once
// The options yoruka-render and yoruka-video share: the fare data folder, the
// settings file, the route and section typed on the keypad, and 深夜料金.

#include <QCommandLineParser>
#include <QString>

namespace yoruka::tools {

// Where a run's settings come from.
enum class SettingsSource {
    BuiltIn,   // none: the program's built-in values (--settings none)
    Simulator, // the simulator's own file, else the system-wide defaults (no --settings)
    Named,     // the file given (--settings FILE)
};

// The value of --settings that stands for the built-in values.
inline constexpr const char *kSettingsNone = "none";

struct RouteOptions
{
    QString dataFolder; // "" = the current folder, as in the program
    SettingsSource settingsSource = SettingsSource::BuiltIn;
    // The file read before the route; "" = none. The command line sets it for
    // a named file, chooseRunSettings for the simulator's.
    QString settingsFile;
    QString route;          // digits as typed on the keypad
    QString section;        // digits as typed on the keypad
    bool lateNight = false; // "深夜料金" ticked before the reset
};

// --data DIR, --settings FILE|none, --route DIGITS, --section DIGITS and
// --late-night; what the data folder and the settings file are for is the
// tool's to say.
QList<QCommandLineOption> routeOptions(const QString &dataDescription, const QString &settingsDescription);

// Reads them from a parsed line into into. Empty when they are fine, else what
// is wrong: a route or section that is not digits, or either one missing. An
// empty one is an entry too, as the keypad takes it.
QString readRouteOptions(const QCommandLineParser &parser, RouteOptions &into);

} // namespace yoruka::tools
