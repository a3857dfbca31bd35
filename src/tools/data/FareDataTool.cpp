/*
 * Carries out the commands of yoruka-data as functions that return a ToolResult, made of exit
 * status, output bytes and error bytes, instead of printing. A command line goes through
 * readDataCommandLine, which settles help, version and faults ahead of the command word, then
 * through runFareDataCommand, which checks argument counts and picks the command. dumpCommand and
 * buildCommand turn a fare file into CSV and back, and checkCommand tries one route through the
 * board's own loader. The caller's `moreCommands` text travels along so that help and usage errors
 * can include it.
 */
#include "tools/data/FareDataTool.h"

#include "board/AnnouncementFile.h"
#include "board/AnnouncementTexts.h"
#include "board/FareCsv.h"
#include "board/FareData.h"
#include "board/RouteNumber.h"
#include "settings/SettingsDump.h"

#include "files/FileWrite.h"
#include "gtfs/ImportedTape.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace yoruka::data {
using namespace board;

namespace {

// Takes the bare message: the program name in front and the line end are added here. The output
// stays empty and the status is 1, the one for refused or failed work.
ToolResult failed(const QString &message)
{
    return ToolResult{1, {}, (QStringLiteral("yoruka-data: ") + message + u'\n').toUtf8()};
}

ToolResult usageError(const QString &message, const QByteArray &moreCommands)
{
    return DataToolCommandLine(moreCommands).usageError(message);
}

commandline::ProgramHelp dataToolHelp(const QByteArray &moreCommands)
{
    commandline::ProgramHelp help;
    // The caller's lines are placed as they are between the built-in commands and the --help line,
    // so they must come already indented and end with a line break.
    help.usage = QCoreApplication::translate(
                     "DataTool", "Usage:\n"
                                 "  yoruka-data dump [--encoding utf-8|cp932] FILE.hy3\n"
                                 "      Print the stops of a fare data file as CSV (UTF-8): a header line\n"
                                 "      StopName,TicketNumber,Data1,...,Data150, then one line per stop.\n"
                                 "      --encoding cp932 writes code page 932 (Shift_JIS) with CR LF, as a\n"
                                 "      Japanese spreadsheet opens it directly.\n"
                                 "  yoruka-data build IN.csv OUT.hy3\n"
                                 "      Write a fare data file from such CSV (1 to 301 stops, values -32768..32767,\n"
                                 "      names that Shift_JIS can hold). The CSV may be UTF-8 (with or without\n"
                                 "      BOM) or code page 932 (Shift_JIS), as a spreadsheet saves it; UTF-8 is\n"
                                 "      taken when the text is valid UTF-8. Prints one line: the encoding read,\n"
                                 "      the stops and the file written. Nothing is written when the CSV is refused.\n"
                                 "      The columns are taken by their names in any order: StopName, TicketNumber\n"
                                 "      and Data1 at least; a missing Data column and a blank cell are 0. A column\n"
                                 "      読み or Reading gives the stops' readings: the announcement file of the\n"
                                 "      route (12tp.csv beside 12.hy3) is then written too, saying each stop by it.\n"
                                 "  yoruka-data check FOLDER ROUTE SECTION\n"
                                 "      Do what a route setting does with the typed route and section digits:\n"
                                 "      print Accepted, NotFound, Empty, SectionTooLarge or LoadError, then\n"
                                 "      RowCount and CurrentRow, or the message the panel would show.\n"
                                 "      File names are matched without regard to letter case (12.HY3 for route 12).\n"
                                 "  yoruka-data settings-dump FILE.in4\n"
                                 "      Print every field of a settings file, one per line: its name and value\n"
                                 "      (texts quoted, colours as 0x00BBGGRR). Exit status 1 when the file is\n"
                                 "      missing, damaged or ends early (what it holds is printed).\n")
                 + QString::fromUtf8(moreCommands)
                 + QCoreApplication::translate("DataTool", "  yoruka-data --help\n"
                                                           "  yoruka-data --version\n");
    help.closing = QCoreApplication::translate(
        "DataTool", "Exit status: 0 done or accepted, 1 refused or failed, 2 wrong usage.\n");
    return help;
}

// "12tp.csv" beside "12.hy3" (any letter case of the extension).
QString announcementPathBeside(const QString &farePath)
{
    // Takes only a .hy3 ending off, so "12.HY3" gives "12tp.csv" but "fares.dat" gives
    // "fares.dattp.csv". The path stays in the fare file's own folder.
    const QFileInfo info(farePath);
    QString stem = info.fileName();
    if (stem.endsWith(QStringLiteral(".hy3"), Qt::CaseInsensitive))
        stem.chop(4);
    return info.dir().filePath(stem + QStringLiteral("tp.csv"));
}

// One announcement per stop, each stop spoken by its reading or its name.
QStringList spokenAnnouncements(const FareCsvResult &csv)
{
    QStringList spoken;
    for (std::size_t k = 0; k < csv.rows.size(); ++k) {
        // value() gives an empty text for a stop past the end of the readings, so a missing
        // reading falls back to the stop's name just as a blank one does.
        QString name = csv.readings.value(qsizetype(k));
        if (name.isEmpty())
            name = csv.rows[k].StopName;
        // The announcement file quotes each text on one line.
        name.replace(u'\r', u' ').replace(u'\n', u' ').remove(u'"');
        // simplified() trims the ends and joins runs of blanks, so a CR LF pair, two spaces by
        // now, becomes one.
        spoken << name.simplified();
    }
    return routeAnnouncements(spoken);
}

} // namespace

