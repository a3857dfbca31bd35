#pragma once
// Fare data as comma-separated text, so that routes can be written and read in
// a text editor or a spreadsheet and turned into ".hy3" files by yoruka-data.
//
// UTF-8 (or code page 932, as Japanese spreadsheets save it), quoting as in RFC 4180 (a field holding a comma, a quote or a line
// break is quoted, a quote inside doubled). A header line
//   StopName,TicketNumber,Data1,...,Data150
// then one line per stop in travel order. The reader also takes a UTF-8 byte
// order mark, CRLF line ends, blank lines and empty fields after the last
// column (as spreadsheets write them). Text without a byte order mark is
// read as UTF-8 when it is valid UTF-8, otherwise as code page 932 when it is
// valid code page 932.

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
// with a byte order mark and CR LF for CsvEncoding::Utf8WithBom.
QByteArray fareRowsToCsv(const std::vector<FareRow> &rows, CsvEncoding encoding = CsvEncoding::Utf8);

struct FareCsvResult
{
    std::vector<FareRow> rows;
    // On failure: a description, and where it is (1-based line of the text;
    // field 1 StopName, 2 TicketNumber, 3.. Data1..; 0 when not about a field).
    QString error;
    int line = 0;
    int field = 0;
    // How the text was read, and the lines of the first and last stop.
    CsvEncoding encoding = CsvEncoding::Utf8;
    int firstStopLine = 0;
    int lastStopLine = 0;

    bool ok() const { return error.isEmpty(); }
    // "line 5, field 3 (Data1): ..." for messages.
    QString where() const;
};

// Parses fare CSV. Refused: a missing or wrong header, fewer than 1 or more
// than 301 stops, a missing or extra field, a value that is not a 16-bit
// integer, a stop name that code page 932 cannot hold or that is longer than
// 65535 bytes in it, text that is neither UTF-8 nor code page 932 (nor UTF-8
// after a byte order mark) and an unterminated quote.
FareCsvResult fareRowsFromCsv(const QByteArray &bytes);

} // namespace yoruka::board
