#pragma once
// The command line of yoruka-video, parsed without any window.

#include "commandline/CommandLine.h"
#include "tools/shared/RouteOptions.h"
#include "tools/shared/ToolParse.h"
#include "tools/video/VideoWriter.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace yoruka::video {

inline constexpr QSize kVideoSize720p{1280, 720};
inline constexpr QSize kVideoSize1080p{1920, 1080};

// The route, section, data folder, settings file and 深夜料金 are the
// shared RouteOptions; the rest is this tool's own.
struct VideoOptions : tools::RouteOptions
{
    int stops = 0;         // stops shown, the first included; 0 = to the last stop
    qint64 dwellMs = 8000; // time at every stop
    bool tape = false;     // "送り" on the voice tape at every stop
    // The tape's speech settings: a file of the speech settings' form,
    // kVoiceSettingsNone for the built-in defaults, empty for the user's own.
    QString voiceSettings;
    bool withControlPanel = false;
    bool withSigns = false; // the front destination sign above the fare panel
    int fpsNum = 30;        // frames per second, fpsNum / fpsDen
    int fpsDen = 1;
    QSize size = kVideoSize720p; // the frame; empty: the windows' own size
    QString out;
    Container container = Container::Mp4;
    // --languages: the languages after Japanese in turn on the panel, and with
    // "en" among them the tape's English after the Japanese (empty: Japanese
    // only); unset: both as the settings say.
    std::optional<QStringList> languages;
};

using VideoParse = tools::ToolParse<VideoOptions>;

inline constexpr const char *kVoiceSettingsNone = "none";

// The options of yoruka-video with their descriptions, and its help.
class VideoCommandLine : public commandline::CommandLine
{
public:
    VideoCommandLine();
};

VideoParse parseVideoArguments(const QStringList &arguments);

QString videoUsage();
// The speech settings the tape uses without --voice-settings, and where they
// come from, for --help.
QString voiceSettingsInUse();

} // namespace yoruka::video