DataToolCommandLine::DataToolCommandLine(const QByteArray &moreCommands)
    : CommandLine(QStringLiteral("yoruka-data"), dataToolHelp(moreCommands))
{}

QByteArray dataToolUsage(const QByteArray &moreCommands)
{
    return DataToolCommandLine(moreCommands).helpText().toUtf8();
}

ToolResult dumpCommand(const QString &farePath, CsvEncoding encoding)
{
    std::vector<FareRow> rows;
    QString error;
    if (!readFareFile(farePath, rows, error))
        return failed(error);
    // Code page 932 has no U+FFFD: one in a name stands for bytes it cannot hold.
    QString warnings;
    int line = 2; // the CSV line the stop starts on, after the header
    // Warnings only collect; the dump goes on and still ends with status 0, with the CSV on the
    // output and the warnings apart from it.
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const QString &name = rows[k].StopName;
        if (name.contains(QChar::ReplacementCharacter))
            warnings += QCoreApplication::translate(
                            "DataTool",
                            "yoruka-data: %1: stop %2 (line %3): the name holds bytes that are not Shift_JIS "
                            "(code page 932), %4\n")
                            .arg(farePath)
                            .arg(k + 1)
                            .arg(line)
                            .arg(encoding == CsvEncoding::Cp932
                                     // Code page 932 cannot hold U+FFFD either: "?" stands in, which build would take.
                                     ? QCoreApplication::translate("DataTool",
                                                                   "written as \"?\"; replace it before building")
                                     : QCoreApplication::translate(
                                         "DataTool",
                                         "written as U+FFFD; build refuses the line until they are replaced"));
        line += 1 + int(name.count(u'\n'));
    }
    return ToolResult{0, fareRowsToCsv(rows, encoding), warnings.toUtf8()};
}

