/*
 * Turns the text of a stop name file into a table of rows and back, giving up at the first fault
 * in either direction. Reading runs from readStopNamesFile, which fetches the bytes, to
 * parseStopNames, which passes each line after the header through rowOf and splitFields.
 * encodeStopNames goes the other way and quotes names with field. Both directions judge a row with
 * faultOf and spot a repeated stop and language with key, so a change to either helper alters what
 * is read as well as what is written.
 */
#include "board/StopNames.h"

#include "board/FareTable.h"
#include "board/RouteNumber.h"
#include "files/SmallFileRead.h"
#include "text/Utf8Lines.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>

#include <optional>

namespace yoruka::board {
namespace {

const QString kHeader = QStringLiteral("stop,language,name,generated");

bool isLanguageTag(const QString &tag)
{
    // BCP 47's shape: a language of 2 to 8 letters and subtags of up to 8 letters or digits.
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z]{2,8}(-[A-Za-z0-9]{1,8})*$"));
    return shape.match(tag).hasMatch();
}

// Looks for Unicode's control category, so a tab is refused as well as CR and LF. A quoted field
// cannot run on to the next line in splitFields, so a name with a line end could not be read back.
bool hasControl(const QString &text)
{
    for (QChar c : text) {
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

// What is wrong with a row, or an empty text.
QString faultOf(const StopName &row)
{
    if (row.stop < 1 || row.stop > kFareRows)
        return QCoreApplication::translate("StopNames", "the stop %1 is not a row of a fare data file (1 to %2)")
            .arg(row.stop)
            .arg(kFareRows);
    if (!isLanguageTag(row.language))
        return QCoreApplication::translate("StopNames", "\"%1\" is not a language tag (en, zh-Hans, zh-Hant, ko, ...)")
            .arg(row.language);
    // Trimming serves this test alone: the row keeps blanks around its name, and field quotes them
    // on writing.
    if (row.name.trimmed().isEmpty())
        return QCoreApplication::translate("StopNames", "the name is empty");
    if (hasControl(row.name))
        return QCoreApplication::translate("StopNames", "the name holds a line end or another control character");
    return {};
}

// The number holds no blank, so the first blank ends it and two different pairs cannot give the
// same key: stop 3 in en is "3 en". Letter case counts, so en and EN are two languages here, as
// they are in find.
QString key(int stop, const QString &language)
{
    return QString::number(stop) + u' ' + language;
}

// The fields of one line; nothing and the reason when its quoting is broken.
std::optional<QStringList> splitFields(const QString &line, QString &why)
{
    QStringList fields;
    qsizetype pos = 0;
    const qsizetype n = line.size();
    // Each pass starts with pos on the first character of a field, or at the end of the line for
    // an empty last field.
    for (;;) {
        QString field;
        if (pos < n && line[pos] == u'"') {
            ++pos;
            for (;;) {
                if (pos >= n) {
                    why = QCoreApplication::translate("StopNames", "a quote is not closed on its line");
                    return std::nullopt;
                }
                if (line[pos] == u'"') {
                    // Two quotes in a row stand for one in the text, a single one closes the
                    // field: "A ""B"", C" gives A "B", C, and its comma does not split the field.
                    if (pos + 1 < n && line[pos + 1] == u'"') {
                        field += u'"';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                field += line[pos++];
            }
            // After the closing quote only a comma or the line's end may follow. The field is not
            // in the list yet, hence the 1 added to the size for its number in the message.
            if (pos < n && line[pos] != u',') {
                why = QCoreApplication::translate("StopNames", "text follows the closing quote of field %1")
                          .arg(fields.size() + 1);
                return std::nullopt;
            }
        } else {
            while (pos < n && line[pos] != u',') {
                if (line[pos] == u'"') {
                    why = QCoreApplication::translate(
                        "StopNames", "a quote inside an unquoted field (quote the whole field and double the quote)");
                    return std::nullopt;
                }
                field += line[pos++];
            }
        }
        fields << field;
        // Tested before the comma is skipped: for "3,en," the last comma leads to one more pass,
        // which adds an empty third field. An empty line likewise gives one empty field, not none.
        if (pos >= n)
            return fields;
        ++pos; // the comma
    }
}

// A stop number as the writer writes it: decimal digits without a sign or leading zero.
std::optional<int> stopOf(const QString &field)
{
    // Refuses 0 itself as well as forms such as 03, so a stop has one spelling. The upper limit is
    // left to faultOf, which rowOf calls later.
    if (field.startsWith(u'0'))
        return std::nullopt;
    return decimalDigits(field, 3);
}

// One row of the file; the reason in why when it is refused.
std::optional<StopName> rowOf(const QString &line, QString &why)
{
    const std::optional<QStringList> fields = splitFields(line, why);
    if (!fields)
        return std::nullopt;
    if (fields->size() != 4) {
        why = QCoreApplication::translate("StopNames", "%1 fields instead of 4 (stop,language,name,generated)")
                  .arg(fields->size());
        return std::nullopt;
    }
    StopName row;
    const std::optional<int> stop = stopOf(fields->at(0));
    if (!stop) {
        why = QCoreApplication::translate("StopNames", "the stop \"%1\" is not a row number from 1 to %2")
                  .arg(fields->at(0))
                  .arg(kFareRows);
        return std::nullopt;
    }
    row.stop = *stop;
    row.language = fields->at(1);
    row.name = fields->at(2);
    const QString &generated = fields->at(3);
    // Checked before faultOf runs, so a row with both a bad flag and a bad language is reported
    // for the flag.
    if (generated != u"0" && generated != u"1") {
        why = QCoreApplication::translate("StopNames", "generated is 0 or 1, not \"%1\"").arg(generated);
        return std::nullopt;
    }
    row.generated = generated == u"1";
    // An accepted row leaves why empty, a refused one leaves the reason for parseStopNames to put
    // behind the line number.
    why = faultOf(row);
    if (!why.isEmpty())
        return std::nullopt;
    return row;
}

QString located(const QString &where, int line, const QString &why)
{
    return QCoreApplication::translate("StopNames", "%1: line %2: %3").arg(where).arg(line).arg(why);
}

QString field(const QString &text)
{
    // Commas and quotes would break the reader's splitting. The name A "B", C becomes "A ""B"",
    // C", which splitFields turns back into the same text.
    const bool quote = text.contains(u',') || text.contains(u'"') || text.startsWith(u' ') || text.endsWith(u' ');
    if (!quote)
        return text;
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

// Scans the rows in order and compares the language exactly, with no fallback from zh-Hans to zh.
// The pointer leads into names, so it must not be kept across a change to that vector.
const StopName *StopNameTable::find(int stop, QStringView language) const
{
    for (const StopName &row : names) {
        if (row.stop == stop && row.language == language)
            return &row;
    }
    return nullptr;
}

QString stopNamesFilePath(const QString &folder, const QString &routeText)
{
    return folder + routeFileNames(routeText).stopNames;
}

// Rows gather in a local table that replaces the caller's after the last line has passed, so a
// fault far down the file leaves the caller an empty table and not half of one. On success error
// is not touched. A file with nothing but the header is accepted as an empty table.
bool parseStopNames(const QByteArray &bytes, const QString &where, StopNameTable &table, QString &error)
{
    table = {};
    text::Utf8Lines lines(bytes);
    StopNameTable read;
    QSet<QString> seen;
    while (!lines.atEnd()) {
        QString text;
        const bool utf8 = lines.next(text);
        const int line = lines.number();
        if (!utf8) {
            error = located(where, line, QCoreApplication::translate("StopNames", "bytes that are not UTF-8"));
            return false;
        }
        if (line == 1) {
            if (text != kHeader) {
                error = located(where, line,
                                QCoreApplication::translate("StopNames", "the header is not \"%1\"").arg(kHeader));
                return false;
            }
            continue;
        }
        // Without this test the line would reach rowOf and be refused as "1 fields instead of 4",
        // which says less.
        if (text.isEmpty()) {
            error = located(where, line, QCoreApplication::translate("StopNames", "an empty line"));
            return false;
        }
        QString why;
        const std::optional<StopName> row = rowOf(text, why);
        if (!row) {
            error = located(where, line, why);
            return false;
        }
        const QString rowKey = key(row->stop, row->language);
        if (seen.contains(rowKey)) {
            error = located(where, line,
                            QCoreApplication::translate("StopNames", "stop %1 has a name in %2 already")
                                .arg(row->stop)
                                .arg(row->language));
            return false;
        }
        seen.insert(rowKey);
        read.names.push_back(*row);
    }
    if (lines.number() == 0) {
        error = located(where, 1, QCoreApplication::translate("StopNames", "the header is not \"%1\"").arg(kHeader));
        return false;
    }
    table = std::move(read);
    return true;
}

StopNamesRead readStopNamesFile(const QString &path, StopNameTable &table, QString &error)
{
    table = {};
    const files::SmallFile read = files::readSmallFile(path, kMaxStopNamesFileBytes);
    // A missing file is an ordinary outcome: error stays as it was and the table is empty. Any
    // other state but Read is a refusal, with the file reader's own reason.
    if (read.state == files::SmallFileState::Missing)
        return StopNamesRead::Missing;
    if (read.state != files::SmallFileState::Read) {
        error = read.error;
        return StopNamesRead::Refused;
    }
    return parseStopNames(read.bytes, read.path, table, error) ? StopNamesRead::Loaded : StopNamesRead::Refused;
}

// Builds the whole text first and sets bytes at the end, so after a refusal bytes still holds what
// the caller had in it. Rows are written in the table's order, without sorting.
bool encodeStopNames(const StopNameTable &table, QByteArray &bytes, QString &error)
{
    QString text = kHeader + QStringLiteral("\r\n");
    QSet<QString> seen;
    for (const StopName &row : table.names) {
        const QString why = faultOf(row);
        const QString rowKey = key(row.stop, row.language);
        // A fault of the row itself takes precedence over a repeated key in the message.
        if (!why.isEmpty() || seen.contains(rowKey)) {
            error = QCoreApplication::translate("StopNames", "stop %1 in %2: %3")
                        .arg(row.stop)
                        .arg(row.language, why.isEmpty() ? QCoreApplication::translate(
                                               "StopNames", "a second name in the same language")
                                                         : why);
            return false;
        }
        seen.insert(rowKey);
        // Only the name goes through field: the number is plain digits, and a language that passed
        // faultOf holds no comma, quote or blank.
        text += QString::number(row.stop) + u',' + row.language + u',' + field(row.name) + u','
                + (row.generated ? u'1' : u'0') + QStringLiteral("\r\n");
    }
    bytes = text.toUtf8();
    return true;
}

} // namespace yoruka::board
