#pragma once
#include <QString>

namespace yoruka::files {

// True when the path names an existing regular file, or a symbolic link to
// one (not a folder, FIFO or device, not nothing); the empty path names nothing.
bool FileExists(const QString &path);

} // namespace yoruka::files
