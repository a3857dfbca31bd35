#pragma once
// The feed commands of yoruka-data: list a feed's routes and trip patterns,
// and import one route as a fare data file, an announcement file and its
// stop names in other languages.

#include "tools/data/FareDataTool.h"

#include <QString>

#include <optional>

namespace yoruka::data {

struct ImportRequest
{
    QString feed; // zip file or folder
    QString routeId;
    std::optional<int> direction;
    QString tripId;  // empty: the most frequent pattern
    int pattern = 0; // pattern k as gtfs-list numbers them, 0: none
    QString number;  // the route number the user enters, 1..99999
    QString outDir;
    // Every route and direction of the feed (its most frequent pattern, or
    // every pattern), numbered by the folder's routes.csv.
    bool all = false;
    bool allPatterns = false;
    QString firstNumber; // for an empty index; empty: 1
    // With all: a route whose route_short_name is a route number keeps it
    // for its first pattern; its others get the next free numbers after it.
    bool numbersFromShortNames = false;
    // Refuse the feed for faults that lose only something optional.
    bool strict = false;
};

// Routes with their agency and their trip patterns, numbered as --pattern
// takes them; what the feed leaves out goes to standard error.
ToolResult gtfsListCommand(const QString &feed);

// The route number a route_short_name is: 1 to 5 digits (half or full width)
// giving 1..99999; 0 for any other name.
int shortNameNumber(const QString &shortName);

// Writes N.hy3, Ntp.csv and (when the route has names in other languages, or
// a names file is there already) N.names.csv into outDir, and a summary to
// standard output.
// Nothing is written unless the whole import succeeds; warnings go to
// standard error, and the summary counts them. With all, each route's files are written or not as
// a whole, the refused ones are listed and the exit code is 1 if there are
// any, and routes.csv is written last.
ToolResult importGtfsCommand(const ImportRequest &request);

QByteArray gtfsUsage();

// The whole yoruka-data command line, the feed commands included.
ToolResult runDataTool(const QStringList &arguments);

} // namespace yoruka::data
