#include "sound/FileExists.h"

#include <QFileInfo>

namespace yoruka::sound {

bool FileExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.exists() && info.isFile();
}

}  // namespace yoruka::sound
