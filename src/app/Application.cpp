#include "app/Application.h"

#include "app/Program.h"
#include "companion/JapaneseUi.h"

#include <QApplication>

namespace yoruka::app {

int run(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("yoruka"));
    companion::installJapaneseUi(app);
    // Closing the fare panel's last window is not the end: only a confirmed
    // close of the control panel ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    Program program;
    program.startUp();
    return app.exec();
}

} // namespace yoruka::app
