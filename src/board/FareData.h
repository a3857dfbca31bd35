#pragma once
// The fare data file (".hy3") and the two primitives that empty and fill the
// fare table.
//
// File layout, little-endian, no padding:
//   int16 N, then N records of
//     uint16 L, L bytes of the stop name in code page 932, int16 ticket number,
//     150 x int16 Data(1..150).

#include "board/FareTable.h"

#include <QString>

#include <stdexcept>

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

// Empties all 301 rows.
void ClearFareData(FareTable &table);

// Column 1 takes the name, column 2 the ticket number, columns 3..152 Data(1..150).
void SetFareData(FareTable &table, int row, int column, const QString &name);
void SetFareData(FareTable &table, int row, int column, std::int16_t value);

// Reads the file at path; on Accepted replaces the table, RowCount and
// CurrentRow (= sectionNumber - 1) of the state. Any other outcome leaves the
// state untouched. The file is closed in every outcome.
FareLoadResult LoadFareFile(FareBoardState &state, const QString &path, std::int16_t sectionNumber);

// The path of a route's fare data file: the folder (a separator appended when
// it is not empty and does not end in one), the route number without leading
// zeros, ".hy3".
QString fareFilePath(const QString &folder, const QString &routeDigits);

// The route number text that names a route's files: the decimal value of the
// typed digits ("00012" gives "12", "" gives "0").
QString routeText(const QString &routeDigits);

// Name of an outcome as the data tool prints it ("Accepted", "NotFound", ...).
QString outcomeName(FareLoadOutcome outcome);

} // namespace yoruka::board
