#include "widgets/StopNameLayout.h"

#include "text/Cp932.h"

namespace yoruka::widgets {
namespace {

struct Placement
{
    int firstX;
    int step;
};

// Indexed by cell count 0..8; from nine cells on the name runs cell by cell.
constexpr Placement kNoPrefix[] = {{0, 0},   {188, 0}, {135, 108}, {81, 108}, {67, 81},
                                   {27, 81}, {21, 66}, {18, 57},   {0, 54}};
constexpr Placement kWithPrefix[] = {{0, 0},    {242, 0},  {188, 108}, {162, 81}, {135, 72},
                                     {135, 54}, {108, 54}, {108, 54},  {108, 54}};
constexpr int kTableCells = 9;

} // namespace

StopNameLayout stopNameLayout(qint32 byteCount, bool withPrefix)
{
    StopNameLayout l;
    const qint32 n = qMax<qint32>(byteCount, 0);
    l.cells = int(n / 2);
    l.pieceCount = int((n + 1) / 2);

    const Placement p = l.cells < kTableCells ? (withPrefix ? kWithPrefix : kNoPrefix)[l.cells]
                                              : Placement{withPrefix ? 108 : 0, 54};
    l.firstX = p.firstX;
    l.step = p.step;

    // With the prefix only six name cells fit beside it; without, eight.
    l.scrolls = withPrefix ? l.cells >= 7 : l.cells >= 9;
    if (l.scrolls)
        l.stripWidth = (l.cells + (withPrefix ? 2 : 0)) * kStopNameCellPixels;
    // A long name starts hidden beyond the right edge; seven or eight cells with
    // the prefix start at 0 and are moved there by the first scroll turn.
    l.startLeft = l.cells < kTableCells ? 0 : kStopNameFrameWidth;
    return l;
}

StopNamePieces stopNamePieces(const QString &text)
{
    StopNamePieces out;
    const QByteArray bytes = text::toCp932(text);
    const auto at = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    qsizetype i = 0;
    while (i < bytes.size()) {
        const bool cutsNext = i + 1 < bytes.size() && !text::isCp932LeadByte(at(i)) && text::isCp932LeadByte(at(i + 1));
        const qsizetype length = cutsNext ? 1 : qMin<qsizetype>(2, bytes.size() - i);
        out.pieces << text::fromCp932(bytes.mid(i, length));
        out.layoutBytes += qint32(cutsNext ? 2 : length);
        i += length;
    }
    return out;
}

} // namespace yoruka::widgets
