#pragma once
#include <QString>

namespace yoruka::sound {

// True when the path names an existing normal file (not a directory, not
// nothing); the empty path names nothing.
bool FileExists(const QString &path);

}  // namespace yoruka::sound
