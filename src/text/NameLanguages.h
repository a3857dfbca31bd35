#pragma once
// The languages a stop's name is given in beside Japanese, as the route's
// names file writes them and as the panel offers them in turn, in that order.

#include <QStringList>

namespace yoruka::text {

inline const QStringList kNameLanguages = {QStringLiteral("en"), QStringLiteral("zh-Hans"), QStringLiteral("zh-Hant"),
                                           QStringLiteral("ko")};

} // namespace yoruka::text
