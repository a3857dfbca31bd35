#pragma once
// Fare data as comma-separated text, so that routes can be written and read in
// a text editor or a spreadsheet and turned into ".hy3" files by yoruka-data.
//
// UTF-8 (or code page 932, as Japanese spreadsheets save it), quoting as in
// RFC 4180 (a field holding a comma, a quote or a line break is quoted, a
// quote inside doubled). A header line names the columns,
//   StopName,TicketNumber,Data1,...,Data150
// then one line per stop in travel order. The reader takes the columns by
// their names in any order (letter case aside): StopName, TicketNumber and at
// least one DataN (1..150) are needed, a missing Data column is 0 for every
// stop, and an optional 読み or Reading column gives each stop's reading. A
// blank cell is 0 (an empty name, no reading); cells and rows left empty
// after the last column or stop, a UTF-8 byte order mark and CRLF line ends
// are what spreadsheets write and are passed over. Text without a byte order
// mark is read as UTF-8 when it is valid UTF-8, otherwise as code page 932
// when it is valid code page 932.

#include "board/FareTable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace yoruka::board {

constexpr int kMaxStopNameBytes = 0xFFFF; // the length field of a record is 16 bits

enum class CsvEncoding {
    Utf8,
    Utf8WithBom,
    Cp932,
};

// "UTF-8", "UTF-8 with BOM", "CP932 (Shift_JIS)", for messages.
QString csvEncodingName(CsvEncoding encoding);

// The 152 column names of the header line.
QStringList fareCsvHeader();

// Header and rows as UTF-8 text, lines ended by LF; as code page 932 with CR LF
// (what a Japanese spreadsheet opens directly) for CsvEncoding::Cp932, and UTF-8
// with a byte order mark and CR LF for CsvEncoding::Utf8WithBom. Readings,
// one per row, add a Reading column after StopName.
QByteArray fareRowsToCsv(const std::vector<FareRow> &rows, CsvEncoding encoding = CsvEncoding::Utf8,
                         const QStringList &readings = {});

struct FareCsvResult
{
    std::vector<FareRow> rows;
    // Each row's reading (trimmed, empty for none), and whether the text had
    // a reading column at all.
    QStringList readings;
    bool hasReadings = false;
    // On failure: a description, and where it is (1-based line of the text;
    // 1-based field of the line, 0 when not about a field; the column's name
    // as the header has it, or the missing column's).
    QString error;
    int line = 0;
    int field = 0;
    QString column;
    // How the text was read, and the lines of the first and last stop.
    CsvEncoding encoding = CsvEncoding::Utf8;
    int firstStopLine = 0;
    int lastStopLine = 0;

    bool ok() const { return error.isEmpty(); }
    // "line 5, field 3 (Data1)" for messages.
    QString where() const;
};

// Parses fare CSV. Refused: no header, a header missing a needed column or
// naming one twice or one that a route has not, fewer than 1 or more than 301
// stops, a value in a column without a name, a value that is not a 16-bit
// integer, a stop name that code page 932 cannot hold or that is longer than
// 65535 bytes in it, text that is neither UTF-8 nor code page 932 (nor UTF-8
// after a byte order mark) and an unterminated quote.
FareCsvResult fareRowsFromCsv(const QByteArray &bytes);

} // namespace yoruka::board
