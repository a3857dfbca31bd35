/*
 * Splits a delimited byte stream into records and gives their values by column index. refill()
 * loads one piece into m_buffer, more() moves on from piece to piece, and readRecord() cuts the
 * bytes into fields, for readHeader() into m_header and for next() into m_fields. The calls go in
 * this order: readHeader() once, then column() or requireColumn() for the indexes, then next()
 * with value() for each row. An error set in m_error is not cleared again, so after one next()
 * gives no more rows.
 */
#include "gtfs/FeedTable.h"

#include <QCoreApplication>

#include <cstring>

namespace yoruka::gtfs {
namespace {

constexpr std::size_t kPieceBytes = 256 * 1024; // read from the stream at a time

std::string_view trimmed(std::string_view v)
{
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t'))
        v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t'))
        v.remove_suffix(1);
    return v;
}

} // namespace

FeedTable::FeedTable(const QString &file, std::unique_ptr<FeedStream> stream)
    : m_file(file), m_stream(std::move(stream))
{}

FeedTable::FeedTable(const QString &file, QByteArray bytes)
    : FeedTable(file, std::make_unique<BytesStream>(std::move(bytes)))
{}

// Overwrites m_buffer with the next piece. Whatever is still needed of the old one must have been
// copied before, and pointers taken into it must not be used after more().
bool FeedTable::refill()
{
    if (!m_stream)
        return false;
    if (m_buffer.empty())
        m_buffer.resize(kPieceBytes);
    m_pos = 0;
    m_end = 0;
    // The first piece is long enough to tell a byte order mark.
    do {
        const qint64 got = m_stream->read(m_buffer.data() + m_end, qint64(m_buffer.size()) - m_end, m_error);
        if (got < 0) {
            m_stream.reset();
            m_end = 0;
            return false;
        }
        if (got == 0) {
            m_stream.reset();
            break;
        }
        m_end += qsizetype(got);
    } while (!m_started && m_end < 3);
    if (!m_started) {
        m_started = true;
        if (m_end >= 3 && std::memcmp(m_buffer.data(), "\xEF\xBB\xBF", 3) == 0)
            m_pos = 3;
        if (m_pos == m_end) // the mark was all the first piece held
            return refill();
    }
    return m_pos < m_end;
}

// Reads one record and leaves m_pos behind its line end. A quote is special only as the first byte
// of a field: a,"b ""x""", gives the three fields a, b "x" and an empty one, while ab"c is kept as
// it stands.
bool FeedTable::readRecord(std::vector<std::string> &fields, bool &blank)
{
    std::size_t count = 0;
    // Reuses the strings of the row before, so their memory is not allocated anew. The reference
    // holds until the next call, which may move the vector; count is then the field's 1-based
    // number.
    const auto field = [&]() -> std::string & {
        if (fields.size() <= count)
            fields.emplace_back();
        std::string &f = fields[count++];
        f.clear();
        return f;
    };
    m_rowLine = m_line;
    bool quotedAny = false;
    for (;;) {
        std::string &f = field();
        if (more() && m_buffer[std::size_t(m_pos)] == '"') {
            quotedAny = true;
            // An unclosed quote can run over many lines, so its error names the line where it
            // opened.
            const int quoteLine = m_line;
            ++m_pos;
            for (;;) {
                if (!more()) {
                    // A failed stream has already described its error, which must not be replaced
                    // by this one.
                    if (failed())
                        return false;
                    m_rowLine = quoteLine;
                    m_error = located(
                        -1,
                        QCoreApplication::translate("Gtfs", "the quote opened in field %1 is never closed").arg(count));
                    return false;
                }
                const char c = m_buffer[std::size_t(m_pos)];
                if (c == '"') {
                    ++m_pos;
                    // more() is asked again because the two quotes of a pair may lie in different
                    // pieces.
                    if (more() && m_buffer[std::size_t(m_pos)] == '"') {
                        f += '"';
                        ++m_pos;
                        continue;
                    }
                    break;
                }
                if (c == '\n')
                    ++m_line;
                f += c;
                ++m_pos;
                if (qsizetype(f.size()) > kMaxFieldBytes)
                    return tooLong(count);
            }
            // Spaces after the closing quote are tolerated, anything else is not.
            while (more() && (m_buffer[std::size_t(m_pos)] == ' ' || m_buffer[std::size_t(m_pos)] == '\t'))
                ++m_pos;
            if (more()) {
                const char c = m_buffer[std::size_t(m_pos)];
                if (c != ',' && c != '\n' && c != '\r') {
                    m_error = located(
                        -1,
                        QCoreApplication::translate("Gtfs", "text follows the closing quote of field %1").arg(count));
                    return false;
                }
            }
        } else {
            // The field may run on into the next piece.
            while (more()) {
                const char *const from = m_buffer.data() + m_pos;
                const char *const end = m_buffer.data() + m_end;
                const char *to = from;
                while (to < end && *to != ',' && *to != '\n' && *to != '\r')
                    ++to;
                if (qsizetype(f.size()) + (to - from) > kMaxFieldBytes)
                    return tooLong(count);
                f.append(from, std::size_t(to - from));
                m_pos += to - from;
                if (to < end)
                    break;
            }
        }
        // After a comma there is another field even when nothing follows, so "a," has two.
        if (more() && m_buffer[std::size_t(m_pos)] == ',') {
            ++m_pos;
            continue;
        }
        // End of the record: CR LF, LF, a lone CR, or the end of the file.
        if (more() && m_buffer[std::size_t(m_pos)] == '\r')
            ++m_pos;
        if (more() && m_buffer[std::size_t(m_pos)] == '\n')
            ++m_pos;
        ++m_line;
        break;
    }
    // To the loops above a failed stream looks like the end of the file; without this test a row
    // cut short would pass as a whole one.
    if (failed())
        return false;
    fields.resize(count);
    // A spreadsheet's empty rows end the table as ",,,," lines.
    blank = !quotedAny;
    // A quoted field, even an empty one, keeps the row from counting as blank.
    for (std::size_t i = 0; blank && i < count; ++i)
        blank = trimmed(fields[i]).empty();
    return true;
}

bool FeedTable::tooLong(std::size_t field)
{
    const int index = int(field) - 1;
    const QString message = QCoreApplication::translate(
                                "Gtfs", "the value is longer than %1 bytes, more than a fare data file can hold")
                                .arg(kMaxFieldBytes);
    // While the header is read, m_header is the record being filled, so the field goes by number;
    // so does one beyond the last column.
    m_error = index < int(m_header.size()) && !m_readingHeader
                  ? located(index, message)
                  : located(-1, QCoreApplication::translate("Gtfs", "field %1: %2").arg(field).arg(message));
    return false;
}

bool FeedTable::readHeader()
{
    bool blank = true;
    m_readingHeader = true;
    while (blank) {
        if (!more()) {
            if (failed())
                return false;
            m_rowLine = m_line;
            m_error = located(-1, QCoreApplication::translate("Gtfs", "the file is empty (a header line is needed)"));
            return false;
        }
        if (!readRecord(m_header, blank))
            return false;
    }
    m_readingHeader = false;
    for (std::string &name : m_header) {
        // Marks go before the trimming, since blanks behind a mark are not at the start of the
        // name until it is gone.
        for (std::size_t at; (at = name.find("\xEF\xBB\xBF")) != std::string::npos;)
            name.erase(at, 3);
        name = std::string(trimmed(name));
    }
    return true;
}

int FeedTable::column(std::string_view name) const
{
    // The match is exact, case included, and the first of two equal names wins.
    for (std::size_t i = 0; i < m_header.size(); ++i) {
        if (m_header[i] == name)
            return int(i);
    }
    return -1;
}

bool FeedTable::requireColumn(std::string_view name, int &index)
{
    index = column(name);
    if (index >= 0)
        return true;
    m_rowLine = 1;
    m_error = QCoreApplication::translate("Gtfs", "%1: line 1: the column %2 is missing")
                  .arg(m_file, QString::fromUtf8(name));
    return false;
}

bool FeedTable::next()
{
    for (;;) {
        // At the end of the data readRecord() would give one blank record after another, so this
        // test is what stops the loop.
        if (!more())
            return false;
        bool blank = false;
        if (!readRecord(m_fields, blank))
            return false;
        if (!blank)
            return true;
    }
}

std::string_view FeedTable::value(int index) const
{
    if (index < 0 || std::size_t(index) >= m_fields.size())
        return {};
    return trimmed(m_fields[std::size_t(index)]);
}

QByteArray FeedTable::bytes(int index) const
{
    const std::string_view v = value(index);
    return QByteArray(v.data(), qsizetype(v.size()));
}

QString FeedTable::located(int index, const QString &message) const
{
    return locatedAt(m_rowLine, index, message);
}

QString FeedTable::locatedAt(int line, int index, const QString &message) const
{
    if (index < 0 || std::size_t(index) >= m_header.size())
        return QCoreApplication::translate("Gtfs", "%1: line %2: %3").arg(m_file).arg(line).arg(message);
    // The column name and the message go in by one call, so a "%4" inside a column name stays as
    // it is.
    return QCoreApplication::translate("Gtfs", "%1: line %2, column %3: %4")
        .arg(m_file)
        .arg(line)
        .arg(QString::fromStdString(m_header[std::size_t(index)]), message);
}

bool FeedTable::fail(int index, const QString &message)
{
    m_error = located(index, message);
    return false;
}

} // namespace yoruka::gtfs
