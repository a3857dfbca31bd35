/*
 * Answers each host call by having readTicketPlugin parse the file at the given path, then copying
 * or drawing the part asked for. Nothing is kept between calls, so no call depends on an earlier
 * one. The reader's reason for a refusal is dropped here: a caller sees only 0 or an unchanged
 * widget.
 */
#include "ticket/PluginHost.h"

#include "ticket/TicketPlugin.h"
#include "ticket/TicketRenderer.h"

#include <QComboBox>
#include <QPlainTextEdit>

namespace yoruka::ticket {

std::int32_t readPluginInfo(const QString &path, PluginInfo &info)
{
    const PluginRead read = readTicketPlugin(path);
    if (!read.plugin)
        return 0;
    info = read.plugin->info;
    return 1;
}

void showPluginComment(const QString &path, QPlainTextEdit *box)
{
    const PluginRead read = readTicketPlugin(path);
    if (box && read.plugin)
        box->setPlainText(read.plugin->comment);
}

void fillCompanyList(const QString &path, QComboBox *list)
{
    const PluginRead read = readTicketPlugin(path);
    if (!list || !read.plugin)
        return;
    // Adding names chooses none of them: the user picks a company.
    const int selected = list->currentIndex();
    list->addItems(read.plugin->companies);
    // QComboBox selects its first entry when items arrive in an empty list, so without this an
    // index of -1 would become 0.
    list->setCurrentIndex(selected);
}

std::int32_t drawTicket(const QString &path, QImage &surface, const QString &stopName, const QString &date,
                        const QString &time, std::int32_t route, std::int16_t ticketNumber, std::int16_t stopIndex,
                        std::int16_t companyIndex)
{
    const PluginRead read = readTicketPlugin(path);
    if (!read.plugin)
        return 0;
    drawTicket(surface, *read.plugin, {stopName, date, time, route, ticketNumber, stopIndex, companyIndex});
    return 1;
}

} // namespace yoruka::ticket