// Reads, parses and encodes everything before the first write, so a CSV refused at any step leaves
// existing files as they were. The readings are tested last, after the fare file's bytes are
// ready.
ToolResult buildCommand(const QString &csvPath, const QString &farePath)
{
    QFile in(csvPath);
    if (!in.open(QIODevice::ReadOnly))
        return failed(QCoreApplication::translate("DataTool", "%1: cannot read: %2").arg(csvPath, in.errorString()));
    const QByteArray text = in.readAll();
    // readAll() returns what it got before a fault, so the error is checked separately; otherwise
    // a half-read CSV could be built as if it were complete.
    if (in.error() != QFileDevice::NoError)
        return failed(QCoreApplication::translate("DataTool", "%1: cannot read: %2").arg(csvPath, in.errorString()));
    in.close();

    const FareCsvResult csv = fareRowsFromCsv(text);
    if (!csv.ok())
        return failed(
            QStringLiteral("%1: %2: %3%4")
                .arg(csvPath, csv.where(), csv.error,
                     csv.encoding == CsvEncoding::Cp932
                         ? QCoreApplication::translate("DataTool", " (read as %1)").arg(csvEncodingName(csv.encoding))
                         : QString()));
    QByteArray bytes;
    QString error;
    if (!encodeFareFile(csv.rows, bytes, error))
        return failed(QStringLiteral("%1: %2").arg(csvPath, error));

    // Readings are kept where the voice tape reads them: the route's
    // announcement file beside the fare file, written in the same commit.
    QString tapePath;
    QByteArray tapeBytes;
    // Without a readings column tapePath stays empty, and that alone selects the single-file write
    // below; an announcement file already beside the fare file is then left untouched.
    if (csv.hasReadings) {
        tapePath = announcementPathBeside(farePath);
        QStringList lossy;
        tapeBytes = announcementFileBytes(gtfs::importedTapeRecords(spokenAnnouncements(csv)), &lossy);
        if (!lossy.isEmpty())
            return failed(QCoreApplication::translate(
                              "DataTool", "%1: a reading has characters Shift_JIS (code page 932) cannot hold: %2")
                              .arg(csvPath, lossy.first()));
    }
    const bool written = tapePath.isEmpty()
                             ? files::writeFileAtomically(farePath, bytes, error)
                             : files::writeFilesTogether({{farePath, bytes}, {tapePath, tapeBytes}}, error);
    if (!written)
        return failed(QCoreApplication::translate("DataTool", "%1: cannot write: %2; the old file is kept")
                          .arg(tapePath.isEmpty() ? farePath : farePath + QStringLiteral(", ") + tapePath, error));
    QString done = QCoreApplication::translate("DataTool", "%1: read as %2: %3 stops (lines %4-%5); wrote %6\n")
                       .arg(csvPath, csvEncodingName(csv.encoding))
                       .arg(csv.rows.size())
                       .arg(csv.firstStopLine)
                       .arg(csv.lastStopLine)
                       .arg(tapePath.isEmpty() ? farePath : farePath + QStringLiteral(", ") + tapePath);
    return ToolResult{0, done.toUtf8(), {}};
}

// Works on a fresh FareBoardState handed to LoadFareFile; RowCount and CurrentRow are read from it
// only after acceptance. A refusal is an ordinary answer here: its outcome and message go to the
// output, not to the error text, and the exit status is 1.
ToolResult checkCommand(const QString &folder, const QString &routeDigits, const QString &sectionText)
{
    FareBoardState state;
    state.RouteDigits = routeDigits;
    state.SectionNumber = sectionNumberFromText(sectionText);
    const FareLoadResult r = LoadFareFile(state, fareFilePath(folder, routeDigits), state.SectionNumber);
    QString out = outcomeName(r.outcome) + u'\n';
    if (r.outcome == FareLoadOutcome::Accepted) {
        out += QStringLiteral("RowCount %1\nCurrentRow %2\n").arg(state.RowCount).arg(state.CurrentRow);
    } else {
        QString message = r.message;
        // Turns CR LF line ends in the message into LF, the line end used in the rest of this
        // output.
        message.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        out += message + u'\n';
    }
    return ToolResult{r.outcome == FareLoadOutcome::Accepted ? 0 : 1, out.toUtf8(), {}};
}

// Splits the arguments into a request without running anything. Options in front of the command
// word are read by the parser, while everything from that word on arrives in `words`, so "dump
// --encoding cp932 a.hy3" gives the command dump and three arguments.
DataCommandLine readDataCommandLine(const QStringList &arguments)
{
    using Request = DataCommandLine::Request;
    QCommandLineParser parser;
    commandline::addHelpAndVersion(parser);
    // Everything from the command word on is the command's to read.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const commandline::ParsedLine line = commandline::parseCommandLine(parser, arguments, -1);
    DataCommandLine result;
    switch (line.request) {
    case commandline::LineRequest::Help:
        result.request = Request::Help;
        return result;
    case commandline::LineRequest::Version:
        result.request = Request::Version;
        return result;
    // A stray option before the command word ends here as well and is reported as an unknown
    // command, since only help and version are set up as options at that place.
    case commandline::LineRequest::UnknownOption:
    case commandline::LineRequest::MissingValue:
    case commandline::LineRequest::ExtraArgument:
        result.request = Request::UsageError;
        result.error = QCoreApplication::translate("DataTool", "unknown command \"%1\"").arg(line.argument);
        return result;
    case commandline::LineRequest::Run:
        break;
    }
    const QStringList words = parser.positionalArguments();
    // The parser leaves options after the command word alone, so "dump --help" must be caught
    // here. All words are searched before a command is chosen, so help wins over version, and a
    // file really named -h cannot be passed by that bare name.
    if (words.contains(QStringLiteral("--help")) || words.contains(QStringLiteral("-h"))) {
        result.request = Request::Help;
    } else if (words.contains(QStringLiteral("--version"))) {
        result.request = Request::Version;
    } else if (words.isEmpty()) {
        result.request = Request::UsageError;
        result.error = QCoreApplication::translate("DataTool", "a command is needed");
    } else {
        result.command = words.first();
        result.arguments = words.mid(1);
    }
    return result;
}

