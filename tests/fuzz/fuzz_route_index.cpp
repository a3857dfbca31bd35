// The index of imported routes (routes.csv): read from any bytes, it is
// either refused with a message naming the file, or read into entries that
// are written and read back to the same entries; numbered again, each entry
// keeps its number and a new pattern gets one no entry has.
#include "fuzz_check.h"

#include "files/FileWrite.h"
#include "tools/data/RouteIndex.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <tuple>

using namespace yoruka;
using namespace yoruka::data;

namespace {

const QDir &workFolder()
{
    static QTemporaryDir dir;
    static const QDir folder(dir.path());
    return folder;
}

auto fields(const IndexEntry &e)
{
    return std::tie(e.number, e.routeId, e.direction, e.pattern, e.headsign, e.firstStop, e.lastStop, e.stops,
                    e.faresMissing, e.shortName, e.longName);
}

bool sameEntries(std::vector<IndexEntry> a, std::vector<IndexEntry> b)
{
    const auto byNumber = [](const IndexEntry &x, const IndexEntry &y) { return x.number < y.number; };
    std::sort(a.begin(), a.end(), byNumber);
    std::sort(b.begin(), b.end(), byNumber);
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const IndexEntry &x, const IndexEntry &y) { return fields(x) == fields(y); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path = workFolder().filePath(kRouteIndexName);
    QString error;
    FUZZ_CHECK(
        files::writeFileAtomically(path, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), error));
    std::vector<IndexEntry> entries;
    if (!readRouteIndex(path, entries, error)) {
        FUZZ_CHECK(error.startsWith(path));
        return 0;
    }
    QSet<int> numbers;
    for (const IndexEntry &e : entries) {
        FUZZ_CHECK(e.number >= 1 && e.number <= 99999);
        FUZZ_CHECK(!numbers.contains(e.number));
        FUZZ_CHECK(e.direction >= -1 && e.direction <= 1);
        numbers.insert(e.number);
    }

    FUZZ_CHECK(files::writeFileAtomically(path, routeIndexBytes(entries), error));
    std::vector<IndexEntry> back;
    FUZZ_CHECK(readRouteIndex(path, back, error));
    FUZZ_CHECK(sameEntries(entries, back));

    RouteNumbering numbering(entries, 1, workFolder().path());
    for (const IndexEntry &e : entries) {
        const int n = numbering.numberFor(e, false);
        // Its own, or that of an entry before it with the same route, direction and pattern.
        FUZZ_CHECK(std::any_of(entries.begin(), entries.end(), [&](const IndexEntry &o) {
            return o.number == n && o.routeId == e.routeId && o.direction == e.direction && o.pattern == e.pattern;
        }));
    }
    IndexEntry fresh;
    fresh.routeId = QStringLiteral("\x01 a route no index names");
    fresh.pattern = QStringLiteral("\x01");
    const int n = numbering.numberFor(fresh, true);
    FUZZ_CHECK(n >= 1 && n <= 99999 && !numbers.contains(n));
    return 0;
}
