#pragma once
// The rules by which a digit field turns its value into the characters it
// lights: the zero rule, zero fill, the shift to the left and the cut to the
// field's width. Plain logic: the field and its tests both call it.

#include "widgets/SegmentValue.h"

#include <QString>

namespace yoruka::widgets {

// A field's own formatting settings, as stored (no limits applied here).
struct SegmentRules
{
    qint16 zeroMode = 0; // 0..3; other values apply no zero rule
    qint16 fillZero = 0; // minimum digit count; 0 (or less) = no fill
    qint16 shift = 0;    // positions moved to the left
    qint16 keta = 0;     // digit positions of the field
};

// The zero rule: how 0, -1 and the empty text are shown.
SegmentValue applyZeroRule(const SegmentValue &value, qint16 zeroMode);

// Zero fill to at least `fillZero` digits, taken to the nearest whole number
// (halves away from zero), the minus sign before the zeros. A value that is
// not numeric, or a fill of 0 or less, stays as it is.
SegmentValue applyZeroFill(const SegmentValue &value, qint16 fillZero);

// The characters the field lights, right-aligned in its `keta` positions:
// zero rule, zero fill, shift, then the last `keta` characters.
QString segmentVisibleText(const SegmentValue &value, const SegmentRules &rules);

} // namespace yoruka::widgets
