#pragma once
// The command lines of the tools, read with QCommandLineParser. Every tool has
// -h/--help and --version and prints its own usage text; a fault is named by
// the argument that holds it, so that each tool says it in its own words.

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

namespace yoruka::tools {

enum class LineRequest {
    Run,           // the parser holds the whole line; its values are the tool's to check
    Help,          // -h or --help
    Version,       // --version
    UnknownOption, // an option the tool does not have, or a value given to a switch
    MissingValue,  // the last argument is an option whose value should follow it
    ExtraArgument, // one plain argument more than the tool takes
};

struct ParsedLine
{
    LineRequest request = LineRequest::Run;
    QString argument; // the faulty argument, as typed
};

// -h/--help and --version, which parseCommandLine looks for: once per parser.
void addHelpAndVersion(QCommandLineParser &parser);

// Reads arguments (without the program's name) left to right, as the tools
// always have: whichever comes first of --help, --version and a fault decides.
// maxPlain is how many plain arguments the tool takes, -1 for any number.
ParsedLine parseCommandLine(QCommandLineParser &parser, const QStringList &arguments, qsizetype maxPlain = 0);

// "unknown argument: --x" or "--out needs a value", as yoruka-render and
// yoruka-video say it; empty unless the line has a fault.
QString faultMessage(const ParsedLine &line);

} // namespace yoruka::tools
