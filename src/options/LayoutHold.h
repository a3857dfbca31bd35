#pragma once
// Laying out a tree of widgets sizes every caption in it, and sizing a caption
// means shaping its text: for a dialog that is built hidden at start-up that
// is most of what building it costs. A held tree is laid out only once it is
// released, which its window does when it is first polished (shown or
// grabbed). Nothing under a held tree may be deleted before it is released:
// a held layout does not notice a child going away.

class QWidget;

namespace yoruka::options {

// Turns off every layout of root and of the widgets under it.
void holdLayouts(QWidget *root);
// Turns them on again; they lay out when the widgets are next shown.
void releaseLayouts(QWidget *root);

// Makes the Tab order of the widgets under root the order in which its layouts
// hold them (depth first, a stack's pages in page order), whatever the order
// the widgets were made in.
void tabInLayoutOrder(QWidget *root);

} // namespace yoruka::options
