#pragma once
// How the program finds and opens the files it reads by name (fare data,
// announcement data, sounds, pictures, plugins, settings).
//
// Files copied from Windows carry any letter case, so a name may be matched
// without regard to case. Whatever name matched, the same checks apply: only a
// regular file (or a symbolic link to one) is ever opened. A folder, a FIFO, a
// device or a socket is refused before it is opened, and the open itself never
// waits on a FIFO swapped in meanwhile.

#include <QFile>
#include <QString>

namespace yoruka::files {

enum class FileState {
    Regular,       // a regular file that may be opened
    Missing,       // the folder exists, nothing by that name is in it
    FolderMissing, // the folder of the name does not exist
    Folder,        // a folder is at the name
    NotRegular,    // a FIFO, device or socket is at the name
    NoAccess,      // no permission to look at or read it
    Failed,        // any other failure; errorNumber says which
};

struct MatchedFile
{
    FileState state = FileState::Failed;
    QString path;        // the name that matched (the given one, or its other-case twin)
    int errorNumber = 0; // errno of a failure, 0 otherwise

    bool ok() const { return state == FileState::Regular; }
};

// What is at exactly this name, following symbolic links; nothing is opened.
MatchedFile inspectFile(const QString &path);

// The name as given when anything is there; otherwise the first name in the
// same folder that equals it without regard to case (sorted by code units, so
// the choice never depends on the directory's order or the locale). Either way
// the result is inspectFile of the name that matched.
MatchedFile matchFileName(const QString &path);

// Opens the regular file at exactly this name for reading; anything else is
// refused without being opened and the file stays closed. The result says
// why it was refused.
MatchedFile openRegularFile(const QString &path, QFile &file);

// A short English reason for the command-line tools: "no such file",
// "not a regular file (FIFO, device or socket)", "cannot be read: Permission denied", ...
QString describeFileState(const MatchedFile &file);

} // namespace yoruka::files
