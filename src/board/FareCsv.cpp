/*
 * Converts fare rows to CSV bytes and back. Reading first settles the encoding, then splitRecords
 * cuts the text into records, and fareRowsFromText checks the header and turns each further record
 * into a FareRow. The first problem ends the reading with a result that holds its text, line and
 * field but no rows, so a caller gets a whole route or none. Writing uses the same header list
 * that reading checks against, and quotes names in the form splitRecords undoes.
 */
#include "board/FareCsv.h"

#include "text/Cp932.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace yoruka::board {
namespace {

// Field 1 is the stop name, field 2 the ticket number, and data column n is field n + 2.
constexpr int kColumns = 2 + kDataValues;

// One record can span several lines of the file, since a quoted field may contain line ends.
struct CsvRecord
{
    int line = 0; // where the record starts
    QStringList fields;
    bool blank = false; // an empty line
};

// Takes field numbers counted from 1. The names serve both as the header and as the location in
// error messages.
QString columnName(int field)
{
    if (field == 1)
        return QStringLiteral("StopName");
    if (field == 2)
        return QStringLiteral("TicketNumber");
    if (field > kColumns)
        return QCoreApplication::translate("FareCsv", "after Data150");
    return QStringLiteral("Data%1").arg(field - 2);
}

// Builds a fresh result, so rows read before the error are dropped. Field 0 means the error
// concerns the line as a whole.
FareCsvResult failure(int line, int field, const QString &text)
{
    FareCsvResult r;
    r.error = text;
    r.line = line;
    r.field = field;
    return r;
}

// The first line whose bytes are not UTF-8, or 0.
int firstNonUtf8Line(const QByteArray &bytes)
{
    // Cutting at the LF byte is sound because that byte never occurs inside a multi-byte UTF-8
    // character. Each line gets a decoder of its own, so an error in one line is not blamed on
    // another.
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString ignored = decoder(lines[i]);
        if (decoder.hasError())
            return int(i + 1);
    }
    return 0;
}

// The first line whose bytes are not code page 932, or 0. Code page 932 has
// no U+FFFD: the decoder gives one only for bytes it cannot read.
int firstNonCp932Line(const QByteArray &bytes)
{
    // The second byte of a code page 932 character is never LF, so this cut does not split
    // characters either.
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (text::fromCp932(lines[i]).contains(QChar::ReplacementCharacter))
            return int(i + 1);
    }
    return 0;
}

