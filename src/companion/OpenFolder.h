#pragma once
// Opening a data folder in the desktop's file manager.

#include <QString>
#include <QUrl>

#include <optional>

namespace yoruka::companion {

// The URL the file manager is asked to open, or nothing for an empty text or
// a folder that does not exist.
std::optional<QUrl> folderUrl(const QString &folder);

// Opens the folder without going through a shell; failures are ignored.
// Returns whether it was handed to the desktop.
bool openFolder(const QString &folder);

} // namespace yoruka::companion
