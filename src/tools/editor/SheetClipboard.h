#pragma once
// Rectangular blocks of cells as tab-separated text, the form spreadsheets put
// on the clipboard: one line a row (CR LF or LF), the last line end optional,
// a cell holding a tab, a line end or a double quote written in double
// quotes with the quotes doubled.

#include <QList>
#include <QString>
#include <QStringList>

namespace yoruka::editor {

using CellBlock = QList<QStringList>;

// The block of the text; rows may be of different lengths (a spreadsheet
// leaves out empty cells at a row's end). An empty text gives no rows.
CellBlock parseCellBlock(const QString &text);

// The text of a block, rows ended by LF.
QString writeCellBlock(const CellBlock &block);

} // namespace yoruka::editor
