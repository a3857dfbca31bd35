#include "app/Application.h"

#include "app/Program.h"
#include "app/settings/SettingsStore.h"

#include <QApplication>

namespace yoruka::app {

int run(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("yoruka"));
    // Closing the fare panel's last window is not the end: only a confirmed
    // close of the control panel ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    Program program;
    program.setSettingsFile(settings::settingsFileFor(QCoreApplication::applicationFilePath()));
    program.startUp();
    return app.exec();
}

} // namespace yoruka::app
