#include "tools/data/RouteIndex.h"

#include "board/RouteNumber.h"
#include "files/MatchedFile.h"
#include "gtfs/FeedTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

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
        e.routeId = t.text(route);
        e.pattern = t.text(pattern);
        e.headsign = t.text(headsign);
        e.firstStop = t.text(first);
        e.lastStop = t.text(last);
        e.stops = t.text(stops).toInt();
        e.faresMissing = t.text(missing).toInt();
        e.shortName = t.text(shortName);
        e.longName = t.text(longName);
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

RouteNumbering::RouteNumbering(std::vector<IndexEntry> entries, int first, QString folder)
    : m_entries(std::move(entries)), m_next(first), m_folder(std::move(folder))
{
    for (const IndexEntry &e : m_entries) {
        m_next = std::max(m_next, e.number + 1);
        m_used.insert(e.number);
    }
}

bool RouteNumbering::isFree(int number, int wanted) const
{
    const QDir folder(m_folder);
    const board::RouteFileNames names = board::routeFileNames(QString::number(number));
    return !m_used.contains(number) && (number == wanted || !m_reserved.contains(number)) && !folder.exists(names.fare)
           && !folder.exists(names.announcements);
}

int RouteNumbering::numberFor(const IndexEntry &entry, bool sameRoute, int wanted, int after)
{
    const IndexEntry *sameDirection = nullptr;
    int sameCount = 0;
    for (const IndexEntry &e : m_entries) {
        if (e.routeId != entry.routeId || e.direction != entry.direction)
            continue;
        if (e.pattern == entry.pattern)
            return e.number;
        sameDirection = &e;
        ++sameCount;
    }
    if (sameRoute && sameCount == 1)
        return sameDirection->number;
    if (wanted > 0 && isFree(wanted, wanted)) {
        ++m_newNumbers;
        return wanted;
    }
    if (after > 0) {
        for (int n = after + 1; n <= kMaxNumber; ++n) {
            if (isFree(n, 0)) {
                ++m_newNumbers;
                return n;
            }
        }
    }
    while (m_next <= kMaxNumber && !isFree(m_next, 0))
        ++m_next;
    if (m_next > kMaxNumber)
        return 0;
    ++m_newNumbers;
    return m_next++;
}

void RouteNumbering::record(const IndexEntry &entry)
{
    for (IndexEntry &e : m_entries) {
        if (e.number == entry.number) {
            e = entry;
            return;
        }
    }
    m_entries.push_back(entry);
    m_used.insert(entry.number);
}

} // namespace yoruka::data
