#pragma once
// Where the pieces of a stop name go on the strip, and whether the name scrolls.
// Pure arithmetic on the name's code page 932 byte count: the display has eight
// cells of 54 pixels; short names are spread about the centre, the "次は" prefix
// takes the first two cells, and whatever does not fit scrolls.

#include <QtGlobal>

namespace yoruka::widgets {

inline constexpr int ChimeiCellPixels = 54;
inline constexpr int ChimeiFrameWidth = 432; // eight cells
inline constexpr int ChimeiStripHeight = 56;

struct ChimeiLayout
{
    int cells = 0;       // byte count / 2, remainder dropped
    int pieceCount = 0;  // pieces that carry text: byte count / 2 rounded up
    int firstX = 0;      // x of the first piece on the strip
    int step = 0;        // x distance between pieces
    int stripWidth = ChimeiFrameWidth;
    bool scrolls = false;
    int startLeft = 0;   // the strip's left edge before any scrolling

    // x of piece i, counting from 1.
    int pieceX(int i) const { return firstX + step * (i - 1); }
};

ChimeiLayout chimeiLayout(qint32 byteCount, bool withPrefix);

} // namespace yoruka::widgets
