#pragma once
// The simulator's own command line, handled before any window exists, and the
// choice of the window system interface.

#include "commandline/CommandLine.h"

#include <QString>
#include <QStringList>

namespace yoruka::app {

class Program;

enum class ProgramRequest { Run, Help, Version, Error };

// What the arguments (without the program name) ask for: --help and --version
// win over everything else; anything the program does not know is left to
// Qt, which takes its own options (-platform, -style, ...).
struct ProgramOptions
{
    ProgramRequest request = ProgramRequest::Run;
    QString dataFolder; // --data: this run's fare data and announcement folder, absolute ("" none)
    QString route;      // --route: the route digits to type ("" none)
    QString section;    // --section: the section digits to type ("1" unless given)
    int tape = 0;       // --tape: the voice tape's record once the route is set (0 before the first)
    QString error;      // for Error: what is wrong, one line
};
ProgramOptions programOptions(const QStringList &arguments);
ProgramRequest programRequest(const QStringList &arguments);

// Puts the options into the started program: this run's folder at once, the
// route typed and reset once the event loop runs, when the windows are up.
void applyProgramOptions(Program &program, const ProgramOptions &options);

// The simulator's options with their descriptions, and its help.
class SimulatorCommandLine : public commandline::CommandLine
{
public:
    SimulatorCommandLine();
};

QString programUsage();
QString programVersion();

// What the program prints and its exit status for a request other than Run.
commandline::ProgramOutput programAnswer(const ProgramOptions &options);

// The program places and drags its borderless windows itself, which a Wayland
// client may not do. Unless the user chose a platform, it runs on X11 (through
// XWayland on a Wayland desktop). Call before QApplication exists.
void preferX11Platform();

} // namespace yoruka::app
