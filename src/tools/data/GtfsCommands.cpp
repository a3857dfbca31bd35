/*
 * Lists the routes of a GTFS feed and turns them into numbered route files: fares, announcements,
 * signs and stop names. runDataTool picks the command and runImportGtfs checks its options into an
 * ImportRequest; importGtfsCommand then writes one route, or hands over to importAll for a whole
 * feed. Both imports go the same way: load the feed, find trip patterns, import a pattern, encode
 * it in memory as RouteBytes, and only then put files into the folder. A folder lock is held while
 * route files are put in place, and for a whole feed from before the index is read, since the
 * numbers come from that index. Text for the user is collected in strings and handed back in a
 * ToolResult; only the progress line goes straight to the terminal.
 */
#include "tools/data/GtfsCommands.h"

#include "tools/data/RouteIndex.h"

#include "board/AnnouncementFile.h"
#include "board/FareData.h"
#include "board/RouteNumber.h"
#include "board/StopNames.h"
#include "files/FileWrite.h"
#include "files/FolderLock.h"
#include "files/FolderPath.h"
#include "files/MatchedFile.h"
#include "gtfs/Feed.h"
#include "gtfs/ImportedTape.h"
#include "gtfs/PatternListing.h"
#include "gtfs/RouteImport.h"
#include "gtfs/TripPatterns.h"
#include "signs/SignFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include <cstdio>

#include <unistd.h>

