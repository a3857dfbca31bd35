/*
 * Decides which settings file a run reads and what to tell the user about it. runSettings goes by
 * settingsSource and searches the disk only for Simulator; chooseRunSettings calls it with the
 * running program's folder and stores the outcome.
 */
#include "tools/shared/RunSettings.h"

#include "settings/SettingsStore.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace yoruka::tools {

RunSettings runSettings(const RouteOptions &options, const QString &binFolder, const QString &tool)
{
    switch (options.settingsSource) {
    case SettingsSource::Named:
        // Passed on as typed, without checking that the file exists.
        return {options.settingsFile, {}};
    case SettingsSource::BuiltIn:
        return {{},
                QCoreApplication::translate("RunSettings", "%1: the built-in settings (--settings none)").arg(tool)};
    case SettingsSource::Simulator:
        break;
    }
    const QString user = settings::simulatorSettingsFile(binFolder);
    // As at the simulator's start-up: the system-wide defaults only while the
    // user has no file of their own.
    QString file = QFileInfo(user).isFile() ? user : settings::systemSettingsFile(user);
    // Neither file was found: the run uses the built-in values, and the note names the user's path
    // that was tried.
    if (file.isEmpty())
        return {{},
                QCoreApplication::translate("RunSettings",
                                            "%1: the built-in settings: there is no %2 and no system-wide %3")
                    .arg(tool, user, QStringLiteral("yoruka/yoruka.in4"))};
    return {file, QCoreApplication::translate("RunSettings", "%1: settings from %2").arg(tool, file)};
}

void chooseRunSettings(RouteOptions &options, const QString &tool)
{
    // applicationDirPath needs the application object, so this must run after it is made, as in
    // runTool's body.
    const RunSettings chosen = runSettings(options, QCoreApplication::applicationDirPath(), tool);
    options.settingsFile = chosen.file;
    if (!chosen.note.isEmpty())
        std::fprintf(stderr, "%s\n", chosen.note.toLocal8Bit().constData());
}

} // namespace yoruka::tools
