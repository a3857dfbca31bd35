/*
 * Flattens the layout tree under a root into one widget list, then links the widgets that accept
 * Tab pairwise in list order; a root without a layout keeps the Tab order it has.
 */
#include "options/TabOrder.h"

#include <QLayout>
#include <QWidget>

namespace yoruka::options {

namespace {
void collectInLayoutOrder(const QLayout *layout, QList<QWidget *> &out)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (QWidget *widget = item->widget()) {
            out.append(widget);
            if (const QLayout *own = widget->layout())
                collectInLayoutOrder(own, out);
        } else if (const QLayout *inner = item->layout()) {
            collectInLayoutOrder(inner, out);
        }
    }
}
} // namespace

void tabInLayoutOrder(QWidget *root)
{
    QList<QWidget *> widgets;
    if (const QLayout *layout = root->layout())
        collectInLayoutOrder(layout, widgets);
    QWidget *previous = nullptr;
    for (QWidget *widget : std::as_const(widgets)) {
        if (!(widget->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        // Advances only past widgets that take Tab, so for A, a label and B the link made is A to
        // B.
        previous = widget;
    }
}

} // namespace yoruka::options
