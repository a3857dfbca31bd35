#include "tools/data/GtfsCommands.h"

#include "board/AnnouncementFile.h"
#include "board/FareData.h"
#include "files/FileWrite.h"
#include "gtfs/Feed.h"
#include "gtfs/ImportedTape.h"
#include "gtfs/RouteImport.h"
#include "gtfs/TripPatterns.h"
#include "tools/shared/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace yoruka::data {
using namespace board;
using namespace gtfs;

namespace {

constexpr int kMaxRouteNumber = 99999;

ToolResult failed(const QString &message)
{
    return ToolResult{1, {}, (QStringLiteral("yoruka-data: ") + message + u'\n').toUtf8()};
}

ToolResult usageError(const QString &message)
{
    return ToolResult{
        2, {}, (QStringLiteral("yoruka-data: ") + message + u'\n').toUtf8() + data::dataToolUsage(gtfsUsage())};
}

bool openFeed(const QString &path, Feed &feed, QString &error)
{
    const std::unique_ptr<FeedSource> source = FeedSource::open(path, error);
    return source && loadFeed(*source, feed, error);
}

QString directionText(int direction)
{
    return direction < 0 ? QStringLiteral("-") : QString::number(direction);
}

QString patternEnds(const Feed &feed, const TripPattern &p)
{
    return QStringLiteral("%1 → %2").arg(feed.stops[std::size_t(p.stops.front())].name,
                                         feed.stops[std::size_t(p.stops.back())].name);
}

// Both files are written in full before either replaces what is there; if
// the second cannot be put in place, the first gets its old content back.
bool writeRouteFiles(const QString &dir, const QString &fareName, const QByteArray &fare, const QString &tapeName,
                     const QByteArray &tape, QString &error)
{
    // Only the last folder level is made: a missing parent is more likely a
    // mistyped path than a wish for a new tree.
    const QFileInfo out(dir);
    if (!out.isDir()) {
        const QString parent = out.absolutePath();
        const QFileInfo above(parent);
        if (!above.isDir()) {
            error = QCoreApplication::translate("GtfsCommands", "%1: the folder %2 %3")
                        .arg(dir, parent,
                             above.exists() ? QCoreApplication::translate("GtfsCommands", "is no folder")
                                            : QCoreApplication::translate("GtfsCommands", "does not exist"));
            return false;
        }
        if (out.exists() || !QDir(parent).mkdir(out.fileName())) {
            error = QCoreApplication::translate("GtfsCommands", "%1: cannot create the folder").arg(dir);
            return false;
        }
    }
    return files::writeFilesTogether({{QDir(dir).filePath(fareName), fare}, {QDir(dir).filePath(tapeName), tape}},
                                     error);
}

bool parseRouteNumber(const QString &text, QString &fileStem)
{
    if (text.isEmpty() || text.size() > 9)
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    const int value = text.toInt();
    if (value < 1 || value > kMaxRouteNumber)
        return false;
    fileStem = QString::number(value);
    return true;
}

} // namespace

QByteArray gtfsUsage()
{
    return QCoreApplication::translate(
               "GtfsCommands", "  yoruka-data gtfs-list FEED\n"
                               "      List the routes of a GTFS / GTFS-JP feed (a zip file or a folder of its\n"
                               "      .txt files) with their trip patterns: direction, first and last stop,\n"
                               "      stop count, trip count and one trip_id.\n"
                               "  yoruka-data import-gtfs FEED --route ROUTE_ID [--direction 0|1] [--trip TRIP_ID]\n"
                               "                          --number N --out DIR\n"
                               "      Write route N (1..99999) into DIR as N.hy3 and Ntp.csv, from the most\n"
                               "      frequent trip pattern of the route (in that direction), or from the\n"
                               "      pattern of the given trip. Stop k issues ticket k; the fares come from\n"
                               "      fare_attributes.txt and fare_rules.txt by the stops' zone_id (the lowest\n"
                               "      price where several rules match; blank where none does). With more than\n"
                               "      40 stops, stop 40 and all after it issue ticket 40, and cell 40 shows a\n"
                               "      fare only where it is the same from each of them the bus has left\n"
                               "      (blank otherwise: no passenger is shown a fare not theirs). The announcements\n"
                               "      (\"次は、…です。\") use the ja-Hrkt reading of translations.txt where\n"
                               "      there is one. Nothing is written unless the whole feed is read.\n")
        .toUtf8();
}

