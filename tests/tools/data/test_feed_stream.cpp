// Feed tables read as streams: a row, a quote, a line end or the byte order
// mark may be cut anywhere between two pieces; a stream that fails is reported
// as itself, never as a shortened row; the rows of stop_times.txt leave only
// one stop list per distinct list of stops, and reading them does not hold
// the file.
#include "gtfs/Feed.h"
#include "gtfs/FeedSource.h"
#include "gtfs/FeedTable.h"
#include "gtfs/TripPatterns.h"

#include "common/NeededSkip.h"
#include "feed_fixture.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

using namespace yoruka;
using namespace yoruka::gtfs;
using namespace yoruka::gtfs::testing;

namespace {

// Hands out its bytes `piece` at a time; after failAfter bytes (-1: never)
// it fails with a message naming the member.
class PieceStream final : public FeedStream
{
public:
    PieceStream(QByteArray bytes, qint64 piece, qint64 failAfter = -1)
        : m_bytes(std::move(bytes)), m_piece(piece), m_failAfter(failAfter)
    {}

    qint64 read(char *data, qint64 size, QString &error) override
    {
        if (m_failAfter >= 0 && m_pos >= m_failAfter) {
            error = QStringLiteral("stop_times.txt: cannot read: the disk went away");
            return -1;
        }
        qint64 n = std::min({size, m_piece, qint64(m_bytes.size()) - m_pos});
        if (m_failAfter >= 0)
            n = std::min(n, m_failAfter - m_pos);
        std::memcpy(data, m_bytes.constData() + m_pos, std::size_t(n));
        m_pos += n;
        return n;
    }

private:
    QByteArray m_bytes;
    qint64 m_piece;
    qint64 m_failAfter;
    qint64 m_pos = 0;
};

struct TableCase
{
    const char *name;
    QByteArray bytes;
    std::vector<std::vector<std::string>> rows; // values of the header's columns
    std::vector<int> lines;                     // where each row starts
    QString error;                              // empty: the table reads to its end
};

void PrintTo(const TableCase &c, std::ostream *os)
{
    *os << c.name;
}

const QByteArray kLongValue(int(kMaxFieldBytes) + 1, 'x');

const TableCase kTables[] = {
    {"PlainLf", "a,b\n1,2\n3,4\n", {{"1", "2"}, {"3", "4"}}, {2, 3}, {}},
    {"CrLfByteOrderMarkNoLastLineEnd",
     "\xEF\xBB\xBF"
     "a,b\r\n1,2\r\n3,4",
     {{"1", "2"}, {"3", "4"}},
     {2, 3},
     {}},
    {"LoneCrAndBlankLines", "a,b\r\r\n1,2\r\n\n3,4\r", {{"1", "2"}, {"3", "4"}}, {3, 5}, {}},
    {"QuotesDoubledAndLineBreaksInside",
     "a,b\n\"x \"\"y\"\"\",\"two\nlines\"\n\"\"\"\",  5  \n",
     {{"x \"y\"", "two\nlines"}, {"\"", "5"}},
     {2, 4},
     {}},
    {"SpacesAfterTheClosingQuote", "a,b\n\"1\"  ,\"2\"\t\n", {{"1", "2"}}, {2}, {}},
    {"ShortRowAndExtraValue", "a,b\n1\n1,2,3\n", {{"1", ""}, {"1", "2"}}, {2, 3}, {}},
    {"QuoteNeverClosed",
     "a,b\n1,2\n3,\"4\n5\n",
     {{"1", "2"}},
     {2},
     "t.txt: line 3: the quote opened in field 2 is never closed"},
    {"TextAfterTheClosingQuote", "a,b\n\"1\"x,2\n", {}, {}, "t.txt: line 2: text follows the closing quote of field 1"},
    {"UnquotedValueTooLong",
     "a,b\n1,2\n3," + kLongValue + "\n",
     {{"1", "2"}},
     {2},
     "t.txt: line 3, column b: the value is longer than 196605 bytes, more than a fare data file can hold"},
    {"QuotedValueTooLong",
     "a,b\n\"" + kLongValue + "\",2\n",
     {},
     {},
     "t.txt: line 2, column a: the value is longer than 196605 bytes, more than a fare data file can hold"},
};

class TableInPieces : public ::testing::TestWithParam<TableCase>
{
};

// Whatever the pieces, the rows, their lines and the errors are those of the
// whole text.
TEST_P(TableInPieces, ReadsAsTheWholeText)
{
    const TableCase &c = GetParam();
    for (const qint64 piece : {qint64(1), qint64(2), qint64(3), qint64(7), qint64(1) << 30}) {
        SCOPED_TRACE(piece);
        FeedTable t(QStringLiteral("t.txt"), std::make_unique<PieceStream>(c.bytes, piece));
        ASSERT_TRUE(t.readHeader()) << t.error().toStdString();
        const int a = t.column("a");
        const int b = t.column("b");
        ASSERT_EQ(a, 0);
        ASSERT_EQ(b, 1);
        std::vector<std::vector<std::string>> rows;
        std::vector<int> lines;
        while (t.next()) {
            rows.push_back({std::string(t.value(a)), std::string(t.value(b))});
            lines.push_back(t.line());
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(t.error(), c.error);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TableInPieces, ::testing::ValuesIn(kTables),
                         [](const auto &info) { return std::string(info.param.name); });

// A feed in memory whose stop_times.txt fails after so many bytes.
class FailingSource final : public FeedSource
{
public:
    FailingSource(FeedFiles files, qint64 failAfter) : m_files(std::move(files)), m_failAfter(failAfter) {}

    bool has(const QString &name) const override { return m_files.contains(name); }
    bool read(const QString &name, QByteArray &bytes, QString &error, qint64) const override
    {
        if (!m_files.contains(name)) {
            error = name + QStringLiteral(": missing from the feed");
            return false;
        }
        bytes = m_files.value(name);
        return true;
    }
    std::unique_ptr<FeedStream> stream(const QString &name, QString &error, qint64 maxBytes) const override
    {
        if (name != u"stop_times.txt")
            return FeedSource::stream(name, error, maxBytes);
        return std::make_unique<PieceStream>(m_files.value(name), 5, m_failAfter);
    }

private:
    FeedFiles m_files;
    qint64 m_failAfter;
};

// Cut inside the header, at a row's end, inside a value, inside a quote:
// whatever was read before, the failure is what the feed reports.
TEST(FailingStream, IsReportedAsItselfWhereverItStops)
{
    FeedFiles files = smallFeed();
    files["stop_times.txt"] = lines({"trip_id,stop_id,stop_sequence", "T1,A,1", "T1,\"B\",2", "T1,C,3"});
    const QByteArray times = files["stop_times.txt"];
    const qint64 afterFirstRow = times.indexOf("T1,\"B\"");
    for (const qint64 failAfter :
         {qint64(0), qint64(10), afterFirstRow, afterFirstRow + 2, afterFirstRow + 5, qint64(times.size()) - 2}) {
        SCOPED_TRACE(failAfter);
        const FailingSource source(files, failAfter);
        Feed feed;
        QString error;
        EXPECT_FALSE(loadFeed(source, feed, error));
        EXPECT_EQ(error, "stop_times.txt: cannot read: the disk went away");
    }
    const FailingSource whole(files, -1);
    Feed feed;
    QString error;
    ASSERT_TRUE(loadFeed(whole, feed, error)) << error.toStdString();
    EXPECT_EQ(feed.stopsOf(feed.trips[0]).size(), 3u);
}

// Both ways in refuse a member larger than they may read, as a stream too.
TEST(StreamLimit, AMemberOverTheLimitIsRefusedAsAStream)
{
    for (const FeedForm form : {FeedForm::Folder, FeedForm::Zip}) {
        SCOPED_TRACE(formName(form));
        QTemporaryDir dir;
        FeedFiles files = smallFeed();
        files["stop_times.txt"] += QByteArray(5000, ' ');
        QString error;
        const std::unique_ptr<FeedSource> source = FeedSource::open(writeFeed(dir.path(), files, form), error);
        ASSERT_TRUE(source) << error.toStdString();
        EXPECT_FALSE(source->stream("stop_times.txt", error, 4096));
        EXPECT_TRUE(error.startsWith("stop_times.txt: ") && error.contains("larger than the 0 MB"))
            << error.toStdString();
        EXPECT_TRUE(source->stream("stops.txt", error, 4096));
        EXPECT_FALSE(source->stream("shapes.txt", error, 4096));
        EXPECT_EQ(error, "shapes.txt: missing from the feed");
    }
}

struct OrderCase
{
    const char *name;
    QByteArray stopTimes;
    std::vector<QByteArray> stops; // of T1, T2, T3 in order
    std::size_t stopLists;         // distinct lists the feed keeps
    std::vector<int> tripCounts;   // of the route's patterns, as tripPatterns gives them
};

void PrintTo(const OrderCase &c, std::ostream *os)
{
    *os << c.name;
}

const OrderCase kOrders[] = {
    {"SameStopsOtherNumbersShareAList",
     "trip_id,stop_id,stop_sequence\nT1,A,1\nT1,B,2\nT1,C,3\nT2,A,10\nT2,B,20\nT2,C,30\nT3,A,1\nT3,C,2\n",
     {"ABC", "ABC", "AC"},
     2,
     {2, 1}},
    {"RowsOutOfOrder",
     "trip_id,stop_id,stop_sequence\nT1,C,3\nT1,A,1\nT1,B,2\nT2,B,2\nT2,A,1\nT3,D,9\nT3,A,0\n",
     {"ABC", "AB", "AD"},
     3,
     {1, 1, 1}},
    // A trip whose rows come again later: its earlier rows count, in file
    // order among equal numbers.
    {"RowsOfATripResumedLater",
     "trip_id,stop_id,stop_sequence\nT1,A,1\nT1,B,2\nT2,A,1\nT2,B,2\nT1,C,3\nT2,C,3\nT1,D,3\nT3,B,5\nT3,A,5\n",
     {"ABCD", "ABC", "BA"},
     3,
     {1, 1, 1}},
    {"ATripWithoutRows", "trip_id,stop_id,stop_sequence\nT1,A,1\nT1,D,2\nT3,A,1\nT3,D,2\n", {"AD", "", "AD"}, 1, {2}},
};

class StopTimesOrder : public ::testing::TestWithParam<OrderCase>
{
};

TEST_P(StopTimesOrder, TripsKeepTheirStopsOnceEach)
{
    const OrderCase &c = GetParam();
    FeedFiles files = smallFeed();
    files["trips.txt"] = lines({"route_id,trip_id,direction_id", "R1,T1,0", "R1,T2,0", "R1,T3,0"});
    files["stop_times.txt"] = c.stopTimes;
    QTemporaryDir dir;
    QString error;
    const std::unique_ptr<FeedSource> source = FeedSource::open(writeFeed(dir.path(), files, FeedForm::Zip), error);
    ASSERT_TRUE(source) << error.toStdString();
    Feed feed;
    ASSERT_TRUE(loadFeed(*source, feed, error)) << error.toStdString();
    ASSERT_EQ(feed.trips.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        QByteArray ids;
        for (const int s : feed.stopsOf(feed.trips[i]))
            ids += feed.stops[std::size_t(s)].id;
        EXPECT_EQ(ids, c.stops[i]) << "T" << i + 1;
    }
    EXPECT_EQ(feed.stopLists.size(), c.stopLists);
    std::vector<int> counts;
    for (const TripPattern &p : tripPatterns(feed, 0))
        counts.push_back(p.tripCount);
    EXPECT_EQ(counts, c.tripCounts);
}

INSTANTIATE_TEST_SUITE_P(Cases, StopTimesOrder, ::testing::ValuesIn(kOrders),
                         [](const auto &info) { return std::string(info.param.name); });

// A memory limit cannot be set on a part of a process under AddressSanitizer,
// which keeps freed memory aside: this test is built only without it.
#if defined(__SANITIZE_ADDRESS__)
#define YORUKA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define YORUKA_ASAN 1
#endif
#endif

#ifndef YORUKA_ASAN

// stop_times.txt made as it is read: kTrips trips of kCalls stops each, trip
// by trip or in the order of time (the first call of every trip, then the
// second, ...).
class GeneratedTimes final : public FeedStream
{
public:
    static constexpr int kTrips = 2000;
    static constexpr int kCalls = 500;

    // bytes counts what has been read, also once the stream is gone.
    GeneratedTimes(bool timeOrder, qint64 &bytes) : m_timeOrder(timeOrder), m_bytes(bytes) {}

    qint64 read(char *data, qint64 size, QString &) override
    {
        qint64 n = 0;
        for (;;) {
            if (m_pending.empty()) {
                if (m_row > qint64(kTrips) * kCalls)
                    break;
                m_pending = m_row == 0 ? std::string("trip_id,arrival_time,departure_time,stop_id,stop_sequence\n")
                                       : row(m_row - 1, m_timeOrder);
                ++m_row;
            }
            const qint64 take = std::min(size - n, qint64(m_pending.size()));
            std::memcpy(data + n, m_pending.data(), std::size_t(take));
            n += take;
            m_pending.erase(0, std::size_t(take));
            if (n == size)
                break;
        }
        m_bytes += n;
        return n;
    }

private:
    static std::string row(qint64 i, bool timeOrder)
    {
        const qint64 trip = timeOrder ? i % kTrips : i / kCalls;
        const qint64 call = timeOrder ? i / kTrips : i % kCalls;
        char line[96];
        std::snprintf(line, sizeof line, "T%lld,08:%02lld:00,08:%02lld:00,S%lld,%lld\n", trip, call % 60, call % 60,
                      trip % 2 ? kCalls - call : call + 1, call + 1);
        return line;
    }

    bool m_timeOrder;
    qint64 m_row = 0;
    std::string m_pending;
    qint64 &m_bytes;
};

class GeneratedSource final : public FeedSource
{
public:
    explicit GeneratedSource(bool timeOrder) : m_timeOrder(timeOrder)
    {
        QByteArray stops = "stop_id,stop_name\n";
        for (int k = 1; k <= GeneratedTimes::kCalls; ++k)
            stops += "S" + QByteArray::number(k) + ",停留所" + QByteArray::number(k) + '\n';
        QByteArray trips = "route_id,trip_id,direction_id\n";
        for (int t = 0; t < GeneratedTimes::kTrips; ++t)
            trips += "R1,T" + QByteArray::number(t) + ',' + QByteArray::number(t % 2) + '\n';
        m_files["stops.txt"] = stops;
        m_files["trips.txt"] = trips;
        m_files["routes.txt"] = lines({"route_id,route_short_name", "R1,1"});
    }

    bool has(const QString &name) const override { return m_files.contains(name) || name == u"stop_times.txt"; }
    bool read(const QString &name, QByteArray &bytes, QString &error, qint64) const override
    {
        if (!m_files.contains(name)) {
            error = name + QStringLiteral(": missing from the feed");
            return false;
        }
        bytes = m_files.value(name);
        return true;
    }
    std::unique_ptr<FeedStream> stream(const QString &name, QString &error, qint64 maxBytes) const override
    {
        if (name != u"stop_times.txt")
            return FeedSource::stream(name, error, maxBytes);
        m_timesBytes = 0;
        return std::make_unique<GeneratedTimes>(m_timeOrder, m_timesBytes);
    }

    qint64 timesBytes() const { return m_timesBytes; }

private:
    bool m_timeOrder;
    QMap<QString, QByteArray> m_files;
    mutable qint64 m_timesBytes = 0;
};

// The process's resident peak so far, in bytes, or -1.
qint64 residentPeak()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0)
            return qint64(std::stoll(line.substr(6))) * 1024;
    }
    return -1;
}

