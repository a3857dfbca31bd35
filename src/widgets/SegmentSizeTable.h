#pragma once
// The four size classes of a digit field. The field is exactly `Keta` digit
// widths wide, so that the unlit pattern (laid out from the left) and the lit
// text (laid out from the right) meet position by position.

#include <QSize>
#include <QtGlobal>

namespace yoruka::widgets {

constexpr int kTwipsPerPixel = 15; // at 96 dots per inch

struct SegmentSizeClass
{
    int fontPoints;
    int digitWidthTwips;
    int heightTwips;

    constexpr int digitWidth() const { return digitWidthTwips / kTwipsPerPixel; }
    constexpr int height() const { return heightTwips / kTwipsPerPixel; }
};

// Class 0 also stands for every value other than 1 to 3.
constexpr SegmentSizeClass degitSizeClass(int degitSize)
{
    switch (degitSize) {
    case 1:
        return {24, 255, 390};
    case 2:
        return {27, 285, 435};
    case 3:
        return {14, 165, 225};
    default:
        return {18, 195, 300};
    }
}

// The outer size in pixels of a field of `keta` positions.
constexpr QSize degitFieldSize(int keta, int degitSize)
{
    const SegmentSizeClass c = degitSizeClass(degitSize);
    return QSize((keta * c.digitWidthTwips) / kTwipsPerPixel, c.heightTwips / kTwipsPerPixel);
}

} // namespace yoruka::widgets
