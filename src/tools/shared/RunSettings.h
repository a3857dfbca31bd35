#pragma once
// The settings file a run of yoruka-render or yoruka-video reads: without
// --settings, the one the simulator beside the tool would read at start-up.

#include "tools/shared/RouteOptions.h"

#include <QString>

namespace yoruka::tools {

struct RunSettings
{
    QString file; // "" = none: the built-in values
    QString note; // the line for standard error; "" for a file named on the command line
};

// For SettingsSource::Simulator: the simulator's file ("yoruka.in4" beside
// "yoruka" in binFolder, or in ~/.config/yoruka for an installed program)
// when it is a file, else the system-wide defaults in XDG_CONFIG_DIRS, else
// none. `tool` starts the note ("yoruka-video").
RunSettings runSettings(const RouteOptions &options, const QString &binFolder, const QString &tool);

// runSettings for the running tool, whose folder is the simulator's: sets
// options.settingsFile and prints the note on standard error.
void chooseRunSettings(RouteOptions &options, const QString &tool);

} // namespace yoruka::tools
