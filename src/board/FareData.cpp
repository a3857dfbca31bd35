/*
 * Reads a route's fare records from disk into the shared board state, and turns rows back into the
 * bytes of such a file. Loading and whole-file reading share one chain: open, read the count, then
 * read the records. Each step returns false with its text in an error string. LoadFareFile wraps
 * that text in an outcome and writes to the state only after the last record has been read.
 * Filling the table goes through the SetFareData overloads, which check row and column first and
 * throw instead of returning an error. Encoding is the mirror image of reading and works purely in
 * memory.
 */
#include "board/FareData.h"
#include "files/SystemError.h"

#include "files/FolderPath.h"
#include "files/MatchedFile.h"
#include "text/Cp932.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace yoruka::board {
namespace {

// 304 bytes. A record with a 6-byte name therefore takes 310 bytes, and a file holding just that
// record 312 with its count.
constexpr int kRecordFixedBytes = 2 + 2 + 2 * kDataValues; // length, ticket, data

// Runs before the table is touched, so a bad subscript throws with nothing stored. The message
// gives the row or column as the caller passed it, 1-based.
void checkSubscripts(int row, int column)
{
    if (row < 1 || row > kFareRows)
        throw SubscriptOutOfRange("fare table row " + std::to_string(row) + " is outside 1..301");
    if (column < 1 || column > kFillColumns)
        throw SubscriptOutOfRange("fare table column " + std::to_string(column) + " is outside 1..152");
}

// Going through unsigned char keeps a byte of 0x80 or more from being sign-extended into the high
// half. Bytes 2D 01 give 301, and FF FF gives -1.
std::int16_t int16At(const char *p)
{
    const auto lo = static_cast<unsigned char>(p[0]);
    const auto hi = static_cast<unsigned char>(p[1]);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

// Takes the bit pattern, low byte first. Callers cast signed values to uint16, so -2 goes in as
// 0xFFFE, is written FE FF and comes back from int16At as -2.
void appendInt16(QByteArray &bytes, std::uint16_t v)
{
    bytes.append(char(v & 0xFF));
    bytes.append(char(v >> 8));
}

// The refusal text for a fare data file that cannot be read; opening says
// whether the failure came from opening it rather than from looking at it.
QString refusalOf(const files::MatchedFile &file, bool opening)
{
    const QString path = file.path;
    switch (file.state) {
    case files::FileState::Folder:
        return QStringLiteral("運賃データのファイル名の場所にフォルダがあります。（%1）").arg(path);
    case files::FileState::NotRegular:
        return QStringLiteral("運賃データのファイル名の場所に通常のファイルではないものがあります。（%1）").arg(path);
    case files::FileState::NoAccess:
        return QStringLiteral("運賃データのファイルにアクセスできません（アクセス権がありません）。（%1）").arg(path);
    // Names the folder instead of the whole path, since the folder is what could not be found.
    case files::FileState::FolderMissing:
        return QStringLiteral("運賃データのフォルダが見つかりません。（%1）").arg(QFileInfo(path).dir().path());
    case files::FileState::Regular:
    case files::FileState::Missing:
    case files::FileState::Failed:
        break;
    }
    // A state without an error number still needs a reason in the message, so EIO stands in for 0.
    const QString reason = files::systemErrorText(file.errorNumber ? file.errorNumber : EIO);
    return opening ? QStringLiteral("運賃データのファイルを開けません：%1（%2）").arg(reason, path)
                   : QStringLiteral("運賃データのファイルを調べられません：%1（%2）").arg(reason, path);
}

// Sets error only on failure; on success whatever it held before stays.
bool openFareFile(const QString &path, QFile &file, QString &error)
{
    const files::MatchedFile opened = files::openRegularFile(path, file);
    if (!opened.ok())
        error = refusalOf(opened, true);
    return opened.ok();
}

// The file opened from a handle knows no name of its own: the messages take path.
bool readCount(QFile &file, const QString &path, std::int16_t &count, QString &error)
{
    char buffer[2];
    // A short read and a read error (-1) both end here, so an empty file is reported as too short,
    // not as having no records.
    if (file.read(buffer, 2) != 2) {
        error = QStringLiteral("運賃データのファイルが短すぎます。データの数を読めません。（%1）").arg(path);
        return false;
    }
    count = int16At(buffer);
    return true;
}

QString tooManyRecords(int count, const QString &path)
{
    return QStringLiteral("インデックスが有効範囲にありません。データの数 %1 は最大の 301 を超えています。（%2）")
        .arg(count)
        .arg(path);
}

// Reads count complete records; a file that ends early is refused as a whole.
bool readRecords(QFile &file, const QString &path, int count, std::vector<FareRow> &rows, QString &error,
                 std::vector<QByteArray> *nameBytes = nullptr)
{
    rows.clear();
    rows.reserve(std::size_t(count));
    // Returns false so that a failing read can be left with a single return. A device error and an
    // early end of file get different texts; record is the 1-based number of the incomplete one.
    // Records read before it stay in rows, so callers must go by the return value.
    const auto truncated = [&](int record) {
        error = file.error() != QFileDevice::NoError
                    ? QStringLiteral("運賃データのファイルを読めません：%1（%2）").arg(file.errorString(), path)
                    : QStringLiteral("運賃データのファイルが途中で終わっています。%1 "
                                     "件目のデータが不完全です（データの数 %2）。（%3）")
                          .arg(record)
                          .arg(count)
                          .arg(path);
        return false;
    };
    for (int k = 1; k <= count; ++k) {
        char lengthBytes[2];
        if (file.read(lengthBytes, 2) != 2)
            return truncated(k);
        // The length is unsigned: without the cast, lengths from 32768 up would turn negative and
        // spoil the size of the next read.
        const int length = static_cast<std::uint16_t>(int16At(lengthBytes));
        // The rest of the record after its length field. A 6-byte name gives 6 + 304 - 2 = 308:
        // name, ticket number and 150 values, fetched in one read.
        const qint64 rest = length + kRecordFixedBytes - 2;
        const QByteArray body = file.read(rest);
        if (body.size() != rest)
            return truncated(k);
        FareRow row;
        row.StopName = text::fromCp932(body.left(length));
        // The undecoded bytes are kept beside the decoded name so that encodeFareFile can write
        // the name back byte for byte.
        if (nameBytes)
            nameBytes->push_back(body.left(length));
        const char *p = body.constData() + length;
        row.TicketNumber = int16At(p);
        // Values start after the two ticket bytes: i = 0 reads at p + 2, and i = 149 at p + 300,
        // the last two bytes of body.
        for (int i = 0; i < kDataValues; ++i)
            row.data[std::size_t(i)] = int16At(p + 2 + 2 * i);
        rows.push_back(std::move(row));
    }
    return true;
}

FareLoadResult refused(FareLoadOutcome outcome, QString message)
{
    return FareLoadResult{outcome, std::move(message)};
}

} // namespace

QString notFoundMessage()
{
    return QStringLiteral("指定した系統のデータがありません...");
}

QString emptyMessage()
{
    return QStringLiteral("指定した系統はデータの数が0(未登録)の可能性があります...");
}

QString sectionTooLargeMessage()
{
    return QStringLiteral("指定した区間はデータの数よりも多いです...\r\n  解決法：正しい区間を入力して下さい.");
}

void ClearFareData(FareTable &table)
{
    for (int r = 1; r <= kFareRows; ++r)
        table.row(r) = FareRow{};
}

// Column 1 stores the text untrimmed. For a number column, " 120 " is stored as 120, while an
// empty text, "12a" and "40000" all throw before anything is written.
void SetFareData(FareTable &table, int row, int column, const QString &name)
{
    checkSubscripts(row, column);
    if (column == 1) {
        table.row(row).StopName = name;
        return;
    }
    bool ok = false;
    const int value = name.trimmed().toInt(&ok);
    if (!ok || value < INT16_MIN || value > INT16_MAX)
        throw TypeMismatch("fare table value \"" + name.toStdString() + "\" is not a 16-bit integer");
    SetFareData(table, row, column, static_cast<std::int16_t>(value));
}

// The shift by 2 maps column 3 to Data(1) and column 152 to Data(150).
void SetFareData(FareTable &table, int row, int column, std::int16_t value)
{
    checkSubscripts(row, column);
    FareRow &target = table.row(row);
    if (column == 1)
        target.StopName = QString::number(value);
    else if (column == 2)
        target.TicketNumber = value;
    else
        target.Data(column - 2) = value;
}

// The order of the checks decides which outcome is reported. A count of 0 is Empty whatever the
// section, and a count of 400 with section 5 gets past the section check and is refused as too
// many records. After the checks the count lies in 2..301 and the section in 1..count - 1, which
// the reading and filling below rely on.
FareLoadResult LoadFareFile(FareBoardState &state, const QString &path, std::int16_t sectionNumber)
{
    const files::MatchedFile resolved = files::matchFileName(path);
    if (resolved.state == files::FileState::Missing)
        return refused(FareLoadOutcome::NotFound, notFoundMessage());
    if (!resolved.ok())
        return refused(FareLoadOutcome::LoadError, refusalOf(resolved, false));

    // QFile closes on every return below.
    QFile file;
    QString error;
    if (!openFareFile(resolved.path, file, error))
        return refused(FareLoadOutcome::LoadError, error);
    std::int16_t count = 0;
    if (!readCount(file, resolved.path, count, error))
        return refused(FareLoadOutcome::LoadError, error);
    if (count == 0)
        return refused(FareLoadOutcome::Empty, emptyMessage());
    // Needs its own branch ahead of the section check: -32768 - 1 is below any 16-bit section
    // number, so it would otherwise be reported as SectionTooLarge.
    if (count == INT16_MIN)
        return refused(
            FareLoadOutcome::LoadError,
            QStringLiteral("オーバーフローしました。データの数 -32768 から 1 を引けません。（%1）").arg(resolved.path));
    // A file of N rows can start at rows 1..N-1, never at its last row.
    if (count - 1 < sectionNumber)
        return refused(FareLoadOutcome::SectionTooLarge, sectionTooLargeMessage());
    if (sectionNumber < 1)
        return refused(FareLoadOutcome::LoadError,
                       QStringLiteral("インデックスが有効範囲にありません。区間 %1 は 1 以上でなければなりません。")
                           .arg(sectionNumber));
    if (count > kFareRows)
        return refused(FareLoadOutcome::LoadError, tooManyRecords(count, resolved.path));

    // Records are gathered in a local vector, so a file that breaks off halfway leaves the
    // previous route in the table.
    std::vector<FareRow> rows;
    if (!readRecords(file, resolved.path, count, rows, error))
        return refused(FareLoadOutcome::LoadError, error);
    file.close();

    // Rows past the new count must not keep the old route: going from 301 stops to 20, rows
    // 21..301 become empty here.
    ClearFareData(state.table);
    for (int k = 1; k <= count; ++k) {
        const FareRow &record = rows[std::size_t(k - 1)];
        SetFareData(state.table, k, 1, record.StopName);
        SetFareData(state.table, k, 2, record.TicketNumber);
        for (int i = 1; i <= kDataValues; ++i)
            SetFareData(state.table, k, i + 2, record.Data(i));
    }
    state.RowCount = count;
    // CurrentRow is 0-based, so section 1 shows the first stop. With 10 records, section 9 gives 8
    // and section 10 has already been refused. RouteDigits and SectionNumber are not set here.
    state.CurrentRow = static_cast<std::int16_t>(sectionNumber - 1);
    return FareLoadResult{FareLoadOutcome::Accepted, {}};
}

// Reads an optional sign, then digits up to the first other character: "+12" and "12a" give 12,
// "-5" and "abc" give 1, "301" gives 300. The limit is tested after each digit, so value never
// exceeds 3009.
std::int16_t sectionNumberFromText(const QString &sectionText)
{
    const QString text = sectionText.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = value * 10 + (text[i].unicode() - u'0');
        if (value > 300)
            return negative ? 1 : 300; // saturate: long digit strings cannot overflow
    }
    if (negative || value < 1)
        return 1;
    return static_cast<std::int16_t>(value);
}

