#pragma once
// Names and texts are saved in code page 932 (Shift_JIS); a character it
// cannot write would stop the save. The editor marks it where it is typed:
// the cell, and its editor keystroke by keystroke, turns red with a tooltip
// naming the characters (unwritableMessage of RouteFiles).

#include <QColor>
#include <QStyledItemDelegate>

class QLineEdit;

namespace yoruka::editor {

// The background of a marked cell.
QColor unwritableBackground();

// Gives the line edit the mark for its present text (red and the tooltip) or takes it off.
void markUnwritable(QLineEdit &edit);

// A cell editor that marks its text as it is typed.
class UnwritableMarkDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
};

} // namespace yoruka::editor
