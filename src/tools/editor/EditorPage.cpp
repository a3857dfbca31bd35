/*
 * Stacks a tab's rows, texts, buttons and sheet in the order the calls come in, and notes the
 * widgets that take the keyboard. The notes become the tab order when the sheet is added, so
 * addSheet has to be the last call.
 */
#include "tools/editor/EditorPage.h"

#include "tools/editor/SheetView.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace yoruka::editor {

EditorPage::EditorPage(const QString &objectName, QWidget *parent) : QWidget(parent), m_layout(new QVBoxLayout(this))
{
    setObjectName(objectName);
}

void EditorPage::addRow(QLayout *row, QWidget *focus)
{
    m_layout->addLayout(row);
    if (focus)
        m_tabOrder << focus;
}

void EditorPage::addText(const QString &text)
{
    auto *label = new QLabel(text, this);
    label->setWordWrap(true);
    m_layout->addWidget(label);
}

void EditorPage::addButtons(const QList<QAction *> &actions)
{
    auto *row = new QHBoxLayout;
    for (QAction *action : actions) {
        // Captioned as the action is, without its accelerator.
        auto *button = new QPushButton(action->text(), this);
        button->setObjectName(action->objectName() + QStringLiteral("Button"));
        button->setToolTip(action->toolTip());
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        // The button is the connection's context, so the link ends with the button even if the
        // action lives on.
        connect(action, &QAction::changed, button, [button, action] { button->setEnabled(action->isEnabled()); });
        row->addWidget(button);
        m_buttons << button;
        m_tabOrder << button;
    }
    row->addStretch();
    m_layout->addLayout(row);
}

void EditorPage::addSheet(SheetView *sheet)
{
    m_layout->addWidget(sheet, 1);
    m_tabOrder << sheet;
    // Links neighbours pair by pair; a widget noted after this loop would not be in the chain.
    for (qsizetype i = 1; i < m_tabOrder.size(); ++i)
        QWidget::setTabOrder(m_tabOrder[i - 1], m_tabOrder[i]);
}

} // namespace yoruka::editor
