/*
 * Converts a route's stops to CSV bytes and back. Reading runs in stages: fareRowsFromCsv settles
 * the encoding, splitRecords cuts the text into records and fields, readHeader maps columns to
 * their meaning, and fareRowsFromText checks each cell and builds the rows. The first problem ends
 * the whole read with a result that holds the message and its place, so a partly read route is not
 * returned. Lines and fields count from 1 in these results, and field 0 means the problem belongs
 * to no single field. Writing goes the other way with a fixed column order, while reading accepts
 * the columns in any order.
 */
#include "board/FareCsv.h"

#include "text/Cp932.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <algorithm>

namespace yoruka::board {
namespace {

// The stop name and ticket number come before the data values. The optional reading column is not
// counted.
constexpr int kColumns = 2 + kDataValues;

struct CsvRecord
{
    int line = 0; // where the record starts
    QStringList fields;
};

// Fields count from 1, so field 3 is Data1 and field kColumns is the last data value.
QString columnName(int field)
{
    if (field == 1)
        return QStringLiteral("StopName");
    if (field == 2)
        return QStringLiteral("TicketNumber");
    return QStringLiteral("Data%1").arg(field - 2);
}

// Leaves column empty, since most callers know only the position. Code that has the header at hand
// fills the name in afterwards.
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
    // Splitting at the LF byte cannot cut a character in two, because the follow-up bytes of UTF-8
    // are all 0x80 or above. The stateless decoder also reports a sequence left incomplete at the
    // end of a line, so the error lands on the right line.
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
    // The second byte of a two-byte character in code page 932 is 0x40 or above, so an LF byte is
    // always a real line end here too.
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
    // Each turn of the outer loop makes one record, and pos and line advance together. A line end
    // closes its record, so a final one adds no empty record: "a,b" with or without it gives one
    // record of two fields.
    const qsizetype n = text.size();
    qsizetype pos = 0;
    int line = 1;
    // Accepts LF and CR LF. A CR on its own ends nothing and stays in the field as text. p may
    // equal n, which is not a line end.
    const auto atLineEnd = [&](qsizetype p) {
        return p < n && (text[p] == u'\n' || (text[p] == u'\r' && p + 1 < n && text[p + 1] == u'\n'));
    };
    const auto skipLineEnd = [&] {
        pos += text[pos] == u'\r' ? 2 : 1;
        ++line;
    };
    while (pos < n) {
        CsvRecord record;
        record.line = line;
        // One turn per field. After a comma another field always follows, even at the end of the
        // text, so "a," gives "a" and an empty field.
        for (;;) {
            QString field;
            const int fieldNumber = int(record.fields.size()) + 1;
            if (pos < n && text[pos] == u'"') {
                // Kept because line moves on inside the quotes. An unclosed quote runs to the end
                // of the text, and the error must point to where it opened.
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
                        // A doubled quote stands for one quote character, so "say ""hi""" in
                        // quotes reads as say "hi". A single one closes the field.
                        if (pos + 1 < n && text[pos + 1] == u'"') {
                            field += u'"';
                            pos += 2;
                            continue;
                        }
                        ++pos;
                        break;
                    }
                    // Only the LF counts, so a CR LF inside quotes moves the line on by one. Both
                    // characters stay in the field.
                    if (c == u'\n')
                        ++line;
                    field += c;
                    ++pos;
                }
                // After the closing quote only a comma, a line end or the end of the text may
                // come. Even a space there is refused, as the field's extent would be unclear.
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
                            QCoreApplication::translate(
                                "FareCsv",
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
            if (pos < n)
                skipLineEnd();
            break;
        }
        records.push_back(std::move(record));
    }
    return true;
}

// Writes value only on success; on failure error holds the message and value keeps what it had.
// Spaces around the number are ignored.
bool parseInt16(const QString &text, std::int16_t &value, QString &error)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        value = 0; // a blank cell, as a spreadsheet leaves a zero out
        return true;
    }
    // One leading sign is allowed, but "-" or "+" alone is refused as there is no digit after it.
    qsizetype i = (t[0] == u'-' || t[0] == u'+') ? 1 : 0;
    if (i == t.size()) {
        error = QCoreApplication::translate("FareCsv", "\"%1\" is not a whole number").arg(t);
        return false;
    }
    // Checking the digits first sorts the two messages: "1.5" or "1e3" is not a whole number,
    // while "40000" passes here and fails the range test. After this loop toLongLong can fail only
    // because the number is too long, which is a range error as well.
    for (qsizetype k = i; k < t.size(); ++k) {
        if (t[k] < u'0' || t[k] > u'9') {
            error = QCoreApplication::translate("FareCsv", "\"%1\" is not a whole number").arg(t);
            return false;
        }
    }
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    if (!ok || v < INT16_MIN || v > INT16_MAX) {
        error = QCoreApplication::translate("FareCsv", "%1 is outside the range -32768..32767").arg(t);
        return false;
    }
    value = static_cast<std::int16_t>(v);
    return true;
}

