#pragma once
// Where things stand on the fare panel (client pixels).

#include <QPoint>
#include <QRect>

#include <array>

namespace yoruka::panel {

constexpr QRect kStopNameRect{137, 20, 432, 56};
constexpr std::array<int, 10> kCellColumnsX{35, 97, 160, 222, 285, 347, 409, 472, 533, 596};
constexpr std::array<int, 4> kCellRowsY{121, 173, 225, 277};
constexpr std::array<int, 4> kLabelRowsY{104, 155, 206, 258};
constexpr int kCellWidth = 57;
constexpr int kCellHeight = 29;
constexpr int kLabelWidth = 52;
constexpr int kLabelHeight = 16;

// Fare cell i (1..40): rows of ten.
constexpr QRect fareCellRect(int i)
{
    if (i < 1 || i > 40)
        return QRect();
    const int index = i - 1;
    return QRect(kCellColumnsX[std::size_t(index % 10)], kCellRowsY[std::size_t(index / 10)], kCellWidth, kCellHeight);
}

// Ticket-number label i (1..40), above its cell, two pixels to the right.
constexpr QRect ticketLabelRect(int i)
{
    if (i < 1 || i > 40)
        return QRect();
    const int index = i - 1;
    return QRect(kCellColumnsX[std::size_t(index % 10)] + 2, kLabelRowsY[std::size_t(index / 10)], kLabelWidth,
                 kLabelHeight);
}

constexpr QPoint kTimeDegitPos[2] = {{363, 2}, {390, 2}};

} // namespace yoruka::panel
