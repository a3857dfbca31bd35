#include "app/Application.h"

#include "app/AfterFirstPaint.h"
#include "app/EndSignals.h"
#include "app/FarePanelWindow.h"
#include "app/FontWarmUp.h"
#include "app/NoDisplayMessage.h"
#include "app/Program.h"
#include "app/StoredPanelPicture.h"
#include "companion/JapaneseUi.h"
#include "settings/SettingsStore.h"

#include <QApplication>

#include <csignal>
#include <optional>

namespace yoruka::app {

int run(int argc, char **argv, const std::function<void(Program &)> &started)
{
    // A terminal or pipe that went away behind stdout or stderr must not end
    // a running trip: such a write just fails.
    std::signal(SIGPIPE, SIG_IGN);
    // A file-size limit fails the settings' write instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    shareOneHeap();
    WarmUp fonts(readFontConfiguration);
    std::optional<NoDisplayMessage> noDisplay(std::in_place, "yoruka");
    QApplication app(argc, argv);
    noDisplay.reset();
    QApplication::setApplicationName(QStringLiteral("yoruka"));
    QApplication::setDesktopFileName(QStringLiteral(YORUKA_DESKTOP_ENTRY));
    companion::installJapaneseUi(app);
    // Closing the fare panel's last window is not the end: only a confirmed
    // close of the control panel ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    fonts.join();
    WarmUp fontDatabase(fillFontDatabase);
    Program program;
    const QString settingsFile = settings::settingsFileFor(QCoreApplication::applicationFilePath());
    program.setSettingsFile(settingsFile);
    program.setDefaultSettingsFile(settings::systemSettingsFile(settingsFile));
    // The user ending the session ends the program: as a confirmed exit, without the question.
    EndSignals endSignals;
    QObject::connect(&endSignals, &EndSignals::received, &program, &Program::endSession);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &program, [&program] { program.endSession(); });
    program.startUp();
    // The windows were built on the font database: it has been filled.
    fontDatabase.join();
    // A signal during a start-up message ended the program inside that
    // message's loop: the main loop would never hear of it.
    if (program.hasEnded())
        return program.exitStatus();
    afterFirstPaint(program.farePanel(), releaseStoredPanelPicture);
    if (started)
        started(program);
    return app.exec();
}

} // namespace yoruka::app
