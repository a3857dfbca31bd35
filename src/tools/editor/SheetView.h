#pragma once
// The editor's tables as a spreadsheet: typing into a cell starts editing it,
// Enter commits and moves down, Delete blanks the selection, selections of
// many cells, Ctrl+C / Ctrl+V of rectangular blocks as tab-separated text (to
// and from a spreadsheet), fill-down Ctrl+D and fill-right Ctrl+R. Every
// edit of many cells is one undo step (SheetModel::setCells).

#include "tools/editor/SheetClipboard.h"
#include "tools/editor/SheetModel.h"

#include <QTableView>

class QAction;

namespace yoruka::editor {

class SheetView : public QTableView
{
    Q_OBJECT

public:
    explicit SheetView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;
    SheetModel *sheet() const;

    // The selected cells' bounding rectangle as text; the current cell alone when nothing is selected.
    QString copyText() const;
    // The block into the sheet: at the current cell (the selection's top-left
    // corner); a single value fills the whole selection. One undo step.
    // A block the sheet takes as a whole (SheetModel::pasteWhole) goes in
    // as that, wherever the current cell is.
    bool pasteText(const QString &text);
    // The block with its rows as columns, cell by cell at the current cell.
    bool pasteTextTransposed(const QString &text);
    // Blanks every selected cell.
    bool blankSelection();
    // The first row (column) of each selected column (row) copied into the rest of the selection.
    bool fillDown();
    bool fillRight();

    void copy();
    void paste();
    void pasteTransposed();
    // Shows the transposed paste in the context menu and lets its shortcut work.
    void offerTransposedPaste(bool offered);

    QAction *copyAction() const { return m_copy; }
    QAction *pasteAction() const { return m_paste; }
    // Hidden unless offered.
    QAction *pasteTransposedAction() const { return m_pasteTransposed; }
    QAction *fillDownAction() const { return m_fillDown; }
    QAction *fillRightAction() const { return m_fillRight; }
    QAction *blankAction() const { return m_blank; }

signals:
    // The reason an edit was refused, for the status bar.
    void refused(const QString &why);
    // A paste, fill or blanking went in whole.
    void edited();
    // What a paste was recognised as, for the status bar.
    void noted(const QString &note);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    struct Rect
    {
        int top = -1, left = -1, bottom = -1, right = -1;
        bool valid() const { return top >= 0 && left >= 0; }
    };
    Rect selectionRect() const;
    bool apply(const std::vector<CellEdit> &edits);
    bool pasteCells(const CellBlock &block);
    void moveDown();

    QAction *m_copy = nullptr;
    QAction *m_paste = nullptr;
    QAction *m_pasteTransposed = nullptr;
    QAction *m_fillDown = nullptr;
    QAction *m_fillRight = nullptr;
    QAction *m_blank = nullptr;
};

} // namespace yoruka::editor
