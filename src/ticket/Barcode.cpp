#include "ticket/Barcode.h"

namespace yoruka::ticket {

namespace {

// Codabar: seven elements per character (bar, space, bar, ... bar); 1 = wide.
struct CodabarChar
{
    char c;
    const char *pattern;
};
constexpr CodabarChar kCodabar[] = {
    {'0', "0000011"}, {'1', "0000110"}, {'2', "0001001"}, {'3', "1100000"}, {'4', "0010010"},
    {'5', "1000010"}, {'6', "0100001"}, {'7', "0100100"}, {'8', "0110000"}, {'9', "1001000"},
    {'-', "0001100"}, {'$', "0011000"}, {':', "1000101"}, {'/', "1010001"}, {'.', "1010100"},
    {'+', "0010101"}, {'A', "0011010"}, {'B', "0101001"}, {'C', "0001011"}, {'D', "0001110"},
};

// Interleaved 2 of 5: five elements per digit, two of them wide.
constexpr const char *kItf[10] = {"00110", "10001", "01001", "11000", "00101",
                                  "10100", "01100", "00011", "10010", "01010"};

const char *codabarPattern(QChar c)
{
    for (const CodabarChar &entry : kCodabar)
        if (c == QLatin1Char(entry.c))
            return entry.pattern;
    return nullptr;
}

} // namespace

bool isCodabarGuard(QChar c)
{
    return c == u'A' || c == u'B' || c == u'C' || c == u'D';
}

bool isCodableText(Symbology symbology, const QString &data)
{
    for (QChar c : data) {
        const bool ok = symbology == Symbology::Itf ? (c >= u'0' && c <= u'9')
                                                    : (codabarPattern(c) != nullptr && !isCodabarGuard(c));
        if (!ok)
            return false;
    }
    return true;
}

std::optional<std::vector<int>> barcodeWidths(Symbology symbology, const QString &data, QChar start, QChar stop,
                                              int narrow, int wide)
{
    if (data.isEmpty() || !isCodableText(symbology, data))
        return std::nullopt;
    std::vector<int> widths;
    auto add = [&](const char *pattern) {
        for (const char *p = pattern; *p; ++p)
            widths.push_back(*p == '1' ? wide : narrow);
    };
    if (symbology == Symbology::Codabar) {
        if (!isCodabarGuard(start) || !isCodabarGuard(stop))
            return std::nullopt;
        const QString all = start + data + stop;
        for (qsizetype i = 0; i < all.size(); ++i) {
            if (i > 0)
                widths.push_back(narrow); // gap between characters
            add(codabarPattern(all.at(i)));
        }
        return widths;
    }
    const QString digits = data.size() % 2 ? u'0' + data : data;
    add("0000"); // start: narrow bar, space, bar, space
    for (qsizetype i = 0; i < digits.size(); i += 2) {
        // The first digit of a pair is written in the bars, the second in the spaces.
        const char *bars = kItf[digits.at(i).digitValue()];
        const char *spaces = kItf[digits.at(i + 1).digitValue()];
        for (int k = 0; k < 5; ++k) {
            widths.push_back(bars[k] == '1' ? wide : narrow);
            widths.push_back(spaces[k] == '1' ? wide : narrow);
        }
    }
    add("100"); // stop: wide bar, narrow space, narrow bar
    return widths;
}

} // namespace yoruka::ticket
