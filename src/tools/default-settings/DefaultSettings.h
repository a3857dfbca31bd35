#pragma once
// The system-wide default settings file: the program's own first-start values
// with the sample chimes chosen, for users who have no settings file yet.

#include "settings/SettingsError.h"
#include "settings/SettingsRecords.h"

#include <QString>

#include <limits>

namespace yoruka::defaultsettings {

// A window place that shows on no screen: such a stored place is not applied,
// so the windows are placed as at a first start.
inline constexpr qint32 kNoPlace = std::numeric_limits<qint32>::min();

// The sample chimes in `soundFolder` chosen over `firstStart`: the
// pre-announcement sounds for the announcement flags 1, 2 and 3 (chosen by
// the flag), and the stepping sound. The window places become kNoPlace and the
// fixed ticket date empty, since a shared file cannot know either.
settings::SettingsRecords withSampleSounds(settings::SettingsRecords firstStart, const QString &soundFolder);

// Starts the program without windows from its built-in defaults, takes its
// settings as a first start would save them, and writes them with the
// sample chimes of `soundFolder` to `file`.
settings::SettingsError writeDefaultSettings(const QString &file, const QString &soundFolder);

} // namespace yoruka::defaultsettings
