#pragma once
// The fare data file (".hy3") and the two primitives that empty and fill the
// fare table.
//
// File layout, little-endian, no padding:
//   int16 N, then N records of
//     uint16 L, L bytes of the stop name in code page 932, int16 ticket number,
//     150 x int16 Data(1..150).

#include "board/FareTable.h"
#include "board/RouteNumber.h"
#include "files/MatchedFile.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace yoruka::board {

enum class FareLoadOutcome { Accepted, NotFound, Empty, SectionTooLarge, LoadError };

struct FareLoadResult
{
    FareLoadOutcome outcome = FareLoadOutcome::LoadError;
    QString message; // what the user is shown; empty for Accepted
};

// Raised by SetFareData for a row outside 1..301 or a column outside 1..152.
class SubscriptOutOfRange : public std::out_of_range
{
public:
    using std::out_of_range::out_of_range;
};

// Raised by SetFareData when a text given for a number column is not a 16-bit
// integer; nothing is stored.
class TypeMismatch : public std::invalid_argument
{
public:
    using std::invalid_argument::invalid_argument;
};

// The exact message texts the route setting shows for a refused file.
QString notFoundMessage();
QString emptyMessage();
QString sectionTooLargeMessage();

// Empties all 301 rows.
void ClearFareData(FareTable &table);

// Column 1 takes the name, column 2 the ticket number, columns 3..152 Data(1..150).
// A number stored into column 1 becomes its decimal text; a text stored into a
// number column must read as a 16-bit integer (else TypeMismatch).
void SetFareData(FareTable &table, int row, int column, const QString &name);
void SetFareData(FareTable &table, int row, int column, std::int16_t value);

// Reads the file at path; on Accepted replaces the table, RowCount and
// CurrentRow (= sectionNumber - 1) of the state. Any other outcome leaves the
// state untouched. The file is closed in every outcome.
//
// Fare files often come from Windows, where names ignore letter case: the
// name is matched by matchFileName (board/MatchedFile.h), so another-case twin
// is read when the exact name is absent, with the same checks. NotFound only
// when the folder exists and holds no such name; a missing folder, a folder,
// FIFO or device at the name, or a file that cannot be opened give LoadError. A sectionNumber below 1 is refused with LoadError, so that
// CurrentRow can never become negative.
FareLoadResult LoadFareFile(FareBoardState &state, const QString &path, std::int16_t sectionNumber);

// The section number of a route setting from the typed section digits: their
// numeric value, 0, an empty, negative or non-numeric text giving 1 and
// anything above 300 giving 300 (no overflow for long digit strings).
std::int16_t sectionNumberFromText(const QString &sectionText);

// Whole-file access for the data tool. readFareFile accepts any count 0..301
// and every record must be complete; on failure it returns false and a
// description (the same wording LoadFareFile reports). `nameBytes`, when
// given, receives each name's bytes as they are in the file.
bool readFareFile(const QString &path, std::vector<FareRow> &rows, QString &error,
                  std::vector<QByteArray> *nameBytes = nullptr);

// The bytes of a fare data file holding rows (at most 301). Names are stored
// in code page 932; false and a description naming the row when a name has no
// code page 932 form or is longer than 65535 bytes, or when there are too many rows.
// `nameBytes`, when given, are the bytes written for the names of the rows
// it reaches, in place of their code page 932 form (a name kept as read).
bool encodeFareFile(const std::vector<FareRow> &rows, QByteArray &bytes, QString &error,
                    const std::vector<QByteArray> *nameBytes = nullptr);

// The path of a route's fare data file: the folder (a separator appended when
// it is not empty and does not end in one), the route number without leading
// zeros, ".hy3".
QString fareFilePath(const QString &folder, const QString &routeDigits);

// Name of an outcome as the data tool prints it ("Accepted", "NotFound", ...).
QString outcomeName(FareLoadOutcome outcome);

} // namespace yoruka::board