// Splits the text into records; false with a located error on bad quoting.
bool splitRecords(const QString &text, std::vector<CsvRecord> &records, FareCsvResult &error)
{
    const qsizetype n = text.size();
    qsizetype pos = 0;
    int line = 1;
    // A CR ends a line only when an LF follows; a CR on its own is ordinary field text.
    const auto atLineEnd = [&](qsizetype p) {
        return p < n && (text[p] == u'\n' || (text[p] == u'\r' && p + 1 < n && text[p + 1] == u'\n'));
    };
    // Must be called only where atLineEnd holds, as it takes a CR to be followed by its LF.
    const auto skipLineEnd = [&] {
        pos += text[pos] == u'\r' ? 2 : 1;
        ++line;
    };
    // A line end that closes the text opens no further record. A closing comma does add an empty
    // field, because the inner loop runs once more: "a," gives two fields.
    while (pos < n) {
        CsvRecord record;
        record.line = line;
        bool quotedAny = false;
        for (;;) {
            QString field;
            const int fieldNumber = int(record.fields.size()) + 1;
            // A quote opens a quoted field only as its very first character; after a leading blank
            // it is refused below as a quote inside an unquoted field.
            if (pos < n && text[pos] == u'"') {
                quotedAny = true;
                // The line counter advances inside the quotes, so the opening line is kept for the
                // error about a quote that is never closed.
                const int quoteLine = line;
                ++pos;
                for (;;) {
                    if (pos >= n) {
                        error = failure(
                            quoteLine, fieldNumber,
                            QCoreApplication::translate("FareCsv", "the quote opened here is never closed"));
                        return false;
                    }
                    const QChar c = text[pos];
                    if (c == u'"') {
                        // A doubled quote stands for one quote character: "a""b" in the file is
                        // read as a"b.
                        if (pos + 1 < n && text[pos + 1] == u'"') {
                            field += u'"';
                            pos += 2;
                            continue;
                        }
                        ++pos;
                        break;
                    }
                    // Counting LF alone makes a CR LF inside quotes one line; both characters stay
                    // in the field.
                    if (c == u'\n')
                        ++line;
                    field += c;
                    ++pos;
                }
                // After the closing quote only a comma, a line end or the end of the text may
                // follow.
                if (pos < n && text[pos] != u',' && !atLineEnd(pos)) {
                    error = failure(
                        line, fieldNumber,
                        QCoreApplication::translate("FareCsv", "text follows the closing quote of the field"));
                    return false;
                }
            } else {
                while (pos < n && text[pos] != u',' && !atLineEnd(pos)) {
                    if (text[pos] == u'"') {
                        error = failure(
                            line, fieldNumber,
                            QStringLiteral(
                                "a quote inside an unquoted field (quote the whole field and double the quote)"));
                        return false;
                    }
                    field += text[pos++];
                }
            }
            record.fields.append(field);
            if (pos < n && text[pos] == u',') {
                ++pos;
                continue;
            }
            // What stopped the field here can only be a line end or the end of the text.
            if (pos < n)
                skipLineEnd();
            break;
        }
        // A line holding just "" is not blank. It is a record of one empty field, which the reader
        // reports as having its second field missing.
        record.blank = !quotedAny && record.fields.size() == 1 && record.fields[0].isEmpty();
        records.push_back(std::move(record));
    }
    return true;
}

// Fields after the last column may be present as long as they are empty.
int firstNonEmptyExtraField(const QStringList &fields)
{
    // The index counts from 0, so kColumns is the first field too many; the result counts from 1,
    // with 0 meaning none. Trailing commas are therefore accepted.
    for (qsizetype i = kColumns; i < fields.size(); ++i) {
        if (!fields[i].trimmed().isEmpty())
            return int(i + 1);
    }
    return 0;
}

// Blanks around the number are allowed. On failure the error text is set and value is left as it
// was.
bool parseInt16(const QString &text, std::int16_t &value, QString &error)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        error = QCoreApplication::translate("FareCsv", "the value is empty (write 0 for none)");
        return false;
    }
    qsizetype i = (t[0] == u'-' || t[0] == u'+') ? 1 : 0;
    if (i == t.size()) {
        error = QCoreApplication::translate("FareCsv", "\"%1\" is not a whole number").arg(t);
        return false;
    }
    // Only the digits 0 to 9 may follow the optional sign, so "1.5" and "1e3" are reported as not
    // whole numbers before any conversion is tried.
    for (qsizetype k = i; k < t.size(); ++k) {
        if (t[k] < u'0' || t[k] > u'9') {
            error = QCoreApplication::translate("FareCsv", "\"%1\" is not a whole number").arg(t);
            return false;
        }
    }
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    // A number too long for 64 bits makes ok false and gets the same message as 40000, which
    // converts but does not fit 16 bits.
    if (!ok || v < INT16_MIN || v > INT16_MAX) {
        error = QCoreApplication::translate("FareCsv", "%1 is outside the range -32768..32767").arg(t);
        return false;
    }
    value = static_cast<std::int16_t>(v);
    return true;
}

