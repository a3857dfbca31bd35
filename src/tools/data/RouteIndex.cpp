#include "tools/data/RouteIndex.h"

#include "board/RouteNumber.h"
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
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        error = QCoreApplication::translate("GtfsCommands", "%1: cannot read: %2").arg(path, file.errorString());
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
        "number,route_id,direction,pattern,headsign,first_stop,last_stop,stops,fares_missing\n");
    for (const IndexEntry &e : entries) {
        out += QStringList{QString::number(e.number),
                           csvField(e.routeId),
                           e.direction < 0 ? QString() : QString::number(e.direction),
                           csvField(e.pattern),
                           csvField(e.headsign),
                           csvField(e.firstStop),
                           csvField(e.lastStop),
                           QString::number(e.stops),
                           QString::number(e.faresMissing)}
                   .join(u',');
        out += u'\n';
    }
    return out.toUtf8();
}

RouteNumbering::RouteNumbering(std::vector<IndexEntry> entries, int first, QString folder)
    : m_entries(std::move(entries)), m_next(first), m_folder(std::move(folder))
{
    for (const IndexEntry &e : m_entries)
        m_next = std::max(m_next, e.number + 1);
}

int RouteNumbering::numberFor(const IndexEntry &entry, bool sameRoute)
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
    const QDir folder(m_folder);
    const auto taken = [&folder](int number) {
        const board::RouteFileNames names = board::routeFileNames(QString::number(number));
        return folder.exists(names.fare) || folder.exists(names.announcements);
    };
    while (m_next <= kMaxNumber && taken(m_next))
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
}

} // namespace yoruka::data
