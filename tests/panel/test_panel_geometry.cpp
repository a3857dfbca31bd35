/*
 * Checks the rectangles of the 40 fare cells and ticket labels at the ends of rows, and that the
 * numbers 0 and 41 give a null rectangle.
 */
#include "panel/PanelGeometry.h"

#include <gtest/gtest.h>

using namespace yoruka::panel;

TEST(PanelGeometry, CellsStandInRowsOfTen)
{
    EXPECT_EQ(fareCellRect(1), QRect(35, 121, 57, 29));
    // From 35 to 596 is 561 pixels in nine steps, so the column step is not a whole number.
    EXPECT_EQ(fareCellRect(10), QRect(596, 121, 57, 29));
    EXPECT_EQ(fareCellRect(11), QRect(35, 173, 57, 29));
    EXPECT_EQ(fareCellRect(40), QRect(596, 277, 57, 29));
    EXPECT_TRUE(fareCellRect(0).isNull());
    EXPECT_TRUE(fareCellRect(41).isNull());
}

TEST(PanelGeometry, LabelsStandAboveTheCells)
{
    EXPECT_EQ(ticketLabelRect(1), QRect(37, 104, 52, 16));
    EXPECT_EQ(ticketLabelRect(10), QRect(598, 104, 52, 16));
    // One row down is 51 pixels here but 52 for the cells.
    EXPECT_EQ(ticketLabelRect(11).y(), 155);
    EXPECT_EQ(ticketLabelRect(40), QRect(598, 258, 52, 16));
    EXPECT_TRUE(ticketLabelRect(0).isNull());
    EXPECT_TRUE(ticketLabelRect(41).isNull());
}
