/*
 * Converts between typed route digits and file names: routeText and routeFileNames build the
 * names, while the two routeOf functions cut the suffix off and check the rest through
 * decimalDigits.
 */
#include "board/RouteNumber.h"

namespace yoruka::board {

namespace {

const QString kFareSuffix = QStringLiteral(".hy3");
const QString kAnnouncementSuffix = QStringLiteral("tp.csv");
const QString kStopNamesSuffix = QStringLiteral(".names.csv");

} // namespace

std::optional<int> decimalDigits(QStringView text, int maxDigits)
{
    // The length limit also bounds the value: up to nine digits fit an int.
    if (text.isEmpty() || text.size() > maxDigits)
        return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

std::optional<int> routeNumber(const QString &digits)
{
    return decimalDigits(digits, kRouteDigits);
}

QString routeText(const QString &routeDigits)
{
    qsizetype end = 0;
    while (end < routeDigits.size() && routeDigits[end] >= u'0' && routeDigits[end] <= u'9')
        ++end;
    qsizetype start = 0;
    while (start < end && routeDigits[start] == u'0')
        ++start;
    // "00012" has end 5 and start 3, leaving "12". With only zeros, or no digits at all, start
    // meets end and the answer is "0".
    return start == end ? QStringLiteral("0") : routeDigits.mid(start, end - start);
}

RouteFileNames routeFileNames(const QString &routeDigits)
{
    const QString text = routeText(routeDigits);
    return {text + kFareSuffix, text + kAnnouncementSuffix, text + kStopNamesSuffix};
}

std::optional<int> routeOfFareFileName(const QString &fileName)
{
    if (!fileName.endsWith(kFareSuffix, Qt::CaseInsensitive))
        return std::nullopt;
    // ".hy3" alone leaves an empty text, which routeNumber refuses.
    return routeNumber(fileName.chopped(kFareSuffix.size()));
}

std::optional<int> routeOfAnnouncementFileName(const QString &fileName)
{
    if (!fileName.endsWith(kAnnouncementSuffix, Qt::CaseInsensitive))
        return std::nullopt;
    return routeNumber(fileName.chopped(kAnnouncementSuffix.size()));
}

} // namespace yoruka::board
