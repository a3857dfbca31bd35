#pragma once
// Where the pieces of a stop name go on the strip, and whether the name scrolls.
// Pure arithmetic on the name's code page 932 bytes: the display has eight
// cells of 54 pixels; short names are spread about the centre, the "次は" prefix
// takes the first two cells, and whatever does not fit scrolls.

#include <QStringList>
#include <QtGlobal>

namespace yoruka::widgets {

inline constexpr int kStopNameCellPixels = 54;
inline constexpr int kStopNameFrameWidth = 432; // eight cells
inline constexpr int kStopNameStripHeight = 56;

struct StopNameLayout
{
    int cells = 0;      // byte count / 2, remainder dropped
    int pieceCount = 0; // pieces that carry text: byte count / 2 rounded up
    int firstX = 0;     // x of the first piece on the strip
    int step = 0;       // x distance between pieces
    int stripWidth = kStopNameFrameWidth;
    bool scrolls = false;
    int startLeft = 0; // the strip's left edge before any scrolling

    // x of piece i, counting from 1.
    int pieceX(int i) const { return firstX + step * (i - 1); }
};

StopNameLayout stopNameLayout(qint32 byteCount, bool withPrefix);

// A stop name cut into the pieces its cells show: the byte pairs of its code
// page 932 form (MidB_ASCII(text, 2i - 1, 2)), except that no pair cuts a
// double-byte character in two. Where the second byte of a pair would be the
// lead byte of one, the half-width character before it takes its cell alone
// and the double-byte character starts the next piece; the layout then counts
// that cell as two bytes. Names that no pair cuts keep their pairs and count.
struct StopNamePieces
{
    QStringList pieces;
    qint32 layoutBytes = 0; // the byte count the layout is read with
};

StopNamePieces stopNamePieces(const QString &text);

} // namespace yoruka::widgets
