#pragma once
// The Tab order of a dialog whose widgets are made in another order than they
// are laid out.

class QWidget;

namespace yoruka::options {

// Makes the Tab order of the widgets under root the order in which its layouts
// hold them (depth first, a stack's pages in page order), whatever the order
// the widgets were made in.
void tabInLayoutOrder(QWidget *root);

} // namespace yoruka::options
