/*
 * Adds the slash only where needed, so calling it twice changes nothing.
 */
#include "files/FolderPath.h"

namespace yoruka::files {

QString withSeparator(const QString &folder)
{
    if (folder.isEmpty() || folder.endsWith(u'/'))
        return folder;
    return folder + u'/';
}

} // namespace yoruka::files
