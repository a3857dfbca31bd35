/*
 * Turns clipboard text into rows of cells and back, quoting so that a cell with tabs, line ends or
 * quotes returns as it was. The reader goes once over the characters, building a cell and a row
 * and closing them at tabs and line ends, which count as plain text inside quotes. No state
 * outlives a call.
 */
#include "tools/editor/SheetClipboard.h"

namespace yoruka::editor {

// A line end at the close adds no row: "a\n" gives one row of one cell, while "a\t" gives one row
// of two, the second empty.
CellBlock parseCellBlock(const QString &text)
{
    CellBlock block;
    QStringList row;
    QString cell;
    bool quoted = false;
    // True once the cell has content or an opening quote. Only a quote that comes first opens a
    // quoted cell, so 5" keeps its mark.
    bool cellStarted = false;
    const auto endCell = [&] {
        row << cell;
        cell.clear();
        cellStarted = false;
    };
    const auto endRow = [&] {
        endCell();
        block << row;
        row.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text.at(i + 1) == u'"') {
                    cell += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cell += c;
            }
            continue;
        }
        if (c == u'"' && !cellStarted) {
            quoted = true;
            cellStarted = true;
        } else if (c == u'\t') {
            endCell();
        } else if (c == u'\r' || c == u'\n') {
            // CR LF is one line end; taken as two, it would put a row with one empty cell after
            // each row.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            endRow();
        } else {
            // The rest of an unquoted cell at once (a long table has tens of thousands).
            qsizetype end = i + 1;
            while (end < text.size() && text.at(end) != u'\t' && text.at(end) != u'\r' && text.at(end) != u'\n')
                ++end;
            cell += QStringView(text).mid(i, end - i);
            cellStarted = true;
            // The loop's own ++i then lands on the tab or line end that stopped the run.
            i = end - 1;
        }
    }
    // A last line without its line end.
    if (cellStarted || !cell.isEmpty() || !row.isEmpty())
        endRow();
    return block;
}

QString writeCellBlock(const CellBlock &block)
{
    QString text;
    for (const QStringList &row : block) {
        QStringList cells;
        for (const QString &cell : row) {
            if (cell.contains(u'\t') || cell.contains(u'\n') || cell.contains(u'\r') || cell.contains(u'"')) {
                QString quoted = cell;
                quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
                cells << u'"' + quoted + u'"';
            } else {
                cells << cell;
            }
        }
        text += cells.join(u'\t') + u'\n';
    }
    return text;
}

} // namespace yoruka::editor
