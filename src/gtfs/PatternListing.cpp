/*
 * Gathers what is known of a trip pattern into one PatternFacts and turns that into text lines.
 * describePattern fills in what the feed tells, then takeImport adds the outcome of importRoute
 * when the listing asks for it. listPatterns runs these over tripPatterns in order, and the line
 * functions only read the finished facts. Routes and stops are indexed directly, so a pattern
 * needs valid indices and at least one stop.
 */
#include "gtfs/PatternListing.h"

#include <QCoreApplication>

namespace yoruka::gtfs {

QString routeNames(const Route &route)
{
    // Trimming drops the joining space when one name is missing: "31" without a long name gives
    // "31". Only when both are blank does the id stand in.
    const QString names = (route.shortName + u' ' + route.longName).trimmed();
    return names.isEmpty() ? QString::fromUtf8(route.id) : names;
}

QString patternEnds(const Feed &feed, const TripPattern &pattern)
{
    return QStringLiteral("%1 → %2").arg(feed.stops[std::size_t(pattern.stops.front())].name,
                                         feed.stops[std::size_t(pattern.stops.back())].name);
}

QString directionText(int direction)
{
    return direction < 0 ? QStringLiteral("-") : QString::number(direction);
}

PatternFacts describePattern(const Feed &feed, TripPattern pattern, int number)
{
    PatternFacts facts;
    facts.number = number;
    facts.routeNames = routeNames(feed.routes[std::size_t(pattern.route)]);
    facts.ends = patternEnds(feed, pattern);
    facts.label = patternLabel(pattern);
    facts.office = feed.officeNames.value(pattern.officeId);
    // Moved last, because the ends, label and office above are read from pattern.
    facts.pattern = std::move(pattern);
    return facts;
}

void takeImport(PatternFacts &facts, bool ok, const ImportedRoute &route, const QString &error)
{
    facts.imported = true;
    // After a failure route is not read, so the missing fare count stays 0 and both warning lists
    // stay empty.
    if (!ok) {
        facts.refusal = error;
        return;
    }
    facts.faresMissing = route.faresMissing;
    facts.feedWarnings = route.feedWarnings;
    // importRoute puts the feed-wide warnings into warnings as well; comparing the texts keeps
    // them out of the route's own list.
    for (const QString &w : route.warnings) {
        if (!route.feedWarnings.contains(w))
            facts.warnings << w;
    }
}

std::vector<PatternFacts> listPatterns(const Feed &feed, ListingDepth depth)
{
    std::vector<PatternFacts> listing;
    int number = 0;
    for (TripPattern &pattern : tripPatterns(feed)) {
        PatternFacts facts = describePattern(feed, std::move(pattern), ++number);
        if (depth == ListingDepth::Imported) {
            ImportedRoute route;
            QString error;
            // The pattern has been moved into facts, so the import must read it from there.
            const bool ok = importRoute(feed, facts.pattern, route, error);
            takeImport(facts, ok, route, error);
        }
        listing.push_back(std::move(facts));
    }
    return listing;
}

QString patternListingLine(const PatternFacts &facts)
{
    const TripPattern &t = facts.pattern;
    QString line = QCoreApplication::translate("PatternListing",
                                               "pattern %1: direction %2: %3 stops, %4, %5 trip(s), e.g. trip %6")
                       .arg(facts.number)
                       .arg(directionText(t.direction))
                       .arg(t.stops.size())
                       .arg(facts.ends)
                       .arg(t.tripCount)
                       .arg(QString::fromUtf8(t.exampleTrip));
    if (!facts.label.isEmpty())
        line += QCoreApplication::translate("PatternListing", ", \"%1\"").arg(facts.label);
    if (!facts.office.isEmpty())
        line += QCoreApplication::translate("PatternListing", ", office \"%1\"").arg(facts.office);
    return line;
}

QString importedPatternLine(int routeNumber, const PatternFacts &facts)
{
    const int stops = int(facts.pattern.stops.size());
    // Stops and fares are translated separately because a call takes one count for %n, which also
    // picks the plural form.
    return QCoreApplication::translate("PatternListing", "系統 %1  pattern %2  %3  %4  %n stop(s)", nullptr, stops)
               .arg(routeNumber)
               .arg(facts.number)
               .arg(facts.routeNames, facts.ends)
           + QCoreApplication::translate("PatternListing", "  %n fare(s) missing", nullptr, facts.faresMissing);
}

} // namespace yoruka::gtfs
