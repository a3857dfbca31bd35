/*
 * Paints the unit's front into a new QImage from back to front: body, upper band, lower grid, the
 * forty cells, then the note, so later fills cover earlier ones. Positions are panel pixels at
 * scale 1; the painter's transform enlarges them, and only the image size is multiplied by the
 * scale directly. Cell and label places come from PanelGeometry.h, so a change there moves the
 * drawn fields too.
 */
#include "panel/BuiltInPanelPicture.h"

#include "panel/PanelGeometry.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace yoruka::panel {
namespace {

const QColor kBody(58, 60, 64);
const QColor kBodyLight(84, 87, 92);
const QColor kBodyDark(34, 35, 38);
const QColor kFrameLine(120, 123, 128);
const QColor kPrint(214, 216, 220);
const QColor kStopNameWindow(104, 106, 110);
const QColor kLabelStrip(72, 74, 79);
const QColor kDigitField(22, 22, 24);
const QColor kUnlitSegment(46, 44, 40);

// A raised or sunk bevel of one pixel around r.
void bevel(QPainter &p, const QRect &r, bool raised)
{
    // The light falls from the upper left, so a sunk frame simply swaps the two colours. The
    // second pair of lines also paints over the two corners shared with the first pair.
    const QColor hi = raised ? kFrameLine : kBodyDark;
    const QColor lo = raised ? kBodyDark : kFrameLine;
    p.setPen(hi);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(lo);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

// Seven unlit segments of one digit position in the box r.
void unlitDigit(QPainter &p, const QRectF &r)
{
    // The shapes take the caller's pen and brush. Thickness follows the width: a 57-pixel cell
    // gives a box 57 / 3 - 6 = 13 wide and segments about 2.3 thick.
    const qreal t = r.width() * 0.18; // segment thickness
    const qreal w = r.width();
    const qreal h = r.height();
    const qreal x = r.x();
    const qreal y = r.y();
    auto horizontal = [&](qreal cy) {
        QPainterPath s;
        s.moveTo(x + t * 0.6, cy);
        s.lineTo(x + t * 1.1, cy - t / 2);
        s.lineTo(x + w - t * 1.1, cy - t / 2);
        s.lineTo(x + w - t * 0.6, cy);
        s.lineTo(x + w - t * 1.1, cy + t / 2);
        s.lineTo(x + t * 1.1, cy + t / 2);
        s.closeSubpath();
        p.drawPath(s);
    };
    auto vertical = [&](qreal cx, qreal top, qreal bottom) {
        QPainterPath s;
        s.moveTo(cx, top + t * 0.6);
        s.lineTo(cx + t / 2, top + t * 1.1);
        s.lineTo(cx + t / 2, bottom - t * 1.1);
        s.lineTo(cx, bottom - t * 0.6);
        s.lineTo(cx - t / 2, bottom - t * 1.1);
        s.lineTo(cx - t / 2, top + t * 1.1);
        s.closeSubpath();
        p.drawPath(s);
    };
    // Centre lines lie half a thickness inside the box, so the outer segments reach its border
    // without crossing it. The 0.6 t left free at the tips keeps the upper and lower verticals
    // apart at mid.
    const qreal left = x + t / 2;
    const qreal right = x + w - t / 2;
    const qreal top = y + t / 2;
    const qreal mid = y + h / 2;
    const qreal bottom = y + h - t / 2;
    horizontal(top);
    horizontal(mid);
    horizontal(bottom);
    vertical(left, top, mid);
    vertical(right, top, mid);
    vertical(left, mid, bottom);
    vertical(right, mid, bottom);
}

QFont printFont(int pixelSize, bool bold = true)
{
    // A pixel size ties the print to the panel's coordinates, whatever the screen's resolution.
    QFont f(QStringLiteral("IPAGothic"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace

QImage builtInPanelPicture(qreal scale)
{
    // A new QImage has undefined pixels, so the body fill must come before the other parts.
    QImage image(qRound(kPanelPictureWidth * scale), qRound(kPanelPictureHeight * scale), QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.scale(scale, scale);
    const QRect whole(0, 0, kPanelPictureWidth, kPanelPictureHeight);

    // Body with a faint vertical sheen.
    QLinearGradient body(0, 0, 0, kPanelPictureHeight);
    body.setColorAt(0, kBodyLight);
    body.setColorAt(0.5, kBody);
    body.setColorAt(1, kBodyDark);
    p.fillRect(whole, body);
    // One pixel less puts the right edge in column 667, the last one the fare panel shows.
    bevel(p, whole.adjusted(0, 0, -1, -1), true);

    // Upper band: the framed strip, 次は printed at its left, the lighter window.
    const QRect strip(8, 8, kPanelPictureWidth - 16, 80);
    p.fillRect(strip, kBodyDark);
    bevel(p, strip, false);
    const QRect window = kStopNameRect.adjusted(-4, -4, 4, 4);
    p.fillRect(window, kStopNameWindow);
    bevel(p, window, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setPen(kPrint);
    p.setFont(printFont(40));
    p.drawText(QRect(strip.left() + 6, strip.top(), window.left() - strip.left() - 12, strip.height()), Qt::AlignCenter,
               QStringLiteral("次は"));

    // Lower grid with its vertical caption.
    const QRect grid(8, 96, kPanelPictureWidth - 16, 216);
    p.fillRect(grid, kBodyDark);
    bevel(p, grid, false);
    p.setFont(printFont(15));
    const QString caption = QStringLiteral("整理券／運賃");
    // Six characters at a step of 31 end at row 110 + 5 * 31 + 27 = 292, inside the grid's last
    // row 311.
    const int captionTop = grid.top() + 14;
    for (int k = 0; k < caption.size(); ++k)
        p.drawText(QRect(grid.left() + 2, captionTop + k * 31, 22, 28), Qt::AlignCenter, caption.mid(k, 1));

    // The segments' slanted ends need smoothing; the bevels above were drawn without it to stay
    // sharp.
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int i = 1; i <= 40; ++i) {
        const QRect cell = fareCellRect(i);
        const QRect label = ticketLabelRect(i);
        // Backs label and cell together: for cell 1 it covers columns 33 to 93 and rows 103 to
        // 151. The width of 61 equals the smallest column step (472 to 533), so neighbouring
        // blocks never overlap.
        const QRect block(cell.left() - 2, label.top() - 1, cell.width() + 4, cell.bottom() - label.top() + 4);
        p.fillRect(block, kBody);
        p.fillRect(QRect(cell.left(), label.top(), cell.width(), label.height()), kLabelStrip);
        p.fillRect(cell, kDigitField);
        p.setPen(Qt::NoPen);
        p.setBrush(kUnlitSegment);
        const qreal digitWidth = cell.width() / 3.0;
        for (int d = 0; d < 3; ++d)
            unlitDigit(p, QRectF(cell.left() + d * digitWidth + 3, cell.top() + 3, digitWidth - 6, cell.height() - 6));
    }

    // The children's-fare note at the bottom right.
    p.setRenderHint(QPainter::Antialiasing, false);
    // The loop left the painter without a pen, and text drawn with no pen does not appear.
    p.setPen(kPrint);
    p.setFont(printFont(12, false));
    p.drawText(QRect(grid.left(), grid.bottom() + 2, grid.width() - 8, kPanelPictureHeight - grid.bottom() - 4),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("小児半額（但し端数は10円単位に切り上げ）"));
    return image;
}

} // namespace yoruka::panel
