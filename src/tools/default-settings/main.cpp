// Writes the system-wide default settings file at build and install time.
#include "tools/default-settings/DefaultSettings.h"

#include "settings/SettingsError.h"

#include <QApplication>

#include <cstdio>

// Writes the settings file named by the first argument, with the chimes of the folder named by the
// second. The environment defaults must precede QApplication, which picks its platform plugin when
// constructed; values already set are kept. Exits with 2 for a wrong argument count, 1 for a
// failed write and 0 on success.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: yoruka-default-settings FILE.in4 SOUND_FOLDER   "
                             "(the chimes chime1.wav and chime2.wav of SOUND_FOLDER chosen)\n");
        return 2;
    }
    const yoruka::settings::SettingsError error = yoruka::defaultsettings::writeDefaultSettings(args[1], args[2]);
    if (!error.ok()) {
        std::fprintf(stderr, "yoruka-default-settings: cannot write %s: %s\n", qPrintable(args[1]),
                     qPrintable(error.description));
        return 1;
    }
    return 0;
}
