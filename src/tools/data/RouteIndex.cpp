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

QString csvField(const QString &value)
{
    if (!value.contains(u',') && !value.contains(u'"') && !value.contains(u'\n') && !value.contains(u'\r')
        && value.trimmed() == value)
        return value;
    QString quoted = value;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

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

bool readRouteIndex(const QString &path, std::vector<IndexEntry> &entries, QString &error)
{
    entries.clear();
    // Never a FIFO or device: the import would wait on it or read it for ever.
    QFile file;
    const files::MatchedFile opened = files::openRegularFile(path, file);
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
        e.stops = t.text(stops).toInt();
        e.faresMissing = t.text(missing).toInt();
        entries.push_back(std::move(e));
    }
    if (t.failed()) {
        error = t.error();
        return false;
    }
    return true;
}

QByteArray routeIndexBytes(std::vector<IndexEntry> entries)
{
    std::sort(entries.begin(), entries.end(),
              [](const IndexEntry &a, const IndexEntry &b) { return a.number < b.number; });
    QString out = QStringLiteral(
        "number,route_id,direction,pattern,headsign,first_stop,last_stop,stops,fares_missing,route_short_name,"
        "route_long_name\n");
    for (const IndexEntry &e : entries) {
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

RouteNumbering::RouteNumbering(std::vector<IndexEntry> entries, int first, const QString &folder)
    : m_entries(std::move(entries)), m_positionByNumber(std::size_t(kMaxNumber + 2), -1),
      m_onDisk(std::size_t(kMaxNumber + 2), false), m_nextFree(std::size_t(kMaxNumber + 2)), m_next(first)
{
    for (int n = 0; n <= kMaxNumber + 1; ++n)
        m_nextFree[std::size_t(n)] = n;
    // One listing of the folder instead of a look at each candidate number.
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.hy3"), QStringLiteral("*tp.csv")},
                                                     QDir::Files | QDir::System | QDir::Hidden | QDir::Dirs
                                                         | QDir::NoDotAndDotDot | QDir::CaseSensitive,
                                                     QDir::NoSort);
    for (const QString &name : names) {
        const QString stem = name.endsWith(QStringLiteral(".hy3")) ? name.chopped(4) : name.chopped(6);
        int number = 0;
        if (wholeNumber(stem, 1, kMaxNumber, number) && stem == QString::number(number)) {
            m_onDisk[std::size_t(number)] = true;
            block(number);
        }
    }
    m_byPattern.reserve(m_entries.size());
    m_byRouteDirection.reserve(m_entries.size());
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        m_next = std::max(m_next, m_entries[i].number + 1);
        index(i);
    }
}

void RouteNumbering::reserve(const QSet<int> &numbers)
{
    m_reserved = numbers;
    for (const int n : numbers)
        block(n);
}

void RouteNumbering::expect(std::size_t entries)
{
    const std::size_t total = m_entries.size() + entries;
    m_entries.reserve(total);
    m_routeDirections.reserve(total);
    m_byPattern.reserve(total);
    m_byRouteDirection.reserve(total);
}

int RouteNumbering::patternPosition(std::size_t hash, const IndexEntry &e) const
{
    return m_byPattern.find(hash, [&](int at) {
        const IndexEntry &o = m_entries[std::size_t(at)];
        return o.direction == e.direction && o.routeId == e.routeId && o.pattern == e.pattern;
    });
}

RouteNumbering::RouteDirection *RouteNumbering::routeDirection(std::size_t hash, const IndexEntry &e)
{
    const int at = m_byRouteDirection.find(hash, [&](int at) {
        const RouteDirection &o = m_routeDirections[std::size_t(at)];
        return o.direction == e.direction && o.routeId == e.routeId;
    });
    return at < 0 ? nullptr : &m_routeDirections[std::size_t(at)];
}

int RouteNumbering::positionOf(int number) const
{
    if (number >= 0 && number <= kMaxNumber + 1)
        return m_positionByNumber[std::size_t(number)];
    return m_positionByOtherNumber.value(number, -1);
}

void RouteNumbering::setPositionOf(int number, int position)
{
    if (number >= 0 && number <= kMaxNumber + 1)
        m_positionByNumber[std::size_t(number)] = position;
    else
        m_positionByOtherNumber.insert(number, position);
}

void RouteNumbering::index(std::size_t at)
{
    const IndexEntry &e = m_entries[at];
    setPositionOf(e.number, int(at));
    const std::size_t route = routeHash(e);
    const std::size_t pattern = patternHash(route, e);
    if (patternPosition(pattern, e) < 0) // of two alike, the first
        m_byPattern.insert(pattern, int(at));
    RouteDirection *same = routeDirection(route, e);
    if (!same) {
        m_byRouteDirection.insert(route, int(m_routeDirections.size()));
        same = &m_routeDirections.emplace_back(RouteDirection{e.routeId, e.direction});
    }
    if (++same->count == 1)
        same->only = e.number;
    block(e.number);
}

void RouteNumbering::unindex(std::size_t at)
{
    const IndexEntry &e = m_entries[at];
    const std::size_t route = routeHash(e);
    m_byPattern.erase(patternHash(route, e), int(at));
    RouteDirection &same = *routeDirection(route, e);
    if (--same.count != 1)
        return;
    // The one left: looked for only when a number changes its route, which an import never does.
    for (const IndexEntry &other : m_entries) {
        if (other.number != e.number && other.direction == e.direction && other.routeId == e.routeId)
            same.only = other.number;
    }
}

bool RouteNumbering::isFree(int number, bool wanted) const
{
    const bool onDisk = number >= 0 && number <= kMaxNumber + 1 && m_onDisk[std::size_t(number)];
    return positionOf(number) < 0 && !onDisk && (wanted || !m_reserved.contains(number));
}

int RouteNumbering::firstFree(int number)
{
    if (number > kMaxNumber)
        return kMaxNumber + 1;
    int n = number;
    while (m_nextFree[std::size_t(n)] != n) {
        const int next = m_nextFree[std::size_t(n)];
        m_nextFree[std::size_t(n)] = m_nextFree[std::size_t(next)];
        n = next;
    }
    return n;
}

void RouteNumbering::block(int number)
{
    if (number >= 1 && number <= kMaxNumber)
        m_nextFree[std::size_t(number)] = number + 1;
}

int RouteNumbering::numberFor(const IndexEntry &entry, bool sameRoute, int wanted, int after)
{
    const std::size_t route = routeHash(entry);
    const int known = patternPosition(patternHash(route, entry), entry);
    if (known >= 0)
        return m_entries[std::size_t(known)].number;
    if (sameRoute) {
        const RouteDirection *same = routeDirection(route, entry);
        if (same && same->count == 1)
            return same->only;
    }
    if (wanted > 0 && wanted <= kMaxNumber && isFree(wanted, true))
        return wanted;
    if (after > 0) {
        const int n = firstFree(after + 1);
        if (n <= kMaxNumber)
            return n;
    }
    m_next = firstFree(m_next);
    if (m_next > kMaxNumber)
        return 0;
    return m_next++;
}

void RouteNumbering::record(const IndexEntry &entry)
{
    const int found = positionOf(entry.number);
    if (found >= 0) {
        const std::size_t at = std::size_t(found);
        unindex(at);
        m_entries[at] = entry;
        index(at);
        return;
    }
    m_entries.push_back(entry);
    index(m_entries.size() - 1);
    ++m_newNumbers;
}

} // namespace yoruka::data
