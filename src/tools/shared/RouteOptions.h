#pragma once
// The options yoruka-render and yoruka-video share: the fare data folder, the
// settings file, the route and section typed on the keypad, and 深夜料金.

#include <QCommandLineParser>
#include <QString>

namespace yoruka::tools {

struct RouteOptions
{
    QString dataFolder;     // "" = the current folder, as in the program
    QString settingsFile;   // "" = none: the program's defaults
    QString route;          // digits as typed on the keypad
    QString section;        // digits as typed on the keypad
    bool lateNight = false; // "深夜料金" ticked before the reset
};

// --data DIR, --settings FILE, --route DIGITS, --section DIGITS and
// --late-night; what the data folder and the settings file are for is the
// tool's to say.
QList<QCommandLineOption> routeOptions(const QString &dataDescription, const QString &settingsDescription);

// Reads them from a parsed line into into. Empty when they are fine, else what
// is wrong: a route or section that is not digits, or either one missing. An
// empty one is an entry too, as the keypad takes it.
QString readRouteOptions(const QCommandLineParser &parser, RouteOptions &into);

} // namespace yoruka::tools
