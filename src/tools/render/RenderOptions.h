#pragma once
// The command line of yoruka-render, parsed without any window.

#include "commandline/CommandLine.h"
#include "tools/shared/RouteOptions.h"
#include "tools/shared/ToolParse.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace yoruka::render {

// The route, section, data folder, settings file and 深夜料金 are the
// shared RouteOptions; the rest is this tool's own.
struct RenderOptions : tools::RouteOptions
{
    int forward = 0;            // "データ送り" presses after the reset
    int back = 0;               // "データ戻し" presses after those
    bool clear = false;         // "表示消去" pressed last
    qint64 scrollMs = 0;        // how far the stop name has scrolled
    QString out;                // fare panel PNG
    QString ctlOut;             // control panel PNG
    QString framesDir;          // animated output: numbered PNG frames
    QString ticketPlugin;       // the ticket preview switched on with this plugin
    std::optional<int> company; // company list choice, 0-based
    QString ticketOut;          // ticket picture PNG
    QString sign;               // front, side or rear: --out is that destination sign instead
    int dotPitch = 4;           // screen pixels from one sign dot to the next (1: one pixel a dot)
    double fps = 0;
    double seconds = 0;
    QString language; // the stop names in this language; "" = the settings' own
};

using RenderParse = tools::ToolParse<RenderOptions>;

// The options of yoruka-render with their descriptions, and its help.
class RenderCommandLine : public commandline::CommandLine
{
public:
    RenderCommandLine();
};

RenderParse parseRenderArguments(const QStringList &arguments);

QString renderUsage();

// "yoruka-render" and the version, for --version.
QString renderVersion();

} // namespace yoruka::render
