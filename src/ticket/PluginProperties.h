#pragma once
// The lines of the plugin property list on the ticket-preview options page.

#include "ticket/PluginInfo.h"

#include <QStringList>

namespace yoruka::ticket {

// Six lines, or ten when the plugin prints barcodes. Only a flag of 1 is "可能".
QStringList pluginPropertyLines(const PluginInfo &info);

} // namespace yoruka::ticket
