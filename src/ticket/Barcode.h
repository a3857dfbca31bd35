#pragma once
// The two barcodes tickets carry: NW-7 (Codabar) and Interleaved 2 of 5.
// A code is a row of bars and spaces, alternating and starting with a bar,
// each narrow or wide.

#include <QString>

#include <optional>
#include <vector>

namespace yoruka::ticket {

enum class Symbology { Codabar, Itf };

// Characters a code can carry: Codabar 0-9 - $ : / . +, ITF digits only.
bool isCodableText(Symbology symbology, const QString &data);
// Codabar's start and stop characters A, B, C, D.
bool isCodabarGuard(QChar c);

// The widths of the bars and spaces from the left, with the start and stop
// patterns. Codabar puts a narrow space between characters; ITF gets a
// leading 0 for an odd number of digits. Nothing for data it cannot code.
std::optional<std::vector<int>> barcodeWidths(Symbology symbology, const QString &data, QChar start, QChar stop,
                                              int narrow, int wide);

} // namespace yoruka::ticket
