/*
 * Reads the editor's arguments into an EditorStart that says what to open, what to print or what
 * is wrong. The common command line settles help, version and malformed options first; then a
 * plain file, the --data and --route pair, or nothing decides the start. Paths come out absolute,
 * so a later change of the working folder does not matter. A start that opens no window goes to
 * editorAnswer for its text and exit status.
 */
#include "tools/editor/EditorCommandLine.h"

#include "board/RouteNumber.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace yoruka::editor {

namespace {

const QString kData = QStringLiteral("data");
const QString kRoute = QStringLiteral("route");

// File, folder and route keep their defaults in a fault; the message is what editorAnswer prints.
EditorStart fault(const QString &message)
{
    EditorStart start;
    start.kind = EditorStart::Kind::Fault;
    start.message = message;
    return start;
}

commandline::ProgramHelp editorHelp()
{
    commandline::ProgramHelp help;
    help.usage = QCoreApplication::translate("EditorCommandLine", "Usage: yoruka-editor [FILE.hy3]\n"
                                                                  "       yoruka-editor --data DIR --route N\n");
    help.description = QCoreApplication::translate(
        "EditorCommandLine", "Makes and edits a route of the fare display: its stops, the fare table as\n"
                             "printed at a stop, and the announcements, with the real fare panel beside\n"
                             "them. Saves N.hy3 and Ntp.csv together.\n");
    help.closing = QCoreApplication::translate("EditorCommandLine",
                                               "Without arguments the editor starts on a new, empty route.\n"
                                               "\n"
                                               "Exit status: 0 on a normal end, 2 on a wrong command line.\n");
    help.column = 15;
    return help;
}

} // namespace

EditorCommandLine::EditorCommandLine() : CommandLine(QStringLiteral("yoruka-editor"), editorHelp())
{
    addArgument(QStringLiteral("FILE.hy3"),
                QCoreApplication::translate("EditorCommandLine",
                                            "open this fare data file and the Ntp.csv beside it (or the route of "
                                            "an Ntp.csv given)"),
                false);
    addOptions({
        {kData, QCoreApplication::translate("EditorCommandLine", "the folder of the route's files"),
         QStringLiteral("DIR")},
        {kRoute, QCoreApplication::translate("EditorCommandLine", "the route number (N.hy3 and Ntp.csv in DIR)"),
         QStringLiteral("N")},
    });
}

QString editorUsage()
{
    return EditorCommandLine().helpText();
}

commandline::ProgramOutput editorAnswer(const EditorStart &start)
{
    // Every kind but help and version is answered as a usage error, so a start that opens a window
    // must not be passed here.
    const EditorCommandLine line;
    switch (start.kind) {
    case EditorStart::Kind::Help:
        return line.help();
    case EditorStart::Kind::Version:
        return line.version();
    default:
        return line.usageError(start.message);
    }
}

int routeOfFareFile(const QString &fileName)
{
    // The folder is cut off first, as the name alone is matched: "routes/12.hy3" gives 12, and a
    // name that does not match gives -1.
    return board::routeOfFareFileName(QFileInfo(fileName).fileName()).value_or(-1);
}

EditorStart readEditorCommandLine(const QStringList &arguments)
{
    EditorCommandLine commandLine;
    // A reference into commandLine, which therefore has to live until the last option is read
    // below.
    const QCommandLineParser &parser = commandLine.parser();
    const commandline::ParsedLine line = commandLine.read(arguments, 1);
    // Help and version return before the checks on files and options, so a wrong route number
    // beside --help is not reported.
    if (line.request == commandline::LineRequest::Help)
        return {EditorStart::Kind::Help, {}, {}, 0, {}};
    if (line.request == commandline::LineRequest::Version)
        return {EditorStart::Kind::Version, {}, {}, 0, {}};
    if (line.request != commandline::LineRequest::Run)
        return fault(commandline::faultMessage(line));

    const QStringList files = parser.positionalArguments();
    const bool hasData = parser.isSet(kData);
    const bool hasRoute = parser.isSet(kRoute);
    if (!files.isEmpty()) {
        if (hasData || hasRoute)
            return fault(
                QCoreApplication::translate("EditorCommandLine", "a file and --data/--route cannot be given together"));
        // Negative for a name that is no fare data file; the announcement name is tried next, and
        // if that fails too the argument is a fault.
        const int route = routeOfFareFile(files.first());
        const QFileInfo file(files.first());
        // A desktop hands the editor whichever of the route's files was opened.
        if (const auto tapeRoute = board::routeOfAnnouncementFileName(file.fileName()); route < 0 && tapeRoute) {
            // "FOLDER/12tp.csv" becomes route 12 in FOLDER, the same start as --data FOLDER
            // --route 12, so the fare data file is looked for by its number.
            EditorStart start;
            start.kind = EditorStart::Kind::Route;
            start.folder = file.absolutePath();
            start.route = *tapeRoute;
            return start;
        }
        if (route < 0)
            return fault(QCoreApplication::translate("EditorCommandLine", "%1: not a fare data file (N.hy3)")
                             .arg(files.first()));
        EditorStart start;
        start.kind = EditorStart::Kind::File;
        start.file = QFileInfo(files.first()).absoluteFilePath();
        start.folder = QFileInfo(files.first()).absolutePath();
        start.route = route;
        return start;
    }
    // Unequal flags mean that one option came without its partner; hasData tells which one is
    // missing. Past this check both are set or neither is.
    if (hasData != hasRoute)
        return fault(hasData ? QCoreApplication::translate("EditorCommandLine", "--data needs --route")
                             : QCoreApplication::translate("EditorCommandLine", "--route needs --data"));
    // A default EditorStart has the kind Empty: the editor opens on a new route.
    if (!hasData)
        return {};

    const QString routeText = parser.value(kRoute);
    const std::optional<int> route = board::routeNumber(routeText);
    if (!route)
        return fault(
            QCoreApplication::translate("EditorCommandLine", "--route: not a route number: %1").arg(routeText));
    const QString folder = parser.value(kData);
    // An empty folder name is refused by itself because QDir would take it for the working folder.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return fault(QCoreApplication::translate("EditorCommandLine", "--data: no such folder: %1").arg(folder));
    EditorStart start;
    start.kind = EditorStart::Kind::Route;
    start.folder = QDir(folder).absolutePath();
    start.route = *route;
    return start;
}

} // namespace yoruka::editor
