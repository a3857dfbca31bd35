#pragma once
// The host side of ticket plugins, the four calls the options page and the
// control panel make with a plugin's path. Every call reads the file anew, so
// the plugin in use is simply the path the options hold.

#include "ticket/PluginInfo.h"

#include <QString>

#include <cstdint>

class QComboBox;
class QImage;
class QPlainTextEdit;

namespace yoruka::ticket {

// Fills `info` and returns 1 for a plugin file; returns 0 and leaves `info`
// alone for anything else.
std::int32_t readPluginInfo(const QString &path, PluginInfo &info);

// Puts the plugin's comment into the text box (nothing for a file that is no plugin).
void showPluginComment(const QString &path, QPlainTextEdit *box);

// Adds the plugin's company names to the list; its selection stays as it was.
void fillCompanyList(const QString &path, QComboBox *list);

// Draws the ticket onto `surface`; returns 1 when drawn, 0 when the path names
// no plugin (nothing is drawn then).
std::int32_t drawTicket(const QString &path, QImage &surface, const QString &stopName, const QString &date,
                        const QString &time, std::int32_t route, std::int16_t ticketNumber, std::int16_t stopIndex,
                        std::int16_t companyIndex);

} // namespace yoruka::ticket