ToolResult gtfsListCommand(const QString &feedPath)
{
    Feed feed;
    QString error;
    if (!openFeed(feedPath, feed, error))
        return failed(error);
    const std::vector<TripPattern> patterns = tripPatterns(feed);
    QString out;
    std::size_t p = 0;
    for (int r = 0; r < int(feed.routes.size()); ++r) {
        const Route &route = feed.routes[std::size_t(r)];
        out += QCoreApplication::translate("GtfsCommands", "route %1  short \"%2\"  long \"%3\"  agency \"%4\"\n")
                   .arg(QString::fromUtf8(route.id), route.shortName, route.longName, feed.agencyName(route));
        bool any = false;
        for (; p < patterns.size() && patterns[p].route == r; ++p) {
            const TripPattern &t = patterns[p];
            out += QCoreApplication::translate("GtfsCommands",
                                               "  direction %1: %2 stops, %3, %4 trip(s), e.g. trip %5\n")
                       .arg(directionText(t.direction))
                       .arg(t.stops.size())
                       .arg(patternEnds(feed, t))
                       .arg(t.tripCount)
                       .arg(QString::fromUtf8(t.exampleTrip));
            any = true;
        }
        if (!any)
            out += QCoreApplication::translate("GtfsCommands", "  (no trips with stop times)\n");
    }
    return ToolResult{0, out.toUtf8(), {}};
}

ToolResult importGtfsCommand(const ImportRequest &request)
{
    QString stem;
    if (!parseRouteNumber(request.number, stem))
        return failed(
            QCoreApplication::translate("GtfsCommands", "--number must be a route number from 1 to %1, not \"%2\"")
                .arg(kMaxRouteNumber)
                .arg(request.number));

    Feed feed;
    QString error;
    if (!openFeed(request.feed, feed, error))
        return failed(error);
    TripPattern pattern;
    if (!choosePattern(feed, request.routeId.toUtf8(), request.direction, request.tripId.toUtf8(), pattern, error))
        return failed(error);
    ImportedRoute route;
    if (!importRoute(feed, pattern, route, error))
        return failed(QCoreApplication::translate("GtfsCommands", "route \"%1\": %2").arg(request.routeId, error));

    QByteArray fareBytes;
    if (!board::encodeFareFile(route.rows, fareBytes, error))
        return failed(error);
    QStringList lossy;
    const QByteArray tapeBytes = announcementFileBytes(importedTapeRecords(route.announcements), &lossy);
    for (const QString &text : lossy)
        route.warnings << QCoreApplication::translate(
                              "GtfsCommands",
                              "announcement \"%1\": characters Shift_JIS cannot hold are written as \"?\"")
                              .arg(text);

    const QString fareName = stem + QStringLiteral(".hy3");
    const QString tapeName = stem + QStringLiteral("tp.csv");
    if (!writeRouteFiles(request.outDir, fareName, fareBytes, tapeName, tapeBytes, error))
        return failed(error);

    const Route &r = feed.routes[std::size_t(pattern.route)];
    const int stops = int(pattern.stops.size());
    QString out;
    out += QCoreApplication::translate("GtfsCommands", "route: %1  \"%2\"  \"%3\"  %4\n")
               .arg(QString::fromUtf8(r.id), r.shortName, r.longName, feed.agencyName(r));
    out += QCoreApplication::translate("GtfsCommands", "pattern: direction %1, %2 trip(s), e.g. trip %3\n")
               .arg(directionText(pattern.direction))
               .arg(pattern.tripCount)
               .arg(QString::fromUtf8(pattern.exampleTrip));
    out += QCoreApplication::translate("GtfsCommands", "stops: %1, %2\n").arg(stops).arg(patternEnds(feed, pattern));
    out += QCoreApplication::translate("GtfsCommands", "fares: %1 found, %2 missing\n")
               .arg(route.faresFound)
               .arg(route.faresMissing);
    if (stops > board::kFareCells)
        out += QCoreApplication::translate(
                   "GtfsCommands",
                   "tickets: stops 40 to %1 issue ticket 40; cell 40 left blank at %2 stop(s) where the "
                   "fares from them differ\n")
                   .arg(stops)
                   .arg(route.sharedTicketBlanks);
    out += QCoreApplication::translate("GtfsCommands", "announcements: %1, %2 with the operator's reading\n")
               .arg(route.announcements.size())
               .arg(route.readings);
    out += QCoreApplication::translate("GtfsCommands", "wrote: %1 %2\n")
               .arg(QDir(request.outDir).filePath(fareName), QDir(request.outDir).filePath(tapeName));

    QString err;
    for (const QString &w : route.warnings)
        err += QCoreApplication::translate("GtfsCommands", "yoruka-data: warning: ") + w + u'\n';
    return ToolResult{0, out.toUtf8(), err.toUtf8()};
}

