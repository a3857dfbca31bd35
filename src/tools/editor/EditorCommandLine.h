#pragma once
// The editor's command line: nothing (an empty route), a fare data file
// ("yoruka-editor FOLDER/12.hy3"), or a folder and a route number
// ("--data DIR --route N"), as the simulator and the tools take them.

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

// The usage text of --help.
QString editorUsage();

// Reads the arguments (without the program's name).
EditorStart readEditorCommandLine(const QStringList &arguments);

// The route number of a fare data file's name ("12.hy3", any letter case):
// -1 when the name is not digits and ".hy3".
int routeOfFareFile(const QString &fileName);

} // namespace yoruka::editor
