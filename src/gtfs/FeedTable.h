#pragma once
// One table file of a transit feed (stops.txt, trips.txt, ...), read row by
// row from its stream with its columns found by name in the header line. Only
// a piece of the file and the current row are held at a time.
//
// Comma-separated UTF-8 as feeds are published in practice: an optional byte
// order mark, CRLF or LF line ends, quoting as in RFC 4180 (commas, quotes and
// line breaks inside a quoted field, a quote inside doubled), columns in any
// order, unknown columns ignored, blank lines and rows of
// empty values only (",,,,") skipped, spaces around a value
// dropped, a byte order mark inside the header line too (files joined by a
// tool that leaves each file's mark). A row shorter than the header reads
// empty for the missing columns.
// A value longer than kMaxFieldBytes is an error.

#include "gtfs/FeedSource.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace yoruka::gtfs {

// The longest value a table may hold. A fare data file holds a stop name of at
// most 65535 bytes in Shift_JIS, and no character takes more than three times
// its Shift_JIS bytes in UTF-8 (half-width katakana: 3 to 1): a longer value
// can never be written, and is refused as it is read rather than kept.
constexpr qsizetype kMaxFieldBytes = 3 * 65535;

class FeedTable
{
public:
    // file is the member name used in messages ("stops.txt").
    FeedTable(const QString &file, std::unique_ptr<FeedStream> stream);
    FeedTable(const QString &file, QByteArray bytes);

    // Reads the header line; false (see error()) when the file is empty or
    // its header is badly quoted.
    bool readHeader();

    // The index of a column, or -1 when the header lacks it.
    int column(std::string_view name) const;
    // As column(), but a missing column is an error naming the file.
    bool requireColumn(std::string_view name, int &index);

    // Moves to the next row; false at the end or on an error (error() is then
    // set, also when the stream fails). Values stay valid until the next call.
    bool next();

    // The value of a column of the current row; empty for index -1.
    std::string_view value(int index) const;
    QString text(int index) const { return QString::fromUtf8(value(index)); }
    QByteArray bytes(int index) const;

    int line() const { return m_rowLine; } // 1-based line where the current row starts
    const QString &file() const { return m_file; }

    // "stops.txt: line 4, column stop_id: " + message; the column part is
    // left out for index -1.
    QString located(int index, const QString &message) const;
    // As located(), for a row read before.
    QString locatedAt(int line, int index, const QString &message) const;
    // Records an error about a value of the current row and returns false.
    bool fail(int index, const QString &message);

    const QString &error() const { return m_error; }
    bool failed() const { return !m_error.isEmpty(); }

private:
    bool readRecord(std::vector<std::string> &fields, bool &blank);
    bool tooLong(std::size_t field); // field: 1-based
    // Whether a byte is there at m_pos, reading the next piece when the one
    // held is used up; false at the end and when the stream fails.
    bool more() { return m_pos < m_end || refill(); }
    bool refill();

    QString m_file;
    std::unique_ptr<FeedStream> m_stream; // null once it has ended or failed
    std::vector<char> m_buffer;
    qsizetype m_pos = 0; // in m_buffer
    qsizetype m_end = 0;
    bool m_started = false;
    int m_line = 1;
    int m_rowLine = 0;
    bool m_readingHeader = false;
    std::vector<std::string> m_header;
    std::vector<std::string> m_fields;
    QString m_error;
};

} // namespace yoruka::gtfs
