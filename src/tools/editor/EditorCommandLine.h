#pragma once
// The editor's command line: nothing (an empty route), a fare data file
// ("yoruka-editor FOLDER/12.hy3") or the announcement file of a route
// ("FOLDER/12tp.csv", as a desktop hands either on), or a folder and a route
// number ("--data DIR --route N"), as the simulator and the tools take them.

#include "commandline/CommandLine.h"

#include <QString>
#include <QStringList>

namespace yoruka::editor {

struct EditorStart
{
    enum class Kind { Empty, File, Route, Help, Version, Fault };

    Kind kind = Kind::Empty;
    QString file;    // File: the fare data file, absolute
    QString folder;  // File, Route: the folder of the route's files
    int route = 0;   // File, Route: the route number
    QString message; // Fault: what is wrong, in the words of the tools
};

// The editor's options and plain argument with their descriptions, and its help.
class EditorCommandLine : public commandline::CommandLine
{
public:
    EditorCommandLine();
};

// The usage text of --help.
QString editorUsage();

// What the editor prints and its exit status for a start that opens no
// window: the help, the version or the fault.
commandline::ProgramOutput editorAnswer(const EditorStart &start);

// Reads the arguments (without the program's name).
EditorStart readEditorCommandLine(const QStringList &arguments);

// The route number of a fare data file's name ("12.hy3", any letter case):
// -1 when the name is not digits and ".hy3".
int routeOfFareFile(const QString &fileName);

} // namespace yoruka::editor
