/*
 * Turns a field's value into the characters it lights by a chain of functions without state. With
 * fillZero 3, shift 1 and keta 5, the value -5 becomes "-005", then "-005 ", which just fits.
 */
#include "widgets/SegmentText.h"

#include <cmath>

namespace yoruka::widgets {

namespace {

// Goes through toNumber, so the text "0" meets the zero rule just as the number 0 does.
bool equalsNumber(const SegmentValue &value, double number)
{
    const auto n = value.toNumber();
    return n && *n == number;
}

bool isEmptyText(const SegmentValue &value)
{
    return value.isText() && value.text().isEmpty();
}

} // namespace

SegmentValue applyZeroRule(const SegmentValue &value, qint16 zeroMode)
{
    switch (zeroMode) {
    case 0:
        return equalsNumber(value, 0) ? SegmentValue(QString()) : value;
    case 1:
        return (equalsNumber(value, 0) || isEmptyText(value)) ? SegmentValue(0) : value;
    case 2:
        // -1 is tested first: it becomes a 0 that is shown, not blanked.
        if (equalsNumber(value, -1))
            return SegmentValue(0);
        return equalsNumber(value, 0) ? SegmentValue(QString()) : value;
    case 3:
        return (equalsNumber(value, 0) || equalsNumber(value, -1) || isEmptyText(value)) ? SegmentValue(0) : value;
    default:
        return value;
    }
}

SegmentValue applyZeroFill(const SegmentValue &value, qint16 fillZero)
{
    if (fillZero <= 0)
        return value;
    // The empty text left by the zero rule is no number, so a blanked zero is not filled.
    const auto number = value.toNumber();
    if (!number || !std::isfinite(*number))
        return value;
    const double whole = std::round(*number); // halves away from zero
    QString digits = QString::number(std::fabs(whole), 'f', 0);
    if (digits.size() < fillZero)
        digits.prepend(QString(fillZero - digits.size(), u'0'));
    // The sign follows the rounded number: -0.4 with a fill of 2 gives "00".
    if (whole < 0)
        digits.prepend(u'-');
    return SegmentValue(digits);
}

QString segmentVisibleText(const SegmentValue &value, const SegmentRules &rules)
{
    const SegmentValue v = applyZeroFill(applyZeroRule(value, rules.zeroMode), rules.fillZero);
    QString text = v.toText();
    // Trailing blanks push the text left and the cut drops its start: "1234" shifted by 1 in 4
    // positions shows "234 ".
    if (rules.shift >= 1)
        text.append(QString(rules.shift, u' '));
    if (rules.keta <= 0)
        return QString();
    return text.right(rules.keta);
}

} // namespace yoruka::widgets
