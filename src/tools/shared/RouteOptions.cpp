/*
 * Declares the options the tools share and reads them back from a parsed line. Both functions use
 * the same name constants, so a lookup cannot drift from its declaration. Every check comes before
 * the first write, so a refused line leaves the caller's options as they were.
 */
#include "tools/shared/RouteOptions.h"

#include <QCoreApplication>

#include <algorithm>

namespace yoruka::tools {

namespace {

const QString kData = QStringLiteral("data");
const QString kSettings = QStringLiteral("settings");
const QString kRoute = QStringLiteral("route");
const QString kSection = QStringLiteral("section");
const QString kLateNight = QStringLiteral("late-night");

bool digitsOnly(const QString &value)
{
    // True for an empty string, as all_of over nothing holds. Only ASCII 0 to 9 pass, so
    // full-width digits are refused.
    return std::all_of(value.begin(), value.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

QList<QCommandLineOption> routeOptions(const QString &dataDescription, const QString &settingsDescription)
{
    // The last entry has no value name, which makes it a switch; the other four take a value.
    return {
        {kData, dataDescription, QStringLiteral("DIR")},
        {kSettings, settingsDescription, QStringLiteral("FILE")},
        {kRoute, QCoreApplication::translate("RouteOptions", "route number (系統) as typed, up to 5 digits"),
         QStringLiteral("DIGITS")},
        {kSection, QCoreApplication::translate("RouteOptions", "starting section (区間) as typed, up to 3 digits"),
         QStringLiteral("DIGITS")},
        {kLateNight, QCoreApplication::translate("RouteOptions", "tick 深夜料金 before the reset (doubled fares)")},
    };
}

QString readRouteOptions(const QCommandLineParser &parser, RouteOptions &into)
{
    // Every value given is checked, as the route lists hold digits only; the last one counts.
    for (const QString &name : {kRoute, kSection}) {
        for (const QString &value : parser.values(name)) {
            if (!digitsOnly(value))
                return QCoreApplication::translate("RouteOptions", "--%1 takes digits only: %2").arg(name, value);
        }
    }
    // Tests presence, not content: an empty --route passes here, a missing one does not.
    if (!parser.isSet(kRoute) || !parser.isSet(kSection))
        return QCoreApplication::translate("RouteOptions", "--route and --section are required");
    if (parser.isSet(kSettings) && parser.value(kSettings).isEmpty())
        return QCoreApplication::translate("RouteOptions", "--settings takes a file, or none for the built-in values");
    into.dataFolder = parser.value(kData);
    const QString settings = parser.value(kSettings);
    // The comparison is exact, so a file that is itself called none has to be given with a path,
    // such as ./none.
    into.settingsSource = !parser.isSet(kSettings)                   ? SettingsSource::Simulator
                          : settings == QLatin1String(kSettingsNone) ? SettingsSource::BuiltIn
                                                                     : SettingsSource::Named;
    // Stays empty for Simulator too, until chooseRunSettings looks for the file.
    into.settingsFile = into.settingsSource == SettingsSource::Named ? settings : QString();
    into.route = parser.value(kRoute);
    into.section = parser.value(kSection);
    into.lateNight = parser.isSet(kLateNight);
    return {};
}

} // namespace yoruka::tools
