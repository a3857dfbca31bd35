/*
 * Stateless calculations and error texts that the fare board's reset and stop display rely on.
 */
#include "board/FareBoardRules.h"

namespace yoruka::board {

ArithmeticOverflow::ArithmeticOverflow() : std::overflow_error("オーバーフローしました。") {}

QString subscriptOutOfRangeText()
{
    return QStringLiteral("インデックスが有効範囲にありません。");
}

std::int16_t lateNightFare(std::int16_t v, bool lateNight)
{
    if (!lateNight || v == -1)
        return v;
    // Doubling in int lets the range be tested before narrowing: 16383 gives 32766, 16384 throws.
    const int doubled = 2 * int(v);
    if (doubled < INT16_MIN || doubled > INT16_MAX)
        throw ArithmeticOverflow();
    return std::int16_t(doubled);
}

QString ticketDateText(board::TicketDateMode mode, const QDate &today, const QString &fixedDate)
{
    if (mode == board::TicketDateMode::Fixed)
        return fixedDate;
    return today.toString(QStringLiteral("MM-dd-yyyy"));
}

} // namespace yoruka::board
