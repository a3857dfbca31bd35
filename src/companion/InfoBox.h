#pragma once
// The companion library's text box (the version box of the control panel).

#include <QString>

class QWidget;

namespace yoruka::companion {

// Shows the text in a modal box with an OK button; returns when it is closed.
// The kind is accepted for the callers' sake; every kind shows the same box.
void Call_dlg110(QWidget *owner, int kind, const QString &text);

} // namespace yoruka::companion
