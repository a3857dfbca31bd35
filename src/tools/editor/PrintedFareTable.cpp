#include "tools/editor/PrintedFareTable.h"

#include "tools/editor/RouteDocument.h"

#include <QUndoStack>

#include <limits>

namespace yoruka::editor {

namespace {

enum class Kind { Blank, Fare, Text };

struct Cell
{
    Kind kind = Kind::Blank;
    std::int16_t fare = 0;
    QString text;
};

using Grid = std::vector<std::vector<Cell>>;

// The block's cells read, without the blank cells ending a row and the
// blank rows before and after the table (a selection a little too big).
Grid readGrid(const QList<QStringList> &block)
{
    Grid grid;
    for (const QStringList &row : block) {
        std::vector<Cell> cells;
        cells.reserve(std::size_t(row.size()));
        for (const QString &text : row) {
            Cell cell;
            if (const std::optional<std::int16_t> fare = printedFare(text)) {
                cell.kind = Kind::Fare;
                cell.fare = *fare;
            } else if (!QStringView(text).trimmed().isEmpty()) {
                cell.kind = Kind::Text;
                cell.text = text.trimmed();
            }
            cells.push_back(std::move(cell));
        }
        while (!cells.empty() && cells.back().kind == Kind::Blank)
            cells.pop_back();
        grid.push_back(std::move(cells));
    }
    while (!grid.empty() && grid.back().empty())
        grid.pop_back();
    std::size_t leading = 0;
    while (leading < grid.size() && grid[leading].empty())
        ++leading;
    grid.erase(grid.begin(), grid.begin() + std::ptrdiff_t(leading));
    return grid;
}

Kind kindAt(const Grid &grid, int row, int column)
{
    const std::vector<Cell> &cells = grid[std::size_t(row)];
    return column < int(cells.size()) ? cells[std::size_t(column)].kind : Kind::Blank;
}

PrintedFareTable emptyTable(int stops, PrintedTriangle triangle, PrintedNames names)
{
    PrintedFareTable table;
    table.triangle = triangle;
    table.names = names;
    for (int a = 0; a < stops; ++a)
        table.fares.emplace_back(std::size_t(a), std::int16_t(0));
    return table;
}

// Fares around the stops' names, which stand at (k, nameColumn(k)); the
// fare of cell (row, column) is at stop fareStop(column) of the row's stop.
// nullopt unless every name is text, nothing else is, and there are fares,
// on one side only: boarding before the row's stop (lower left) or after it.
template<typename NameColumn, typename FareStop>
std::optional<PrintedFareTable> namedTable(const Grid &grid, PrintedNames names, NameColumn nameColumn,
                                           FareStop fareStop)
{
    const int stops = int(grid.size());
    if (stops < 2)
        return std::nullopt;
    bool before = false, after = false;
    for (int k = 0; k < stops; ++k) {
        if (kindAt(grid, k, nameColumn(k)) != Kind::Text)
            return std::nullopt;
        const std::vector<Cell> &cells = grid[std::size_t(k)];
        for (int column = 0; column < int(cells.size()); ++column) {
            const Kind kind = cells[std::size_t(column)].kind;
            if ((column == nameColumn(k)) != (kind == Kind::Text))
                return std::nullopt;
            if (kind != Kind::Fare)
                continue;
            const int other = fareStop(column);
            if (other == k || other >= stops)
                return std::nullopt;
            (other < k ? before : after) = true;
        }
    }
    // Names alone are a list of stops, not a table.
    if (before == after)
        return std::nullopt;
    const PrintedTriangle triangle = after ? PrintedTriangle::UpperRight : PrintedTriangle::LowerLeft;
    PrintedFareTable table = emptyTable(stops, triangle, names);
    for (int k = 0; k < stops; ++k) {
        const std::vector<Cell> &cells = grid[std::size_t(k)];
        for (int column = 0; column < int(cells.size()); ++column) {
            const Cell &cell = cells[std::size_t(column)];
            if (cell.kind == Kind::Text) {
                table.stopNames << cell.text;
            } else if (cell.kind == Kind::Fare) {
                const int other = fareStop(column);
                const int boarding = after ? k : other;
                const int alighting = after ? other : k;
                table.fares[std::size_t(alighting)][std::size_t(boarding)] = cell.fare;
            }
        }
    }
    return table;
}

// Fares alone, row r holding the fares to stop r + 1 from stops 0..r: every
// row reaching the diagonal, nothing past it.
std::optional<PrintedFareTable> unnamedTable(const Grid &grid)
{
    const int rows = int(grid.size());
    if (rows < 2)
        return std::nullopt;
    for (int r = 0; r < rows; ++r) {
        const std::vector<Cell> &cells = grid[std::size_t(r)];
        if (int(cells.size()) != r + 1 || kindAt(grid, r, r) != Kind::Fare)
            return std::nullopt;
        for (const Cell &cell : cells) {
            if (cell.kind == Kind::Text)
                return std::nullopt;
        }
    }
    PrintedFareTable table = emptyTable(rows + 1, PrintedTriangle::LowerLeft, PrintedNames::None);
    for (int r = 0; r < rows; ++r) {
        for (int b = 0; b <= r; ++b)
            table.fares[std::size_t(r + 1)][std::size_t(b)] = grid[std::size_t(r)][std::size_t(b)].fare;
    }
    return table;
}

} // namespace

std::optional<std::int16_t> printedFare(QStringView cell)
{
    // Read in place: a table of 301 stops has 45 000 cells. Blanks may stand
    // anywhere ("¥ 230", "230 円"), as a PDF's copy puts them.
    qsizetype first = 0, last = cell.size();
    const auto skipBlanks = [&] {
        while (first < last && cell.at(first).isSpace())
            ++first;
        while (last > first && cell.at(last - 1).isSpace())
            --last;
    };
    skipBlanks();
    if (first < last && (cell.at(first) == u'¥' || cell.at(first) == u'￥' || cell.at(first) == u'\\'))
        ++first;
    if (first < last && cell.at(last - 1) == u'円')
        --last;
    skipBlanks();
    int value = 0;
    int digits = 0;
    for (qsizetype i = first; i < last; ++i) {
        const QChar c = cell.at(i);
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c.unicode() - u'0';
        else if (c >= u'０' && c <= u'９')
            digit = c.unicode() - u'０';
        if (digit >= 0) {
            value = value * 10 + digit;
            if (++digits > 5)
                return std::nullopt;
        } else if ((c != u',' && c != u'，') || digits == 0 || i + 1 == last) {
            // A thousands' comma stands between digits; a blank inside is
            // left by a PDF's copy only beside the comma.
            if (!c.isSpace() || digits == 0)
                return std::nullopt;
        }
    }
    if (digits == 0 || value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return std::int16_t(value);
}

std::optional<PrintedFareTable> recognisePrintedFareTable(const QList<QStringList> &block)
{
    const Grid grid = readGrid(block);
    // The names on the diagonal; the fares of a row from the stops of its columns.
    if (auto table = namedTable(
            grid, PrintedNames::Diagonal, [](int k) { return k; }, [](int column) { return column; }))
        return table;
    // The names in the first column, the fares after them.
    if (auto table = namedTable(
            grid, PrintedNames::LeftColumn, [](int) { return 0; }, [](int column) { return column - 1; }))
        return table;
    return unnamedTable(grid);
}

FareBlock triangleOfPrintedTable(const PrintedFareTable &table, const IssuedTickets &issued, FareBlock current)
{
    for (int row = 0; row < current.rows; ++row) {
        const int boarding = issued.firstStop(row);
        if (boarding < 0 || boarding >= table.stopCount())
            continue;
        for (int alighting = boarding + 1; alighting < current.columns && alighting < table.stopCount(); ++alighting)
            current.values[std::size_t(row * current.columns + alighting)] = table.fare(boarding, alighting);
    }
    return current;
}

bool pastePrintedFareTable(RouteDocument &document, const PrintedFareTable &table, QString *error)
{
    const int stops = table.stopCount();
    if (stops > board::kFareRows) {
        if (error)
            *error
                = QStringLiteral("停留所は %1 までです。この運賃表には %2 あります。").arg(board::kFareRows).arg(stops);
        return false;
    }
    // The names the stops get: the table's where a stop has none.
    const auto namesAfter = [&](bool *named) {
        QStringList names;
        *named = false;
        for (int k = 0; k < stops; ++k) {
            names << (k < document.stopCount() ? document.stop(k).row.StopName : QString());
            if (names.last().trimmed().isEmpty() && k < table.stopNames.size() && !table.stopNames.at(k).isEmpty()) {
                names.last() = table.stopNames.at(k);
                *named = true;
            }
        }
        return names;
    };
    const QRect cells(0, 0, stops, kTriangleRows);
    const auto faresAfter = [&] {
        return triangleOfPrintedTable(table, document.issuedTickets(), document.fareBlock(cells));
    };
    bool named = false;
    // A table the route already holds is no step.
    if (stops <= document.stopCount()) {
        namesAfter(&named);
        if (!named && faresAfter() == document.fareBlock(cells))
            return true;
    }
    QUndoStack *undo = document.undoStack();
    undo->beginMacro(QStringLiteral("印刷された運賃表の貼り付け"));
    if (stops > document.stopCount())
        document.insertStops(document.stopCount(), stops - document.stopCount());
    const QStringList names = namesAfter(&named);
    if (named)
        document.setStopNames(names);
    document.pasteFares(cells.topLeft(), faresAfter());
    undo->endMacro();
    return true;
}

QString printedTableNote(const PrintedFareTable &table)
{
    const QString triangle = table.triangle == PrintedTriangle::LowerLeft ? QStringLiteral("左下三角")
                                                                          : QStringLiteral("右上三角");
    QString names;
    switch (table.names) {
    case PrintedNames::Diagonal:
        names = QStringLiteral("停留所名付き");
        break;
    case PrintedNames::LeftColumn:
        names = QStringLiteral("停留所名は左端");
        break;
    case PrintedNames::None:
        names = QStringLiteral("停留所名なし");
        break;
    }
    return QStringLiteral("印刷された運賃表（%1 停留所、%2、%3）として貼り付けました")
        .arg(table.stopCount())
        .arg(triangle, names);
}

} // namespace yoruka::editor
