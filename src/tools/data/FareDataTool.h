#pragma once
// The commands of yoruka-data, the tool that makes and inspects fare data
// files. Each returns what the command prints and its exit status, so that the
// command's main only parses its arguments.

#include "board/FareCsv.h"
#include "commandline/CommandLine.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace yoruka::data {

// Exit code 0 done / accepted, 1 refused or failed, 2 usage error.
using ToolResult = commandline::ProgramOutput;

// The records of a fare data file as CSV, in UTF-8 or code page 932.
ToolResult dumpCommand(const QString &farePath, board::CsvEncoding encoding = board::CsvEncoding::Utf8);

// A fare data file from CSV (UTF-8 or code page 932), written atomically: on
// any refusal no file is written and an existing one is kept. On success one
// line: the encoding read, the number of stops, the file written.
ToolResult buildCommand(const QString &csvPath, const QString &farePath);

// What a route setting with these typed entries does: the outcome's name, then
// "RowCount N" and "CurrentRow M" or the message the user would see.
ToolResult checkCommand(const QString &folder, const QString &routeDigits, const QString &sectionText);

// The command word and its arguments, or what else the line asks for.
struct DataCommandLine
{
    enum class Request { Command, Help, Version, UsageError };
    Request request = Request::Command;
    QString command;
    QStringList arguments; // the command's own, "-3" as a section included
    QString error;         // for UsageError
};

// Reads a command line without the program name. -h, --help and --version
// anywhere on it are answered before any command.
DataCommandLine readDataCommandLine(const QStringList &arguments);

// The help of yoruka-data, its commands first. moreCommands is the help of
// commands that other folders add to the tool.
class DataToolCommandLine : public commandline::CommandLine
{
public:
    explicit DataToolCommandLine(const QByteArray &moreCommands = {});
};

// The help text, and the command line dispatch the main runs.
QByteArray dataToolUsage(const QByteArray &moreCommands = {});
ToolResult runFareDataCommand(const DataCommandLine &line, const QByteArray &moreCommands = {});
ToolResult runFareDataCommand(const QStringList &arguments,
                              const QByteArray &moreCommands = {}); // without the program name

} // namespace yoruka::data
