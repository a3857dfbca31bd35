/*
 * Maps a character to a byte with one bit per segment, computable at compile time. The painter
 * asks for this byte per character and draws the glyph path of each set bit, so the table knows
 * nothing of sizes or faces.
 */
#pragma once
// Which segments each character lights, kept apart from the shape of the
// segments so that every face shares one table.
//
//      a
//    f   b
//      g
//    e   c
//      d      (p: the point after the digit)

#include <QChar>
#include <QtGlobal>

namespace yoruka::widgets {

// The bit number is also the index into SegmentGlyph::segments, so the order here must match the
// order in which makeSegmentGlyph fills that array.
enum SegmentBit : quint8 {
    SegA = 1 << 0,
    SegB = 1 << 1,
    SegC = 1 << 2,
    SegD = 1 << 3,
    SegE = 1 << 4,
    SegF = 1 << 5,
    SegG = 1 << 6,
    SegP = 1 << 7,
};

constexpr quint8 kAllDigitSegments = SegA | SegB | SegC | SegD | SegE | SegF | SegG;

// The segments of one character; a character the display cannot form lights nothing.
constexpr quint8 segmentsOf(char16_t c)
{
    // For example '2' gives 0x01 + 0x02 + 0x40 + 0x10 + 0x08 = 0x5B.
    switch (c) {
    case u'0':
        return SegA | SegB | SegC | SegD | SegE | SegF;
    case u'1':
        return SegB | SegC;
    case u'2':
        return SegA | SegB | SegG | SegE | SegD;
    case u'3':
        return SegA | SegB | SegG | SegC | SegD;
    case u'4':
        return SegF | SegG | SegB | SegC;
    case u'5':
        return SegA | SegF | SegG | SegC | SegD;
    case u'6':
        return SegA | SegF | SegG | SegE | SegC | SegD;
    case u'7':
        return SegA | SegB | SegC;
    case u'8':
        return kAllDigitSegments;
    case u'9':
        return SegA | SegB | SegC | SegD | SegF | SegG;
    case u'-':
        return SegG;
    case u'_':
        return SegD;
    case u'=':
        return SegG | SegD;
    // The point is a character of its own: paintSegmentText gives "1.5" three positions rather
    // than lighting the point beside the 1.
    case u'.':
        return SegP;
    case u'A':
    case u'a':
        return SegA | SegB | SegC | SegE | SegF | SegG;
    // Without the top segment, which is what tells it from '6'.
    case u'b':
    case u'B':
        return SegF | SegG | SegE | SegC | SegD;
    // Upper and lower case are separate where both shapes can be formed: 'C' is full height
    // (0x39), 'c' uses the lower half (0x58). The same goes for H and U.
    case u'C':
        return SegA | SegF | SegE | SegD;
    case u'c':
        return SegG | SegE | SegD;
    case u'd':
    case u'D':
        return SegB | SegC | SegD | SegE | SegG;
    case u'E':
    case u'e':
        return SegA | SegF | SegG | SegE | SegD;
    case u'F':
    case u'f':
        return SegA | SegF | SegG | SegE;
    case u'H':
        return SegF | SegE | SegG | SegB | SegC;
    case u'h':
        return SegF | SegE | SegG | SegC;
    case u'L':
    case u'l':
        return SegF | SegE | SegD;
    case u'n':
    case u'N':
        return SegE | SegG | SegC;
    // Both cases use the small lower ring, so the letter stays distinct from '0'.
    case u'o':
    case u'O':
        return SegC | SegD | SegE | SegG;
    case u'P':
    case u'p':
        return SegA | SegB | SegF | SegG | SegE;
    case u'r':
    case u'R':
        return SegE | SegG;
    case u't':
    case u'T':
        return SegF | SegG | SegE | SegD;
    case u'U':
        return SegF | SegE | SegD | SegC | SegB;
    case u'u':
        return SegE | SegD | SegC;
    case u'y':
    case u'Y':
        return SegF | SegG | SegB | SegC | SegD;
    // A space ends here too; the painter draws nothing for 0 but still leaves the position empty,
    // so later characters keep their places.
    default:
        return 0;
    }
}

} // namespace yoruka::widgets
