#pragma once
// The fare table: the in-memory copy of one route's fare data file, and the
// state of the fare board that route setting, the stop display and stepping
// share. Plain data; no windows.

#include <QString>

#include <array>
#include <cstdint>

namespace yoruka::board {

constexpr int kFareRows = 301;    // rows 1..301
constexpr int kDataValues = 150;  // Data(1..150)
constexpr int kFareCells = 40;    // Data(1..40) are the fares of cells 1..40
constexpr int kFillColumns = 152; // SetFareData columns: 1 name, 2 ticket, 3..152 data

struct FareRow
{
    QString StopName;
    std::int16_t TicketNumber = 0;
    std::array<std::int16_t, kDataValues> data{}; // data[i - 1] is Data(i)

    // Data(i), i = 1..150.
    std::int16_t Data(int i) const { return data.at(std::size_t(i - 1)); }
    std::int16_t &Data(int i) { return data.at(std::size_t(i - 1)); }

    bool operator==(const FareRow &) const = default;
};

// Exactly 301 rows, numbered from 1.
class FareTable
{
public:
    const FareRow &row(int number) const { return m_rows.at(std::size_t(number - 1)); }
    FareRow &row(int number) { return m_rows.at(std::size_t(number - 1)); }

    bool operator==(const FareTable &) const = default;

private:
    std::array<FareRow, kFareRows> m_rows{};
};

// The program-wide fare board: the table and the four counters.
struct FareBoardState
{
    FareTable table;
    std::int16_t RowCount = 0;      // rows of the file last accepted (0 before)
    std::int16_t CurrentRow = 0;    // 0-based row shown; the stop display gets CurrentRow + 1
    QString RouteDigits;            // as typed at the last route setting, leading zeros kept
    std::int16_t SectionNumber = 0; // 1..300 after a route setting
};

} // namespace yoruka::board
