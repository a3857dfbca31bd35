#pragma once
// --route and --section of the command-line tools: digits only, as the
// route lists hold them.

#include <QString>

namespace yoruka::tools {

// Empty when value may stand after option, else the message that says why not.
QString routeArgumentError(const QString &option, const QString &value);

} // namespace yoruka::tools
