#pragma once
// What the host hands over for one ticket: the stop, the date and time texts,
// the route, the ticket number, the stop position and the company chosen.

#include <QString>

#include <cstdint>

namespace yoruka::ticket {

struct TicketInputs
{
    QString stopName;
    QString date; // "mm-dd-yyyy" (system date) or "yyyy/mm/dd" (fixed date)
    QString time; // "hh:mm:ss"
    std::int32_t route = 0;
    std::int16_t ticketNumber = 0;
    std::int16_t stopIndex = 0;     // 1-based position in the fare table
    std::int16_t companyIndex = -1; // -1: none chosen
};

} // namespace yoruka::ticket
