/*
 * Turns the command line of yoruka-video into a VideoOptions and words the help and the voice
 * report. The options are declared once in VideoCommandLine, which serves both the parser and the
 * usage text. parseVideoArguments reads the line with the shared tool helpers, passes single
 * values to small checkers such as parseFps and parseSize, and takes the container from the
 * output's suffix. It stops at the first refusal, and the options reach the result only when
 * everything has been accepted.
 */
#include "tools/video/VideoOptions.h"

#include "sound/OpenJTalk.h"
#include "sound/SpeechSettingsFile.h"
#include "tools/shared/LanguageOptions.h"
#include "tools/shared/OptionValues.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>
#include <numeric>

namespace yoruka::video {

namespace {

// "30", "29.97" or "30000/1001", between 1 and 120 frames per second.
bool parseFps(const QString &text, int &num, int &den)
{
    // Six digits at most keep the numbers within int, also in the range test below: 120 * 999999
    // is 119999880.
    static const QRegularExpression fraction(QStringLiteral("^([0-9]{1,6})/([0-9]{1,6})$"));
    static const QRegularExpression decimal(QStringLiteral("^([0-9]{1,3})(?:\\.([0-9]{1,3}))?$"));
    if (const auto m = fraction.match(text); m.hasMatch()) {
        num = m.captured(1).toInt();
        den = m.captured(2).toInt();
    } else if (const auto d = decimal.match(text); d.hasMatch()) {
        // The decimals set the denominator: "29.97" has two, so den is 100 and num is 29 * 100 +
        // 97 = 2997. A leading zero counts as a place, so "29.05" becomes 2905 / 100.
        const QString decimals = d.captured(2);
        den = int(std::pow(10, decimals.size()));
        num = d.captured(1).toInt() * den + (decimals.isEmpty() ? 0 : decimals.toInt());
    } else {
        return false;
    }
    // The range 1 to 120, both ends included, is tested in whole numbers, so no rounding can move
    // a rate across a limit. A zero denominator is refused here too. By now num and den are
    // already overwritten, so after false the caller must not use them.
    if (num <= 0 || den <= 0 || num > 120 * den || num < den)
        return false;
    // In lowest terms the same rate gives the same pair however it was written: "25.00" is 2500 /
    // 100 and becomes 25 / 1, while 30000/1001 has no common factor and stays.
    const int g = std::gcd(num, den);
    num /= g;
    den /= g;
    return true;
}

// "720p", "1080p", "native" (the windows' own size) or "WxH".
bool parseSize(const QString &text, QSize &size)
{
    // For "native" the size stays empty, and runTripVideo takes an empty size as the windows' own.
    // It also picks the colour matrix and the profile by that, so an empty size must not come to
    // mean anything else.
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
    // Odd sides are refused, not rounded, since the video's colour planes need even ones: 1281x720
    // fails, 1280x720 passes. The limits 16 and 4096 are themselves allowed. Unlike parseFps, size
    // is written only once the value is accepted.
    if (w < 16 || h < 16 || w > 4096 || h > 4096 || w % 2 || h % 2)
        return false;
    size = QSize(w, h);
    return true;
}

// Built at each call, so the texts are looked up in the translations installed at that moment. The
// option names in the usage text are written by hand and must be kept in step with those the
// constructor below declares.
commandline::ProgramHelp videoHelp()
{
    commandline::ProgramHelp help;
    help.usage = QCoreApplication::translate(
        "VideoTool", "Usage: yoruka-video [--data DIR] [--settings FILE.in4|none] --route DIGITS --section DIGITS\n"
                     "                    [--stops N] [--dwell SECONDS] [--tape] [--voice-settings FILE|none]\n"
                     "                    [--late-night] [--with-control-panel] [--with-signs] [--fps F]\n"
                     "                    [--size SIZE] [--languages LIST] --out TRIP.mp4|TRIP.webm\n");
    help.description = QCoreApplication::translate(
        "VideoTool", "Films a trip on the simulator's own panel, with its sounds, into a video file.\n"
                     "It types the route and section on the keypad and presses リセット (the lamp\n"
                     "test lasts its 3 seconds), then stays at every stop for the dwell time while\n"
                     "the name scrolls, and presses データ送り, until the last stop or N stops.\n"
                     "Time is the video's own: the file comes out the same on every run, and\n"
                     "faster than the trip would take.\n");
    help.closing = QCoreApplication::translate(
        "VideoTool", "Exit status: 0 when the video was written; 1 when the route or the settings\n"
                     "file is refused (the program's message is printed) or the output cannot be\n"
                     "written, and then no part of it is left behind; 2 on a wrong command line.\n");
    help.column = 24;
    return help;
}

// The text arrives in a variable, where Qt's lupdate cannot find it. That is why callers wrap
// their literals in QT_TRANSLATE_NOOP, with the same context "VideoTool" as here; with another
// context the lookup would miss and the English text would be shown.
QString described(const char *text)
{
    return QCoreApplication::translate("VideoTool", text);
}

} // namespace

VideoCommandLine::VideoCommandLine() : CommandLine(QStringLiteral("yoruka-video"), videoHelp())
{
    addOptions(tools::routeOptions(
        described(QT_TRANSLATE_NOOP("VideoTool", "folder of the fare data and announcement files\n"
                                                 "(default: the one the settings file names, else the\n"
                                                 "current folder)")),
        described(QT_TRANSLATE_NOOP("VideoTool", "read the options (sounds, colours, ...) from a settings file\n"
                                                 "(default: the simulator's own file, else the system-wide\n"
                                                 "defaults; none: the built-in values)"))));
    // An entry with a third string takes a value; one without is a plain switch, asked for with
    // isSet. The defaults named in the descriptions are only text and are not given to the parser,
    // so a changed default must be changed there as well. parseVideoArguments looks the options up
    // by these same names.
    addOptions({
        {QStringLiteral("stops"),
         described(QT_TRANSLATE_NOOP("VideoTool", "stop after N stops, the first one included (default: all)")),
         QStringLiteral("N")},
        {QStringLiteral("dwell"),
         described(QT_TRANSLATE_NOOP("VideoTool", "least time at every stop (default 8); a stop whose\n"
                                                  "name scrolls stays until the whole name has passed\n"
                                                  "once, and with --tape until the announcement ends")),
         QStringLiteral("SECONDS")},
        {QStringLiteral("tape"),
         described(QT_TRANSLATE_NOOP("VideoTool", "play the voice tape: its notices at the stops, and\n"
                                                  "its 送り on to the next stop where a record steps\n"
                                                  "the display (else データ送り)"))},
        {QStringLiteral("voice-settings"),
         described(QT_TRANSLATE_NOOP("VideoTool", "the voice of --tape: speed, halfTones, volumeDb and\n"
                                                  "voiceFile in the group [speech] of FILE, the form of\n"
                                                  "the simulator's ~/.config/yoruka/speech.ini (used when\n"
                                                  "this is not given); none: the built-in defaults with\n"
                                                  "the installed voice, the same on every machine")),
         QStringLiteral("FILE")},
        {QStringLiteral("with-control-panel"),
         described(QT_TRANSLATE_NOOP("VideoTool", "show the control panel to the right of the fare panel"))},
        {QStringLiteral("with-signs"),
         described(QT_TRANSLATE_NOOP("VideoTool", "show the bus's front destination sign above the fare\n"
                                                  "panel, changing along the route"))},
        {QStringLiteral("fps"),
         described(QT_TRANSLATE_NOOP("VideoTool", "frames per second: 30 (default), 60, 25, 29.97, 30000/1001, ...")),
         QStringLiteral("F")},
        {QStringLiteral("size"),
         described(QT_TRANSLATE_NOOP("VideoTool", "frame size: 720p (1280 x 720, the default), 1080p\n"
                                                  "(1920 x 1080), WxH in even numbers, or native (the\n"
                                                  "windows' own size, 668 x 336 for the panel); the panel\n"
                                                  "is drawn at the largest scale that fits, its dots as\n"
                                                  "whole pixels, centred on black")),
         QStringLiteral("SIZE")},
        {QStringLiteral("languages"),
         described(QT_TRANSLATE_NOOP("VideoTool", "show every stop name in these languages in turn, Japanese\n"
                                                  "first (ja,en,zh-Hans,zh-Hant,ko), from the route's\n"
                                                  "N.names.csv; with en, --tape also speaks every\n"
                                                  "announcement in English after the Japanese; ja alone:\n"
                                                  "Japanese only (default: as the settings'\n"
                                                  "yoruka-extra.ini says)")),
         QStringLiteral("LIST")},
        {QStringLiteral("out"),
         described(QT_TRANSLATE_NOOP("VideoTool", ".mp4 (H.264 and AAC) or .webm (VP9 and Opus), 48 kHz stereo")),
         QStringLiteral("FILE")},
    });
}

QString videoUsage()
{
    // A command line made only for its text, so the usage always matches the options the parser
    // accepts.
    return VideoCommandLine().helpText();
}

QString voiceSettingsInUse()
{
    // loadSpeechSettings is also what readTapeVoice calls when no --voice-settings is given, so
    // the report shows the values such a trip starts from.
    const QString path = sound::userSpeechSettingsPath();
    const sound::SpeechSettings s = sound::loadSpeechSettings();
    // The voice synthesis will take: the user's own if it is there, else the installed one.
    QString voice = s.voiceFile;
    // A voice file that is named but is missing, or is a directory, counts like none at all.
    if (voice.isEmpty() || !QFileInfo(voice).isFile()) {
        const std::optional<sound::OpenJTalkSetup> setup = sound::findOpenJTalk();
        // With no Open JTalk setup found, the default voice's name is shown all the same, so the
        // line is never left without one.
        voice = setup ? setup->voice : QString::fromUtf8(sound::kDefaultVoice);
    }
    // Whether the file exists decides only the wording; the numbers come from the loaded settings
    // in both cases.
    const QString from
        = QFileInfo::exists(path)
              ? QCoreApplication::translate("VideoTool",
                                            "Without --voice-settings, --tape speaks with the settings of %1:")
              : QCoreApplication::translate(
                  "VideoTool",
                  "Without --voice-settings, --tape speaks with the built-in defaults (%1 does not exist):");
    // The path is filled in before the second text is joined on, and the voice is the last
    // argument there, so a percent sign followed by a digit in either name is not taken for a
    // place to fill.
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
    VideoCommandLine commandLine;
    // On false the result goes back as readToolLine left it.
    if (!tools::readToolLine(commandLine, arguments, result))
        return result;
    const QCommandLineParser &parser = commandLine.parser();

    VideoOptions o;
    if (const QString error = tools::readRouteOptions(parser, o); !error.isEmpty())
        return result.fail(error);
    // Each checker stores its value in o and returns false to refuse it. What a refused value has
    // left in o does no harm, since o is then dropped.
    const QString refused = tools::readOptionValues(
        parser, {
                    {"stops",
                     [&o](const QString &v) {
                         bool ok = false;
                         o.stops = v.toInt(&ok);
                         // Zero must be refused here, because runTripVideo takes 0 as "all stops".
                         return ok && o.stops >= 1;
                     }},
                    {"dwell",
                     [&o](const QString &v) {
                         bool ok = false;
                         const double seconds = v.toDouble(&ok);
                         if (!ok || !std::isfinite(seconds) || seconds <= 0 || seconds > 600)
                             return false;
                         // Rounded to whole milliseconds: 2.5 gives 2500. A positive value such as
                         // 0.0004 rounds to 0 and is refused by the next line.
                         o.dwellMs = qint64(std::llround(seconds * 1000));
                         return o.dwellMs > 0;
                     }},
                    {"fps", [&o](const QString &v) { return parseFps(v, o.fpsNum, o.fpsDen); }},
                    {"size", [&o](const QString &v) { return parseSize(v, o.size); }},
                    {"languages",
                     [&o](const QString &v) {
                         // Read into a list of its own, so that o.languages is set only by an
                         // accepted value. To runTripVideo, unset leaves the languages to the
                         // settings, while a list that is set but empty means Japanese only.
                         QStringList turns;
                         if (!tools::readTurnLanguages(v, turns))
                             return false;
                         o.languages = turns;
                         return true;
                     }},
                    {"voice-settings", [](const QString &v) { return !v.isEmpty(); }},
                });
    if (!refused.isEmpty())
        return result.fail(refused);
    o.tape = parser.isSet(QStringLiteral("tape"));
    // Empty here means the option was not given, and then the user's own settings are used; the
    // checker above therefore refuses an empty value. The file itself is first read in
    // runTripVideo, even without --tape.
    o.voiceSettings = parser.value(QStringLiteral("voice-settings"));
    o.withControlPanel = parser.isSet(QStringLiteral("with-control-panel"));
    o.withSigns = parser.isSet(QStringLiteral("with-signs"));
    o.out = parser.value(QStringLiteral("out"));

    // The parser has no notion of a required option, so this is tested by hand.
    if (o.out.isEmpty())
        return result.fail(QCoreApplication::translate("VideoTool", "--out is required"));
    // The suffix alone chooses the container, in upper or lower case: TRIP.MP4 is accepted. A name
    // with any other ending is refused, not given a suffix.
    if (o.out.endsWith(QLatin1String(".mp4"), Qt::CaseInsensitive))
        o.container = Container::Mp4;
    else if (o.out.endsWith(QLatin1String(".webm"), Qt::CaseInsensitive))
        o.container = Container::WebM;
    else
        return result.fail(QCoreApplication::translate("VideoTool", "--out must name a .mp4 or .webm file: ") + o.out);
    result.options = o;
    return result;
}

} // namespace yoruka::video
