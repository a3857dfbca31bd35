#include "tools/render/RenderOptions.h"

#include "tools/shared/RouteArgument.h"


namespace yoruka::render {

QString renderUsage()
{
    return QStringLiteral(
        "Usage: yoruka-render [--data DIR] --route DIGITS --section DIGITS [--forward K] [--back K]\n"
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

RenderParse parseRenderArguments(const QStringList &arguments)
{
    RenderParse result;
    RenderOptions o;
    bool haveRoute = false;
    bool haveSection = false;
    auto fail = [&result](const QString &message) {
        result.error = message;
        return result;
    };
    for (int i = 0; i < arguments.size(); ++i) {
        const QString arg = arguments.at(i);
        auto value = [&](QString &into) {
            if (i + 1 >= arguments.size())
                return false;
            into = arguments.at(++i);
            return true;
        };
        QString v;
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            result.help = true;
            return result;
        } else if (arg == QLatin1String("--version")) {
            result.version = true;
            return result;
        } else if (arg == QLatin1String("--late-night")) {
            o.lateNight = true;
        } else if (arg == QLatin1String("--clear")) {
            o.clear = true;
        } else if (arg == QLatin1String("--data") || arg == QLatin1String("--route") || arg == QLatin1String("--section")
                   || arg == QLatin1String("--forward") || arg == QLatin1String("--back")
                   || arg == QLatin1String("--scroll-ms") || arg == QLatin1String("--settings")
                   || arg == QLatin1String("--out") || arg == QLatin1String("--ctl-out")
                   || arg == QLatin1String("--frames") || arg == QLatin1String("--fps")
                   || arg == QLatin1String("--seconds") || arg == QLatin1String("--ticket-plugin")
                   || arg == QLatin1String("--company") || arg == QLatin1String("--ticket-out")) {
            if (!value(v))
                return fail(arg + QStringLiteral(" needs a value"));
            bool ok = true;
            if (arg == QLatin1String("--data")) {
                o.dataFolder = v;
            } else if (arg == QLatin1String("--route")) {
                if (const QString error = tools::routeArgumentError(arg, v); !error.isEmpty())
                    return fail(error);
                o.route = v;
                haveRoute = true;
            } else if (arg == QLatin1String("--section")) {
                if (const QString error = tools::routeArgumentError(arg, v); !error.isEmpty())
                    return fail(error);
                o.section = v;
                haveSection = true;
            } else if (arg == QLatin1String("--forward")) {
                o.forward = v.toInt(&ok);
                ok = ok && o.forward >= 0;
            } else if (arg == QLatin1String("--back")) {
                o.back = v.toInt(&ok);
                ok = ok && o.back >= 0;
            } else if (arg == QLatin1String("--scroll-ms")) {
                o.scrollMs = v.toLongLong(&ok);
                ok = ok && o.scrollMs >= 0;
            } else if (arg == QLatin1String("--settings")) {
                o.settingsFile = v;
            } else if (arg == QLatin1String("--out")) {
                o.out = v;
            } else if (arg == QLatin1String("--ctl-out")) {
                o.ctlOut = v;
            } else if (arg == QLatin1String("--frames")) {
                o.framesDir = v;
            } else if (arg == QLatin1String("--fps")) {
                o.fps = v.toDouble(&ok);
                ok = ok && o.fps > 0 && o.fps <= 1000;
            } else if (arg == QLatin1String("--ticket-plugin")) {
                o.ticketPlugin = v;
            } else if (arg == QLatin1String("--company")) {
                o.company = v.toInt(&ok);
                ok = ok && *o.company >= 0;
            } else if (arg == QLatin1String("--ticket-out")) {
                o.ticketOut = v;
            } else if (arg == QLatin1String("--seconds")) {
                o.seconds = v.toDouble(&ok);
                ok = ok && o.seconds > 0 && o.seconds <= 3600;
            }
            if (!ok)
                return fail(QStringLiteral("bad value for %1: %2").arg(arg, v));
        } else {
            return fail(QStringLiteral("unknown argument: ") + arg);
        }
    }
    if (!haveRoute || !haveSection)
        return fail(QStringLiteral("--route and --section are required"));
    if (o.framesDir.isEmpty() && o.out.isEmpty())
        return fail(QStringLiteral("--out (or --frames) is required"));
    if (o.ticketPlugin.isEmpty() && (o.company || !o.ticketOut.isEmpty()))
        return fail(QStringLiteral("--company and --ticket-out need --ticket-plugin"));
    if (!o.framesDir.isEmpty() && (o.fps <= 0 || o.seconds <= 0))
        return fail(QStringLiteral("--frames needs --fps and --seconds"));
    result.options = o;
    return result;
}

} // namespace yoruka::render