struct HeldCase
{
    const char *name;
    bool timeOrder;
    double share; // of the text the reading may add to the process
};

void PrintTo(const HeldCase &c, std::ostream *os)
{
    *os << c.name;
}

// A bound on the address space while it lives: a reading that runs away
// fails at once instead of taking the machine's memory.
class AddressSpaceBound
{
public:
    explicit AddressSpaceBound(rlim_t extra)
    {
        m_ok = ::getrlimit(RLIMIT_AS, &m_old) == 0;
        std::ifstream status("/proc/self/status");
        for (std::string line; m_ok && std::getline(status, line);) {
            if (line.rfind("VmSize:", 0) == 0) {
                const rlim_t now = rlim_t(std::stoll(line.substr(7))) * 1024;
                const struct rlimit bound
                {
                    std::min(now + extra, m_old.rlim_max), m_old.rlim_max
                };
                m_ok = ::setrlimit(RLIMIT_AS, &bound) == 0;
            }
        }
    }
    ~AddressSpaceBound()
    {
        if (m_ok)
            ::setrlimit(RLIMIT_AS, &m_old);
    }
    AddressSpaceBound(const AddressSpaceBound &) = delete;
    AddressSpaceBound &operator=(const AddressSpaceBound &) = delete;

private:
    struct rlimit m_old
    {
    };
    bool m_ok = false;
};

