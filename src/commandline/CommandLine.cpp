/*
 * Keeps a program's options and plain arguments, reads a line against them and makes the text and
 * exit status for lines that are not to run. Each option is held twice: in the Qt parser, which
 * does the reading, and in a list that sets the order of the help and lets ownArguments recognise
 * the program's options. Options and arguments must be added before a line is read.
 * parseCommandLine judges the line, answer turns its verdict into a ProgramOutput, and print
 * writes that out.
 */
#include "commandline/CommandLine.h"

#include <QCoreApplication>

#include <cstdio>

namespace yoruka::commandline {

namespace {

// "--data DIR" or "-h, --help".
QString optionLabel(const QCommandLineOption &option)
{
    QStringList names;
    for (const QString &name : option.names())
        names << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    QString label = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        label += u' ' + option.valueName();
    return label;
}

// One entry of the table: the description's lines start at column; a label
// too long for it keeps two spaces before the first line.
QString tableEntry(const QString &label, const QString &description, int column)
{
    QString entry = QStringLiteral("  ") + label;
    // With column 20, "--data DIR" makes an entry of 12 characters and gets 8 blanks. A label of
    // 18 characters already fills the column, so its description starts at 22 while the lines
    // after it still start at 20.
    entry += entry.size() < column ? QString(column - entry.size(), u' ') : QStringLiteral("  ");
    const QStringList lines = description.split(u'\n');
    entry += lines.first() + u'\n';
    for (qsizetype k = 1; k < lines.size(); ++k)
        entry += QString(column, u' ') + lines[k] + u'\n';
    return entry;
}

} // namespace

CommandLine::CommandLine(const QString &program, const ProgramHelp &help)
    : m_program(program), m_help(help), m_options(helpAndVersionOptions())
{
    // parseCommandLine asks the parser whether help or version is set, so both must be known to it
    // before any reading. Adding them again with addHelpAndVersion would register them twice.
    m_parser.addOptions(m_options);
}

// Inserting two places before the end keeps the order of the calls: the first option goes to index
// 0, the next to index 1, with help and version moving back each time.
void CommandLine::addOption(const QCommandLineOption &option)
{
    m_parser.addOption(option);
    // -h/--help and --version stay last in the table.
    m_options.insert(m_options.size() - 2, option);
}

void CommandLine::addOptions(const QList<QCommandLineOption> &options)
{
    for (const QCommandLineOption &option : options)
        addOption(option);
}

void CommandLine::addArgument(const QString &name, const QString &description, bool required)
{
    m_parser.addPositionalArgument(name, description);
    m_arguments.append({name, description});
    // Counts everything added so far, so a required argument added after an optional one makes the
    // optional one required too.
    if (required)
        m_requiredArguments = m_arguments.size();
}

ParsedLine CommandLine::read(const QStringList &arguments, qsizetype maxPlain)
{
    return parseCommandLine(m_parser, arguments, maxPlain);
}

// An empty result means the program should run and can take its values from parser(). Missing
// plain arguments are looked for once the line has passed, so a request for help is answered even
// when they are absent.
std::optional<ProgramOutput> CommandLine::readOrAnswer(const QStringList &arguments)
{
    const ParsedLine line = read(arguments, m_arguments.size());
    if (line.request != LineRequest::Run)
        return answer(line);
    const qsizetype given = m_parser.positionalArguments().size();
    // Plain arguments fill the list from the front, so the count given is also the index of the
    // first one missing: with two required and one given, the message names the second.
    if (given < m_requiredArguments)
        return usageError(QCoreApplication::translate("CommandLine", "%1 is missing").arg(m_arguments[given].first));
    return std::nullopt;
}

QStringList CommandLine::ownArguments(const QStringList &arguments) const
{
    QStringList own;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (!argument.startsWith(u'-'))
            continue;
        const bool longName = argument.startsWith(QStringLiteral("--"));
        const QString named = argument.mid(longName ? 2 : 1);
        if (!longName && named.size() != 1)
            continue; // -platform, -style: Qt's
        // Without an equals sign the index is -1, and left then returns the whole text, so
        // "--data" and "--data=DIR" both yield the name data.
        const qsizetype equals = named.indexOf(u'=');
        const QString name = named.left(equals);
        for (const QCommandLineOption &option : m_options) {
            if (!option.names().contains(name))
                continue;
            own << argument;
            // The value is taken along with its option and skipped by the loop, so one that starts
            // with a dash is not examined as an option itself. A value after an equals sign is
            // already part of the argument.
            if (equals < 0 && !option.valueName().isEmpty() && i + 1 < arguments.size())
                own << arguments[++i];
            break;
        }
    }
    return own;
}

QString CommandLine::helpText() const
{
    QString table;
    for (const auto &[name, description] : m_arguments)
        table += tableEntry(name, description, m_help.column);
    for (const QCommandLineOption &option : m_options) {
        // A hidden option is still read by the parser and kept by ownArguments.
        if (!(option.flags() & QCommandLineOption::HiddenFromHelp))
            table += tableEntry(optionLabel(option), option.description(), m_help.column);
    }
    QStringList parts{m_help.usage};
    if (!m_help.description.isEmpty())
        parts << m_help.description;
    parts << table;
    if (!m_help.closing.isEmpty())
        parts << m_help.closing;
    // The parts end with a line break of their own, so the one put between them shows as an empty
    // line.
    return parts.join(u'\n');
}

QString CommandLine::versionText() const
{
    return m_program + QStringLiteral(" " YORUKA_VERSION "\n");
}

QString CommandLine::faultLine(const QString &message) const
{
    return m_program + QStringLiteral(": ") + message;
}

ProgramOutput CommandLine::help() const
{
    return {0, helpText().toUtf8(), {}};
}

ProgramOutput CommandLine::version() const
{
    return {0, versionText().toUtf8(), {}};
}

ProgramOutput CommandLine::usageError(const QString &message) const
{
    return refusal(message.isEmpty() ? QString() : faultLine(message));
}

// The fault line comes without a line break, which is added here. The parameter hides the method
// of the same name, so a bare message has to go through usageError.
ProgramOutput CommandLine::refusal(const QString &faultLine) const
{
    const QString first = faultLine.isEmpty() ? QString() : faultLine + u'\n';
    return {2, {}, (first + helpText()).toUtf8()};
}

ProgramOutput CommandLine::answer(const ParsedLine &line) const
{
    switch (line.request) {
    case LineRequest::Help:
        return help();
    case LineRequest::Version:
        return version();
    // A line that may run has no fault message, so it would get the help alone and status 2.
    // Callers test for Run first, as readOrAnswer does.
    case LineRequest::Run:
    case LineRequest::UnknownOption:
    case LineRequest::MissingValue:
    case LineRequest::ExtraArgument:
        break;
    }
    return usageError(faultMessage(line));
}

int print(const ProgramOutput &output)
{
    std::fwrite(output.out.constData(), 1, std::size_t(output.out.size()), stdout);
    // Flushed before the error text is written, so the two keep their order when both streams end
    // up in the same place.
    std::fflush(stdout);
    std::fwrite(output.err.constData(), 1, std::size_t(output.err.size()), stderr);
    std::fflush(stderr);
    return output.exitCode;
}

} // namespace yoruka::commandline
