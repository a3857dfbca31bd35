/*
 * Reads a folder's route index into entries, writes entries back as CSV, and hands out route
 * numbers that clash neither with the index nor with files already in the folder. RouteNumbering
 * starts from the entries that were read and one folder listing. After that, numberFor proposes a
 * number for a pattern and record stores the choice. Both work on the same arrays: one slot per
 * number for its position and the free-number chain, and a list of keys reached through two hash
 * tables. A number taken from the chain stays available to later calls until record has been
 * called for it, so the two calls belong together.
 */
#include "tools/data/RouteIndex.h"

#include "board/RouteNumber.h"
#include "files/MatchedFile.h"
#include "gtfs/FeedTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUtf8StringView>

#include <algorithm>

namespace yoruka::data {
namespace {

constexpr int kMaxNumber = board::kMaxRouteNumber;

// Quotes a value only where a CSV reader would otherwise split or trim it: for a comma, a quote, a
// line break, or white space at either end. Inner quotes are doubled, so a"b becomes "a""b".
QString csvField(const QString &value)
{
    if (!value.contains(u',') && !value.contains(u'"') && !value.contains(u'\n') && !value.contains(u'\r')
        && value.trimmed() == value)
        return value;
    QString quoted = value;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

// True when the whole text is an integer from low to high. toInt accepts a leading plus sign, so
// that is refused separately. The value is overwritten even when the result is false.
bool wholeNumber(const QString &text, int low, int high, int &value)
{
    bool ok = false;
    value = text.toInt(&ok);
    return ok && !text.startsWith(u'+') && value >= low && value <= high;
}

// A value as text; false and a description naming the line for bytes that are
// not UTF-8, which would come back as U+FFFD once the index is written again.
bool readText(const gtfs::FeedTable &t, int column, QString &text, QString &error)
{
    const std::string_view v = t.value(column);
    if (!QUtf8StringView(v.data(), qsizetype(v.size())).isValidUtf8()) {
        error = t.located(column, QCoreApplication::translate("GtfsCommands", "the value is not UTF-8 text"));
        return false;
    }
    text = QString::fromUtf8(v.data(), qsizetype(v.size()));
    return true;
}

} // namespace

// Fills entries from the index at path. On false, error is set and entries may still hold the rows
// before the faulty one, so the caller must not use them.
bool readRouteIndex(const QString &path, std::vector<IndexEntry> &entries, QString &error)
{
    entries.clear();
    // Never a FIFO or device: the import would wait on it or read it for ever.
    QFile file;
    const files::MatchedFile opened = files::openRegularFile(path, file);
    // No index yet is not an error: the entries stay empty and numbering starts afresh.
    if (opened.state == files::FileState::Missing)
        return true;
    if (!opened.ok()) {
        error = QCoreApplication::translate("GtfsCommands", "%1: cannot read: %2")
                    .arg(path, files::describeFileState(opened));
        return false;
    }
    gtfs::FeedTable t(path, file.readAll());
    if (!t.readHeader()) {
        error = t.error();
        return false;
    }
    int number = -1, route = -1, direction = -1, pattern = -1;
    for (const auto &[name, index] : {std::pair<std::string_view, int *>{"number", &number},
                                      {"route_id", &route},
                                      {"direction", &direction},
                                      {"pattern", &pattern}}) {
        if (!t.requireColumn(name, *index)) {
            error = t.error();
            return false;
        }
    }
    // Only the four columns above are demanded; a header without the following ones is not refused
    // here.
    const int headsign = t.column("headsign");
    const int first = t.column("first_stop");
    const int last = t.column("last_stop");
    const int stops = t.column("stops");
    const int missing = t.column("fares_missing");
    const int shortName = t.column("route_short_name");
    const int longName = t.column("route_long_name");
    QSet<int> numbers;
    while (t.next()) {
        IndexEntry e;
        if (!wholeNumber(t.text(number), 1, kMaxNumber, e.number)) {
            error = t.located(number,
                              QCoreApplication::translate("GtfsCommands", "\"%1\" is not a route number from 1 to %2")
                                  .arg(t.text(number))
                                  .arg(kMaxNumber));
            return false;
        }
        // Refused because the number identifies an entry: with two rows for one number it would be
        // unclear which route owns it.
        if (numbers.contains(e.number)) {
            error = t.located(number,
                              QCoreApplication::translate("GtfsCommands", "the number %1 appears twice").arg(e.number));
            return false;
        }
        numbers.insert(e.number);
        const QString d = t.text(direction);
        if (!d.isEmpty() && !wholeNumber(d, 0, 1, e.direction)) {
            error = t.located(direction,
                              QCoreApplication::translate("GtfsCommands", "\"%1\" is not 0, 1 or empty").arg(d));
            return false;
        }
        for (const auto &[column, text] : {std::pair<int, QString *>{route, &e.routeId},
                                           {pattern, &e.pattern},
                                           {headsign, &e.headsign},
                                           {first, &e.firstStop},
                                           {last, &e.lastStop},
                                           {shortName, &e.shortName},
                                           {longName, &e.longName}}) {
            if (!readText(t, column, *text, error))
                return false;
        }
        // The two counts are not checked as the number is: toInt gives 0 for text that is no
        // integer.
        e.stops = t.text(stops).toInt();
        e.faresMissing = t.text(missing).toInt();
        entries.push_back(std::move(e));
    }
    // next() ends the loop both at the end of the table and on a fault, so only this test tells a
    // complete index from a broken one.
    if (t.failed()) {
        error = t.error();
        return false;
    }
    return true;
}

// Takes the entries by value, so sorting leaves the caller's order alone. The sort must be stable:
// entries 5 (A), 3, 5 (B) become 3, 5 (A), 5 (B), and of equal numbers only the last, B, is
// written. readRouteIndex would refuse a file with both.
QByteArray routeIndexBytes(std::vector<IndexEntry> entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const IndexEntry &a, const IndexEntry &b) { return a.number < b.number; });
    QString out = QStringLiteral(
        "number,route_id,direction,pattern,headsign,first_stop,last_stop,stops,fares_missing,route_short_name,"
        "route_long_name\n");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const IndexEntry &e = entries[i];
        if (i + 1 < entries.size() && entries[i + 1].number == e.number)
            continue; // replaced by a later one
        out += QStringList{QString::number(e.number),
                           csvField(e.routeId),
                           e.direction < 0 ? QString() : QString::number(e.direction),
                           csvField(e.pattern),
                           csvField(e.headsign),
                           csvField(e.firstStop),
                           csvField(e.lastStop),
                           QString::number(e.stops),
                           QString::number(e.faresMissing),
                           csvField(e.shortName),
                           csvField(e.longName)}
                   .join(u',');
        out += u'\n';
    }
    return out.toUtf8();
}

