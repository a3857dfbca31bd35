#pragma once
// Builds fare data files byte by byte for the tests, independently of the
// program's own writer, so that a fault in one does not hide in the other.

#include "board/FareTable.h"
#include "text/Cp932.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace yoruka::board::testing {

struct RawRecord
{
    QByteArray name; // stored bytes, code page 932
    std::int16_t ticket = 0;
    std::array<std::int16_t, kDataValues> data{};
};

inline void putInt16(QByteArray &bytes, int v)
{
    const auto u = static_cast<std::uint16_t>(v);
    bytes.append(char(u & 0xFF));
    bytes.append(char(u >> 8));
}

inline QByteArray recordBytes(const RawRecord &r)
{
    QByteArray bytes;
    putInt16(bytes, int(r.name.size()));
    bytes.append(r.name);
    putInt16(bytes, r.ticket);
    for (auto v : r.data)
        putInt16(bytes, v);
    return bytes;
}

// A file announcing count records and holding the given ones (which may be fewer or more).
inline QByteArray fareFileBytes(int count, const std::vector<RawRecord> &records)
{
    QByteArray bytes;
    putInt16(bytes, count);
    for (const auto &r : records)
        bytes.append(recordBytes(r));
    return bytes;
}

// Stop k: a Japanese name, ticket k, Data(i) = 100 * k + i (negative in the last column).
inline RawRecord stopRecord(int k, const QString &name = {})
{
    RawRecord r;
    r.name = text::toCp932(name.isEmpty() ? QStringLiteral("停留所%1").arg(k) : name);
    r.ticket = std::int16_t(k);
    for (int i = 1; i <= kDataValues; ++i)
        r.data[std::size_t(i - 1)] = std::int16_t(100 * k + i);
    r.data.back() = std::int16_t(-k);
    return r;
}

inline std::vector<RawRecord> stopRecords(int n)
{
    std::vector<RawRecord> records;
    for (int k = 1; k <= n; ++k)
        records.push_back(stopRecord(k));
    return records;
}

// The row the program should make of a record.
inline FareRow rowOf(const RawRecord &r)
{
    FareRow row;
    row.StopName = text::fromCp932(r.name);
    row.TicketNumber = r.ticket;
    row.data = r.data;
    return row;
}

inline QString writeBytes(const QString &folder, const QString &name, const QByteArray &bytes)
{
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

} // namespace yoruka::board::testing
