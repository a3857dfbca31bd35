#pragma once
// The fare table as printed at a stop: a triangle of rows = the ticket number
// boarded at (1..40) and columns = the stop alighted at. Cell (row r, column
// k) is Data(r + 1) of stop k (both 0-based here, as item models count).
// A cell is issued when a stop before stop k issues ticket r + 1; the others
// lie above the diagonal, where the panel shows nothing yet.

#include "tools/editor/RouteContent.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace yoruka::editor {

constexpr int kTriangleRows = board::kFareCells; // tickets 1..40

// Row r of the triangle holds Data(r + 1); a Data index 1..40 is on row i - 1.
constexpr int dataIndexOfRow(int row)
{
    return row + 1;
}
constexpr int rowOfDataIndex(int dataIndex)
{
    return dataIndex - 1;
}
// The stop field of a triangle row.
constexpr int fieldOfRow(int row)
{
    return dataField(row + 1);
}

// Which stops issue which ticket, for the issued/not-issued question of every
// cell. Build it again after the stops or their ticket numbers change.
class IssuedTickets
{
public:
    IssuedTickets() = default;
    explicit IssuedTickets(const std::vector<Stop> &stops);

    // True when a stop before `stop` (0-based) issues ticket row + 1.
    bool issued(int row, int stop) const;
    // The first stop (0-based) issuing ticket row + 1, or -1 when none does.
    int firstStop(int row) const;
    // The stops (0-based, in order) issuing ticket row + 1.
    const std::vector<int> &stopsIssuing(int row) const;

private:
    std::vector<std::vector<int>> m_issuing = std::vector<std::vector<int>>(kTriangleRows);
};

// A fare typed into a cell: blank (or only spaces) is 0, which the panel
// shows as a blank cell; otherwise a decimal integer -32768..32767. nullopt
// and a Japanese message for anything else.
std::optional<std::int16_t> parseFare(const QString &text, QString *error = nullptr);

// A rectangular block of cells, row by row, as copied and pasted.
struct FareBlock
{
    int rows = 0;
    int columns = 0;
    std::vector<std::int16_t> values; // rows * columns, row by row

    std::int16_t at(int row, int column) const { return values[std::size_t(row * columns + column)]; }
    bool operator==(const FareBlock &) const = default;
};

// Spreadsheet text: cells separated by tabs, rows by LF or CR LF, a final line
// end optional. Rows of unequal length are filled with empty cells to the
// widest. An empty text gives no rows.
QList<QStringList> parseTabText(const QString &text);
// The reverse: tabs between the cells, CR LF after every row (what
// spreadsheets put on the clipboard).
QString toTabText(const QList<QStringList> &cells);

// The block of a pasted text: every cell must pass parseFare. nullopt and a
// Japanese message naming the row and column of the first that does not.
std::optional<FareBlock> fareBlockFromText(const QString &text, QString *error = nullptr);
// The text of a block; 0 is written as an empty cell, as the panel shows it.
QString fareBlockToText(const FareBlock &block);

// The block of the cells in `cells` (x = stop, y = row) of these stops;
// cells outside the triangle are left out (the block is clipped).
FareBlock fareBlockOf(const std::vector<Stop> &stops, const QRect &cells);

} // namespace yoruka::editor
