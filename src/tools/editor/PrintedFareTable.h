#pragma once
// A fare table as operators print it and as a spreadsheet or a PDF viewer
// copies it: a row per stop alighted at, holding the fares from each earlier
// stop, the stop's name at the end of its row (on the diagonal), or the same
// turned round (upper right: a row per stop boarded at), or the names in a
// column of their own on the left, or no names at all. The editor's fare
// triangle is the other way round (a row per ticket), so such a block pasted
// cell by cell lands transposed; recognised, it goes in as the printed
// table means it.

#include "tools/editor/FareTriangle.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <optional>
#include <vector>

namespace yoruka::editor {

class RouteDocument;

enum class PrintedTriangle { LowerLeft, UpperRight };
enum class PrintedNames { None, Diagonal, LeftColumn };

struct PrintedFareTable
{
    PrintedTriangle triangle = PrintedTriangle::LowerLeft;
    PrintedNames names = PrintedNames::None;
    QStringList stopNames; // one per stop; empty without names
    // fares[a][b]: from stop b to stop a (b < a), 0 for a blank cell.
    std::vector<std::vector<std::int16_t>> fares;

    int stopCount() const { return int(fares.size()); }
    std::int16_t fare(int boarding, int alighting) const
    {
        return fares[std::size_t(alighting)][std::size_t(boarding)];
    }
    bool operator==(const PrintedFareTable &) const = default;
};

// A fare as printed: "230", "1,200", "¥230", "￥1,200", "230円", "２３０"
// (blanks around ignored). nullopt for anything else, a blank cell included.
std::optional<std::int16_t> printedFare(QStringView cell);

// The printed table a pasted block (rows of cells) holds, or nullopt when the
// block is not one: then it is a plain grid of cells. A block without names
// is taken for a printed table only as a full lower-left triangle of at
// least three stops, since the triangle itself is upper-right.
std::optional<PrintedFareTable> recognisePrintedFareTable(const QList<QStringList> &block);

// The triangle's cells (every row, the table's stops as the columns) once
// the table is in: the cell of ticket t at stop a takes the fare from the
// first stop before a that issues t; a cell no such stop issues keeps what
// `current` holds there.
FareBlock triangleOfPrintedTable(const PrintedFareTable &table, const IssuedTickets &issued, FareBlock current);

// The table into the document as one step: the stops it needs added at the
// end, the stops without a name named from the table, the fares set.
// False (nothing changed) with a Japanese message when the table has more
// stops than a route can.
bool pastePrintedFareTable(RouteDocument &document, const PrintedFareTable &table, QString *error = nullptr);

// The status bar's note, e.g.
// 「印刷された運賃表（14 停留所、左下三角、停留所名付き）として貼り付けました」.
QString printedTableNote(const PrintedFareTable &table);

} // namespace yoruka::editor