bool readFareFile(const QString &path, std::vector<FareRow> &rows, QString &error, std::vector<QByteArray> *nameBytes)
{
    // Both outputs are emptied before the file is opened, so a failure to open leaves no names or
    // rows from an earlier call.
    rows.clear();
    if (nameBytes)
        nameBytes->clear();
    QFile file;
    if (!openFareFile(path, file, error))
        return false;
    std::int16_t count = 0;
    if (!readCount(file, path, count, error))
        return false;
    // Must come before readRecords, which converts the count to an unsigned size for its reserve.
    // A count of 0 passes and yields true with no rows.
    if (count < 0) {
        error = QStringLiteral("データの数 %1 が負の値です。（%2）").arg(count).arg(path);
        return false;
    }
    if (count > kFareRows) {
        error = tooManyRecords(count, path);
        return false;
    }
    return readRecords(file, path, count, rows, error, nameBytes);
}

bool encodeFareFile(const std::vector<FareRow> &rows, QByteArray &bytes, QString &error,
                    const std::vector<QByteArray> *nameBytes)
{
    bytes.clear();
    if (rows.size() > std::size_t(kFareRows)) {
        error
            = QCoreApplication::translate("FareData", "%1 stops; a fare data file holds at most 301").arg(rows.size());
        return false;
    }
    appendInt16(bytes, static_cast<std::uint16_t>(rows.size()));
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const FareRow &row = rows[k];
        // Given bytes take precedence over StopName, so a name changed in the row has no effect
        // while its entry is present. An empty entry still counts as given and writes an empty
        // name. Rows beyond the end of nameBytes are encoded from StopName.
        const bool given = nameBytes && k < nameBytes->size();
        if (!given && !text::isCp932Representable(row.StopName)) {
            error = QCoreApplication::translate(
                        "FareData",
                        "stop %1: the name \"%2\" has characters that Shift_JIS (code page 932) cannot hold")
                        .arg(k + 1)
                        .arg(row.StopName);
            // Earlier records are already in bytes by now; clearing them keeps a partial file from
            // reaching the caller.
            bytes.clear();
            return false;
        }
        const QByteArray name = given ? (*nameBytes)[k] : text::toCp932(row.StopName);
        // Applies to given bytes as well, because a longer name would be cut to 16 bits in the
        // length field and shift everything read after it.
        if (name.size() > 0xFFFF) {
            error = QCoreApplication::translate("FareData",
                                                "stop %1: the name is %2 bytes long in Shift_JIS; at most 65535 fit")
                        .arg(k + 1)
                        .arg(name.size());
            bytes.clear();
            return false;
        }
        appendInt16(bytes, static_cast<std::uint16_t>(name.size()));
        bytes.append(name);
        appendInt16(bytes, static_cast<std::uint16_t>(row.TicketNumber));
        for (std::int16_t v : row.data)
            appendInt16(bytes, static_cast<std::uint16_t>(v));
    }
    return true;
}

QString fareFilePath(const QString &folder, const QString &routeDigits)
{
    return files::withSeparator(folder) + routeFileNames(routeDigits).fare;
}

// The switch has no default, so compilers can warn when an enumerator is added without a name; the
// last return covers values outside the enumeration.
QString outcomeName(FareLoadOutcome outcome)
{
    switch (outcome) {
    case FareLoadOutcome::Accepted:
        return QStringLiteral("Accepted");
    case FareLoadOutcome::NotFound:
        return QStringLiteral("NotFound");
    case FareLoadOutcome::Empty:
        return QStringLiteral("Empty");
    case FareLoadOutcome::SectionTooLarge:
        return QStringLiteral("SectionTooLarge");
    case FareLoadOutcome::LoadError:
        return QStringLiteral("LoadError");
    }
    return QStringLiteral("LoadError");
}

} // namespace yoruka::board
