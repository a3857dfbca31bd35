#pragma once
// Folder picker of the companion library.

#include <QString>

class QWidget;

namespace yoruka::companion {

// Modal folder picker owned by `owner`, showing `prompt` as its title.
// Returns the chosen folder, "" when cancelled.
QString Nr3FolderDlg(QWidget *owner, const QString &prompt);

} // namespace yoruka::companion
