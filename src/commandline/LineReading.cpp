#include "commandline/LineReading.h"

#include <QCoreApplication>

namespace yoruka::commandline {

namespace {

const QString kHelp = QStringLiteral("help");
const QString kVersion = QStringLiteral("version");

// QCommandLineParser skips the first argument, the program's name.
bool parseLine(QCommandLineParser &parser, const QStringList &arguments)
{
    return parser.parse(QStringList{QString()} + arguments);
}

} // namespace

QList<QCommandLineOption> helpAndVersionOptions()
{
    return {
        QCommandLineOption(QStringList{QStringLiteral("h"), kHelp},
                           QCoreApplication::translate("CommandLine", "show this text")),
        QCommandLineOption(kVersion, QCoreApplication::translate("CommandLine", "show the version")),
    };
}

void addHelpAndVersion(QCommandLineParser &parser)
{
    parser.addOptions(helpAndVersionOptions());
}

ParsedLine parseCommandLine(QCommandLineParser &parser, const QStringList &arguments, qsizetype maxPlain)
{
    // The parser reads the whole line before it tells what it found. Reading
    // ever longer starts of the line finds what comes first: the shortest start
    // that asks for help or holds a fault ends with the argument that does.
    for (qsizetype k = 1; k <= arguments.size(); ++k) {
        const QStringList part = arguments.first(k);
        const QString &last = part.last();
        const bool clean = parseLine(parser, part);
        if (parser.isSet(kHelp))
            return {LineRequest::Help, {}};
        if (parser.isSet(kVersion))
            return {LineRequest::Version, {}};
        if (!parser.unknownOptionNames().isEmpty())
            return {LineRequest::UnknownOption, last};
        if (!clean) {
            // The last argument waits for its value, or gives one to a switch (--clear=1).
            if (!parseLine(parser, part + QStringList{QString()}))
                return {LineRequest::UnknownOption, last};
            if (k == arguments.size())
                return {LineRequest::MissingValue, last};
            continue;
        }
        if (maxPlain >= 0 && parser.positionalArguments().size() > maxPlain)
            return {LineRequest::ExtraArgument, last};
    }
    parseLine(parser, arguments);
    return {LineRequest::Run, {}};
}

QString faultMessage(const ParsedLine &line)
{
    switch (line.request) {
    case LineRequest::UnknownOption:
    case LineRequest::ExtraArgument:
        return QCoreApplication::translate("CommandLine", "unknown argument: %1").arg(line.argument);
    case LineRequest::MissingValue:
        return QCoreApplication::translate("CommandLine", "%1 needs a value").arg(line.argument);
    case LineRequest::Run:
    case LineRequest::Help:
    case LineRequest::Version:
        break;
    }
    return {};
}

} // namespace yoruka::commandline
