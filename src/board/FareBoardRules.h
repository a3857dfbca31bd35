#pragma once
// Value rules of the fare board that need no state: the late-night doubling,
// the ticket date text and the errors the stop display raises.

#include "board/OptionSource.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <stdexcept>

namespace yoruka::board {

// The arithmetic overflow of 16-bit values; what() is the text the message
// box shows (UTF-8).
class ArithmeticOverflow : public std::overflow_error
{
public:
    ArithmeticOverflow();
};

// Description shown for a row or data column outside the table.
QString subscriptOutOfRangeText();

// The fare shown for v: doubled when the late-night fare applies, except for
// -1 (which marks a cell without fare). Throws ArithmeticOverflow when the
// doubled value leaves the 16-bit range.
std::int16_t lateNightFare(std::int16_t v, bool lateNight);

// TicketDate as the reset fixes it: "mm-dd-yyyy" of today for the two
// system-date modes, the fixed date text otherwise.
QString ticketDateText(board::TicketDateMode mode, const QDate &today, const QString &fixedDate);

} // namespace yoruka::board
