/*
 * Turns the arguments of yoruka-render into a checked set of options, or into a request for help
 * or the version, or into an error message. The shared command line code first finds faults in the
 * form of the line, then the route options are read, then the numbers are checked for range, and
 * last come the rules between options. The first failure ends the work, and the options are handed
 * out only after the last check. Nothing is printed or drawn here: the caller does that with the
 * result and the two text functions.
 */
#include "tools/render/RenderOptions.h"

#include "tools/shared/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <functional>
#include <utility>

namespace yoruka::render {

// Translated on each call, so the tool's translation has to be installed before this is asked for.
QString renderUsage()
{
    return QCoreApplication::translate(
        "RenderTool", "Usage: yoruka-render [--data DIR] --route DIGITS --section DIGITS [--forward K] [--back K]\n"
                      "                     [--late-night] [--clear] [--scroll-ms T] [--settings FILE.in4]\n"
                      "                     [--ticket-plugin FILE.4SP [--company K] [--ticket-out TICKET.png]]\n"
                      "                     --out PANEL.png [--ctl-out CTL.png]\n"
                      "       yoruka-render ... --frames DIR --fps F --seconds S\n"
                      "\n"
                      "Draws the fare panel as the simulator shows it, without opening a window.\n"
                      "It types the route and section on the keypad, presses リセット (without the\n"
                      "lamp test's pause), then データ送り K times and データ戻し K times, and\n"
                      "writes the panel's 668 x 335 client area as PNG.\n"
                      "\n"
                      "  --data DIR        folder of the fare data files (default: the one the settings\n"
                      "                    file names, else the current folder)\n"
                      "  --route DIGITS    route number (系統) as typed, up to 5 digits\n"
                      "  --section DIGITS  starting section (区間) as typed, up to 3 digits\n"
                      "  --forward K       press データ送り K times after the reset\n"
                      "  --back K          then press データ戻し K times\n"
                      "  --late-night      tick 深夜料金 before the reset (doubled fares)\n"
                      "  --clear           press 表示消去 at the end (blank panel)\n"
                      "  --scroll-ms T     show a long stop name T milliseconds after it was set\n"
                      "  --settings FILE   read the options from a settings file (.in4) before drawing;\n"
                      "                    a file the program would refuse prints its message, exit 1\n"
                      "  --out PANEL.png   where to write the fare panel\n"
                      "  --ctl-out CTL.png also write the control panel\n"
                      "  --ticket-plugin FILE  switch the ticket preview on with this plugin and\n"
                      "                    open the preview area of the control panel\n"
                      "  --company K       choose company K (0 = the first) of the plugin's list\n"
                      "  --ticket-out TICKET.png  also write the ticket of the stop shown, at the\n"
                      "                    plugin's size\n"
                      "  --frames DIR      write the scrolling panel as DIR/frame-00000.png, ...\n"
                      "  --fps F           frames per second for --frames\n"
                      "  --seconds S       length of the animation for --frames\n"
                      "  --help            show this text\n"
                      "  --version         show the version\n"
                      "\n"
                      "Exit status: 0 when the pictures were written; 1 when the route is refused\n"
                      "or a file is no ticket plugin (the program's message is printed) or a file\n"
                      "cannot be written; 2 on a wrong command line.\n");
}

QString renderVersion()
{
    return QStringLiteral("yoruka-render " YORUKA_VERSION "\n");
}

// Exactly one outcome is set in the result: help, version, an error text or the options. A caller
// must look at help and version first, because in those cases the options are empty although
// nothing is wrong.
RenderParse parseRenderArguments(const QStringList &arguments)
{
    RenderParse result;
    // Sets the message and returns a copy of the result. The options in it are still empty at each
    // place that calls this, which is how the caller recognises a failure.
    auto fail = [&result](const QString &message) {
        result.error = message;
        return result;
    };
    QCommandLineParser parser;
    tools::addHelpAndVersion(parser);
    tools::addRouteOptions(parser);
    // The usage text describes them; a value name makes an option take a value.
    parser.addOptions({
        {QStringLiteral("forward"), {}, QStringLiteral("K")},
        {QStringLiteral("back"), {}, QStringLiteral("K")},
        {QStringLiteral("clear"), {}},
        {QStringLiteral("scroll-ms"), {}, QStringLiteral("T")},
        {QStringLiteral("out"), {}, QStringLiteral("PANEL.png")},
        {QStringLiteral("ctl-out"), {}, QStringLiteral("CTL.png")},
        {QStringLiteral("ticket-plugin"), {}, QStringLiteral("FILE")},
        {QStringLiteral("company"), {}, QStringLiteral("K")},
        {QStringLiteral("ticket-out"), {}, QStringLiteral("TICKET.png")},
        {QStringLiteral("frames"), {}, QStringLiteral("DIR")},
        {QStringLiteral("fps"), {}, QStringLiteral("F")},
        {QStringLiteral("seconds"), {}, QStringLiteral("S")},
    });
    const tools::ParsedLine line = tools::parseCommandLine(parser, arguments);
    if (line.request == tools::LineRequest::Help) {
        result.help = true;
        return result;
    }
    if (line.request == tools::LineRequest::Version) {
        result.version = true;
        return result;
    }
    // Whatever is not a plain run by now is a fault in the line itself, such as an unknown option
    // or a missing value, and faultMessage has a text for it.
    if (line.request != tools::LineRequest::Run)
        return fail(tools::faultMessage(line));

    RenderOptions o;
    // Fills the inherited part of o with the options shared between tools. An empty string means
    // that all of them were acceptable.
    if (const QString error = tools::readRouteOptions(parser, o); !error.isEmpty())
        return fail(error);
    // Each reads a value into o and says whether it may stand there.
    using Reader = std::function<bool(const QString &)>;
    // Accepts whole numbers from 0 up to the largest int. "2x" fails in toInt and "-1" fails the
    // range test. The target is overwritten even on failure, which does no harm because a failure
    // drops o altogether.
    const auto count = [](const QString &v, int &into) {
        bool ok = false;
        into = v.toInt(&ok);
        return ok && into >= 0;
    };
    // The readers capture o by reference and run in the loop below, while o is still in scope. An
    // option listed here must also be declared to the parser above, or values() finds nothing for
    // it.
    const std::pair<const char *, Reader> numbers[] = {
        {"forward", [&](const QString &v) { return count(v, o.forward); }},
        {"back", [&](const QString &v) { return count(v, o.back); }},
        {"company",
         [&](const QString &v) {
             // Read into a local int because count cannot write into an optional. Assigning it
             // afterwards marks the option as given, so --company 0, the first company, stays
             // distinct from no --company at all.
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
        {"fps",
         [&](const QString &v) {
             bool ok = false;
             o.fps = v.toDouble(&ok);
             return ok && o.fps > 0 && o.fps <= 1000;
         }},
        {"seconds",
         [&](const QString &v) {
             bool ok = false;
             o.seconds = v.toDouble(&ok);
             return ok && o.seconds > 0 && o.seconds <= 3600;
         }},
    };
    for (const auto &[name, read] : numbers) {
        const QString option = QLatin1String(name);
        // An option that was not given has no values, so its default in o stays. One given several
        // times is checked each time and the last value wins: --forward 2 --forward 5 leaves 5,
        // but --forward x --forward 5 is an error.
        for (const QString &v : parser.values(option)) {
            if (!read(v))
                return fail(QCoreApplication::translate("RenderTool", "bad value for --%1: %2").arg(option, v));
        }
    }
    o.clear = parser.isSet(QStringLiteral("clear"));
    // value() gives an empty string for an option that is absent, so from here on an empty path
    // means that this output or plugin was not asked for.
    o.out = parser.value(QStringLiteral("out"));
    o.ctlOut = parser.value(QStringLiteral("ctl-out"));
    o.ticketPlugin = parser.value(QStringLiteral("ticket-plugin"));
    o.ticketOut = parser.value(QStringLiteral("ticket-out"));
    o.framesDir = parser.value(QStringLiteral("frames"));

    // A control panel or ticket picture alone is not enough: one of these two outputs has to be
    // named as well.
    if (o.framesDir.isEmpty() && o.out.isEmpty())
        return fail(QCoreApplication::translate("RenderTool", "--out (or --frames) is required"));
    // Tests whether a company was given, not its number, so --company 0 without a plugin is
    // refused too.
    if (o.ticketPlugin.isEmpty() && (o.company || !o.ticketOut.isEmpty()))
        return fail(QCoreApplication::translate("RenderTool", "--company and --ticket-out need --ticket-plugin"));
    // Values that were given have passed their range checks, so a value of 0 here can only be the
    // default. The reverse is allowed: --fps or --seconds without --frames passes.
    if (!o.framesDir.isEmpty() && (o.fps <= 0 || o.seconds <= 0))
        return fail(QCoreApplication::translate("RenderTool", "--frames needs --fps and --seconds"));
    // The only place where the options are filled in, so a caller that finds them can count on all
    // the checks above.
    result.options = o;
    return result;
}

} // namespace yoruka::render
