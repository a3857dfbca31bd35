#pragma once
// Reading a command line with QCommandLineParser the way the programs always
// have: left to right, whichever comes first of -h/--help, --version and a
// fault decides, and a fault is named by the argument that holds it.

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

namespace yoruka::commandline {

enum class LineRequest {
    Run,           // the parser holds the whole line; its values are the program's to check
    Help,          // -h or --help
    Version,       // --version
    UnknownOption, // an option the program does not have, or a value given to a switch
    MissingValue,  // the last argument is an option whose value should follow it
    ExtraArgument, // one plain argument more than the program takes
};

struct ParsedLine
{
    LineRequest request = LineRequest::Run;
    QString argument; // the faulty argument, as typed
};

// -h/--help and --version, which parseCommandLine looks for: once per parser.
void addHelpAndVersion(QCommandLineParser &parser);
// The same two as options, described for the help.
QList<QCommandLineOption> helpAndVersionOptions();

// Reads arguments (without the program's name) left to right. maxPlain is how
// many plain arguments the program takes, -1 for any number.
ParsedLine parseCommandLine(QCommandLineParser &parser, const QStringList &arguments, qsizetype maxPlain = 0);

// "unknown argument: --x" or "--out needs a value"; empty unless the line has a fault.
QString faultMessage(const ParsedLine &line);

} // namespace yoruka::commandline