class StreamedStopTimes : public ::testing::TestWithParam<HeldCase>
{
};

// 10^6 rows, some 32 MB. Trip by trip, the reading adds a small part of that:
// a piece of the file and two stop lists. In the order of time each trip's
// calls wait for its last row, still well below the text.
TEST_P(StreamedStopTimes, AreReadWithoutHoldingTheFile)
{
    const HeldCase &c = GetParam();
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1 || !clear.flush())
        YORUKA_SKIP_OR_FAIL("the resident peak cannot be reset here: " << clear.errorString().toStdString());
    clear.close();
    const qint64 before = residentPeak();
    ASSERT_GT(before, 0);

    const GeneratedSource source(c.timeOrder);
    Feed feed;
    QString error;
    {
        const AddressSpaceBound bound(512u << 20);
        ASSERT_TRUE(loadFeed(source, feed, error)) << error.toStdString();
    }
    const qint64 grown = residentPeak() - before;

    ASSERT_GT(source.timesBytes(), 30'000'000);
    EXPECT_LT(double(grown), c.share * double(source.timesBytes()))
        << grown << " bytes for " << source.timesBytes() << " of text";
    EXPECT_EQ(feed.stopLists.size(), 2u);
    EXPECT_EQ(feed.stopsOf(feed.trips[1]).front(), feed.stopIndex.value("S500"));
    const std::vector<TripPattern> patterns = tripPatterns(feed);
    ASSERT_EQ(patterns.size(), 2u);
    EXPECT_EQ(patterns[0].tripCount, GeneratedTimes::kTrips / 2);
    EXPECT_EQ(patterns[0].stops.size(), std::size_t(GeneratedTimes::kCalls));
}

INSTANTIATE_TEST_SUITE_P(Orders, StreamedStopTimes,
                         ::testing::Values(HeldCase{"TripByTrip", false, 0.25}, HeldCase{"InTimeOrder", true, 0.75}),
                         [](const auto &info) { return std::string(info.param.name); });

#endif // YORUKA_ASAN

} // namespace
