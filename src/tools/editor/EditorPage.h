#pragma once
// One tab of the editor, top to bottom: rows above its sheet, a row of
// buttons that run the tab's actions (the same actions as its menu), and the
// sheet, which takes the room left. Tab goes through them in that order.

#include <QList>
#include <QWidget>

class QAction;
class QLayout;
class QPushButton;
class QVBoxLayout;

namespace yoruka::editor {

class SheetView;

class EditorPage : public QWidget
{
    Q_OBJECT

public:
    explicit EditorPage(const QString &objectName, QWidget *parent = nullptr);

    // A row of widgets; `focus` (if any) takes its turn in the tab order.
    void addRow(QLayout *row, QWidget *focus = nullptr);
    void addText(const QString &text);
    // A button each (named after the action, "…Button"), captioned and
    // enabled as the action is, that triggers it.
    void addButtons(const QList<QAction *> &actions);
    // Last: the page's sheet. The tab order is set from here.
    void addSheet(SheetView *sheet);

    const QList<QPushButton *> &buttons() const { return m_buttons; }

private:
    QVBoxLayout *m_layout;
    QList<QWidget *> m_tabOrder;
    QList<QPushButton *> m_buttons;
};

} // namespace yoruka::editor