// The arrays have kMaxNumber + 2 slots, for 0 up to kMaxNumber + 1. The last slot is never blocked
// and so ends each search of the chain.
RouteNumbering::RouteNumbering(const std::vector<IndexEntry> &entries, int first, const QString &folder)
    : m_numbers(std::size_t(kMaxNumber + 2)), m_onDisk(std::size_t(kMaxNumber + 2), false), m_next(first)
{
    // A number whose nextFree is itself is free; block() points it further up.
    for (int n = 0; n <= kMaxNumber + 1; ++n)
        m_numbers[std::size_t(n)].nextFree = n;
    // One listing of the folder instead of a look at each candidate number.
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.hy3"), QStringLiteral("*tp.csv")},
                                                     QDir::Files | QDir::System | QDir::Hidden | QDir::Dirs
                                                         | QDir::NoDotAndDotDot | QDir::CaseSensitive,
                                                     QDir::NoSort);
    for (const QString &name : names) {
        const QString stem = name.endsWith(QStringLiteral(".hy3")) ? name.chopped(4) : name.chopped(6);
        int number = 0;
        // Only the plain spelling counts: 7.hy3 takes the number 7, while 007.hy3 parses to 7 but
        // is a different file name.
        if (wholeNumber(stem, 1, kMaxNumber, number) && stem == QString::number(number)) {
            m_onDisk[std::size_t(number)] = true;
            block(number);
        }
    }
    // An upper bound for the Latin-1 pool, at one byte a character: a route id shared by several
    // patterns is stored once for each direction.
    std::size_t characters = 0;
    for (const IndexEntry &e : entries)
        characters += std::size_t(e.routeId.size() + e.pattern.size());
    m_latin1.reserve(characters);
    m_keys.reserve(entries.size());
    m_routeDirections.reserve(entries.size());
    m_byPattern.reserve(entries.size());
    m_byRouteDirection.reserve(entries.size());
    for (const IndexEntry &e : entries) {
        // Automatic numbers start above the highest in the index, so gaps are not filled: with
        // entries 3 and 7 and first 1, m_next becomes 8.
        m_next = std::max(m_next, e.number + 1);
        index(m_keys.size(), e.number, keyOf(e));
    }
}

// Keeps these numbers from being given out automatically; only a pattern that asks for one as its
// wanted number can get it. Call it before numberFor. Blocks are never undone, so a second call
// replaces the set but leaves the earlier numbers out of the chain.
void RouteNumbering::reserve(const QSet<int> &numbers)
{
    m_reserved = numbers;
    for (const int n : numbers)
        block(n);
}

