#pragma once
// The feed commands of yoruka-data: list a feed's routes and trip patterns,
// and import one route as a fare data file and an announcement file.

#include "tools/data/FareDataTool.h"

#include <QString>

#include <optional>

namespace yoruka::data {

struct ImportRequest
{
    QString feed; // zip file or folder
    QString routeId;
    std::optional<int> direction;
    QString tripId; // empty: the most frequent pattern
    QString number; // the route number the user enters, 1..99999
    QString outDir;
};

// Routes with their agency and their trip patterns.
ToolResult gtfsListCommand(const QString &feed);

// Writes N.hy3 and Ntp.csv into outDir and a summary to standard output.
// Nothing is written unless the whole import succeeds; warnings go to
// standard error.
ToolResult importGtfsCommand(const ImportRequest &request);

QByteArray gtfsUsage();

// The whole yoruka-data command line, the feed commands included.
ToolResult runDataTool(const QStringList &arguments);

} // namespace yoruka::data
