#pragma once
// Date picker of the companion library.

#include <cstdint>

class QWidget;

namespace yoruka::companion {

// A date and time in eight 16-bit fields, in the order the callers keep them.
struct DateTimeRecord
{
    std::int16_t year = 0;
    std::int16_t month = 0;
    std::int16_t dayOfWeek = 0; // 0 Sunday .. 6 Saturday
    std::int16_t day = 0;
    std::int16_t hour = 0;
    std::int16_t minute = 0;
    std::int16_t second = 0;
    std::int16_t millisecond = 0;
};

// A modal calendar, starting on the record's date when it holds a valid one,
// else on today. Confirmed: fills year, month, day of week and day (the time
// fields are set to 0) and returns 1. Cancelled: returns 0, record unchanged.
int Call_dlg111(QWidget *owner, DateTimeRecord &record);

} // namespace yoruka::companion
