/*
 * Turns the arguments into a ProgramOptions, produces the answer when they ask for something other
 * than a run, and puts a run's options into the started program. programOptions checks the values
 * and stops at the first fault; its result goes to programAnswer, or for a run to
 * applyProgramOptions after startUp. Nothing is kept between calls: the functions that need a
 * SimulatorCommandLine build their own. preferX11Platform stands apart from this path and only
 * sets the environment.
 */
#include "app/ProgramCommandLine.h"

#include "app/Program.h"
#include "board/RouteNumber.h"
#include "sound/VoiceTape.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <QtGlobal>

#include <optional>

namespace yoruka::app {

namespace {

// Accepts ASCII digits only, so full-width digits are refused, and so is an empty text. With
// maxLength 3, "012" passes and "1234" does not. The limit also keeps a later toInt() in range.
bool isDigits(const QString &text, int maxLength)
{
    if (text.isEmpty() || text.size() > maxLength)
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// Starts from fresh options, so values accepted before the fault are dropped: a good --data
// followed by a bad --route returns an empty dataFolder.
ProgramOptions failure(const QString &error)
{
    ProgramOptions options;
    options.request = ProgramRequest::Error;
    options.error = SimulatorCommandLine().faultLine(error);
    return options;
}

// Runs each time a SimulatorCommandLine is built and translates the texts then, so a translator
// counts only if it was installed before that. Without one the English source texts are used.
commandline::ProgramHelp simulatorHelp()
{
    commandline::ProgramHelp help;
    help.usage = QCoreApplication::translate(
        "SimulatorCommandLine", "Usage: yoruka [--data DIR] [--route N [--section S] [--tape R]] [Qt options]\n"
                                "       yoruka --help | --version\n");
    help.description = QCoreApplication::translate(
        "SimulatorCommandLine", "Simulates the fare display unit (運賃表示器) of a Japanese route bus and the\n"
                                "driver's control panel (集中操作盤) that runs it. The fare panel opens at the\n"
                                "screen's top-left, the control panel at its bottom-right. Enter a route (系統)\n"
                                "and a section (区間), press リセット, then step with データ送り and データ戻し.\n"
                                "\n"
                                "A route's fares are read from ROUTE.hy3 and its announcements from\n"
                                "ROUTEtp.csv, in the folders named in the options (設定...). An empty folder\n"
                                "means the folder the program was started in; started from the desktop's\n"
                                "menu, that is the installed sample folder share/yoruka/examples (route 12).\n");
    help.closing = QCoreApplication::translate(
        "SimulatorCommandLine", "Environment:\n"
                                "  QT_QPA_PLATFORM   window system interface; when unset, xcb (X11, or XWayland\n"
                                "                    on a Wayland desktop), since the program places and drags\n"
                                "                    its own windows\n"
                                "  YORUKA_SOUNDFONT  SoundFont for MIDI sounds (default\n"
                                "                    /usr/share/sounds/sf2/default-GM.sf2)\n"
                                "  SDL_AUDIODRIVER   SDL's audio output (pipewire, pulseaudio, alsa, ...)\n"
                                "\n"
                                "Exit status: 0 when the end was confirmed (ヨルカを終了しますか？ answered\n"
                                "はい), 2 for a wrong option (a missing folder, a bad number). Without a\n"
                                "usable display Qt stops the program with a message.\n");
    help.column = 17;
    return help;
}

// QT_TRANSLATE_NOOP only marks a text for the translation files; the lookup happens here. The
// context must be the same string in both places, or no translation is found.
QString described(const char *text)
{
    return QCoreApplication::translate("SimulatorCommandLine", text);
}

} // namespace

SimulatorCommandLine::SimulatorCommandLine() : CommandLine(QStringLiteral("yoruka"), simulatorHelp())
{
    // The last string of each entry names its value. The defaults mentioned in the descriptions
    // are not set here: programOptions fills them in, because it has to tell an absent option from
    // a given one.
    addOptions({
        {QStringLiteral("data"),
         described(QT_TRANSLATE_NOOP("SimulatorCommandLine",
                                     "read ROUTE.hy3 and ROUTEtp.csv from DIR for this run only;\n"
                                     "the settings keep the folders chosen in the options")),
         QStringLiteral("DIR")},
        {QStringLiteral("route"),
         described(QT_TRANSLATE_NOOP("SimulatorCommandLine",
                                     "once the windows are up, type route N (1 to 5 digits) on the\n"
                                     "keypad and press リセット")),
         QStringLiteral("N")},
        {QStringLiteral("section"),
         described(QT_TRANSLATE_NOOP("SimulatorCommandLine", "the section typed with it (1 to 3 digits, default 1)")),
         QStringLiteral("S")},
        {QStringLiteral("tape"),
         described(QT_TRANSLATE_NOOP("SimulatorCommandLine",
                                     "then wind the voice tape to record R (1 to 5 digits; default 0,\n"
                                     "before the first), so that 送り speaks the record after it")),
         QStringLiteral("R")},
    });
}

// The values are checked in the order data, route, section, tape, and the first fault is the one
// reported. For example, --route 12 --tape 5 gives route "12", section "1" and tape 5, while
// --tape 5 alone is refused.
ProgramOptions programOptions(const QStringList &arguments)
{
    // Qt takes its own options when the application is made; these are read first.
    SimulatorCommandLine commandLine;
    const commandline::ParsedLine line = commandLine.read(commandLine.ownArguments(arguments), -1);
    // The braces fill the fields in the order ProgramOptions declares them, so a field added in
    // the middle of the struct must be added here and in the Version case too. The section is
    // empty in these results, not "1".
    if (line.request == commandline::LineRequest::Help)
        return {ProgramRequest::Help, {}, {}, {}, 0, {}};
    if (line.request == commandline::LineRequest::Version)
        return {ProgramRequest::Version, {}, {}, {}, 0, {}};
    if (line.request != commandline::LineRequest::Run)
        return failure(commandline::faultMessage(line));
    // The last one given counts.
    const auto given = [&commandLine](const char *name) -> std::optional<QString> {
        // An absent option gives no value, while one given with an empty text gives an empty
        // string. That is how an empty --data gets refused below instead of being passed over.
        const QString option = QLatin1String(name);
        if (!commandLine.parser().isSet(option))
            return std::nullopt;
        return commandLine.parser().value(option);
    };
    const std::optional<QString> data = given("data"), route = given("route"), section = given("section"),
                                 tape = given("tape");

    ProgramOptions options;
    if (data) {
        const QFileInfo folder(*data);
        if (data->isEmpty() || !folder.isDir())
            return failure(
                QCoreApplication::translate("SimulatorCommandLine", "--data: no such folder: %1").arg(*data));
        // Made absolute at once, so a relative folder keeps meaning the one under the starting
        // directory even if the working directory changes later.
        options.dataFolder = folder.absoluteFilePath();
    }
    if (route) {
        // routeNumber serves only as a test. The route stays text as it was written, because its
        // digits are typed on the keypad later.
        if (!board::routeNumber(*route))
            return failure(
                QCoreApplication::translate("SimulatorCommandLine", "--route: not a route number (1 to 5 digits): %1")
                    .arg(*route));
        options.route = *route;
    }
    if (section) {
        // applyProgramOptions stops early when there is no route, so a section on its own would be
        // dropped without a word. The same holds for --tape below.
        if (!route)
            return failure(QCoreApplication::translate("SimulatorCommandLine", "--section needs --route"));
        if (!isDigits(*section, 3))
            return failure(QCoreApplication::translate("SimulatorCommandLine",
                                                       "--section: not a section number (1 to 3 digits): %1")
                               .arg(*section));
    }
    options.section = section.value_or(QStringLiteral("1"));
    if (tape) {
        if (!route)
            return failure(QCoreApplication::translate("SimulatorCommandLine", "--tape needs --route"));
        if (!isDigits(*tape, 5))
            return failure(
                QCoreApplication::translate("SimulatorCommandLine", "--tape: not a record number (1 to 5 digits): %1")
                    .arg(*tape));
        // At most five digits have passed the test, so the value is 99999 or less and fits an int.
        // --tape 0 gives the same result as leaving the option out.
        options.tape = tape->toInt();
    }
    return options;
}

// Does the full reading with all its checks, so a missing --data folder gives Error here and not
// Run.
ProgramRequest programRequest(const QStringList &arguments)
{
    return programOptions(arguments).request;
}

// The folder is set before the route is typed, so that the route is looked up in this run's
// folder. The lambda copies the strings because the caller's options may be gone when the event
// loop runs it; with the program as context, the call is dropped if the program is destroyed
// first.
void applyProgramOptions(Program &program, const ProgramOptions &options)
{
    if (!options.dataFolder.isEmpty())
        program.useDataFolderForThisRun(options.dataFolder);
    if (options.route.isEmpty())
        return;
    QTimer::singleShot(0, &program, [&program, route = options.route, section = options.section, tape = options.tape] {
        program.setRouteOnKeypad(route, section);
        // The reset rewound the tape: wound on to the section's record.
        if (tape > 0)
            program.voiceTape().setTapePosition(tape);
    });
}

QString programUsage()
{
    return SimulatorCommandLine().helpText();
}

QString programVersion()
{
    return SimulatorCommandLine().versionText();
}

// Meant for Help, Version and Error: a Run would come out as a refusal with an empty error. The
// error text has already been through faultLine in failure(). The switch has no default, so a
// compiler can warn when a new request is not handled.
commandline::ProgramOutput programAnswer(const ProgramOptions &options)
{
    const SimulatorCommandLine commandLine;
    switch (options.request) {
    case ProgramRequest::Help:
        return commandLine.help();
    case ProgramRequest::Version:
        return commandLine.version();
    case ProgramRequest::Run:
    case ProgramRequest::Error:
        break;
    }
    return commandLine.refusal(options.error);
}

void preferX11Platform()
{
    // A variable that is set but empty counts as unset and gets xcb too, while a value such as
    // "wayland" is kept. Qt reads the variable when the application object is made, so setting it
    // later has no effect.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

} // namespace yoruka::app