bool checkStopName(const QString &name, QString &error)
{
    // The name is tested as a whole first; the loop runs only to find the character to blame.
    if (!text::isCp932Representable(name)) {
        for (qsizetype i = 0; i < name.size(); ++i) {
            // A surrogate pair is tested and reported as one character, and the end of the loop
            // skips its second half.
            const qsizetype len = (name[i].isHighSurrogate() && i + 1 < name.size()) ? 2 : 1;
            const QString ch = name.mid(i, len);
            if (!text::isCp932Representable(ch)) {
                error = QCoreApplication::translate("FareCsv",
                                                    "the character \"%1\" (U+%2) has no Shift_JIS (code page 932) form")
                            .arg(ch)
                            .arg(ch.toUcs4().value(0), 4, 16, QChar(u'0'));
                return false;
            }
            i += len - 1;
        }
        // Reached when every character passes alone although the whole name did not.
        error = QCoreApplication::translate("FareCsv", "the name has no Shift_JIS (code page 932) form");
        return false;
    }
    // The limit applies to encoded bytes, not characters: a kanji takes two bytes in code page
    // 932.
    const qsizetype bytes = text::toCp932(name).size();
    if (bytes > kMaxStopNameBytes) {
        error = QCoreApplication::translate("FareCsv", "the name is %1 bytes long in Shift_JIS; at most 65535 fit")
                    .arg(bytes);
        return false;
    }
    return true;
}

// Quotes a field only where splitRecords would otherwise misread it. The name A,"B" is written as
// "A,""B""".
QString quoted(const QString &field)
{
    if (!field.contains(u',') && !field.contains(u'"') && !field.contains(u'\n') && !field.contains(u'\r'))
        return field;
    QString q = field;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

} // namespace

QStringList fareCsvHeader()
{
    QStringList names;
    for (int field = 1; field <= kColumns; ++field)
        names.append(columnName(field));
    return names;
}

QString FareCsvResult::where() const
{
    // Errors about a whole line carry field 0 and name no column.
    if (field == 0)
        return QCoreApplication::translate("FareCsv", "line %1").arg(line);
    return QCoreApplication::translate("FareCsv", "line %1, field %2 (%3)").arg(line).arg(field).arg(columnName(field));
}

QString csvEncodingName(CsvEncoding encoding)
{
    switch (encoding) {
    case CsvEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case CsvEncoding::Utf8WithBom:
        return QCoreApplication::translate("FareCsv", "UTF-8 with BOM");
    case CsvEncoding::Cp932:
        return QCoreApplication::translate("FareCsv", "CP932 (Shift_JIS)");
    }
    return {};
}

QByteArray fareRowsToCsv(const std::vector<FareRow> &rows, CsvEncoding encoding)
{
    // Spreadsheets on the desktop expect CR LF; LF keeps the UTF-8 form diff-friendly.
    const QString end = encoding == CsvEncoding::Utf8 ? QStringLiteral("\n") : QStringLiteral("\r\n");
    // The last row gets a line end too, which splitRecords does not take for another record.
    QString out = fareCsvHeader().join(u',') + end;
    for (const FareRow &row : rows) {
        QStringList fields;
        fields.reserve(kColumns);
        fields.append(quoted(row.StopName));
        fields.append(QString::number(row.TicketNumber));
        for (std::int16_t v : row.data)
            fields.append(QString::number(v));
        out += fields.join(u',') + end;
    }
    switch (encoding) {
    case CsvEncoding::Utf8:
        return out.toUtf8();
    case CsvEncoding::Utf8WithBom:
        return QByteArrayLiteral("\xEF\xBB\xBF") + out.toUtf8();
    case CsvEncoding::Cp932:
        return text::toCp932(out);
    }
    return {};
}

