// yoruka-default-settings: writes the system-wide default settings file at
// build and install time.
#include "commandline/CommandLine.h"
#include "settings/SettingsError.h"
#include "tools/default-settings/DefaultSettings.h"
#include "tools/shared/ToolStart.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    using namespace yoruka;
    return tools::runTool<QApplication>(
        argc, argv, tools::ToolStart::Headless, [](QApplication &, const QStringList &arguments) {
            commandline::ProgramHelp help;
            help.usage = QCoreApplication::translate("DefaultSettingsTool",
                                                     "Usage: yoruka-default-settings FILE.in4 SOUND_FOLDER\n");
            help.description = QCoreApplication::translate(
                "DefaultSettingsTool", "Writes the default settings file, with the chimes chime1.wav and chime2.wav\n"
                                       "of SOUND_FOLDER chosen.\n");
            commandline::CommandLine line(QStringLiteral("yoruka-default-settings"), help);
            line.addArgument(QStringLiteral("FILE.in4"),
                             QCoreApplication::translate("DefaultSettingsTool", "the settings file to write"));
            line.addArgument(QStringLiteral("SOUND_FOLDER"),
                             QCoreApplication::translate("DefaultSettingsTool", "the folder of the chimes"));
            if (const auto answer = line.readOrAnswer(arguments))
                return commandline::print(*answer);
            const QStringList files = line.parser().positionalArguments();
            const settings::SettingsError error = defaultsettings::writeDefaultSettings(files[0], files[1]);
            if (!error.ok()) {
                std::fprintf(stderr, "yoruka-default-settings: cannot write %s: %s\n", qPrintable(files[0]),
                             qPrintable(error.description));
                return 1;
            }
            return 0;
        });
}
