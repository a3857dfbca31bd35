#pragma once
// A program's command line: its options, each with its description, read
// with QCommandLineParser; the help made from them; and the one answer every
// program gives to -h/--help (the help on standard output, exit 0), --version
// (its name and version, exit 0) and a wrong line ("program: what is wrong"
// and the help on standard error, exit 2).

#include "commandline/LineReading.h"

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace yoruka::commandline {

// The help around the table of options: the usage lines, what the program
// does, and what follows the table (environment, exit status). Each ends
// with a line break, or is empty.
struct ProgramHelp
{
    QString usage;
    QString description;
    QString closing;
    int column = 20; // where the descriptions in the table start
};

// What a program prints and its exit status.
struct ProgramOutput
{
    int exitCode = 0;
    QByteArray out; // UTF-8 for standard output
    QByteArray err; // UTF-8 for standard error
};

class CommandLine
{
public:
    // -h/--help and --version are there from the start.
    CommandLine(const QString &program, const ProgramHelp &help);

    // Options, in the order the help lists them; each has a description.
    void addOption(const QCommandLineOption &option);
    void addOptions(const QList<QCommandLineOption> &options);
    // A plain argument, listed in the help before the options; the program
    // takes as many as are added, the required ones first.
    void addArgument(const QString &name, const QString &description, bool required = true);

    // Reads arguments (without the program's name); see parseCommandLine.
    ParsedLine read(const QStringList &arguments, qsizetype maxPlain = 0);
    // Reads them with the plain arguments added; the answer when the line
    // does not run, a required plain argument missing included.
    std::optional<ProgramOutput> readOrAnswer(const QStringList &arguments);
    // The arguments that name this program's options, each with its value:
    // what a GUI program leaves to Qt (-platform, -style, ...) taken out.
    QStringList ownArguments(const QStringList &arguments) const;

    QCommandLineParser &parser() { return m_parser; }
    const QCommandLineParser &parser() const { return m_parser; }
    const QList<QCommandLineOption> &options() const { return m_options; }
    const QString &program() const { return m_program; }

    QString helpText() const;
    QString versionText() const; // "program 1.2.3\n"
    // "program: message", the first line of a wrong line's answer.
    QString faultLine(const QString &message) const;

    ProgramOutput help() const;
    ProgramOutput version() const;
    // The fault line of the message and the help on standard error; the help
    // alone without a message.
    ProgramOutput usageError(const QString &message) const;
    // The same for a fault line already made with faultLine.
    ProgramOutput refusal(const QString &faultLine) const;
    // The answer to a line that does not run: the help, the version, or the
    // fault in the words of faultMessage.
    ProgramOutput answer(const ParsedLine &line) const;

private:
    QString m_program;
    ProgramHelp m_help;
    QCommandLineParser m_parser;
    QList<QCommandLineOption> m_options;
    QList<std::pair<QString, QString>> m_arguments; // name, description
    qsizetype m_requiredArguments = 0;
};

// Writes the output to standard output and error; returns its exit status.
int print(const ProgramOutput &output);

} // namespace yoruka::commandline
