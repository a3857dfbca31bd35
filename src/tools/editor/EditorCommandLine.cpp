#include "tools/editor/EditorCommandLine.h"

#include "board/RouteNumber.h"
#include "tools/shared/CommandLine.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

namespace yoruka::editor {

namespace {

const QString kData = QStringLiteral("data");
const QString kRoute = QStringLiteral("route");

EditorStart fault(const QString &message)
{
    EditorStart start;
    start.kind = EditorStart::Kind::Fault;
    start.message = message;
    return start;
}

} // namespace

QString editorUsage()
{
    return QStringLiteral("Usage: yoruka-editor [FILE.hy3]\n"
                          "       yoruka-editor --data DIR --route N\n"
                          "\n"
                          "Makes and edits a route of the fare display: its stops, the fare table as\n"
                          "printed at a stop, and the announcements, with the real fare panel beside\n"
                          "them. Saves N.hy3 and Ntp.csv together.\n"
                          "\n"
                          "  FILE.hy3     open this fare data file and the Ntp.csv beside it\n"
                          "  --data DIR   the folder of the route's files\n"
                          "  --route N    the route number (N.hy3 and Ntp.csv in DIR)\n"
                          "  --help       show this text\n"
                          "  --version    show the version\n"
                          "\n"
                          "Without arguments the editor starts on a new, empty route.\n"
                          "\n"
                          "Exit status: 0 on a normal end, 2 on a wrong command line.\n");
}

int routeOfFareFile(const QString &fileName)
{
    return board::routeOfFareFileName(QFileInfo(fileName).fileName()).value_or(-1);
}

EditorStart readEditorCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    tools::addHelpAndVersion(parser);
    parser.addOption(QCommandLineOption(kData, QString(), QStringLiteral("DIR")));
    parser.addOption(QCommandLineOption(kRoute, QString(), QStringLiteral("N")));
    const tools::ParsedLine line = tools::parseCommandLine(parser, arguments, 1);
    if (line.request == tools::LineRequest::Help)
        return {EditorStart::Kind::Help, {}, {}, 0, {}};
    if (line.request == tools::LineRequest::Version)
        return {EditorStart::Kind::Version, {}, {}, 0, {}};
    if (line.request != tools::LineRequest::Run)
        return fault(tools::faultMessage(line));

    const QStringList files = parser.positionalArguments();
    const bool hasData = parser.isSet(kData);
    const bool hasRoute = parser.isSet(kRoute);
    if (!files.isEmpty()) {
        if (hasData || hasRoute)
            return fault(QStringLiteral("a file and --data/--route cannot be given together"));
        const int route = routeOfFareFile(files.first());
        if (route < 0)
            return fault(QStringLiteral("%1: not a fare data file (N.hy3)").arg(files.first()));
        EditorStart start;
        start.kind = EditorStart::Kind::File;
        start.file = QFileInfo(files.first()).absoluteFilePath();
        start.folder = QFileInfo(files.first()).absolutePath();
        start.route = route;
        return start;
    }
    if (hasData != hasRoute)
        return fault(hasData ? QStringLiteral("--data needs --route") : QStringLiteral("--route needs --data"));
    if (!hasData)
        return {};

    const QString routeText = parser.value(kRoute);
    const std::optional<int> route = board::routeNumber(routeText);
    if (!route)
        return fault(QStringLiteral("--route: not a route number: %1").arg(routeText));
    const QString folder = parser.value(kData);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return fault(QStringLiteral("--data: no such folder: %1").arg(folder));
    EditorStart start;
    start.kind = EditorStart::Kind::Route;
    start.folder = QDir(folder).absolutePath();
    start.route = *route;
    return start;
}

} // namespace yoruka::editor
