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
#include <QStringView>

#include <cstdint>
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

// What a pattern is numbered by: views of the texts of an entry or of any
// other holder, which must outlive the call they are given to.
struct PatternKey
{
    QStringView routeId;
    int direction = -1;
    QStringView pattern;
};

inline PatternKey keyOf(const IndexEntry &e)
{
    return {e.routeId, e.direction, e.pattern};
}

inline const QString kRouteIndexName = QStringLiteral("routes.csv");

// A missing file is an empty index. false and a description naming the line
// for a file that is not such an index (a number twice, a number that is not
// a route number), so that it is never written over.
bool readRouteIndex(const QString &path, std::vector<IndexEntry> &entries, QString &error);

// The bytes of the index, by number; of entries with the same number, the
// last given (an import's entries come after those it read and replace them).
QByteArray routeIndexBytes(std::vector<IndexEntry> entries);

// Route numbers for the patterns of one import: a pattern keeps the number it
// has in the index; new patterns get numbers after the highest (or from
// first, for an empty index), skipping numbers whose files are in the folder
// though the index does not know them. Every step is a hash look-up or a
// jump to the next free number, so numbering a feed takes time linear in it.
// It keeps only what it finds the entries by (their numbers, routes,
// directions and patterns: 16 bytes an entry, their texts in a buffer), not
// the entries themselves, whose rows stay with the caller.
class RouteNumbering
{
public:
    RouteNumbering(const std::vector<IndexEntry> &entries, int first, const QString &folder);

    // Numbers that new patterns get only when they ask for them (the routes'
    // own numbers): the usual next number passes them by.
    void reserve(const QSet<int> &numbers);

    // An import of this many patterns comes: room for as many entries as
    // the patterns or the index has, whichever is more. A first import then
    // grows nothing; a re-import finds most of its patterns in place, and
    // what it adds beyond grows the tables as it comes (by doubling, which
    // keeps it linear) rather than doubling them all at once.
    void expect(std::size_t patterns);

    // The entry's number, found by route, direction and pattern; with
    // sameRoute, a pattern not in the index takes the number of the only
    // entry of its route and direction (the main pattern whose stops
    // changed). A new pattern takes wanted if it is free, else the first
    // free number after after (when not 0), else the next number. 0 when no
    // number is left.
    int numberFor(const PatternKey &key, bool sameRoute, int wanted = 0, int after = 0);
    int numberFor(const IndexEntry &entry, bool sameRoute, int wanted = 0, int after = 0)
    {
        return numberFor(keyOf(entry), sameRoute, wanted, after);
    }
    // Records the pattern under the number as imported, in place of the one
    // the number had.
    void record(int number, const PatternKey &key);
    void record(const IndexEntry &entry) { record(entry.number, keyOf(entry)); }

    // The numbers recorded that the index did not have.
    int newNumbers() const { return m_newNumbers; }

private:
    // Characters of m_latin1, or of m_wide for a text with a character
    // beyond Latin-1. A value of the index or of a feed is at most
    // gtfs::kMaxFieldBytes, so its size fits and so do those of all the
    // entries one after another.
    struct Text
    {
        std::uint64_t offset : 39;
        std::uint64_t size : 24;
        std::uint64_t wide : 1;
    };
    // A route and direction's entries; the table of them finds one by its hash.
    struct RouteDirection
    {
        Text routeId;
        std::int32_t direction = -1;
        std::int32_t count = 0; // entries of the route and direction
        std::int32_t only = 0;  // the number of the one entry when count is 1
    };
    // What an entry is found by.
    struct Key
    {
        std::int32_t number = 0;
        std::uint32_t routeDirection = 0; // position in m_routeDirections
        Text pattern;
    };
    // What a number is to the numbering, side by side for the one cache line.
    struct NumberState
    {
        std::int32_t position = -1; // in m_keys, -1 if no entry has it
        // A number at or before the first free one from this on (a free
        // number points at itself): a path halved on every look-up.
        std::int32_t nextFree = 0;
    };
    static std::size_t routeHash(QStringView routeId, int direction) { return qHashMulti(0, routeId, direction); }
    static std::size_t patternHash(std::size_t routeHash, QStringView pattern) { return qHash(pattern, routeHash); }
    Text addText(QStringView text);
    bool equal(Text t, QStringView text) const;
    QString textOf(Text t) const;
    bool sameKey(const Key &key, const PatternKey &k) const;
    // -1 when none.
    int patternPosition(std::size_t hash, const PatternKey &k) const;
    // -1 when none.
    int routeDirectionPosition(std::size_t hash, const PatternKey &k) const;
    // The position in m_keys of the entry with this number, -1 if none.
    int positionOf(int number) const;
    void setPositionOf(int number, int position);
    // Puts the number's key at position at (the end or one taken out by unindex).
    void index(std::size_t at, int number, const PatternKey &k);
    void unindex(std::size_t at);
    // No entry has it, no file of the folder has it, and it is not kept for another.
    bool isFree(int number, bool wanted) const;
    // The first number from number on that is free for any pattern; kMaxNumber + 1 when none.
    int firstFree(int number);
    void block(int number);

    std::vector<Key> m_keys;
    // The routes' ids and the patterns, one after another: one byte a
    // character for the usual ones, which have none beyond Latin-1.
    std::vector<char> m_latin1;
    std::vector<char16_t> m_wide;
    // By number, for the numbers a route can have (the index holds no other),
    // and by hash for any other one.
    std::vector<NumberState> m_numbers;
    QHash<int, int> m_positionByOtherNumber;
    PositionTable m_byPattern; // route, direction, pattern -> position in m_keys
    std::vector<RouteDirection> m_routeDirections;
    PositionTable m_byRouteDirection; // route, direction -> position in m_routeDirections
    std::vector<bool> m_onDisk;       // by number: its files are in the folder
    QSet<int> m_reserved;
    int m_next;
    int m_newNumbers = 0;
};
} // namespace yoruka::data
