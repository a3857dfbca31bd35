/*
 * Turns the argument list of yoruka-render into a RenderOptions, or into a result that says why it
 * cannot. RenderCommandLine declares the options and the help text; parseRenderArguments reads a
 * line with it in stages: the shared route options, the values that need converting, the plain
 * texts, and last the rules between options. The first stage that refuses ends the reading. The
 * rules matter to runRender, which relies on several of them without checking again. Each call
 * builds its own command line, so nothing is kept between calls.
 */
#include "tools/render/RenderOptions.h"

#include "signs/SignGeometry.h"
#include "tools/shared/LanguageOptions.h"
#include "tools/shared/OptionValues.h"

#include <QCoreApplication>

namespace yoruka::render {

namespace {

// A free function, because its result is passed to the base class constructor before the object
// exists. The texts are translated at each call.
commandline::ProgramHelp renderHelp()
{
    commandline::ProgramHelp help;
    help.usage = QCoreApplication::translate(
        "RenderTool", "Usage: yoruka-render [--data DIR] --route DIGITS --section DIGITS [--forward K] [--back K]\n"
                      "                     [--late-night] [--clear] [--scroll-ms T] [--settings FILE.in4|none]\n"
                      "                     [--ticket-plugin FILE.4SP [--company K] [--ticket-out TICKET.png]]\n"
                      "                     [--language L] --out PANEL.png [--ctl-out CTL.png]\n"
                      "       yoruka-render ... --sign front|side|rear [--dot-pitch P] --out SIGN.png\n"
                      "       yoruka-render ... --frames DIR --fps F --seconds S\n");
    help.description = QCoreApplication::translate(
        "RenderTool", "Draws the fare panel as the simulator shows it, without opening a window.\n"
                      "It types the route and section on the keypad, presses リセット (without the\n"
                      "lamp test's pause), then データ送り K times and データ戻し K times, and\n"
                      "writes the panel's 668 x 335 client area as PNG.\n");
    help.closing = QCoreApplication::translate(
        "RenderTool", "Exit status: 0 when the pictures were written; 1 when the route is refused\n"
                      "or a file is no ticket plugin (the program's message is printed) or a file\n"
                      "cannot be written; 2 on a wrong command line.\n");
    help.column = 20;
    return help;
}

// Translates a text that was marked with QT_TRANSLATE_NOOP. The tool that collects the texts
// cannot see through the variable here, so each literal needs the mark at the place of the call,
// with the same context "RenderTool"; under another context the lookup would miss and show the
// source text.
QString described(const char *text)
{
    return QCoreApplication::translate("RenderTool", text);
}

} // namespace

// The options shared with other tools come from routeOptions, which is given this tool's wording
// for the data folder and the settings file. Those added after them belong to yoruka-render alone.
// An entry with a third string takes a value; "clear" has none and is a switch.
RenderCommandLine::RenderCommandLine() : CommandLine(QStringLiteral("yoruka-render"), renderHelp())
{
    addOptions(tools::routeOptions(
        described(QT_TRANSLATE_NOOP("RenderTool", "folder of the fare data files (default: the one the settings\n"
                                                  "file names, else the current folder)")),
        described(QT_TRANSLATE_NOOP("RenderTool", "read the options from a settings file (.in4) before drawing;\n"
                                                  "a file the program would refuse prints its message, exit 1\n"
                                                  "(default: the simulator's own file, else the system-wide\n"
                                                  "defaults; none: the built-in values)"))));
    addOptions({
        {QStringLiteral("forward"),
         described(QT_TRANSLATE_NOOP("RenderTool", "press データ送り K times after the reset")), QStringLiteral("K")},
        {QStringLiteral("back"), described(QT_TRANSLATE_NOOP("RenderTool", "then press データ戻し K times")),
         QStringLiteral("K")},
        {QStringLiteral("clear"),
         described(QT_TRANSLATE_NOOP("RenderTool", "press 表示消去 at the end (blank panel)"))},
        {QStringLiteral("scroll-ms"),
         described(QT_TRANSLATE_NOOP("RenderTool", "show a long stop name T milliseconds after it was set")),
         QStringLiteral("T")},
        {QStringLiteral("language"),
         described(QT_TRANSLATE_NOOP("RenderTool", "show the stop name in language L (ja, en, zh-Hans, zh-Hant,\n"
                                                   "ko) from the route's N.names.csv; a stop without a name\n"
                                                   "in it shows its Japanese one")),
         QStringLiteral("L")},
        {QStringLiteral("out"), described(QT_TRANSLATE_NOOP("RenderTool", "where to write the fare panel")),
         QStringLiteral("PANEL.png")},
        {QStringLiteral("ctl-out"), described(QT_TRANSLATE_NOOP("RenderTool", "also write the control panel")),
         QStringLiteral("CTL.png")},
        {QStringLiteral("ticket-plugin"),
         described(QT_TRANSLATE_NOOP("RenderTool", "switch the ticket preview on with this plugin and\n"
                                                   "open the preview area of the control panel")),
         QStringLiteral("FILE")},
        {QStringLiteral("company"),
         described(QT_TRANSLATE_NOOP("RenderTool", "choose company K (0 = the first) of the plugin's list")),
         QStringLiteral("K")},
        {QStringLiteral("ticket-out"),
         described(QT_TRANSLATE_NOOP("RenderTool", "also write the ticket of the stop shown, at the\n"
                                                   "plugin's size")),
         QStringLiteral("TICKET.png")},
        {QStringLiteral("sign"),
         described(QT_TRANSLATE_NOOP("RenderTool", "write the destination sign (front, side or rear) at the\n"
                                                   "stop shown to --out instead of the fare panel")),
         QStringLiteral("KIND")},
        {QStringLiteral("dot-pitch"),
         described(QT_TRANSLATE_NOOP("RenderTool", "pixels from one sign dot to the next (default 4;\n"
                                                   "1 draws one pixel a dot)")),
         QStringLiteral("P")},
        {QStringLiteral("frames"),
         described(QT_TRANSLATE_NOOP("RenderTool", "write the scrolling panel as DIR/frame-00000.png, ...")),
         QStringLiteral("DIR")},
        {QStringLiteral("fps"), described(QT_TRANSLATE_NOOP("RenderTool", "frames per second for --frames")),
         QStringLiteral("F")},
        {QStringLiteral("seconds"), described(QT_TRANSLATE_NOOP("RenderTool", "length of the animation for --frames")),
         QStringLiteral("S")},
    });
}

// Built afresh for each call, so the text follows the translator installed at that time.
QString renderUsage()
{
    return RenderCommandLine().helpText();
}

QString renderVersion()
{
    return RenderCommandLine().versionText();
}

// The options are gathered in a local and copied into the result only at the very end, so a
// refused line never hands on half-read options. To add an option, declare it in the constructor,
// read it here and put any rule that ties it to others after the readings.
RenderParse parseRenderArguments(const QStringList &arguments)
{
    RenderParse result;
    RenderCommandLine commandLine;
    // On false the result already holds what the caller needs, and there are no options to read.
    if (!tools::readToolLine(commandLine, arguments, result))
        return result;
    const QCommandLineParser &parser = commandLine.parser();

    RenderOptions o;
    // Fills the route part of o and returns the message of a refusal; an empty text means that all
    // went well.
    if (const QString error = tools::readRouteOptions(parser, o); !error.isEmpty())
        return result.fail(error);
    // Reads a whole number from 0 up. Text that is no number, or one too large for an int such as
    // 2147483648, clears ok. The target is written even when the value is refused: "-1" stores -1
    // and returns false, so callers must go by the return value.
    const auto count = [](const QString &v, int &into) {
        bool ok = false;
        into = v.toInt(&ok);
        return ok && into >= 0;
    };
    // Each entry pairs an option with a reader that stores the value in o and returns whether it
    // is acceptable. A refusal comes back as a message and ends the parse below.
    const QString refused = tools::readOptionValues(
        parser, {
                    {"forward", [&](const QString &v) { return count(v, o.forward); }},
                    {"back", [&](const QString &v) { return count(v, o.back); }},
                    {"company",
                     [&](const QString &v) {
                         // The company is optional, and "not given" differs from 0, the first in
                         // the list, so the number goes through a local. Its upper limit depends
                         // on the plugin and is checked in setUpTicketPreview once that is loaded.
                         int company = 0;
                         const bool ok = count(v, company);
                         o.company = company;
                         return ok;
                     }},
                    {"scroll-ms",
                     [&](const QString &v) {
                         bool ok = false;
                         o.scrollMs = v.toLongLong(&ok);
                         return ok && o.scrollMs >= 0;
                     }},
                    {"dot-pitch",
                     [&](const QString &v) { return count(v, o.dotPitch) && o.dotPitch >= 1 && o.dotPitch <= 16; }},
                    {"fps",
                     [&](const QString &v) {
                         // Fractions such as 29.97 are accepted. "nan" is refused too, since it
                         // fails both comparisons. Zero must stay out because saveFrames divides
                         // by the rate.
                         bool ok = false;
                         o.fps = v.toDouble(&ok);
                         return ok && o.fps > 0 && o.fps <= 1000;
                     }},
                    {"language", [&](const QString &v) { return tools::readShownLanguage(v, o.language); }},
                    {"seconds",
                     [&](const QString &v) {
                         bool ok = false;
                         // Together with the limit on fps this bounds the animation at 1000 * 3600
                         // = 3,600,000 frames, which fits the int in saveFrames. A part frame
                         // counts as a whole one there: 12.5 fps for 0.5 seconds is 6.25, so 7
                         // pictures.
                         o.seconds = v.toDouble(&ok);
                         return ok && o.seconds > 0 && o.seconds <= 3600;
                     }},
                });
    if (!refused.isEmpty())
        return result.fail(refused);
    o.clear = parser.isSet(QStringLiteral("clear"));
    // value() gives an empty string for an option that is absent, and the checks below and
    // runRender take empty as "not asked for". If an option is repeated, its last value counts.
    o.out = parser.value(QStringLiteral("out"));
    o.ctlOut = parser.value(QStringLiteral("ctl-out"));
    o.ticketPlugin = parser.value(QStringLiteral("ticket-plugin"));
    o.ticketOut = parser.value(QStringLiteral("ticket-out"));
    o.framesDir = parser.value(QStringLiteral("frames"));
    o.sign = parser.value(QStringLiteral("sign"));

    if (o.framesDir.isEmpty() && o.out.isEmpty())
        return result.fail(QCoreApplication::translate("RenderTool", "--out (or --frames) is required"));
    // runRender sets up the ticket preview only when a plugin is named, so without one there would
    // be no company list to choose from and no ticket to write.
    if (o.ticketPlugin.isEmpty() && (o.company || !o.ticketOut.isEmpty()))
        return result.fail(
            QCoreApplication::translate("RenderTool", "--company and --ticket-out need --ticket-plugin"));
    // saveSign dereferences the result of signKindNamed without a test, so an unknown kind has to
    // be stopped here.
    if (!o.sign.isEmpty() && !signs::signKindNamed(o.sign))
        return result.fail(
            QCoreApplication::translate("RenderTool", "--sign is front, side or rear, not \"%1\"").arg(o.sign));
    // runRender returns straight after writing the sign to --out, before it would come to the
    // frames.
    if (!o.sign.isEmpty() && (o.out.isEmpty() || !o.framesDir.isEmpty()))
        return result.fail(QCoreApplication::translate("RenderTool", "--sign needs --out and no --frames"));
    // The readers above refuse zero and less, so such a value here means that the option was not
    // given.
    if (!o.framesDir.isEmpty() && (o.fps <= 0 || o.seconds <= 0))
        return result.fail(QCoreApplication::translate("RenderTool", "--frames needs --fps and --seconds"));
    result.options = o;
    return result;
}

} // namespace yoruka::render
