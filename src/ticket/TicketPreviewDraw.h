#pragma once
// The ticket preview's drawing at each stop display: which date the ticket
// carries, the arguments of the drawing call, and the drawing itself onto the
// preview's picture.

#include "board/OptionSource.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <cstdint>

class QImage;

namespace yoruka::ticket {

struct TicketDrawCall
{
    QString pluginPath;
    QString stopName;
    QString date;
    QString time; // hh:mm:ss
    std::int32_t route = 0;
    std::int16_t ticketNumber = 0;
    std::int16_t stopIndex = 0;
    std::int16_t companyIndex = -1;

    bool operator==(const TicketDrawCall &) const = default;
};

// mm-dd-yyyy of today when the ticket takes the date of its printing, the
// TicketDate of the last route setting when it keeps that, else the fixed date.
QString previewDateText(board::TicketDateMode mode, const QDate &today, const QString &ticketDate,
                        const QString &fixedDate);

// The arguments for fare-table row `stopIndex` at the moment `now`.
// `companyIndex` is the company list's selection, -1 for none.
TicketDrawCall ticketDrawCall(const board::OptionSource &options, const QString &stopName, std::int16_t ticketNumber,
                              const QString &routeDigits, const QString &ticketDate, const QDateTime &now,
                              int stopIndex, int companyIndex);

// Clears the picture to white, and draws the ticket on it when the preview is used.
void redrawTicketPicture(QImage &picture, bool previewUsed, const TicketDrawCall &call);

} // namespace yoruka::ticket
