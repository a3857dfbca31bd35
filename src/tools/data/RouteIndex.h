#pragma once
// The index of the routes imported from a feed into one folder ("routes.csv",
// UTF-8): which route number each trip pattern was given, so that importing a
// newer feed keeps the numbers the fare box and the drivers already know.
//
// One header line and one row per route number:
//   number,route_id,direction,pattern,headsign,first_stop,last_stop,stops,fares_missing
// "pattern" names the stops a pattern calls at (a digest of their stop_ids);
// direction is empty when the feed gives none.

#include <QByteArray>
#include <QString>

#include <vector>

namespace yoruka::data {

struct IndexEntry
{
    int number = 0;
    QString routeId;
    int direction = -1;
    QString pattern;
    QString headsign;
    QString firstStop;
    QString lastStop;
    int stops = 0;
    int faresMissing = 0;
};

inline const QString kRouteIndexName = QStringLiteral("routes.csv");

// A missing file is an empty index. false and a description naming the line
// for a file that is not such an index (a number twice, a number that is not
// a route number), so that it is never written over.
bool readRouteIndex(const QString &path, std::vector<IndexEntry> &entries, QString &error);

// The bytes of the index, by number.
QByteArray routeIndexBytes(std::vector<IndexEntry> entries);

// Route numbers for the patterns of one import: a pattern keeps the number it
// has in the index; new patterns get numbers after the highest (or from
// first, for an empty index), skipping numbers whose files are in the folder
// though the index does not know them.
class RouteNumbering
{
public:
    RouteNumbering(std::vector<IndexEntry> entries, int first, QString folder);

    // The entry's number, found by route, direction and pattern; with
    // sameRoute, a pattern not in the index takes the number of the only
    // entry of its route and direction (the main pattern whose stops
    // changed). 0 when no number is left.
    int numberFor(const IndexEntry &entry, bool sameRoute);
    // Records the entry (under its number) as imported.
    void record(const IndexEntry &entry);

    const std::vector<IndexEntry> &entries() const { return m_entries; }
    int newNumbers() const { return m_newNumbers; }

private:
    std::vector<IndexEntry> m_entries;
    int m_next;
    QString m_folder;
    int m_newNumbers = 0;
};

} // namespace yoruka::data
