#pragma once
#include <QString>

namespace yoruka::files {

// A folder as the user typed it, made ready to take a file name: a "/" put on
// its end unless it already has one or is empty (a bare name then stands for
// the current folder).
QString withSeparator(const QString &folder);

} // namespace yoruka::files