ToolResult runFareDataCommand(const DataCommandLine &line, const QByteArray &moreCommands)
{
    switch (line.request) {
    case DataCommandLine::Request::Help:
        return DataToolCommandLine(moreCommands).help();
    case DataCommandLine::Request::Version:
        return DataToolCommandLine().version();
    case DataCommandLine::Request::UsageError:
        return usageError(line.error, moreCommands);
    case DataCommandLine::Request::Command:
        break;
    }
    const QString &command = line.command;
    QStringList rest = line.arguments;
    CsvEncoding dumpEncoding = CsvEncoding::Utf8;
    if (command == u"dump") {
        // The option is taken out with its value before the arguments are counted: "--encoding
        // cp932 a.hy3" and "a.hy3 --encoding cp932" both leave one. For other commands it stays in
        // and counts as ordinary arguments.
        const qsizetype at = rest.indexOf(QStringLiteral("--encoding"));
        if (at >= 0) {
            // value() gives an empty text when nothing follows --encoding, which matches no name
            // and so ends in the usage error.
            const QString name = rest.value(at + 1).toLower();
            if (name == u"cp932" || name == u"shift_jis" || name == u"sjis")
                dumpEncoding = CsvEncoding::Cp932;
            else if (name != u"utf-8" && name != u"utf8")
                return usageError(QCoreApplication::translate("DataTool", "--encoding takes utf-8 or cp932"),
                                  moreCommands);
            rest.remove(at, 2);
        }
    }
    struct Command
    {
        const char *name;
        qsizetype arguments;
    };
    // The counts are those left after --encoding is removed. A new entry also needs its own branch
    // in the loop, as a command that matches no branch there is treated as check.
    static constexpr Command commands[] = {{"dump", 1}, {"build", 2}, {"check", 3}, {"settings-dump", 1}};
    for (const Command &c : commands) {
        if (command != QLatin1String(c.name))
            continue;
        if (rest.size() != c.arguments)
            return usageError(
                QCoreApplication::translate("DataTool", "%1 takes %2 argument(s)").arg(command).arg(c.arguments),
                moreCommands);
        if (command == u"dump")
            return dumpCommand(rest[0], dumpEncoding);
        if (command == u"build")
            return buildCommand(rest[0], rest[1]);
        if (command == u"settings-dump") {
            const settings::DumpResult d = settings::dumpSettingsFile(rest[0]);
            // The program name goes in front only when there is an error text, so a dump without
            // one leaves the error output empty.
            return ToolResult{d.exitCode, d.out, d.err.isEmpty() ? QByteArray() : "yoruka-data: " + d.err};
        }
        // Only check gets this far. A malformed route is a usage error, while a well-formed one
        // whose file cannot be loaded is left to checkCommand and gives status 1.
        if (!routeNumber(rest[1]))
            return usageError(QCoreApplication::translate(
                                  "DataTool", "ROUTE must be a route number (1 to 5 digits, 1 to %1), not \"%2\"")
                                  .arg(kMaxRouteNumber)
                                  .arg(rest[1]),
                              moreCommands);
        return checkCommand(rest[0], rest[1], rest[2]);
    }
    return usageError(QCoreApplication::translate("DataTool", "unknown command \"%1\"").arg(command), moreCommands);
}

// `moreCommands` is help text only: a command named just there ends as unknown here, so a caller
// that adds commands must pick them out before calling.
ToolResult runFareDataCommand(const QStringList &arguments, const QByteArray &moreCommands)
{
    return runFareDataCommand(readDataCommandLine(arguments), moreCommands);
}

} // namespace yoruka::data