// patterns is the expected total, not the number to be added.
void RouteNumbering::expect(std::size_t patterns)
{
    const std::size_t total = std::max(m_keys.size(), patterns);
    m_keys.reserve(total);
    m_routeDirections.reserve(total);
    m_byPattern.reserve(total);
    m_byRouteDirection.reserve(total);
}

// UTF-8 text never decodes to more UTF-16 units than it has bytes, so this limit on a field's
// bytes also holds for the size kept in Text.
static_assert(gtfs::kMaxFieldBytes < (1 << 24));

// Appends the text to one of two pools and returns its place there as an offset, which stays valid
// when the pool's memory moves. Nothing is removed from the pools, so the text of a replaced key
// simply stays behind.
RouteNumbering::Text RouteNumbering::addText(QStringView text)
{
    Text t{};
    t.size = std::uint64_t(text.size());
    // Written as Latin-1 while looked at, taken back for a wider character.
    t.offset = m_latin1.size();
    m_latin1.resize(m_latin1.size() + std::size_t(text.size()));
    char *out = m_latin1.data() + t.offset;
    const char16_t *in = text.utf16();
    char16_t bits = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The OR of all units reaches 0x100 exactly when at least one of them does, so a single
        // test after the loop decides whether the text fits Latin-1.
        bits |= in[i];
        out[i] = char(in[i]);
    }
    if (bits >= 0x100) {
        m_latin1.resize(t.offset);
        t.wide = 1;
        t.offset = m_wide.size();
        m_wide.insert(m_wide.end(), text.utf16(), text.utf16() + text.size());
    }
    return t;
}

bool RouteNumbering::equal(Text t, QStringView text) const
{
    if (qsizetype(t.size) != text.size())
        return false;
    if (t.wide)
        return QStringView(m_wide.data() + t.offset, text.size()) == text;
    return QLatin1String(m_latin1.data() + t.offset, text.size()) == text;
}

QString RouteNumbering::textOf(Text t) const
{
    if (t.wide)
        return QStringView(m_wide.data() + t.offset, qsizetype(t.size)).toString();
    return QString::fromLatin1(m_latin1.data() + t.offset, qsizetype(t.size));
}

// The cheap comparison of directions comes first, the texts after it.
bool RouteNumbering::sameKey(const Key &key, const PatternKey &k) const
{
    const RouteDirection &r = m_routeDirections[key.routeDirection];
    return r.direction == k.direction && equal(key.pattern, k.pattern) && equal(r.routeId, k.routeId);
}

int RouteNumbering::patternPosition(std::size_t hash, const PatternKey &k) const
{
    return m_byPattern.find(hash, [&](int at) { return sameKey(m_keys[std::size_t(at)], k); });
}

int RouteNumbering::routeDirectionPosition(std::size_t hash, const PatternKey &k) const
{
    return m_byRouteDirection.find(hash, [&](int at) {
        const RouteDirection &o = m_routeDirections[std::size_t(at)];
        return o.direction == k.direction && equal(o.routeId, k.routeId);
    });
}

// Position in m_keys of the entry with this number, or -1. Numbers outside the array are kept in a
// hash, so that an odd number in the entries cannot reach past its end.
int RouteNumbering::positionOf(int number) const
{
    if (number >= 0 && number <= kMaxNumber + 1)
        return m_numbers[std::size_t(number)].position;
    return m_positionByOtherNumber.value(number, -1);
}

void RouteNumbering::setPositionOf(int number, int position)
{
    if (number >= 0 && number <= kMaxNumber + 1)
        m_numbers[std::size_t(number)].position = position;
    else
        m_positionByOtherNumber.insert(number, position);
}

// Stores the key at position at, which is either an existing position or m_keys.size() to append.
// When replacing, unindex(at) must come first, as the old key is overwritten here.
void RouteNumbering::index(std::size_t at, int number, const PatternKey &k)
{
    const std::size_t route = routeHash(k.routeId, k.direction);
    const std::size_t pattern = patternHash(route, k.pattern);
    int same = routeDirectionPosition(route, k);
    if (same < 0) {
        same = int(m_routeDirections.size());
        m_byRouteDirection.insert(route, same);
        m_routeDirections.push_back(RouteDirection{addText(k.routeId), k.direction});
    }
    const bool alike = patternPosition(pattern, k) >= 0; // of two alike, the first is found
    const Key key{number, std::uint32_t(same), addText(k.pattern)};
    if (at == m_keys.size())
        m_keys.push_back(key);
    else
        m_keys[at] = key;
    // The table does not look for duplicates itself. If 4 and 9 have the same key, only the
    // position of 4, indexed first, goes in, and numberFor answers 4; 9 is still found by its
    // number.
    if (!alike)
        m_byPattern.insert(pattern, int(at));
    setPositionOf(number, int(at));
    RouteDirection &routeDirection = m_routeDirections[std::size_t(same)];
    // only is meaningful just while count is 1; numberFor tests the count before using it.
    if (++routeDirection.count == 1)
        routeDirection.only = number;
    block(number);
}

