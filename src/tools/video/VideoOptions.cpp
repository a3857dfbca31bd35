/*
 * Turns the arguments of yoruka-video into a VideoOptions, and supplies the help text and a report
 * of the voice --tape would use. parseVideoArguments registers the options, lets the shared
 * command line code sort out help, version and faults, then reads the values into a local
 * VideoOptions with the help of parseFps and parseSize. The first bad value ends the reading with
 * a message, and the options reach the result only when everything was accepted. No output is made
 * here and the settings files named on the line are not opened; runTripVideo does that later.
 */
#include "tools/video/VideoOptions.h"

#include "sound/OpenJTalk.h"
#include "sound/SpeechSettingsFile.h"
#include "tools/shared/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <numeric>
#include <utility>

namespace yoruka::video {

namespace {

// "30", "29.97" or "30000/1001", between 1 and 120 frames per second.
bool parseFps(const QString &text, int &num, int &den)
{
    // At most six digits a side keeps toInt from failing and 120 * den, at most 119999880, within
    // an int.
    static const QRegularExpression fraction(QStringLiteral("^([0-9]{1,6})/([0-9]{1,6})$"));
    static const QRegularExpression decimal(QStringLiteral("^([0-9]{1,3})(?:\\.([0-9]{1,3}))?$"));
    if (const auto m = fraction.match(text); m.hasMatch()) {
        num = m.captured(1).toInt();
        den = m.captured(2).toInt();
    } else if (const auto d = decimal.match(text); d.hasMatch()) {
        const QString decimals = d.captured(2);
        // The decimals become the denominator: "29.97" gives den 100 and num 29 * 100 + 97 = 2997,
        // while "30" has none and gives 30/1. So "29.97" is exactly 2997/100, not 30000/1001.
        den = int(std::pow(10, decimals.size()));
        num = d.captured(1).toInt() * den + (decimals.isEmpty() ? 0 : decimals.toInt());
    } else {
        return false;
    }
    // The range is tested by multiplying, so no fraction is lost: 120/1 and 1/1 pass, 1/2 does
    // not. A zero denominator is refused here too. num and den are already overwritten by then, so
    // a caller must not use them after false.
    if (num <= 0 || den <= 0 || num > 120 * den || num < den)
        return false;
    // Lowest terms: "29.50" arrives as 2950/100 and leaves as 59/2.
    const int g = std::gcd(num, den);
    num /= g;
    den /= g;
    return true;
}

// "720p", "1080p", "native" (the windows' own size) or "WxH".
bool parseSize(const QString &text, QSize &size)
{
    // "native" is handed on as an empty QSize, which runTripVideo tests with isEmpty() to film at
    // the windows' own size. These words and the "x" of WxH must be in lower case.
    if (text == QLatin1String("720p") || text == QLatin1String("1080p") || text == QLatin1String("native")) {
        size = text == QLatin1String("720p")    ? kVideoSize720p
               : text == QLatin1String("1080p") ? kVideoSize1080p
                                                : QSize();
        return true;
    }
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$"));
    const auto m = form.match(text);
    if (!m.hasMatch())
        return false;
    const int w = m.captured(1).toInt();
    const int h = m.captured(2).toInt();
    // Both sides must be even and from 16 to 4096: 1280x720 passes, 1279x720 does not. `size` is
    // left as it was on every refusal.
    if (w < 16 || h < 16 || w > 4096 || h > 4096 || w % 2 || h % 2)
        return false;
    size = QSize(w, h);
    return true;
}

} // namespace

QString videoUsage()
{
    // The literals join into one source string, which is also the key for its translation: after
    // any change here the translations must be updated, or the English text is shown. The parser
    // does not build this text, so a new option or changed default has to be entered by hand.
    return QCoreApplication::translate(
        "VideoTool", "Usage: yoruka-video [--data DIR] [--settings FILE.in4] --route DIGITS --section DIGITS\n"
                     "                    [--stops N] [--dwell SECONDS] [--tape] [--voice-settings FILE|none]\n"
                     "                    [--late-night] [--with-control-panel] [--fps F] [--size SIZE]\n"
                     "                    --out TRIP.mp4|TRIP.webm\n"
                     "\n"
                     "Films a trip on the simulator's own panel, with its sounds, into a video file.\n"
                     "It types the route and section on the keypad and presses リセット (the lamp\n"
                     "test lasts its 3 seconds), then stays at every stop for the dwell time while\n"
                     "the name scrolls, and presses データ送り, until the last stop or N stops.\n"
                     "Time is the video's own: the file comes out the same on every run, and\n"
                     "faster than the trip would take.\n"
                     "\n"
                     "  --data DIR            folder of the fare data and announcement files\n"
                     "                        (default: the current folder)\n"
                     "  --settings FILE       read the options (sounds, colours, ...) from a settings file\n"
                     "  --route DIGITS        route number (系統) as typed, up to 5 digits\n"
                     "  --section DIGITS      starting section (区間) as typed, up to 3 digits\n"
                     "  --stops N             stop after N stops, the first one included (default: all)\n"
                     "  --dwell SECONDS       time at every stop (default 8); a stop whose name\n"
                     "                        scrolls stays until the whole name has passed once\n"
                     "  --tape                press 送り on the voice tape when arriving at every stop\n"
                     "  --voice-settings FILE the voice of --tape: speed, halfTones, volumeDb and\n"
                     "                        voiceFile in the group [speech] of FILE, the form of\n"
                     "                        the simulator's ~/.config/yoruka/speech.ini (used when\n"
                     "                        this is not given); none: the built-in defaults with\n"
                     "                        the installed voice, the same on every machine\n"
                     "  --late-night          tick 深夜料金 before the reset (doubled fares)\n"
                     "  --with-control-panel  show the control panel to the right of the fare panel\n"
                     "  --fps F               frames per second: 30 (default), 60, 25, 29.97, 30000/1001, ...\n"
                     "  --size SIZE           frame size: 720p (1280 x 720, the default), 1080p\n"
                     "                        (1920 x 1080), WxH in even numbers, or native (the\n"
                     "                        windows' own size, 668 x 336 for the panel); the panel\n"
                     "                        is drawn at the largest scale that fits, its dots as\n"
                     "                        whole pixels, centred on black\n"
                     "  --out FILE            .mp4 (H.264 and AAC) or .webm (VP9 and Opus), 48 kHz stereo\n"
                     "  --help                show this text\n"
                     "  --version             show the version\n"
                     "\n"
                     "Exit status: 0 when the video was written; 1 when the route or the settings\n"
                     "file is refused (the program's message is printed) or the output cannot be\n"
                     "written, and then no part of it is left behind; 2 on a wrong command line.\n");
}

QString voiceSettingsInUse()
{
    const QString path = sound::userSpeechSettingsPath();
    const sound::SpeechSettings s = sound::loadSpeechSettings();
    // The voice synthesis will take: the user's own if it is there, else the installed one.
    QString voice = s.voiceFile;
    // A voice file that is named but missing, or is a folder, counts as not set. The report then
    // names the voice findOpenJTalk gives, or the default voice's name when it finds no setup.
    if (voice.isEmpty() || !QFileInfo(voice).isFile()) {
        const std::optional<sound::OpenJTalkSetup> setup = sound::findOpenJTalk();
        voice = setup ? setup->voice : QString::fromUtf8(sound::kDefaultVoice);
    }
    // Whether the file exists decides only this heading; the values below come from
    // loadSpeechSettings either way.
    const QString from
        = QFileInfo::exists(path)
              ? QCoreApplication::translate("VideoTool",
                                            "Without --voice-settings, --tape speaks with the settings of %1:")
              : QCoreApplication::translate(
                  "VideoTool",
                  "Without --voice-settings, --tape speaks with the built-in defaults (%1 does not exist):");
    // The path is filled in before the second text is joined on, and the voice goes in last, so a
    // percent sign in either is not taken for a place marker by a later arg().
    return from.arg(path) + u'\n'
           + QCoreApplication::translate("VideoTool", "  speed %1, pitch %2 half tones, volume %3 dB, voice %4")
                 .arg(s.speed, 0, 'f', 2)
                 .arg(s.halfTones, 0, 'f', 1)
                 .arg(s.volumeDb, 0, 'f', 1)
                 .arg(voice)
           + u'\n';
}

VideoParse parseVideoArguments(const QStringList &arguments)
{
    VideoParse result;
    // Returns a copy of the result with the message set; its options are still the untouched
    // defaults.
    auto fail = [&result](const QString &message) {
        result.error = message;
        return result;
    };
    QCommandLineParser parser;
    tools::addHelpAndVersion(parser);
    tools::addRouteOptions(parser);
    // The usage text describes them; a value name makes an option take a value.
    parser.addOptions({
        {QStringLiteral("stops"), {}, QStringLiteral("N")},
        {QStringLiteral("dwell"), {}, QStringLiteral("SECONDS")},
        {QStringLiteral("tape"), {}},
        {QStringLiteral("voice-settings"), {}, QStringLiteral("FILE")},
        {QStringLiteral("with-control-panel"), {}},
        {QStringLiteral("fps"), {}, QStringLiteral("F")},
        {QStringLiteral("size"), {}, QStringLiteral("SIZE")},
        {QStringLiteral("out"), {}, QStringLiteral("FILE")},
    });
    const tools::ParsedLine line = tools::parseCommandLine(parser, arguments);
    // Help and version return before any value is checked, so neither needs --out or a route.
    if (line.request == tools::LineRequest::Help) {
        result.help = true;
        return result;
    }
    if (line.request == tools::LineRequest::Version) {
        result.version = true;
        return result;
    }
    if (line.request != tools::LineRequest::Run)
        return fail(tools::faultMessage(line));

    VideoOptions o;
    if (const QString error = tools::readRouteOptions(parser, o); !error.isEmpty())
        return fail(error);
    using Reader = std::function<bool(const QString &)>;
    // Each reader writes straight into `o` and returns false to refuse. The names must match those
    // registered above, or the parser finds no values for them.
    const std::pair<const char *, Reader> values[] = {
        {"stops",
         [&o](const QString &v) {
             bool ok = false;
             // An absent --stops leaves the field's default; runTripVideo takes a value of 0 or
             // less as all stops, which is why a typed 0 is refused here.
             o.stops = v.toInt(&ok);
             return ok && o.stops >= 1;
         }},
        {"dwell",
         [&o](const QString &v) {
             bool ok = false;
             const double seconds = v.toDouble(&ok);
             if (!ok || !std::isfinite(seconds) || seconds <= 0 || seconds > 600)
                 return false;
             // Seconds become whole milliseconds: 2.5 gives 2500, but 0.0004 rounds to 0 and is
             // refused by the next line.
             o.dwellMs = qint64(std::llround(seconds * 1000));
             return o.dwellMs > 0;
         }},
        {"fps", [&o](const QString &v) { return parseFps(v, o.fpsNum, o.fpsDen); }},
        {"size", [&o](const QString &v) { return parseSize(v, o.size); }},
    };
    for (const auto &[name, read] : values) {
        const QString option = QLatin1String(name);
        // A repeated option has every value checked and the last one stands: "--fps 30 --fps 60"
        // films at 60, "--fps 0 --fps 30" fails. An option not given has no values, so its default
        // stays.
        for (const QString &v : parser.values(option)) {
            if (!read(v))
                return fail(QCoreApplication::translate("VideoTool", "bad value for --%1: %2").arg(option, v));
        }
    }
    o.tape = parser.isSet(QStringLiteral("tape"));
    o.voiceSettings = parser.value(QStringLiteral("voice-settings"));
    // An empty name must fail here, because readTapeVoice takes an empty voiceSettings as the
    // user's own settings. "none" passes through unchanged.
    if (parser.isSet(QStringLiteral("voice-settings")) && o.voiceSettings.isEmpty())
        return fail(QCoreApplication::translate("VideoTool", "bad value for --%1: %2")
                        .arg(QStringLiteral("voice-settings"), o.voiceSettings));
    o.withControlPanel = parser.isSet(QStringLiteral("with-control-panel"));
    o.out = parser.value(QStringLiteral("out"));

    // Also catches an --out given with an empty value.
    if (o.out.isEmpty())
        return fail(QCoreApplication::translate("VideoTool", "--out is required"));
    // The container follows from the file name's ending alone, in either case of letters:
    // "TRIP.MP4" is an mp4.
    if (o.out.endsWith(QLatin1String(".mp4"), Qt::CaseInsensitive))
        o.container = Container::Mp4;
    else if (o.out.endsWith(QLatin1String(".webm"), Qt::CaseInsensitive))
        o.container = Container::WebM;
    else
        return fail(QCoreApplication::translate("VideoTool", "--out must name a .mp4 or .webm file: ") + o.out);
    result.options = o;
    return result;
}

} // namespace yoruka::video