namespace yoruka::data {
using namespace board;
using namespace gtfs;

namespace {

// Exit status 1 with nothing on standard output: the message, led by the tool's name, is all the
// user gets. Messages come without a final newline, which is added here.
ToolResult failed(const QString &message)
{
    return ToolResult{1, {}, (QStringLiteral("yoruka-data: ") + message + u'\n').toUtf8()};
}

// Goes through a command line object built with gtfsUsage, so that it knows these commands as well
// as the fare data ones.
ToolResult usageError(const QString &message)
{
    return DataToolCommandLine(gtfsUsage()).usageError(message);
}

// The source is needed only while loadFeed runs and is closed on return. Without a source loadFeed
// is not called, and error stays as FeedSource::open left it. Lenient is the default, so that
// gtfs-list can still show a feed with faults; an import passes on the user's --strict.
bool openFeed(const QString &path, Feed &feed, QString &error, bool strict = false)
{
    const std::unique_ptr<FeedSource> source = FeedSource::open(path, error);
    return source && loadFeed(*source, feed, error, strict ? FeedChecks::Strict : FeedChecks::Lenient);
}

// One line for each warning, with the prefix between the word "warning" and the text, which lets
// importAll say which pattern a warning belongs to. An empty list gives an empty string, so
// callers can append the result untested.
QString warningLines(const QStringList &warnings, const QString &prefix = {})
{
    QString err;
    for (const QString &w : warnings)
        err += QCoreApplication::translate("GtfsCommands", "yoruka-data: warning: ") + prefix + w + u'\n';
    return err;
}

// The summary's line for the warnings written to standard error; none without any.
QString warningCount(int warnings)
{
    // translate puts the count in place of %n and uses it to choose the plural form where a
    // translation is loaded. For 3 it gives "3 warning(s), on standard error" in the source text.
    // Callers must count the same lists they pass to warningLines, or the summary and the lines
    // disagree.
    return warnings == 0
               ? QString()
               : QCoreApplication::translate("GtfsCommands", "%n warning(s), on standard error\n", nullptr, warnings);
}

// Only the last folder level is made: a missing parent is more likely a
// mistyped path than a wish for a new tree.
bool makeOutFolder(const QString &dir, QString &error)
{
    // True at once for a folder that is there. Otherwise the parent is looked at before anything
    // is made, so that the message can name the folder that is really at fault: for "a/b" without
    // "a" it is "a", not "b".
    const QFileInfo out(dir);
    if (out.isDir())
        return true;
    const QString parent = out.absolutePath();
    const QFileInfo above(parent);
    if (!above.isDir()) {
        // The arg call with three strings replaces all places in one pass, so a "%2" inside a
        // folder's own name is not taken for a placeholder.
        error = QCoreApplication::translate("GtfsCommands", "%1: the folder %2 %3")
                    .arg(dir, parent,
                         above.exists() ? QCoreApplication::translate("GtfsCommands", "is no folder")
                                        : QCoreApplication::translate("GtfsCommands", "does not exist"));
        return false;
    }
    // Since isDir was false above, something that exists at this point is not a folder, and mkdir
    // could not replace it.
    if (out.exists() || !QDir(parent).mkdir(out.fileName())) {
        error = QCoreApplication::translate("GtfsCommands", "%1: cannot create the folder").arg(dir);
        return false;
    }
    return true;
}

// The encoded files of an imported route.
struct RouteBytes
{
    // Filled by encodeRoute. names is encoded even when hasNames is false, because the file of an
    // earlier import may have to be replaced by one without names.
    QByteArray fare, tape, names, signs;
    bool hasNames = false; // the route has stop names in other languages
};

// A route's names file is written when it has names, and also when a file is
// at its name already (in any letter case), so that names of an earlier
// import never stand beside a route that has none.
bool writesNames(const RouteBytes &bytes, const QString &namesPath)
{
    // A state other than the two missing ones counts as a file being there. FolderMissing belongs
    // to the test because importGtfsCommand asks before writeRouteFiles has made the output
    // folder.
    const files::FileState there = files::matchFileName(namesPath).state;
    return bytes.hasNames || (there != files::FileState::Missing && there != files::FileState::FolderMissing);
}

// The names of every entry in the folder, case-folded: an import of every
// route asks of each names file whether one is there in any letter case, and
// looking through the folder once for each route would grow with the square
// of the routes.
QSet<QString> caseFoldedEntries(const QString &dir)
{
    QSet<QString> names;
    // Hidden and System widen the list to dot files and, on Unix, broken symbolic links, which
    // also occupy a name. The order is not needed, as the names go into a set.
    const QStringList entries = QDir(dir).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QString &name : entries)
        names.insert(name.toCaseFolded());
    return names;
}

// The files are written in full before any replaces what is there; if one
// cannot be put in place, those before it get their old content back. Not
// while an import of every route writes into the folder.
bool writeRouteFiles(const QString &dir, int number, const RouteBytes &bytes, QString &error)
{
    // The order of steps matters: the folder has to exist before a lock can be taken in it, and
    // the names file is looked for under the lock, so that another import cannot change the answer
    // before the files are written. The lock is a local object and so lasts until
    // writeFilesTogether has returned.
    const RouteFileNames names = routeFileNames(QString::number(number));
    files::FolderLock lock;
    if (!makeOutFolder(dir, error) || !lock.take(dir, files::kFolderLockWait, error))
        return false;
    std::vector<files::FileContent> contents{{QDir(dir).filePath(names.fare), bytes.fare},
                                             {QDir(dir).filePath(names.announcements), bytes.tape}};
    const QString namesPath = QDir(dir).filePath(names.stopNames);
    if (writesNames(bytes, namesPath))
        contents.push_back({namesPath, bytes.names});
    contents.push_back({signs::signFilePath(files::withSeparator(dir), QString::number(number)), bytes.signs});
    return files::writeFilesTogether(contents, error);
}

// "en 4 (2 made from readings), zh-Hans 2": the names a route's file holds, by language.
QString namesSummary(const StopNameTable &table)
{
    // Counts first and writes afterwards, because the parts follow the order of kStopNameLanguages
    // and not that of the table. A language without names is left out, and one that is not in
    // kStopNameLanguages does not appear.
    QMap<QString, int> count;
    int generated = 0;
    for (const StopName &name : table.names) {
        ++count[name.language];
        generated += name.generated ? 1 : 0;
    }
    QStringList parts;
    for (const QString &language : kStopNameLanguages) {
        if (!count.contains(language))
            continue;
        QString part = QStringLiteral("%1 %2").arg(language).arg(count.value(language));
        if (language == u"en" && generated > 0)
            part += QCoreApplication::translate("GtfsCommands", " (%n made from readings)", nullptr, generated);
        parts << part;
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

// One string handed as the additional help to DataToolCommandLine and runFareDataCommand. It is
// also the key under which translations are looked up, so changing a single character here leaves
// an existing translation unused until that is updated too. Options described here are read in
// runImportGtfs, and the two have to be changed together.
QByteArray gtfsUsage()
{
    return QCoreApplication::translate(
               "GtfsCommands", "  yoruka-data gtfs-list FEED\n"
                               "      List the routes of a GTFS / GTFS-JP feed (a zip file or a folder of its\n"
                               "      .txt files) with their trip patterns, numbered: direction, first and last\n"
                               "      stop, stop count, trip count, one trip_id, and where the feed gives them\n"
                               "      the trip's description and headsign, the parent route and the office.\n"
                               "  yoruka-data import-gtfs FEED --route ROUTE_ID [--direction 0|1] [--trip TRIP_ID]\n"
                               "                          --number N --out DIR\n"
                               "  yoruka-data import-gtfs FEED --pattern K --number N --out DIR\n"
                               "      Write route N (1..99999) into DIR as N.hy3 and Ntp.csv, from the most\n"
                               "      frequent trip pattern of the route (in that direction), from the\n"
                               "      pattern of the given trip, or from pattern K as gtfs-list numbers them.\n"
                               "      Stop k issues ticket k; the fares come from fare_attributes.txt and\n"
                               "      fare_rules.txt by the stops' zone_id, by the zones a ride passes\n"
                               "      (contains_id) or one fare for the route, and where none of these\n"
                               "      matches from GTFS Fares v2 (fare_leg_rules.txt, fare_products.txt,\n"
                               "      stop_areas.txt); the lowest price where several rules match, blank\n"
                               "      where none does. With more than 40 stops, stop 40 and all after it\n"
                               "      issue ticket 40, and cell 40 shows a fare only where it is the same\n"
                               "      from each of them the bus has left\n"
                               "      (blank otherwise: no passenger is shown a fare not theirs). The\n"
                               "      announcements welcome the passengers at the first stop, name each stop\n"
                               "      (\"次は、…です。\") and the last as the terminal, using the ja-Hrkt\n"
                               "      reading of translations.txt (a platform's or its station's) where there\n"
                               "      is one. N.names.csv beside them holds the stops' names in English,\n"
                               "      Chinese and Korean (en, zh-Hans, zh-Hant, ko of translations.txt, a\n"
                               "      platform's or its station's); a stop without an English name gets one\n"
                               "      made from its reading (modified Hepburn, marked generated). Nothing is\n"
                               "      written unless the route can be read whole.\n"
                               "  yoruka-data import-gtfs FEED --all [--patterns main|all] [--first-number N]\n"
                               "                          [--numbers free|short-name] --out DIR\n"
                               "      Import every route and direction (its most frequent pattern, or every\n"
                               "      pattern) into DIR. DIR/routes.csv keeps the numbers: a pattern imported\n"
                               "      before keeps its number, a new one gets the next after the highest (or\n"
                               "      N for an empty index, skipping numbers whose files are already there).\n"
                               "      Each route's files are written together or not at all; a refused\n"
                               "      route is listed with its reason (exit code 1) and the others written.\n"
                               "      With --numbers short-name a route whose route_short_name is a number\n"
                               "      (1 to 5 digits) keeps it; its other patterns get the next free numbers.\n"
                               "  A fault that loses only something optional (a parent_station naming no\n"
                               "  stop, a broken translations.txt, fare_rules.txt or office_jp.txt) is a\n"
                               "  warning and the import goes on without it; one that makes a route wrong\n"
                               "  (a stop time naming no stop, a fare rule naming no fare) refuses that\n"
                               "  route. --strict refuses the feed for either.\n")
        .toUtf8();
}

// Prints each route with its patterns beneath it. The number shown is the place in the list from
// tripPatterns plus one; importAll counts in the same way, and the user types it after --pattern.
// Changing the order or leaving patterns out of the count would make the typed numbers mean other
// patterns.
ToolResult gtfsListCommand(const QString &feedPath)
{
    Feed feed;
    QString error;
    if (!openFeed(feedPath, feed, error))
        return failed(error);
    const std::vector<TripPattern> patterns = tripPatterns(feed);
    QString err = warningLines(feed.warnings);
    QString out;
    // Runs on through all routes and is not reset, so routes and patterns are walked once, side by
    // side. This needs the patterns sorted by route in the feed's order. With patterns of routes
    // 0, 0 and 2, route 0 shows numbers 1 and 2, route 1 shows the "no trips" line, and route 2
    // shows number 3.
    std::size_t p = 0;
    for (int r = 0; r < int(feed.routes.size()); ++r) {
        const Route &route = feed.routes[std::size_t(r)];
        out += QCoreApplication::translate("GtfsCommands", "route %1  short \"%2\"  long \"%3\"  agency \"%4\"")
                   .arg(QString::fromUtf8(route.id), route.shortName, route.longName, feed.agencyName(route));
        if (!route.parentRouteId.isEmpty())
            out += QCoreApplication::translate("GtfsCommands", "  parent route %1")
                       .arg(QString::fromUtf8(route.parentRouteId));
        out += u'\n';
        // A route with a fault is still listed with its patterns, so the numbers of later patterns
        // do not move.
        const QString fault = feed.routeFault(r);
        if (!fault.isEmpty())
            out += QCoreApplication::translate("GtfsCommands", "  not imported: %1\n").arg(fault);
        bool any = false;
        for (; p < patterns.size() && patterns[p].route == r; ++p) {
            out += QStringLiteral("  ") + patternListingLine(describePattern(feed, patterns[p], int(p) + 1)) + u'\n';
            any = true;
        }
        if (!any)
            out += QCoreApplication::translate("GtfsCommands", "  (no trips with stop times)\n");
    }
    return ToolResult{0, out.toUtf8(), err.toUtf8()};
}

// The number in a route's short name, or 0 when it cannot serve as one. Spaces around it are
// ignored, but each character left must be a digit: "12" and full-width "１２" both give 12, while
// "12A", an empty name and "123456" give 0. A name of zeros also gives 0, which callers treat as
// no number.
int shortNameNumber(const QString &shortName)
{
    const QString name = shortName.trimmed();
    if (name.isEmpty() || name.size() > 5)
        return 0;
    int value = 0;
    for (QChar c : name) {
        // Half-width 0-9 or full-width ０-９; other scripts' digits are no keypad's.
        const char16_t u = c.unicode();
        const int digit = u >= u'0' && u <= u'9' ? u - u'0' : u >= 0xFF10 && u <= 0xFF19 ? u - 0xFF10 : -1;
        if (digit < 0)
            return 0;
        // At most five digits come here, so the value ends at 99999 and cannot overflow. Leading
        // zeros vanish: "007" becomes 0, 0, then 7, the same number as a route named "7".
        value = value * 10 + digit;
    }
    return value;
}

namespace {

// The fare data file, the announcement file and the stop names of an
// imported route, encoded.
bool encodeRoute(ImportedRoute &route, RouteBytes &bytes, QString &error)
{
    // The first encoder that fails ends the chain and leaves bytes partly filled, so callers must
    // not use them after false. Nothing is on disk yet at this point, which makes a refusal free
    // of side effects.
    if (!board::encodeFareFile(route.rows, bytes.fare, error) || !encodeStopNames(route.names, bytes.names, error)
        || !signs::encodeSignFile(route.signs, bytes.signs, error))
        return false;
    bytes.hasNames = !route.names.isEmpty();
    // Characters that do not fit the announcement file do not refuse the route. Each text
    // concerned becomes a warning on the route, which is why route is not const and why callers
    // read route.warnings only after this call.
    QStringList lossy;
    bytes.tape = announcementFileBytes(importedTapeRecords(route.announcements), &lossy);
    for (const QString &text : lossy)
        route.warnings << QCoreApplication::translate(
                              "GtfsCommands",
                              "announcement \"%1\": characters Shift_JIS cannot hold are written as \"?\"")
                              .arg(text);
    return true;
}

// "origin and destination zones 12, flat 3": the kinds of fare rules that
// gave the cells, each by its name.
QString rulesUsed(const FareSources &used)
{
    // A kind that gave no cell is left out, and "none" stands for all four being zero. That is
    // also the result after importAll has reset its counts because nothing was put in place.
    QStringList parts;
    if (used.byZone)
        parts << QCoreApplication::translate("GtfsCommands", "origin and destination zones %1").arg(used.byZone);
    if (used.byContains)
        parts << QCoreApplication::translate("GtfsCommands", "zones passed %1").arg(used.byContains);
    if (used.flat)
        parts << QCoreApplication::translate("GtfsCommands", "flat %1").arg(used.flat);
    if (used.faresV2)
        parts << QCoreApplication::translate("GtfsCommands", "GTFS Fares v2 %1").arg(used.faresV2);
    return parts.isEmpty() ? QCoreApplication::translate("GtfsCommands", "none") : parts.join(QStringLiteral(", "));
}

// A short key for a sequence of stops: the first 12 hex digits, 48 bits, of a SHA-1 over the stop
// ids. The newline after each id keeps the boundaries, so the stops "a", "bc" and "ab", "c" get
// different keys. Route and direction are not part of it and stand beside it in the index entry.
// Another way of hashing would give the same stops a different key from the one in earlier index
// rows.
QString patternKey(const Feed &feed, const TripPattern &pattern)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (int s : pattern.stops) {
        hash.addData(feed.stops[std::size_t(s)].id);
        hash.addData(QByteArrayView("\n"));
    }
    return QString::fromLatin1(hash.result().toHex().left(12));
}

// A line that the next one overwrites, on a terminal only.
void showProgress(int done, int total)
{
    if (!isatty(STDERR_FILENO))
        return;
    // done counts from 0 and is shown plus one, so the first pattern reads "1 of N". The carriage
    // return without a newline lets the next call write over the line, which works because the
    // text does not get shorter as done grows. When done reaches total the line is erased, leaving
    // room for what is printed next.
    if (done < total)
        std::fputs((u'\r' + QCoreApplication::translate("GtfsCommands", "importing %1 of %2 pattern(s)..."))
                       .arg(done + 1)
                       .arg(total)
                       .toLocal8Bit()
                       .constData(),
                   stderr);
    else
        std::fprintf(stderr, "\r\033[K");
    std::fflush(stderr);
}

// Works in two passes. The first chooses the patterns and collects the numbers that routes bring
// along; the second imports, numbers and queues each pattern's files. A pattern that fails is
// noted in refused and the rest go on, but a failure to put the files in place undoes the whole
// run. Nothing replaces a file in the folder before the commit after the second pass.
ToolResult importAll(const ImportRequest &request)
{
    int first = 1;
    if (!request.firstNumber.isEmpty()) {
        // The import numbers from 1: route 0 is the panel's empty entry.
        const std::optional<int> number = routeNumber(request.firstNumber);
        if (!number || *number == 0)
            return failed(QCoreApplication::translate("GtfsCommands",
                                                      "--first-number must be a route number from 1 to %1, not \"%2\"")
                              .arg(kMaxRouteNumber)
                              .arg(request.firstNumber));
        first = *number;
    }
    Feed feed;
    QString error;
    if (!openFeed(request.feed, feed, error, request.strict))
        return failed(error);
    // Comes after the feed has been loaded, so that a mistyped feed path does not leave a new
    // empty folder behind.
    if (!makeOutFolder(request.outDir, error))
        return failed(error);
    // Another import into the folder would number routes from the same index.
    files::FolderLock lock;
    if (!lock.take(request.outDir, files::kFolderLockWait, error))
        return failed(error);
    const QString indexPath = QDir(request.outDir).filePath(kRouteIndexName);
    // The index's rows, and after them those of this import, which take the place of any with their numbers.
    std::vector<IndexEntry> index;
    if (!readRouteIndex(indexPath, index, error))
        return failed(error);
    RouteNumbering numbering(index, first, request.outDir);
    const QSet<QString> present = caseFoldedEntries(request.outDir);

    // The main pattern of each route and direction is the first tripPatterns
    // gives; each keeps its number k of gtfs-list.
    struct Chosen
    {
        TripPattern pattern;
        int listed;    // its number in gtfs-list
        int ownNumber; // the route's own number (--numbers short-name), 0: none
        // Whether this is the first chosen pattern of its route, the only one that may take the
        // route's own number.
        bool firstOfRoute;
    };
    std::vector<Chosen> chosen;
    const std::vector<TripPattern> patterns = tripPatterns(feed);
    QSet<int> ownNumbers;
    // Comparing with the last chosen pattern is enough because the patterns of a route and
    // direction stand together. For patterns (route, direction) 0,0 then 0,0 then 0,1 then 1,0,
    // the main ones are the first, third and fourth, listed as 1, 3 and 4. Every pattern is kept
    // with --patterns all.
    for (std::size_t k = 0; k < patterns.size(); ++k) {
        const TripPattern &p = patterns[k];
        const bool newRoute = chosen.empty() || chosen.back().pattern.route != p.route;
        if (!request.allPatterns && !newRoute && chosen.back().pattern.direction == p.direction)
            continue;
        // Later patterns of a route inherit its own number, which is still passed to numberFor
        // though they may not take it. Only a new route reads its short name.
        int own = newRoute ? 0 : chosen.back().ownNumber;
        if (newRoute && request.numbersFromShortNames) {
            own = shortNameNumber(feed.routes[std::size_t(p.route)].shortName);
            // Only numbers above 0 enter the set, so a route without a usable short name passes
            // this test unharmed. With two routes named "12", the first has 12 and the second goes
            // on with 0, as if it had no number.
            if (ownNumbers.contains(own))
                own = 0; // two routes of one name: the first keeps it
            if (own > 0)
                ownNumbers.insert(own);
        }
        chosen.push_back(Chosen{p, int(k) + 1, own, newRoute});
    }
    // Every own number has to be known to the numbering before the first call of numberFor, which
    // is why choosing and importing are separate loops and cannot be merged.
    numbering.reserve(ownNumbers);
    numbering.expect(chosen.size());
    index.reserve(index.size() + chosen.size());

    QString out;
    QString routeLines; // of the routes written, shown once they are in place
    QString err = warningLines(feed.warnings);
    int warnings = int(feed.warnings.size());
    QStringList refused;
    // The routes and their index go in place together, or none of them.
    files::PendingFiles pending;
    QSet<QString> feedWarnings;
    FareSources used;
    int written = 0;
    int missing = 0;
    int namesWritten = 0, namesGenerated = 0;
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        showProgress(int(i), int(chosen.size()));
        const TripPattern &pattern = chosen[i].pattern;
        const Route &r = feed.routes[std::size_t(pattern.route)];
        const QString name = QCoreApplication::translate("GtfsCommands", "route %1 direction %2 (%3)")
                                 .arg(QString::fromUtf8(r.id), directionText(pattern.direction),
                                      patternEnds(feed, pattern));
        ImportedRoute route;
        RouteBytes bytes;
        // Importing and encoding come before numbering, so a pattern that cannot be read does not
        // ask for a number. error is reused on each round, so its text is copied into refused at
        // once.
        if (!importRoute(feed, pattern, route, error) || !encodeRoute(route, bytes, error)) {
            refused << name + QStringLiteral(": ") + error;
            continue;
        }
        IndexEntry entry;
        entry.routeId = QString::fromUtf8(r.id);
        entry.direction = pattern.direction;
        entry.pattern = patternKey(feed, pattern);
        entry.headsign = patternLabel(pattern);
        // front and back need a pattern with at least one stop.
        entry.firstStop = feed.stops[std::size_t(pattern.stops.front())].name;
        entry.lastStop = feed.stops[std::size_t(pattern.stops.back())].name;
        entry.stops = int(pattern.stops.size());
        entry.faresMissing = route.faresMissing;
        entry.shortName = r.shortName;
        entry.longName = r.longName;
        const int own = chosen[i].ownNumber;
        // The third argument is the own number this pattern may take, the fourth the route's own
        // number in any case. For a route named "12" with two directions, the first is asked for
        // with 12 and 12, the second with 0 and 12. The second argument says that only main
        // patterns are being imported. A result of 0 means that no number is left.
        entry.number = numbering.numberFor(entry, !request.allPatterns, chosen[i].firstOfRoute ? own : 0, own);
        if (entry.number == 0) {
            refused << name
                           + QCoreApplication::translate("GtfsCommands", ": no route number is left (they end at %1)")
                                 .arg(kMaxRouteNumber);
            continue;
        }
        const QString stem = QString::number(entry.number);
        const QDir folder(request.outDir);
        const RouteFileNames names = routeFileNames(stem);
        // The files of one route are queued one by one, and if one is refused those queued before
        // it for the same route are taken out again. dropLast therefore has to match the number of
        // successful adds so far: too few would leave half a route in the folder, too many would
        // remove a file of the route before. A further file here means adjusting the counts below
        // it.
        if (!pending.add(folder.filePath(names.fare), bytes.fare, error)) {
            refused << name + QStringLiteral(": ") + error;
            continue;
        }
        if (!pending.add(folder.filePath(names.announcements), bytes.tape, error)) {
            pending.dropLast(1);
            refused << name + QStringLiteral(": ") + error;
            continue;
        }
        const QString namesPath = folder.filePath(names.stopNames);
        // present holds case-folded names as they were before this run, so the name is folded in
        // the same way before it is looked up.
        const bool withNames = bytes.hasNames || present.contains(names.stopNames.toCaseFolded());
        if (withNames && !pending.add(namesPath, bytes.names, error)) {
            pending.dropLast(2);
            refused << name + QStringLiteral(": ") + error;
            continue;
        }
        if (!pending.add(signs::signFilePath(files::withSeparator(request.outDir), stem), bytes.signs, error)) {
            // Fare file, announcements and names make three when a names file was queued,
            // otherwise two; the signs file itself was not added.
            pending.dropLast(withNames ? 3 : 2);
            refused << name + QStringLiteral(": ") + error;
            continue;
        }
        namesWritten += int(route.names.names.size());
        namesGenerated += route.generatedNames;
        // Recorded only now that all the route's files are queued, so a refused pattern leaves no
        // trace in the numbering, the index or the counts.
        numbering.record(entry);
        // Read before entry is moved into index, as the line for the user below still needs it.
        const int number = entry.number;
        index.push_back(std::move(entry));
        ++written;
        missing += route.faresMissing;
        used += route.sources;
        PatternFacts facts = describePattern(feed, pattern, chosen[i].listed);
        takeImport(facts, true, route, {});
        routeLines += importedPatternLine(number, facts) + u'\n';
        // A fault of the feed can turn up with many patterns. The set keeps one copy of each,
        // printed once after the loop, while a pattern's own warnings are printed with its name in
        // front.
        for (const QString &w : facts.feedWarnings)
            feedWarnings.insert(w);
        for (const QString &w : facts.warnings)
            err += warningLines({w}, name + QStringLiteral(": "));
        warnings += int(facts.warnings.size());
    }
    // Equal arguments take the erasing branch, also for a feed without patterns, where both are 0.
    showProgress(int(chosen.size()), int(chosen.size()));
    // The index is queued last and committed with the routes, so it cannot name routes that were
    // not put in place. If queueing fails, commit is not called, and in either case error holds
    // the reason printed further down. This also runs when every pattern was refused; the index
    // then goes in alone.
    const bool committed = pending.add(indexPath, routeIndexBytes(std::move(index)), error) && pending.commit(error);
    if (!committed) {
        // Nothing was put in place, so what the loop counted no longer holds. The summary is
        // printed all the same and must show zeros; routeLines is left out for the same reason.
        written = 0;
        missing = 0;
        namesWritten = 0;
        namesGenerated = 0;
        used = {};
    } else if (written > 0) {
        out += QCoreApplication::translate("GtfsCommands",
                                           "系統 = the number to type on the keypad; pattern = the number gtfs-list "
                                           "shows (--pattern)\n");
        out += routeLines;
    }

    // A QSet gives its entries in no fixed order; sorting makes two runs over the same feed print
    // the same text.
    QStringList sortedFeedWarnings(feedWarnings.cbegin(), feedWarnings.cend());
    sortedFeedWarnings.sort();
    err += warningLines(sortedFeedWarnings);
    warnings += int(sortedFeedWarnings.size());
    for (const QString &why : refused)
        err += QCoreApplication::translate("GtfsCommands", "yoruka-data: refused: ") + why + u'\n';
    if (!committed)
        err += QStringLiteral("yoruka-data: %1\n").arg(error)
               + QCoreApplication::translate("GtfsCommands",
                                             "yoruka-data: nothing was written: the routes go in only with their "
                                             "index, and the folder is as it was\n");
    out += QCoreApplication::translate("GtfsCommands",
                                       "imported: %1 of %2 pattern(s) into %3, %4 new number(s), %5 refused\n")
               .arg(written)
               .arg(chosen.size())
               .arg(request.outDir)
               .arg(committed ? numbering.newNumbers() : 0)
               .arg(refused.size());
    out += QCoreApplication::translate("GtfsCommands", "fares: %1 missing; rules used: %2\n")
               .arg(missing)
               .arg(rulesUsed(used));
    if (namesWritten > 0)
        out += QCoreApplication::translate("GtfsCommands", "stop names in other languages: %1, %2 made from readings\n")
                   .arg(namesWritten)
                   .arg(namesGenerated);
    out += warningCount(warnings);
    if (committed)
        out += QCoreApplication::translate("GtfsCommands", "index: %1\n").arg(indexPath);
    // A single refused pattern makes the status 1 although the others were written, so a script
    // has to read the output to tell this from a failed commit. A feed without patterns counts as
    // success, with "0 of 0".
    return ToolResult{committed && refused.isEmpty() ? 0 : 1, out.toUtf8(), err.toUtf8()};
}

} // namespace

// Checks go from cheap to costly: the number first, then the feed, the pattern, the import and the
// encoding. Files are touched only after all of these have passed, so an early return leaves the
// folder as it was.
ToolResult importGtfsCommand(const ImportRequest &request)
{
    if (request.all)
        return importAll(request);
    const std::optional<int> number = routeNumber(request.number);
    if (!number || *number == 0)
        return failed(
            QCoreApplication::translate("GtfsCommands", "--number must be a route number from 1 to %1, not \"%2\"")
                .arg(kMaxRouteNumber)
                .arg(request.number));

    Feed feed;
    QString error;
    if (!openFeed(request.feed, feed, error, request.strict))
        return failed(error);
    TripPattern pattern;
    // A number above 0 comes from --pattern, for which runImportGtfs accepts nothing below 1, and
    // it settles the route as well. Otherwise the route, direction and trip of the request decide.
    // The ids are turned into UTF-8 because the feed keeps them as bytes.
    if (request.pattern > 0) {
        if (!patternByNumber(feed, request.pattern, pattern, error))
            return failed(error);
    } else if (!choosePattern(feed, request.routeId.toUtf8(), request.direction, request.tripId.toUtf8(), pattern,
                              error))
        return failed(error);
    const Route &r = feed.routes[std::size_t(pattern.route)];
    ImportedRoute route;
    RouteBytes bytes;
    if (!importRoute(feed, pattern, route, error))
        return failed(
            QCoreApplication::translate("GtfsCommands", "route \"%1\": %2").arg(QString::fromUtf8(r.id), error));
    if (!encodeRoute(route, bytes, error))
        return failed(error);

    const RouteFileNames names = routeFileNames(QString::number(*number));
    const QString namesPath = QDir(request.outDir).filePath(names.stopNames);
    const bool withNames = writesNames(bytes, namesPath);
    if (!writeRouteFiles(request.outDir, *number, bytes, error))
        return failed(error);

    const int stops = int(pattern.stops.size());
    QString out;
    out += QCoreApplication::translate("GtfsCommands", "route: %1  \"%2\"  \"%3\"  %4\n")
               .arg(QString::fromUtf8(r.id), r.shortName, r.longName, feed.agencyName(r));
    out += QCoreApplication::translate("GtfsCommands", "pattern: direction %1, %2 trip(s), e.g. trip %3")
               .arg(directionText(pattern.direction))
               .arg(pattern.tripCount)
               .arg(QString::fromUtf8(pattern.exampleTrip));
    if (!patternLabel(pattern).isEmpty())
        out += QCoreApplication::translate("GtfsCommands", ", \"%1\"").arg(patternLabel(pattern));
    out += u'\n';
    out += QCoreApplication::translate("GtfsCommands", "stops: %1, %2\n").arg(stops).arg(patternEnds(feed, pattern));
    if (!feed.stopNameLanguages.isEmpty()) {
        QStringList languages;
        for (auto it = feed.stopNameLanguages.cbegin(); it != feed.stopNameLanguages.cend(); ++it)
            languages << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        out += QCoreApplication::translate("GtfsCommands", "stop names translated: %1\n")
                   .arg(languages.join(QStringLiteral(", ")));
    }
    out += QCoreApplication::translate("GtfsCommands", "fares: %1 found, %2 missing; rules used: %3\n")
               .arg(route.faresFound)
               .arg(route.faresMissing)
               .arg(rulesUsed(route.sources));
    // With 43 stops the line reads "stops 40 to 43 issue ticket 40". The text has 40 written into
    // it while the test uses kFareCells, so a change to one needs a change to the other.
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
    if (!route.names.isEmpty())
        out += QCoreApplication::translate("GtfsCommands", "stop names in other languages: %1\n")
                   .arg(namesSummary(route.names));
    // Taken after encodeRoute, which may have added warnings about characters it had to replace.
    // The same joined list gives both the count in the summary and the lines on standard error.
    const QStringList warnings = feed.warnings + route.warnings;
    out += warningCount(int(warnings.size()));
    QStringList wrote{QDir(request.outDir).filePath(names.fare), QDir(request.outDir).filePath(names.announcements)};
    if (withNames)
        wrote << namesPath;
    out += QCoreApplication::translate("GtfsCommands", "wrote: %1\n").arg(wrote.join(u' '));

    return ToolResult{0, out.toUtf8(), warningLines(warnings).toUtf8()};
}

namespace {

// import-gtfs FEED (--route ROUTE_ID [--direction 0|1] [--trip TRIP_ID] | --pattern K) --number N --out DIR
// import-gtfs FEED --all [--patterns main|all] [--first-number N] --out DIR
ToolResult runImportGtfs(const QStringList &arguments)
{
    // Each option's name is kept in one constant, used both to define the option and to read it,
    // so the two cannot drift apart.
    const QString patternOption = QStringLiteral("pattern");
    const QString all = QStringLiteral("all");
    const QString patterns = QStringLiteral("patterns");
    const QString firstNumber = QStringLiteral("first-number");
    const QString route = QStringLiteral("route");
    const QString direction = QStringLiteral("direction");
    const QString trip = QStringLiteral("trip");
    const QString number = QStringLiteral("number");
    const QString out = QStringLiteral("out");
    const QString numbers = QStringLiteral("numbers");
    const QString strict = QStringLiteral("strict");
    QCommandLineParser parser;
    commandline::addHelpAndVersion(parser);
    // The usage text describes them; a value name makes an option take a value.
    parser.addOptions({
        {route, {}, QStringLiteral("ROUTE_ID")},
        {direction, {}, QStringLiteral("0|1")},
        {trip, {}, QStringLiteral("TRIP_ID")},
        {number, {}, QStringLiteral("N")},
        {out, {}, QStringLiteral("DIR")},
        {patternOption, {}, QStringLiteral("K")},
        {all, {}},
        {patterns, {}, QStringLiteral("main|all")},
        {firstNumber, {}, QStringLiteral("N")},
        {numbers, QStringLiteral("With --all: short-name keeps a route's own number (route_short_name)."),
         QStringLiteral("free|short-name")},
        {strict, QStringLiteral("Refuse the feed for any fault, also one that loses only something optional.")},
    });
    // The 1 is how many arguments without an option are allowed, here FEED. Too many are reported
    // as ExtraArgument, but a missing FEED is not noticed here and is tested for further down.
    const commandline::ParsedLine line = commandline::parseCommandLine(parser, arguments, 1);
    switch (line.request) {
    case commandline::LineRequest::Help:
    case commandline::LineRequest::Version:
        return DataToolCommandLine(gtfsUsage()).answer(line);
    case commandline::LineRequest::UnknownOption:
        return usageError(
            QCoreApplication::translate("GtfsCommands", "import-gtfs has no option %1").arg(line.argument));
    case commandline::LineRequest::MissingValue:
        return usageError(QCoreApplication::translate("GtfsCommands", "%1 needs a value").arg(line.argument));
    case commandline::LineRequest::ExtraArgument:
        return usageError(QCoreApplication::translate("GtfsCommands", "import-gtfs takes one FEED, not also \"%1\"")
                              .arg(line.argument));
    case commandline::LineRequest::Run:
        break;
    }
    ImportRequest request;
    // Gives an empty string when FEED is missing, which the isEmpty tests below turn into a usage
    // error.
    request.feed = parser.positionalArguments().value(0);
    // Goes through every --direction on the line, so a wrong one is refused even if a right one
    // follows; the last one counts. Comparing the text is stricter than toInt, which would also
    // take "+1" or "01".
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
    request.all = parser.isSet(all);
    request.firstNumber = parser.value(firstNumber);
    const QString which = parser.value(patterns);
    // isSet tells an option left out, which means the main patterns, from one given with a wrong
    // or empty value, which is refused.
    if (parser.isSet(patterns) && which != u"main" && which != u"all")
        return usageError(
            QCoreApplication::translate("GtfsCommands", "--patterns is main or all, not \"%1\"").arg(which));
    request.allPatterns = which == u"all";
    request.strict = parser.isSet(strict);
    const QString numbering = parser.value(numbers);
    if (parser.isSet(numbers) && numbering != u"free" && numbering != u"short-name")
        return usageError(
            QCoreApplication::translate("GtfsCommands", "--numbers is free or short-name, not \"%1\"").arg(numbering));
    request.numbersFromShortNames = numbering == u"short-name";
    // Options that do not fit the chosen form are refused instead of ignored, so that a user who
    // mixes --all with --route does not get a whole feed imported by mistake.
    if (request.all) {
        if (parser.isSet(route) || parser.isSet(direction) || parser.isSet(trip) || parser.isSet(number)
            || parser.isSet(patternOption))
            return usageError(QCoreApplication::translate(
                "GtfsCommands",
                "--all imports every route: it takes no --route, --direction, --trip, --pattern or --number"));
        if (request.feed.isEmpty() || !parser.isSet(out))
            return usageError(QCoreApplication::translate("GtfsCommands", "import-gtfs --all needs FEED and --out"));
        return importGtfsCommand(request);
    }
    if (parser.isSet(patterns) || parser.isSet(firstNumber) || parser.isSet(numbers))
        return usageError(
            QCoreApplication::translate("GtfsCommands", "--patterns, --first-number and --numbers go with --all"));
    if (parser.isSet(patternOption)) {
        bool ok = false;
        // toInt gives 0 and clears ok for text such as "abc"; a typed 0 or negative number is
        // caught by the second test, as gtfs-list counts from 1. Whether the feed has that many
        // patterns shows only once it is loaded.
        request.pattern = parser.value(patternOption).toInt(&ok);
        if (!ok || request.pattern < 1)
            return usageError(
                QCoreApplication::translate("GtfsCommands", "--pattern is a number gtfs-list shows, not \"%1\"")
                    .arg(parser.value(patternOption)));
        if (parser.isSet(route) || parser.isSet(direction) || parser.isSet(trip))
            return usageError(QCoreApplication::translate(
                "GtfsCommands", "--pattern names the route itself: it takes no --route, --direction or --trip"));
    } else if (!parser.isSet(route)) {
        return usageError(
            QCoreApplication::translate("GtfsCommands", "import-gtfs needs FEED, --route, --number and --out"));
    }
    // Shared by the --route and --pattern forms. The values are not judged here: importGtfsCommand
    // checks the number's range, and the folder is checked when the files are written.
    if (request.feed.isEmpty() || !parser.isSet(number) || !parser.isSet(out))
        return usageError(
            QCoreApplication::translate("GtfsCommands", "import-gtfs needs FEED, --route, --number and --out"));
    return importGtfsCommand(request);
}

} // namespace

// Handles the two GTFS commands itself and passes the rest on: other commands, help, version and
// usage errors. The request has to be tested along with the word, because "gtfs-list --help" asks
// for help and must not run the command. The line is handed on as already read, with gtfsUsage so
// that the general help shows these commands too.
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