// Tests the whole name first and looks for the offending character only when that fails, so the
// usual valid name costs one test.
bool checkStopName(const QString &name, QString &error)
{
    if (!text::isCp932Representable(name)) {
        for (qsizetype i = 0; i < name.size(); ++i) {
            // A character outside the basic plane takes two QChars. Testing the halves separately
            // would report half a character instead of the real one, so the pair is taken together
            // and the index skips its second half.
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
        // Reached when each character passes by itself although the name as a whole does not.
        error = QCoreApplication::translate("FareCsv", "the name has no Shift_JIS (code page 932) form");
        return false;
    }
    // The limit applies to encoded bytes, not characters: a full-width character takes two bytes
    // in Shift_JIS, so a name can exceed it with far fewer characters.
    const qsizetype bytes = text::toCp932(name).size();
    if (bytes > kMaxStopNameBytes) {
        error = QCoreApplication::translate("FareCsv", "the name is %1 bytes long in Shift_JIS; at most 65535 fit")
                    .arg(bytes);
        return false;
    }
    return true;
}

// Quotes only when a character would be misread otherwise: a"b becomes "a""b", while a plain name
// stays bare. splitRecords undoes exactly this form.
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
    // Field 0 means the whole line is concerned. A column name may still be known then, as for a
    // required column that the header lacks.
    if (field == 0 && column.isEmpty())
        return QCoreApplication::translate("FareCsv", "line %1").arg(line);
    if (field == 0)
        return QCoreApplication::translate("FareCsv", "line %1 (%2)").arg(line).arg(column);
    if (column.isEmpty())
        return QCoreApplication::translate("FareCsv", "line %1, field %2").arg(line).arg(field);
    return QCoreApplication::translate("FareCsv", "line %1, field %2 (%3)").arg(line).arg(field).arg(column);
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

// The reading column appears in the header and in each row under the same test, that readings is
// not empty. Changing one place alone would shift all later columns against their names.
QByteArray fareRowsToCsv(const std::vector<FareRow> &rows, CsvEncoding encoding, const QStringList &readings)
{
    // Spreadsheets on the desktop expect CR LF; LF keeps the UTF-8 form diff-friendly.
    const QString end = encoding == CsvEncoding::Utf8 ? QStringLiteral("\n") : QStringLiteral("\r\n");
    QStringList header = fareCsvHeader();
    if (!readings.isEmpty())
        header.insert(1, QStringLiteral("Reading"));
    QString out = header.join(u',') + end;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const FareRow &row = rows[k];
        QStringList fields;
        fields.reserve(kColumns + 1);
        fields.append(quoted(row.StopName));
        // readings may be shorter than rows: value gives an empty string past the end, so those
        // stops get an empty cell and the columns stay aligned.
        if (!readings.isEmpty())
            fields.append(quoted(readings.value(qsizetype(k))));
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

// What a column of the header holds.
struct CsvColumn
{
    enum class Kind { Unnamed, Unknown, Name, Ticket, Data, Reading };
    Kind kind = Kind::Unnamed;
    int data = 0; // Data(i) for Kind::Data
    QString header;
};

// Data1..Data150 as written (no sign, no leading zero), or 0.
int dataIndexOfHeader(const QString &name)
{
    // At least five characters are needed for "data" and one digit. A first digit of 0 is refused,
    // so Data0 and Data01 are not data columns and each column has one spelling.
    if (!name.startsWith(QStringLiteral("data"), Qt::CaseInsensitive) || name.size() < 5 || name[4] == u'0')
        return 0;
    int value = 0;
    // Digits stand at indexes 4 to 6, so at most three are read and value cannot pass 999. Data150
    // gives 150; Data1500 is refused at index 7.
    for (qsizetype i = 4; i < name.size(); ++i) {
        if (name[i] < u'0' || name[i] > u'9' || i > 6)
            return 0;
        value = value * 10 + (name[i].unicode() - u'0');
    }
    return value <= kDataValues ? value : 0;
}

// Names match without regard to case or surrounding spaces. data remains 0 for all kinds but Data,
// because dataIndexOfHeader returns 0 for a name that is not a data column; the duplicate test in
// readHeader relies on this.
CsvColumn columnOfHeader(const QString &cell)
{
    CsvColumn column;
    column.header = cell.trimmed();
    const QString &name = column.header;
    if (name.isEmpty())
        column.kind = CsvColumn::Kind::Unnamed;
    else if (name.compare(QStringLiteral("StopName"), Qt::CaseInsensitive) == 0)
        column.kind = CsvColumn::Kind::Name;
    else if (name.compare(QStringLiteral("TicketNumber"), Qt::CaseInsensitive) == 0)
        column.kind = CsvColumn::Kind::Ticket;
    else if (name == QStringLiteral("読み") || name.compare(QStringLiteral("Reading"), Qt::CaseInsensitive) == 0)
        column.kind = CsvColumn::Kind::Reading;
    else if ((column.data = dataIndexOfHeader(name)) > 0)
        column.kind = CsvColumn::Kind::Data;
    else
        column.kind = CsvColumn::Kind::Unknown;
    return column;
}

// A record of nothing but commas and spaces counts as empty too, as a spreadsheet writes one for a
// blank row.
bool isEmptyRecord(const CsvRecord &record)
{
    for (const QString &field : record.fields) {
        if (!field.trimmed().isEmpty())
            return false;
    }
    return true;
}

// The columns the header names; false with a located refusal.
bool readHeader(const CsvRecord &head, std::vector<CsvColumn> &columns, FareCsvResult &error)
{
    const auto refuse = [&](int field, const QString &column, const QString &text) {
        error = failure(head.line, field, text);
        error.column = column;
        return false;
    };
    // anyKnown decides between two messages for an unknown name. If no cell is a known column, the
    // line is probably a stop and the header is missing; if some are known, only that one name is
    // wrong. It needs the full pass before any refusal.
    int lastNamed = 0;
    bool anyKnown = false;
    for (qsizetype i = 0; i < head.fields.size(); ++i) {
        const CsvColumn column = columnOfHeader(head.fields[i]);
        if (column.kind != CsvColumn::Kind::Unnamed)
            lastNamed = int(i + 1);
        anyKnown = anyKnown || (column.kind != CsvColumn::Kind::Unnamed && column.kind != CsvColumn::Kind::Unknown);
        columns.push_back(column);
    }
    // Empty cells after the last name are a spreadsheet's, not columns.
    columns.resize(std::size_t(lastNamed));
    // Unnamed columns between named ones are kept, so a column's index still equals the index of
    // its field in the records below.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const CsvColumn &column = columns[i];
        const int field = int(i + 1);
        if (column.kind == CsvColumn::Kind::Unknown)
            return refuse(field, column.header,
                          anyKnown
                              ? QCoreApplication::translate("FareCsv",
                                                            "the header names a column \"%1\" that a route has "
                                                            "not (StopName, TicketNumber, Data1..Data150, Reading)")
                                    .arg(column.header)
                              : QCoreApplication::translate("FareCsv", "the header line naming the columns "
                                                                       "(StopName,TicketNumber,Data1,...) is missing"));
        // Two columns clash when both kind and data match, so Data1 and Data2 may stand side by
        // side but a second Data1 is refused. Unnamed columns may repeat.
        for (std::size_t k = 0; k < i; ++k) {
            if (column.kind != CsvColumn::Kind::Unnamed && columns[k].kind == column.kind
                && columns[k].data == column.data)
                return refuse(field, column.header,
                              QCoreApplication::translate("FareCsv", "the column %1 is named twice (columns %2 and %3)")
                                  .arg(column.header)
                                  .arg(k + 1)
                                  .arg(field));
        }
    }
    const auto has = [&](CsvColumn::Kind kind) {
        return std::any_of(columns.begin(), columns.end(), [kind](const CsvColumn &c) { return c.kind == kind; });
    };
    // A missing column has no position, so the refusal uses field 0 and carries only the name.
    for (const auto &[kind, name] : {std::pair{CsvColumn::Kind::Name, QStringLiteral("StopName")},
                                     std::pair{CsvColumn::Kind::Ticket, QStringLiteral("TicketNumber")},
                                     std::pair{CsvColumn::Kind::Data, QStringLiteral("Data1")}}) {
        if (!has(kind))
            return refuse(0, name,
                          kind == CsvColumn::Kind::Data
                              ? QCoreApplication::translate(
                                  "FareCsv", "the header has no fare column: Data1 at least is needed (Data1..Data150)")
                              : QCoreApplication::translate("FareCsv", "the header has no column %1").arg(name));
    }
    return true;
}

// The records of decoded text.
FareCsvResult fareRowsFromText(const QString &text)
{
    std::vector<CsvRecord> records;
    FareCsvResult result;
    if (!splitRecords(text, records, result))
        return result;

    // Blank lines before the header are passed over; the first record with content must be the
    // header.
    auto it = records.begin();
    while (it != records.end() && isEmptyRecord(*it))
        ++it;
    if (it == records.end())
        return failure(1, 0,
                       QCoreApplication::translate("FareCsv", "the header line naming the columns "
                                                              "(StopName,TicketNumber,Data1,...) is missing"));
    const CsvRecord &head = *it;
    std::vector<CsvColumn> columns;
    if (!readHeader(head, columns, result))
        return result;
    // readings gets an entry for each stop even without such a column, so this flag is what tells
    // real readings from placeholders.
    result.hasReadings = std::any_of(columns.begin(), columns.end(),
                                     [](const CsvColumn &c) { return c.kind == CsvColumn::Kind::Reading; });

    for (++it; it != records.end(); ++it) {
        const CsvRecord &record = *it;
        if (isEmptyRecord(record))
            continue;
        // Reports the line where the record starts, which can be above the bad cell when a quoted
        // field spans lines. The column name is added only for a field the header covers.
        const auto refuse = [&](int field, const QString &error) {
            FareCsvResult r = failure(record.line, field, error);
            if (field > 0 && field <= int(columns.size()))
                r.column = columns[std::size_t(field - 1)].header;
            return r;
        };
        // Tested when a further non-empty record turns up, so exactly 301 stops followed by blank
        // lines are still accepted.
        if (result.rows.size() == std::size_t(kFareRows))
            return refuse(0, QCoreApplication::translate("FareCsv", "more than 301 stops; a route holds at most 301"));
        FareRow row;
        QString reading;
        // Runs over the record's own fields, not the header's. A short record is accepted, and the
        // cells it lacks keep the values a new FareRow starts with.
        for (qsizetype i = 0; i < record.fields.size(); ++i) {
            const QString &cell = record.fields[i];
            const int field = int(i + 1);
            const CsvColumn *column = i < qsizetype(columns.size()) ? &columns[std::size_t(i)] : nullptr;
            // Blank cells without a column name are harmless leftovers of a spreadsheet. A value
            // there is refused, since dropping it silently would lose data.
            if (!column || column->kind == CsvColumn::Kind::Unnamed) {
                if (!cell.trimmed().isEmpty())
                    return refuse(field, QCoreApplication::translate("FareCsv",
                                                                     "a value in column %1, which the header names not")
                                             .arg(field));
                continue;
            }
            QString error;
            switch (column->kind) {
            case CsvColumn::Kind::Name:
                row.StopName = cell;
                if (!checkStopName(row.StopName, error))
                    return refuse(field, error);
                break;
            case CsvColumn::Kind::Reading:
                reading = cell.trimmed();
                break;
            case CsvColumn::Kind::Ticket:
                if (!parseInt16(cell, row.TicketNumber, error))
                    return refuse(field, error);
                break;
            case CsvColumn::Kind::Data:
                // Data columns count from 1 and the array from 0, so Data1 goes to data[0].
                if (!parseInt16(cell, row.data[std::size_t(column->data - 1)], error))
                    return refuse(field, error);
                break;
            // Neither kind gets this far: Unnamed is handled before the switch and readHeader
            // refuses Unknown. The cases keep the switch complete.
            case CsvColumn::Kind::Unnamed:
            case CsvColumn::Kind::Unknown:
                break;
            }
        }
        result.rows.push_back(std::move(row));
        // Appended together with the row, so readings[k] belongs to rows[k].
        result.readings.append(reading);
        if (result.firstStopLine == 0)
            result.firstStopLine = record.line;
        result.lastStopLine = record.line;
    }
    // A header alone is refused, and the error points to the header's line.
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
    CsvEncoding encoding = CsvEncoding::Utf8;
    // The mark is removed before decoding, as it would otherwise risk becoming part of the first
    // column's name. It holds no line end, so line numbers are unaffected.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
        encoding = CsvEncoding::Utf8WithBom;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    // Without a mark, bytes that are not UTF-8 are tried as code page 932. With one, the file has
    // declared itself UTF-8, so there is no second attempt.
    if (decoder.hasError()) {
        if (encoding == CsvEncoding::Utf8WithBom)
            return failure(firstNonUtf8Line(bytes), 0,
                           QCoreApplication::translate(
                               "FareCsv", "the text is not UTF-8, although it starts with a UTF-8 byte order mark"));
        // The result's line is the first that is not UTF-8, while the message names the first that
        // is not code page 932; the two can differ.
        if (const int line = firstNonCp932Line(bytes))
            return failure(firstNonUtf8Line(bytes), 0,
                           QCoreApplication::translate(
                               "FareCsv", "the text is neither UTF-8 nor CP932 (Shift_JIS); not CP932 from line %1")
                               .arg(line));
        text = text::fromCp932(bytes);
        encoding = CsvEncoding::Cp932;
    }

    FareCsvResult result = fareRowsFromText(text);
    // Set after parsing because a refusal replaces the result object. A text that decoded but was
    // refused therefore still reports its encoding.
    result.encoding = encoding;
    return result;
}

} // namespace yoruka::board
