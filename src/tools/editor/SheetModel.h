#pragma once
// What the editor's tables have in common: a table model over the route
// document whose edits of many cells at once (paste, fill, Delete) are one
// undo step, so the sheet view can offer them on every tab alike.

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace yoruka::editor {

struct CellEdit
{
    int row = 0;
    int column = 0;
    QString text; // as typed; empty blanks the cell

    bool operator==(const CellEdit &) const = default;
};

class SheetModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // Applies every edit as one step of the document's undo stack. Edits of
    // cells that cannot be edited are left out. False, with the reason in
    // Japanese, when an edit is refused: nothing is changed then.
    virtual bool setCells(const std::vector<CellEdit> &edits, QString *why) = 0;
    // Whether a paste reaching past the last row (column) hands its edits
    // there to setCells too, which then adds the rows (columns) they need in
    // the same step. Otherwise the paste is clipped to the sheet.
    virtual bool addsRowsOnPaste() const { return false; }
    virtual bool addsColumnsOnPaste() const { return false; }

    // A pasted block (rows of cells) the sheet takes as a whole of its own
    // kind rather than cell by cell, wherever it is pasted: Pasted with a
    // note for the status bar in *text, Refused with the reason, NotWhole
    // when the block is a plain grid of cells.
    enum class WholePaste { NotWhole, Pasted, Refused };
    virtual WholePaste pasteWhole(const QList<QStringList> &block, QString *text)
    {
        Q_UNUSED(block);
        Q_UNUSED(text);
        return WholePaste::NotWhole;
    }

signals:
    // A refused edit, for the status bar.
    void editRefused(const QString &why);
};

} // namespace yoruka::editor
