/*
 * Marks text that cannot be saved, as long as unwritableMessage has something to say about it. The
 * delegate makes a line edit for the cell and calls markUnwritable when the text is loaded and
 * again at each change.
 */
#include "tools/editor/UnwritableMark.h"

#include "tools/editor/RouteFiles.h"

#include <QLineEdit>
#include <QPalette>

namespace yoruka::editor {

QColor unwritableBackground()
{
    return QColor(255, 160, 160);
}

void markUnwritable(QLineEdit &edit)
{
    const QString tip = unwritableMessage(edit.text());
    const bool marked = !tip.isEmpty();
    // Nothing is touched while the mark and message stay the same, which spares setting the
    // palette at every keystroke.
    if (marked == edit.property("unwritable").toBool() && edit.toolTip() == tip)
        return;
    edit.setProperty("unwritable", marked);
    edit.setToolTip(tip);
    // Starting from the parent's palette and not the edit's own is what takes the red off again.
    QPalette palette = edit.parentWidget() ? edit.parentWidget()->palette() : QPalette();
    if (marked)
        palette.setColor(QPalette::Base, unwritableBackground());
    edit.setPalette(palette);
}

QWidget *UnwritableMarkDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *edit = new QLineEdit(parent);
    edit->setFrame(false);
    edit->setObjectName(QStringLiteral("textCellEditor"));
    connect(edit, &QLineEdit::textChanged, edit, [edit] { markUnwritable(*edit); });
    return edit;
}

void UnwritableMarkDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    QStyledItemDelegate::setEditorData(editor, index);
    // Text that was already unwritable is marked on opening, before a key is pressed.
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        markUnwritable(*edit);
}

} // namespace yoruka::editor