// Takes the entry out of the look-ups by key. It reads the old key from m_keys, so it must run
// before index() replaces it.
void RouteNumbering::unindex(std::size_t at)
{
    const Key &key = m_keys[at];
    RouteDirection &same = m_routeDirections[key.routeDirection];
    // Rare enough for the texts to be made again to hash them.
    m_byPattern.erase(patternHash(routeHash(textOf(same.routeId), same.direction), textOf(key.pattern)), int(at));
    // With two or more left, only is not used; with none left, the next index() sets it.
    if (--same.count != 1)
        return;
    // The one left: looked for only when a number changes its route, which an import never does.
    for (const Key &other : m_keys) {
        if (other.number != key.number && other.routeDirection == key.routeDirection)
            same.only = other.number;
    }
}

// A number with a file in the folder is never free, not even when wanted; a reserved one is free
// only when wanted.
bool RouteNumbering::isFree(int number, bool wanted) const
{
    const bool onDisk = number >= 0 && number <= kMaxNumber + 1 && m_onDisk[std::size_t(number)];
    return positionOf(number) < 0 && !onDisk && (wanted || !m_reserved.contains(number));
}

// The lowest number from this one up that is not blocked, or kMaxNumber + 1 if there is none.
int RouteNumbering::firstFree(int number)
{
    if (number > kMaxNumber)
        return kMaxNumber + 1;
    int n = number;
    // Each step also shortens the chain, so long runs of taken numbers are not walked again in
    // full. With 5 and 6 blocked, a search from 5 makes 5 point straight at 7 and returns 7.
    while (m_numbers[std::size_t(n)].nextFree != n) {
        const int next = m_numbers[std::size_t(n)].nextFree;
        m_numbers[std::size_t(n)].nextFree = m_numbers[std::size_t(next)].nextFree;
        n = next;
    }
    return n;
}

// Blocking a number again may undo a shortcut but not the result, since the chain still leads
// upwards from number + 1.
void RouteNumbering::block(int number)
{
    if (number >= 1 && number <= kMaxNumber)
        m_numbers[std::size_t(number)].nextFree = number + 1;
}

// Tries in turn the number the pattern already has, the only number of its route and direction if
// sameRoute, the wanted number, the next free one above after, and the next automatic one. Returns
// 0 when none is left. A known pattern comes first, so it keeps its number even though its own
// files are in the folder.
int RouteNumbering::numberFor(const PatternKey &key, bool sameRoute, int wanted, int after)
{
    const std::size_t route = routeHash(key.routeId, key.direction);
    const int known = patternPosition(patternHash(route, key.pattern), key);
    if (known >= 0)
        return m_keys[std::size_t(known)].number;
    // With several patterns under the route and direction there is no telling which one this
    // replaces, so the number is carried over only when there is exactly one.
    if (sameRoute) {
        const int same = routeDirectionPosition(route, key);
        if (same >= 0 && m_routeDirections[std::size_t(same)].count == 1)
            return m_routeDirections[std::size_t(same)].only;
    }
    if (wanted > 0 && wanted <= kMaxNumber && isFree(wanted, true))
        return wanted;
    // If nothing is free above after, the search goes on with the automatic numbers below.
    if (after > 0) {
        const int n = firstFree(after + 1);
        if (n <= kMaxNumber)
            return n;
    }
    // m_next moves past the number at once, so the next automatic number differs even if this one
    // is never recorded.
    m_next = firstFree(m_next);
    if (m_next > kMaxNumber)
        return 0;
    return m_next++;
}

// Gives the number to the key, taking it from another key if need be. Only a number without an
// entry so far counts towards m_newNumbers.
void RouteNumbering::record(int number, const PatternKey &key)
{
    const int found = positionOf(number);
    if (found < 0) {
        index(m_keys.size(), number, key);
        ++m_newNumbers;
        return;
    }
    const std::size_t at = std::size_t(found);
    if (sameKey(m_keys[at], key))
        return; // found as it was: nothing the look-ups use changes
    unindex(at);
    index(at, number, key);
}

} // namespace yoruka::data
