#include "tools/editor/UnwritableMark.h"

#include "text/Cp932.h"

#include <QLineEdit>
#include <QPalette>

namespace yoruka::editor {

namespace {

// The character at i, two code units for one outside the BMP.
QString characterAt(const QString &text, qsizetype i)
{
    if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return text.mid(i, 2);
    return text.mid(i, 1);
}

} // namespace

QStringList unwritableCharacters(const QString &text)
{
    QStringList found;
    if (text::isCp932Representable(text))
        return found;
    for (qsizetype i = 0; i < text.size();) {
        const QString c = characterAt(text, i);
        i += c.size();
        if (!found.contains(c) && !text::isCp932Representable(c))
            found << c;
    }
    return found;
}

QString unwritableToolTip(const QStringList &characters)
{
    QStringList names;
    for (const QString &c : characters) {
        const char32_t code = c.size() == 2 ? QChar::surrogateToUcs4(c.at(0), c.at(1)) : c.at(0).unicode();
        names << QStringLiteral("「%1」(U+%2)").arg(c, QString::number(code, 16).toUpper().rightJustified(4, u'0'));
    }
    if (names.isEmpty())
        return {};
    return QStringLiteral("Shift_JISで書けない文字：") + names.join(QStringLiteral("、"))
           + QStringLiteral("\n保存すると「?」になります。");
}

QColor unwritableBackground()
{
    return QColor(255, 160, 160);
}

void markUnwritable(QLineEdit &edit)
{
    const QString tip = unwritableToolTip(unwritableCharacters(edit.text()));
    const bool marked = !tip.isEmpty();
    if (marked == edit.property("unwritable").toBool() && edit.toolTip() == tip)
        return;
    edit.setProperty("unwritable", marked);
    edit.setToolTip(tip);
    QPalette palette = edit.parentWidget() ? edit.parentWidget()->palette() : QPalette();
    if (marked)
        palette.setColor(QPalette::Base, unwritableBackground());
    edit.setPalette(palette);
}

QWidget *UnwritableMarkDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *edit = new QLineEdit(parent);
    edit->setFrame(false);
    edit->setObjectName(QStringLiteral("nameEditor"));
    connect(edit, &QLineEdit::textChanged, edit, [edit] { markUnwritable(*edit); });
    return edit;
}

void UnwritableMarkDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    QStyledItemDelegate::setEditorData(editor, index);
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        markUnwritable(*edit);
}

} // namespace yoruka::editor
