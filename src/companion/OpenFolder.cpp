/*
 * Turns a folder name into a file URL once it proves to be an existing folder, and hands that to
 * the desktop.
 */
#include "companion/OpenFolder.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace yoruka::companion {

std::optional<QUrl> folderUrl(const QString &folder)
{
    const QString trimmed = folder.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const QFileInfo info(QDir::fromNativeSeparators(trimmed));
    if (!info.isDir())
        return std::nullopt;
    return QUrl::fromLocalFile(info.absoluteFilePath());
}

bool openFolder(const QString &folder)
{
    const std::optional<QUrl> url = folderUrl(folder);
    // An empty url ends the test before it is dereferenced.
    return url && QDesktopServices::openUrl(*url);
}

} // namespace yoruka::companion
