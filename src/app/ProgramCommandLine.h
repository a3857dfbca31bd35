#pragma once
// The simulator's own command line, handled before any window exists, and the
// choice of the window system interface.

#include <QString>
#include <QStringList>

namespace yoruka::app {

enum class ProgramRequest { Run, Help, Version };

// What the arguments (without the program name) ask for; anything else is left
// to Qt, which takes its own options (-platform, -style, ...).
ProgramRequest programRequest(const QStringList &arguments);

QString programUsage();
QString programVersion();

// The program places and drags its borderless windows itself, which a Wayland
// client may not do. Unless the user chose a platform, it runs on X11 (through
// XWayland on a Wayland desktop). Call before QApplication exists.
void preferX11Platform();

} // namespace yoruka::app
