/*
 * Accepts a value of ASCII digits alone, the empty one included; otherwise the message names
 * option and value.
 */
#include "tools/shared/RouteArgument.h"

#include <algorithm>

namespace yoruka::tools {

QString routeArgumentError(const QString &option, const QString &value)
{
    const bool digits = std::all_of(value.begin(), value.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return digits ? QString() : option + QStringLiteral(" takes digits only: ") + value;
}

} // namespace yoruka::tools
