#pragma once
// Names and texts are saved in code page 932 (Shift_JIS). A character it
// cannot write would be saved as "?", so the editor marks it where it is typed:
// the cell (and its editor, keystroke by keystroke) turns red, with a tooltip
// naming the characters.

#include <QColor>
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>

class QLineEdit;

namespace yoruka::editor {

// The characters of the text that code page 932 cannot write, each once, in
// the order they first appear (a character outside the BMP is one entry).
QStringList unwritableCharacters(const QString &text);

// "Shift_JISで書けない文字：「𠮷」(U+20BB7)" for each character; empty when there are none.
QString unwritableToolTip(const QStringList &characters);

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
