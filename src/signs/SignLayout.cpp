/*
 * Sets the texts of a face as dot glyphs once, at construction, and then paints them for a given
 * time. The constructor picks the number box colours and hands each text to addLine, which pairs
 * its pages with a LineTimeline. frameAt asks those timelines where the lines stand, and drawInto
 * paints that answer, so equal frames give equal pictures. The enlarge functions work on the
 * finished picture alone.
 */
#include "signs/SignLayout.h"

#include "signs/SignFonts.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace yoruka::signs {
namespace {

constexpr QRgb kDark = 0xff000000;
constexpr QRgb kAmber = 0xffff9a00;
constexpr QRgb kWhite = 0xfff2f2f2;
constexpr QRgb kUnlitDot = 0xff262626;
constexpr QRgb kDefaultBox = 0xff1e6fb8;

// Paints the lit dots of a glyph, centred vertically and clipped to the area: 16 rows in an area
// of 24 start 4 rows down. Column x of the area shows glyph column x + offset, so offset -8 puts
// the glyph's first column 8 dots in and 20 skips its first 20.
void blit(QImage &picture, const DotGlyph &text, QRect area, int offset, QRgb colour)
{
    const int top = area.top() + (area.height() - text.height) / 2;
    for (int y = 0; y < text.height; ++y) {
        const int py = top + y;
        if (py < area.top() || py > area.bottom())
            continue;
        QRgb *row = reinterpret_cast<QRgb *>(picture.scanLine(py));
        for (int x = 0; x < area.width(); ++x) {
            if (text.lit(x + offset, y))
                row[area.left() + x] = colour;
        }
    }
}

} // namespace

QRgb litColour(SignColours colours)
{
    return colours == SignColours::Amber ? kAmber : kWhite;
}

SignLayout::SignLayout(const SignGeometry &geometry, const SignFace &face, const SignContents &contents,
                       SignFonts &fonts, const SignTimings &timings)
    : m_geometry(geometry), m_face(face), m_lit(litColour(contents.colours))
{
    // A dark face gets no lines and no box, so drawInto only fills the picture black and isStill
    // holds.
    if (face.dark)
        return;
    const QRect whole(QPoint(0, 0), geometry.size);
    if (face.outOfService) {
        // No number and no via: the text across the whole sign.
        addLine(whole, {setText(fonts.font(geometry.destinationFont), face.destination)}, timings);
        return;
    }
    if (!face.number.isEmpty()) {
        m_box = true;
        m_number = setText(fonts.font(geometry.numberFont), face.number);
        if (contents.colours == SignColours::Full) {
            // The alpha bits are forced on, so a colour given as plain rrggbb is still opaque.
            m_boxBackground = contents.numberBackground.value_or(kDefaultBox) | 0xff000000;
            m_boxText = contents.numberText.value_or(kWhite) | 0xff000000;
        } else {
            m_boxBackground = m_lit;
            m_boxText = kDark;
        }
    }
    DotFont &destinationFont = fonts.font(geometry.destinationFont);
    const QString arrow = QStringLiteral("→");
    switch (geometry.via) {
    case ViaPlacement::OwnLine:
        if (face.via.isEmpty()) {
            // Without via stops both areas join into one 40 rows high, and a 24-row text sits 8
            // rows down.
            addLine(geometry.destination.united(geometry.viaLine), {setText(destinationFont, face.destination)},
                    timings);
        } else {
            addLine(geometry.destination, {setText(destinationFont, face.destination)}, timings);
            addLine(geometry.viaLine,
                    {setText(fonts.font(geometry.viaFont), face.via.join(u'・') + QStringLiteral(" 経由"))}, timings);
        }
        break;
    case ViaPlacement::Joined:
        // When the two alternate, page 0 is the destination; the via page ends in an arrow that
        // points on to it.
        if (face.via.isEmpty())
            addLine(geometry.destination, {setText(destinationFont, face.destination)}, timings);
        else if (timings.alternateVia)
            addLine(
                geometry.destination,
                {setText(destinationFont, face.destination), setText(destinationFont, face.via.join(arrow) + arrow)},
                timings);
        else
            addLine(geometry.destination, {setText(destinationFont, face.via.join(arrow) + arrow + face.destination)},
                    timings);
        break;
    case ViaPlacement::None:
        addLine(geometry.destination, {setText(destinationFont, face.destination)}, timings);
        break;
    }
}

