/*
 * Prepares and paints the ticket preview in two steps that can be run apart. ticketDrawCall
 * flattens the options, the route digits and one moment into a TicketDrawCall of plain texts and
 * narrow integers, taking date and time from the same `now`. redrawTicketPicture then needs only
 * that value, the picture and the switch for the preview to hand drawTicket its arguments.
 */
#include "ticket/TicketPreviewDraw.h"

#include "ticket/PluginHost.h"

#include <QImage>

namespace yoruka::ticket {

namespace {
// The value of the leading digits ("00012" is 12, "" is 0).
std::int32_t numericValue(const QString &digits)
{
    qint64 value = 0;
    for (QChar c : digits) {
        // The limit is checked before the multiplication: a value of 100000000 may still take one
        // more digit, giving at most 1000000009, which fits std::int32_t. Longer runs of digits
        // are cut there, and "12a4" stops at 12.
        if (!c.isDigit() || value > 100000000)
            break;
        value = value * 10 + c.digitValue();
    }
    return std::int32_t(value);
}
} // namespace

QString previewDateText(board::TicketDateMode mode, const QDate &today, const QString &ticketDate,
                        const QString &fixedDate)
{
    switch (mode) {
    case board::TicketDateMode::SystemAtPrint:
        return today.toString(QStringLiteral("MM-dd-yyyy"));
    case board::TicketDateMode::SystemAtRouteSetting:
        return ticketDate;
    case board::TicketDateMode::Fixed:
        break;
    }
    return fixedDate;
}

TicketDrawCall ticketDrawCall(const board::OptionSource &options, const QString &stopName, std::int16_t ticketNumber,
                              const QString &routeDigits, const QString &ticketDate, const QDateTime &now,
                              int stopIndex, int companyIndex)
{
    TicketDrawCall call;
    call.pluginPath = options.ticketPluginPath();
    call.stopName = stopName;
    call.date = previewDateText(options.ticketDateMode(), now.date(), ticketDate, options.fixedTicketDate());
    call.time = now.time().toString(QStringLiteral("HH:mm:ss"));
    call.route = numericValue(routeDigits);
    call.ticketNumber = ticketNumber;
    call.stopIndex = std::int16_t(stopIndex);
    call.companyIndex = std::int16_t(companyIndex < 0 ? -1 : companyIndex);
    return call;
}

void redrawTicketPicture(QImage &picture, bool previewUsed, const TicketDrawCall &call)
{
    // The fill comes before the test, so a preview switched off leaves a blank white picture, not
    // the last ticket.
    picture.fill(Qt::white);
    if (!previewUsed)
        return;
    drawTicket(call.pluginPath, picture, call.stopName, call.date, call.time, call.route, call.ticketNumber,
               call.stopIndex, call.companyIndex);
}

} // namespace yoruka::ticket
