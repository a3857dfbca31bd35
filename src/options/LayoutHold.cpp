/*
 * Switches the layouts of a widget tree off and on again, through one helper for both directions.
 */
#include "options/LayoutHold.h"

#include <QLayout>
#include <QWidget>

namespace yoruka::options {

namespace {
void setLayoutsEnabled(QWidget *root, bool enabled)
{
    if (QLayout *own = root->layout())
        own->setEnabled(enabled);
    // The search is recursive, so nested layouts and those of child widgets are reached too.
    for (QLayout *layout : root->findChildren<QLayout *>())
        layout->setEnabled(enabled);
}
} // namespace

void holdLayouts(QWidget *root)
{
    setLayoutsEnabled(root, false);
}

void releaseLayouts(QWidget *root)
{
    setLayoutsEnabled(root, true);
}

} // namespace yoruka::options
