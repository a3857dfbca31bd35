#pragma once
// What a tool's command line came to: the options to run with, or else help,
// the version or what is wrong, which the tool's command line answers.

#include "commandline/CommandLine.h"

#include <QString>

#include <optional>

namespace yoruka::tools {

template<class Options>
struct ToolParse
{
    std::optional<Options> options; // empty: usage error, --help or --version
    QString error;                  // what was wrong; empty for --help and --version
    bool help = false;
    bool version = false;

    ToolParse &fail(const QString &message)
    {
        error = message;
        return *this;
    }
};

// Reads the line into commandLine; false when it does not run, and then
// parse says why.
template<class Options>
bool readToolLine(commandline::CommandLine &commandLine, const QStringList &arguments, ToolParse<Options> &parse)
{
    const commandline::ParsedLine line = commandLine.read(arguments);
    parse.help = line.request == commandline::LineRequest::Help;
    parse.version = line.request == commandline::LineRequest::Version;
    parse.error = commandline::faultMessage(line);
    return line.request == commandline::LineRequest::Run;
}

// The answer to a line that does not run: the help, the version or the fault.
template<class Options>
commandline::ProgramOutput answerFor(const commandline::CommandLine &commandLine, const ToolParse<Options> &parse)
{
    return parse.help      ? commandLine.help()
           : parse.version ? commandLine.version()
                           : commandLine.usageError(parse.error);
}

} // namespace yoruka::tools