void SignLayout::addLine(QRect area, std::vector<DotGlyph> pages, const SignTimings &timings)
{
    std::vector<int> widths;
    for (const DotGlyph &page : pages)
        widths.push_back(page.width);
    m_lines.push_back({area, std::move(pages), LineTimeline(std::move(widths), area.width(), timings)});
}

bool SignLayout::isStill() const
{
    for (const Line &line : m_lines) {
        if (!line.timeline.isStill())
            return false;
    }
    return true;
}

SignFrame SignLayout::frameAt(qint64 ms) const
{
    SignFrame frame;
    for (const Line &line : m_lines)
        frame.lines.push_back(line.timeline.frameAt(ms));
    return frame;
}

QImage SignLayout::draw(const SignFrame &frame) const
{
    QImage picture(m_geometry.size, QImage::Format_RGB32);
    drawInto(picture, frame);
    return picture;
}

void SignLayout::drawInto(QImage &picture, const SignFrame &frame) const
{
    picture.fill(kDark);
    if (m_box) {
        const QRect box = m_geometry.numberBox;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            QRgb *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
            for (int x = box.left(); x <= box.right(); ++x)
                row[x] = m_boxBackground;
        }
        // Same sign rule as LineFrame: a number 24 wide in a box of 40 gets -8, starting 8 dots
        // in; one 40 wide in a box of 32 gets 4, losing 4 dots at each side.
        const int offset = -(box.width() - m_number.width) / 2;
        blit(picture, m_number, box, offset, m_boxText);
    }
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const Line &line = m_lines[i];
        // A frame with too few lines falls back to page 0 at offset 0, and the page is clamped
        // below; the constructor gives a line one page or two, so size() - 1 cannot wrap.
        const LineFrame at = i < frame.lines.size() ? frame.lines[i] : LineFrame{};
        const size_t page = std::min(size_t(std::max(0, at.page)), line.pages.size() - 1);
        blit(picture, line.pages[page], line.area, at.offset, m_lit);
    }
}

QImage enlargeSign(const QImage &sign, int pitch, int dotSize)
{
    QImage screen;
    enlargeSignInto(sign, pitch, dotSize, screen);
    return screen;
}

void enlargeSignInto(const QImage &sign, int pitch, int dotSize, QImage &screen)
{
    const QSize size(sign.width() * pitch, sign.height() * pitch);
    // A matching screen is reused; each of its pixels is written below, so nothing of the previous
    // picture stays.
    if (screen.size() != size || screen.format() != QImage::Format_RGB32)
        screen = QImage(size, QImage::Format_RGB32);
    const int dot = std::clamp(dotSize, 1, pitch);
    for (int y = 0; y < sign.height(); ++y) {
        const QRgb *from = reinterpret_cast<const QRgb *>(sign.constScanLine(y));
        QRgb *first = reinterpret_cast<QRgb *>(screen.scanLine(y * pitch));
        for (int x = 0; x < sign.width(); ++x) {
            // Black counts as unlit whatever its alpha, so the dark digits in a box of lit dots
            // come out in the dim grey too.
            const QRgb colour = (from[x] & 0xffffffu) ? from[x] : kUnlitDot;
            QRgb *at = first + x * pitch;
            for (int dx = 0; dx < dot; ++dx)
                at[dx] = colour;
            for (int dx = dot; dx < pitch; ++dx)
                at[dx] = kDark;
        }
        // The dot's other rows are the same; the rows between dots are dark.
        const std::size_t bytes = std::size_t(size.width()) * sizeof(QRgb);
        // With pitch 4 and dotSize 3, rows 1 and 2 copy the first and row 3 is dark.
        for (int dy = 1; dy < pitch; ++dy) {
            QRgb *row = reinterpret_cast<QRgb *>(screen.scanLine(y * pitch + dy));
            if (dy < dot)
                std::memcpy(row, first, bytes);
            else
                std::fill(row, row + size.width(), kDark);
        }
    }
}

} // namespace yoruka::signs
