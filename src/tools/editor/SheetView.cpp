/*
 * Turns keys, menu actions and clipboard text into lists of CellEdit for the sheet model. Paste,
 * fill and blanking work out their target cells from the selection, or from the current cell when
 * nothing is selected, and go through apply, which hands the list to setCells in one call and
 * reports the outcome by edited or refused. Only a block that the model takes by pasteWhole goes
 * round apply. With a model that is no SheetModel, copying and moving still work but no edit goes
 * in by these ways.
 */
#include "tools/editor/SheetView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>

#include <limits>

namespace yoruka::editor {

namespace {

// The view owns the action, and addAction is what makes both its shortcut and its menu entry work.
QAction *sheetAction(QWidget *view, const QString &text, const QString &name, const QKeySequence &keys)
{
    auto *action = new QAction(text, view);
    action->setObjectName(name);
    action->setShortcut(keys);
    // The shortcut belongs to the table that has the focus, so each tab's own.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    view->addAction(action);
    return action;
}

} // namespace

SheetView::SheetView(QWidget *parent) : QTableView(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // A mere change of the current cell is not among the triggers, so moving down with Enter opens
    // no editor.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    // Tab leaves the table for the next widget instead of going from cell to cell.
    setTabKeyNavigation(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // Rows are one line high: a long text is cut off with "…", never wrapped
    // with its next words half shown below.
    setWordWrap(false);

    m_copy = sheetAction(this, QStringLiteral("コピー(&C)"), QStringLiteral("copyCells"), QKeySequence::Copy);
    m_paste = sheetAction(this, QStringLiteral("貼り付け(&P)"), QStringLiteral("pasteCells"), QKeySequence::Paste);
    // Ctrl+Shift+V: not one of the platforms' copy and paste keys (Ctrl+Insert
    // and Shift+Insert are, on X11).
    m_pasteTransposed = sheetAction(this, QStringLiteral("貼り付け（行と列を入れ替え）(&T)"),
                                    QStringLiteral("pasteCellsTransposed"),
                                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    // Hidden also means that the shortcut is dead, until offerTransposedPaste shows it.
    m_pasteTransposed->setVisible(false);
    m_fillDown = sheetAction(this, QStringLiteral("下へコピー(&D)"), QStringLiteral("fillDown"),
                             QKeySequence(Qt::CTRL | Qt::Key_D));
    m_fillRight = sheetAction(this, QStringLiteral("右へコピー(&R)"), QStringLiteral("fillRight"),
                              QKeySequence(Qt::CTRL | Qt::Key_R));
    m_blank = sheetAction(this, QStringLiteral("空にする(&E)"), QStringLiteral("blankCells"),
                          QKeySequence(Qt::Key_Delete));
    connect(m_copy, &QAction::triggered, this, &SheetView::copy);
    connect(m_paste, &QAction::triggered, this, &SheetView::paste);
    connect(m_pasteTransposed, &QAction::triggered, this, &SheetView::pasteTransposed);
    // Qt builds the menu from the view's actions in the order they were added above.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(m_fillDown, &QAction::triggered, this, &SheetView::fillDown);
    connect(m_fillRight, &QAction::triggered, this, &SheetView::fillRight);
    connect(m_blank, &QAction::triggered, this, &SheetView::blankSelection);
}

void SheetView::setModel(QAbstractItemModel *model)
{
    // Before the base class call, while model() is still the old one; otherwise a model no longer
    // shown would go on reporting refusals here.
    if (SheetModel *old = sheet())
        disconnect(old, &SheetModel::editRefused, this, &SheetView::refused);
    QTableView::setModel(model);
    if (SheetModel *now = sheet())
        connect(now, &SheetModel::editRefused, this, &SheetView::refused);
}

SheetModel *SheetView::sheet() const
{
    // Null without a model or with one of another kind; callers check for it.
    return qobject_cast<SheetModel *>(model());
}

// The smallest rectangle around the selection, so it can take in cells that are not selected:
// (1,1) and (3,2) give rows 1 to 3, columns 1 to 2. With no selection and no current cell all four
// stay -1 and valid() is false.
SheetView::Rect SheetView::selectionRect() const
{
    Rect r;
    const QModelIndexList selected = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    if (selected.isEmpty()) {
        const QModelIndex current = currentIndex();
        if (current.isValid())
            r = {current.row(), current.column(), current.row(), current.column()};
        return r;
    }
    r = {selected.first().row(), selected.first().column(), selected.first().row(), selected.first().column()};
    for (const QModelIndex &i : selected) {
        r.top = std::min(r.top, i.row());
        r.left = std::min(r.left, i.column());
        r.bottom = std::max(r.bottom, i.row());
        r.right = std::max(r.right, i.column());
    }
    return r;
}

QString SheetView::copyText() const
{
    const Rect r = selectionRect();
    if (!r.valid() || !model())
        return {};
    // EditRole gives the text as it would be edited, not as it is displayed, so that it can be
    // pasted back.
    CellBlock block;
    for (int row = r.top; row <= r.bottom; ++row) {
        QStringList cells;
        for (int column = r.left; column <= r.right; ++column)
            cells << model()->index(row, column).data(Qt::EditRole).toString();
        block << cells;
    }
    return writeCellBlock(block);
}

// False without a signal when there is nothing to do; false with refused when the model turns the
// edits down, which leaves the sheet as it was.
bool SheetView::apply(const std::vector<CellEdit> &edits)
{
    SheetModel *model = sheet();
    if (!model || edits.empty())
        return false;
    QString why;
    if (!model->setCells(edits, &why)) {
        emit refused(why);
        return false;
    }
    emit edited();
    return true;
}

bool SheetView::pasteText(const QString &text)
{
    const CellBlock block = parseCellBlock(text);
    SheetModel *target = sheet();
    // A single value is never offered to pasteWhole, so it can fill the selection. Copied from a
    // spreadsheet as "100\n", it still parses to one cell.
    if (target && (block.size() > 1 || (!block.isEmpty() && block.first().size() > 1))) {
        QString note;
        switch (target->pasteWhole(block, &note)) {
        case SheetModel::WholePaste::Pasted:
            emit edited();
            emit noted(note);
            return true;
        case SheetModel::WholePaste::Refused:
            emit refused(note);
            return false;
        case SheetModel::WholePaste::NotWhole:
            break;
        }
    }
    return pasteCells(block);
}

bool SheetView::pasteTextTransposed(const QString &text)
{
    const CellBlock block = parseCellBlock(text);
    CellBlock turned;
    for (int i = 0; i < block.size(); ++i) {
        for (int j = 0; j < block.at(i).size(); ++j) {
            while (turned.size() <= j)
                turned << QStringList();
            // Pads for rows that were too short to reach this column: the rows [a] and [b, c] turn
            // into [a, b] and ["", c]. Without the padding c would land under a. The empty text
            // blanks the cell it is pasted on.
            while (turned[j].size() < i)
                turned[j] << QString();
            turned[j] << block.at(i).at(j);
        }
    }
    return pasteCells(turned);
}

bool SheetView::pasteCells(const CellBlock &block)
{
    const Rect r = selectionRect();
    if (!r.valid() || block.isEmpty() || !model())
        return false;
    std::vector<CellEdit> edits;
    const SheetModel *target = sheet();
    // No limit where the model adds rows itself, else the present count. The loops below compare
    // with rows - r.top, as r.top + i against the maximum could overflow.
    const int rows = target && target->addsRowsOnPaste() ? std::numeric_limits<int>::max() : model()->rowCount();
    const int columns = target && target->addsColumnsOnPaste() ? std::numeric_limits<int>::max()
                                                               : model()->columnCount();
    // One value goes into the whole bounding rectangle, unselected cells inside it included, and
    // never past it.
    if (block.size() == 1 && block.first().size() == 1) {
        for (int row = r.top; row <= r.bottom; ++row)
            for (int column = r.left; column <= r.right; ++column)
                edits.push_back({row, column, block.first().first()});
    } else {
        // Only the top-left corner counts here, not the size of the selection. On a clipped sheet
        // of 10 rows, a block of 5 pasted at row 8 puts in its first 2. Cells missing from a short
        // row leave the sheet's cells as they are.
        for (int i = 0; i < block.size() && i < rows - r.top; ++i)
            for (int j = 0; j < block.at(i).size() && j < columns - r.left; ++j)
                edits.push_back({r.top + i, r.left + j, block.at(i).at(j)});
    }
    return apply(edits);
}

bool SheetView::blankSelection()
{
    const QModelIndexList selected = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    std::vector<CellEdit> edits;
    // The selected cells themselves and not their rectangle, so that gaps in the selection keep
    // their contents.
    for (const QModelIndex &i : selected)
        edits.push_back({i.row(), i.column(), QString()});
    if (edits.empty() && currentIndex().isValid())
        edits.push_back({currentIndex().row(), currentIndex().column(), QString()});
    return apply(edits);
}

// With rows 2 to 4 selected, each column's text in row 2 goes to rows 3 and 4. A selection one row
// high has nowhere to copy to and gives false.
bool SheetView::fillDown()
{
    const Rect r = selectionRect();
    if (!r.valid() || r.bottom == r.top)
        return false;
    std::vector<CellEdit> edits;
    for (int column = r.left; column <= r.right; ++column) {
        const QString first = model()->index(r.top, column).data(Qt::EditRole).toString();
        for (int row = r.top + 1; row <= r.bottom; ++row)
            edits.push_back({row, column, first});
    }
    return apply(edits);
}

// As fillDown, with the leftmost column of the rectangle as the source for each row.
bool SheetView::fillRight()
{
    const Rect r = selectionRect();
    if (!r.valid() || r.right == r.left)
        return false;
    std::vector<CellEdit> edits;
    for (int row = r.top; row <= r.bottom; ++row) {
        const QString first = model()->index(row, r.left).data(Qt::EditRole).toString();
        for (int column = r.left + 1; column <= r.right; ++column)
            edits.push_back({row, column, first});
    }
    return apply(edits);
}

void SheetView::copy()
{
    const QString text = copyText();
    // Empty only when there was no cell to copy, as even a blank cell gives a line end; the
    // clipboard then keeps what it had.
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

void SheetView::paste()
{
    pasteText(QApplication::clipboard()->text());
}

void SheetView::pasteTransposed()
{
    pasteTextTransposed(QApplication::clipboard()->text());
}

void SheetView::offerTransposedPaste(bool offered)
{
    m_pasteTransposed->setVisible(offered);
}

void SheetView::moveDown()
{
    const QModelIndex current = currentIndex();
    // On the last row the current cell stays; no row is added.
    if (!current.isValid() || current.row() + 1 >= model()->rowCount())
        return;
    setCurrentIndex(model()->index(current.row() + 1, current.column()));
}

void SheetView::keyPressEvent(QKeyEvent *event)
{
    // During editing Enter belongs to the editor, whose commit arrives in closeEditor. Accepting
    // the event here keeps it from a parent, such as a dialog with a default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState
        && event->modifiers() == Qt::NoModifier) {
        moveDown();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void SheetView::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Enter commits the cell (the delegate asks for the model cache to be
    // submitted) and goes on to the cell below, as in a spreadsheet.
    QTableView::closeEditor(editor,
                            hint == QAbstractItemDelegate::SubmitModelCache ? QAbstractItemDelegate::NoHint : hint);
    // After the base class has closed the editor, so that the move starts from a view no longer
    // editing. Other hints, such as the one for Escape, pass through unchanged and do not move.
    if (hint == QAbstractItemDelegate::SubmitModelCache)
        moveDown();
}

} // namespace yoruka::editor