namespace {

// import-gtfs FEED --route ROUTE_ID [--direction 0|1] [--trip TRIP_ID] --number N --out DIR
ToolResult runImportGtfs(const QStringList &arguments)
{
    const QString route = QStringLiteral("route");
    const QString direction = QStringLiteral("direction");
    const QString trip = QStringLiteral("trip");
    const QString number = QStringLiteral("number");
    const QString out = QStringLiteral("out");
    QCommandLineParser parser;
    tools::addHelpAndVersion(parser);
    // The usage text describes them; a value name makes an option take a value.
    parser.addOptions({
        {route, {}, QStringLiteral("ROUTE_ID")},
        {direction, {}, QStringLiteral("0|1")},
        {trip, {}, QStringLiteral("TRIP_ID")},
        {number, {}, QStringLiteral("N")},
        {out, {}, QStringLiteral("DIR")},
    });
    const tools::ParsedLine line = tools::parseCommandLine(parser, arguments, 1);
    switch (line.request) {
    case tools::LineRequest::Help:
    case tools::LineRequest::Version: {
        DataCommandLine asked;
        asked.request = line.request == tools::LineRequest::Help ? DataCommandLine::Request::Help
                                                                 : DataCommandLine::Request::Version;
        return runFareDataCommand(asked, gtfsUsage());
    }
    case tools::LineRequest::UnknownOption:
        return usageError(
            QCoreApplication::translate("GtfsCommands", "import-gtfs has no option %1").arg(line.argument));
    case tools::LineRequest::MissingValue:
        return usageError(QCoreApplication::translate("GtfsCommands", "%1 needs a value").arg(line.argument));
    case tools::LineRequest::ExtraArgument:
        return usageError(QCoreApplication::translate("GtfsCommands", "import-gtfs takes one FEED, not also \"%1\"")
                              .arg(line.argument));
    case tools::LineRequest::Run:
        break;
    }
    ImportRequest request;
    request.feed = parser.positionalArguments().value(0);
    for (const QString &value : parser.values(direction)) {
        if (value != u"0" && value != u"1")
            return usageError(
                QCoreApplication::translate("GtfsCommands", "--direction is 0 or 1, not \"%1\"").arg(value));
        request.direction = value.toInt();
    }
    request.routeId = parser.value(route);
    request.tripId = parser.value(trip);
    request.number = parser.value(number);
    request.outDir = parser.value(out);
    if (request.feed.isEmpty() || !parser.isSet(route) || !parser.isSet(number) || !parser.isSet(out))
        return usageError(
            QCoreApplication::translate("GtfsCommands", "import-gtfs needs FEED, --route, --number and --out"));
    return importGtfsCommand(request);
}

} // namespace

ToolResult runDataTool(const QStringList &arguments)
{
    const DataCommandLine line = readDataCommandLine(arguments);
    if (line.request == DataCommandLine::Request::Command && line.command == u"gtfs-list") {
        if (line.arguments.size() != 1)
            return usageError(QCoreApplication::translate("GtfsCommands", "gtfs-list takes 1 argument(s)"));
        return gtfsListCommand(line.arguments[0]);
    }
    if (line.request == DataCommandLine::Request::Command && line.command == u"import-gtfs")
        return runImportGtfs(line.arguments);
    return runFareDataCommand(line, gtfsUsage());
}

} // namespace yoruka::data
