#pragma once
// The text of the version box.

#include <QString>

namespace yoruka::panel {

// Five lines, each ending in CR LF: the model (the executable's base name),
// the version, an empty line and the two credit lines.
QString versionText(const QString &modelName, int currentYear);

} // namespace yoruka::panel
