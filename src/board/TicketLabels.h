#pragma once
// Captions of the ticket-number labels above the 40 fare cells, by numbering
// style. Plain rules: the fare panel applies the result to its labels.

#include <QString>

#include <array>
#include <optional>

namespace yoruka::board {

inline constexpr int kTicketLabelCount = 40;
inline constexpr int kTicketStyleCount = 12;

// The face label 1 is given: the digit face of all labels, or the proportional
// Gothic face that carries the "no ticket" words.
enum class TicketLabelFont { Digit, ProportionalGothic };

struct TicketLabelCaptions
{
    TicketLabelFont label1Font = TicketLabelFont::Digit;
    // Index 1..40; an empty optional leaves that label's caption as it is.
    std::array<std::optional<QString>, kTicketLabelCount + 1> captions{};
};

// The number n as a label shows it: full-width digits, two of them at least
// when leadingZero is set (０５, １０).
QString ticketNumberText(int n, bool leadingZero);

// The word label 1 carries in a word style ("な し", "無 券", "券なし", "券無し"),
// "" for the plain styles 10 and 11 and anything outside 2..11.
QString ticketStyleWord(int style);

// What SeirikenNumSet(style, leadingZero) writes. Styles below 0 only reset
// label 1's face; styles above 11 blank label 1 in the Gothic face and leave
// the numbers.
TicketLabelCaptions SeirikenNumSet(int style, int leadingZero);

// Text of the "エラー！" box shown when writing the labels fails.
QString seirikenErrorText(int code, const QString &description);

} // namespace yoruka::board