namespace {

// The records of decoded text.
FareCsvResult fareRowsFromText(const QString &text)
{
    // On bad quoting splitRecords has already put the located error into result, which is then
    // returned as it is.
    std::vector<CsvRecord> records;
    FareCsvResult result;
    if (!splitRecords(text, records, result))
        return result;

    const QStringList header = fareCsvHeader();
    auto it = records.begin();
    // Blank lines before the header are skipped, as they are between stops.
    while (it != records.end() && it->blank)
        ++it;
    if (it == records.end())
        return failure(1, 0,
                       QCoreApplication::translate("FareCsv", "the header line %1,... is missing").arg(header.first()));
    const CsvRecord &head = *it;
    for (int f = 1; f <= kColumns; ++f) {
        // A column missing from the header counts as empty and fails the comparison, so the error
        // points at the first absent one. Letter case and surrounding blanks do not matter.
        const QString got = f <= head.fields.size() ? head.fields[f - 1].trimmed() : QString();
        if (got.compare(header[f - 1], Qt::CaseInsensitive) != 0)
            return failure(head.line, f,
                           QCoreApplication::translate(
                               "FareCsv", "the header line must read %1,%2,Data1,...,Data150 (found \"%3\")")
                               .arg(header[0], header[1], got));
    }
    if (const int extra = firstNonEmptyExtraField(head.fields))
        return failure(head.line, extra,
                       QCoreApplication::translate("FareCsv", "the header has a column after Data150"));

    for (++it; it != records.end(); ++it) {
        const CsvRecord &record = *it;
        if (record.blank)
            continue;
        // The test comes after the blank-line skip, so empty lines after the 301st stop do no
        // harm, while any further record is refused whatever it contains.
        if (result.rows.size() == std::size_t(kFareRows))
            return failure(record.line, 0,
                           QCoreApplication::translate("FareCsv", "more than 301 stops; a route holds at most 301"));
        if (record.fields.size() < kColumns) {
            // The first missing field is the one after the last present: a record of 100 fields is
            // reported at field 101.
            const int missing = int(record.fields.size()) + 1;
            return failure(
                record.line, missing,
                QCoreApplication::translate("FareCsv", "the field is missing (a stop has %1 fields)").arg(kColumns));
        }
        if (const int extra = firstNonEmptyExtraField(record.fields))
            return failure(record.line, extra, QCoreApplication::translate("FareCsv", "a value after Data150"));
        FareRow row;
        QString error;
        // The name is taken untrimmed, so blanks at its ends are part of it.
        row.StopName = record.fields[0];
        if (!checkStopName(row.StopName, error))
            return failure(record.line, 1, error);
        if (!parseInt16(record.fields[1], row.TicketNumber, error))
            return failure(record.line, 2, error);
        for (int i = 0; i < kDataValues; ++i) {
            // Data1 is fields[2] in the list but field 3 in messages, hence the two offsets.
            if (!parseInt16(record.fields[2 + i], row.data[std::size_t(i)], error))
                return failure(record.line, 3 + i, error);
        }
        result.rows.push_back(std::move(row));
        if (result.firstStopLine == 0)
            result.firstStopLine = record.line;
        result.lastStopLine = record.line;
    }
    if (result.rows.empty())
        return failure(head.line, 0,
                       QCoreApplication::translate("FareCsv", "no stops follow the header; a route needs 1 to 301"));
    return result;
}

} // namespace

FareCsvResult fareRowsFromCsv(const QByteArray &input)
{
    // UTF-8 first: code page 932 accepts most byte pairs, UTF-8 few.
    QByteArray bytes = input;
    // Plain ASCII text is valid UTF-8 and is therefore reported as Utf8.
    CsvEncoding encoding = CsvEncoding::Utf8;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
        encoding = CsvEncoding::Utf8WithBom;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError()) {
        // A byte order mark settles the encoding, so code page 932 is not tried after it.
        if (encoding == CsvEncoding::Utf8WithBom)
            return failure(firstNonUtf8Line(bytes), 0,
                           QCoreApplication::translate(
                               "FareCsv", "the text is not UTF-8, although it starts with a UTF-8 byte order mark"));
        // The error is located at the first line that is not UTF-8, while its text names the first
        // line that is not code page 932; the two can differ.
        if (const int line = firstNonCp932Line(bytes))
            return failure(firstNonUtf8Line(bytes), 0,
                           QCoreApplication::translate(
                               "FareCsv", "the text is neither UTF-8 nor CP932 (Shift_JIS); not CP932 from line %1")
                               .arg(line));
        text = text::fromCp932(bytes);
        encoding = CsvEncoding::Cp932;
    }

    FareCsvResult result = fareRowsFromText(text);
    // Set after parsing because failure() builds a new result without it; errors in the content
    // thus still tell which encoding was read.
    result.encoding = encoding;
    return result;
}

} // namespace yoruka::board
