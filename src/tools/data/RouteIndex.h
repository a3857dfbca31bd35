#pragma once
// The index of the routes imported from a feed into one folder ("routes.csv",
// UTF-8): which route number each trip pattern was given, so that importing a
// newer feed keeps the numbers the fare box and the drivers already know.
//
// One header line and one row per route number:
//   number,route_id,direction,pattern,headsign,first_stop,last_stop,stops,fares_missing,
//   route_short_name,route_long_name
// "pattern" names the stops a pattern calls at (a digest of their stop_ids);
// direction is empty when the feed gives none. The names came last, so an
// index written before them still reads, and a reader that knows only the
// first columns reads a newer one.

#include "tools/data/PositionTable.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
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
    QString shortName; // route_short_name
    QString longName;  // route_long_name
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
// though the index does not know them. Every step is a hash look-up or a
// jump to the next free number, so numbering a feed takes time linear in it.
class RouteNumbering
{
public:
    RouteNumbering(std::vector<IndexEntry> entries, int first, const QString &folder);

    // Numbers that new patterns get only when they ask for them (the routes'
    // own numbers): the usual next number passes them by.
    void reserve(const QSet<int> &numbers);

    // Room for this many entries more, so that recording them moves nothing
    // already recorded.
    void expect(std::size_t entries);

    // The entry's number, found by route, direction and pattern; with
    // sameRoute, a pattern not in the index takes the number of the only
    // entry of its route and direction (the main pattern whose stops
    // changed). A new pattern takes wanted if it is free, else the first
    // free number after after (when not 0), else the next number. 0 when no
    // number is left.
    int numberFor(const IndexEntry &entry, bool sameRoute, int wanted = 0, int after = 0);
    // Records the entry (under its number) as imported.
    void record(const IndexEntry &entry);

    const std::vector<IndexEntry> &entries() const { return m_entries; }
    // The numbers recorded that the index did not have.
    int newNumbers() const { return m_newNumbers; }

private:
    // A route and direction's entries; the table of them finds one by its hash.
    struct RouteDirection
    {
        QString routeId;
        int direction = -1;
        int count = 0; // entries of the route and direction
        int only = 0;  // the number of the one entry when count is 1
    };
    static std::size_t routeHash(const IndexEntry &e) { return qHashMulti(0, e.routeId, e.direction); }
    static std::size_t patternHash(std::size_t routeHash, const IndexEntry &e) { return qHash(e.pattern, routeHash); }
    // -1 when none.
    int patternPosition(std::size_t hash, const IndexEntry &e) const;
    RouteDirection *routeDirection(std::size_t hash, const IndexEntry &e);
    // The position in m_entries of the entry with this number, -1 if none.
    int positionOf(int number) const;
    void setPositionOf(int number, int position);
    void index(std::size_t at);
    void unindex(std::size_t at);
    // No entry has it, no file of the folder has it, and it is not kept for another.
    bool isFree(int number, bool wanted) const;
    // The first number from number on that is free for any pattern; kMaxNumber + 1 when none.
    int firstFree(int number);
    void block(int number);

    std::vector<IndexEntry> m_entries;
    // By number, for the numbers a route can have (the index holds no other),
    // and by hash for any other one.
    std::vector<int> m_positionByNumber;
    QHash<int, int> m_positionByOtherNumber;
    PositionTable m_byPattern; // route, direction, pattern -> position in m_entries
    std::vector<RouteDirection> m_routeDirections;
    PositionTable m_byRouteDirection; // route, direction -> position in m_routeDirections
    std::vector<bool> m_onDisk;       // by number: its files are in the folder
    QSet<int> m_reserved;
    // For each number, a number at or before the first free one from it on
    // (a free number points at itself): a path halved on every look-up.
    std::vector<int> m_nextFree;
    int m_next;
    int m_newNumbers = 0;
};
} // namespace yoruka::data
