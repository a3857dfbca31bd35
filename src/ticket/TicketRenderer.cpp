/*
 * Paints a plugin's ticket by walking its elements in list order, so a later element covers an
 * earlier one. drawTicket works out the field values and granted capabilities once, then sends
 * each element to the helper for its kind. A barcode must pass barcodePrinted and then yield a
 * complete code from expandCode. Helpers that change the painter's pen, font or transform save and
 * restore it, so one element does not affect the next.
 */
#include "ticket/TicketRenderer.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace yoruka::ticket {

namespace {

QFont fontOf(const TicketFont &ticketFont)
{
    QFont f(ticketFont.family);
    f.setPixelSize(ticketFont.pixelSize);
    f.setWeight(QFont::Weight(ticketFont.weight));
    return f;
}

// A capability counts only when its flag is exactly 1; other nonzero values leave the bit unset.
// The bits match TicketTemplate::needs: needs 5 with granted 1 lacks 4, which is NeedsRoute.
unsigned grantedCapabilities(const PluginInfo &info)
{
    unsigned granted = 0;
    if (info.CanPrintDate == 1)
        granted |= NeedsDate;
    if (info.CanPrintTime == 1)
        granted |= NeedsTime;
    if (info.CanPrintRoute == 1)
        granted |= NeedsRoute;
    if (info.CanPrintStopName == 1)
        granted |= NeedsStopName;
    return granted;
}

// A text in its box: aligned across, centred down, squeezed across when asked.
void drawBoxedText(QPainter &p, const QString &text, const QRect &box, const TicketFont &ticketFont, TextAlign align,
                   bool fit, const QColor &color)
{
    if (text.isEmpty())
        return;
    const QFont font = fontOf(ticketFont);
    const QFontMetrics fm(font);
    const int advance = std::max(1, fm.horizontalAdvance(text));
    // Squeezes but does not stretch: an advance of 120 in a box 90 wide gives 0.75 and a shown
    // width of 90, while 60 stays at 1.0. Without `fit` a long text runs past the box.
    const double scale = fit && advance > box.width() ? double(box.width()) / advance : 1.0;
    const double shown = advance * scale;
    double x = box.left();
    if (align == TextAlign::Center)
        x += (box.width() - shown) / 2.0;
    else if (align == TextAlign::Right)
        x += box.width() - shown;
    // drawText places text by its baseline, so the ascent is added to the centred top: a box 20
    // high with a font height of 16 and an ascent of 12 puts the baseline 14 below the box top.
    const double baseline = box.top() + (box.height() - fm.height()) / 2.0 + fm.ascent();
    p.save();
    p.setFont(font);
    p.setPen(color);
    p.translate(x, baseline);
    p.scale(scale, 1.0);
    p.drawText(QPointF(0, 0), text);
    p.restore();
}

void drawFrame(QPainter &p, const FrameElement &e)
{
    if (e.fill)
        p.fillRect(e.box, *e.fill);
    // Limits the line to half the box, rounded up, so opposite sides can meet but stay inside it:
    // width 4 on a box 9 by 5 becomes 3.
    const int w = std::min({e.lineWidth, (e.box.width() + 1) / 2, (e.box.height() + 1) / 2});
    if (w <= 0)
        return;
    const QRect b = e.box;
    p.fillRect(QRect(b.left(), b.top(), b.width(), w), e.color);
    p.fillRect(QRect(b.left(), b.bottom() - w + 1, b.width(), w), e.color);
    p.fillRect(QRect(b.left(), b.top(), w, b.height()), e.color);
    p.fillRect(QRect(b.right() - w + 1, b.top(), w, b.height()), e.color);
}

void drawLine(QPainter &p, const LineElement &e)
{
    p.save();
    p.setPen(QPen(e.color, e.lineWidth, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(e.from, e.to);
    p.restore();
}

// The number fills the box's height (less a small margin) and is squeezed
// across when it would be wider than the box.
void drawTicketNumber(QPainter &p, const TicketNumberElement &e, qint64 number)
{
    // The sign is taken off before padding and put back after, so `digits` counts digits alone: -7
    // with 3 digits gives -007.
    QString text = QString::number(number < 0 ? -number : number);
    if (text.size() < e.digits)
        text = QString(e.digits - text.size(), u'0') + text;
    if (number < 0)
        text.prepend(u'-');
    const QColor ink = e.inverse ? QColor(Qt::white) : e.color;
    if (e.inverse)
        p.fillRect(e.box, e.color);
    QPainterPath path;
    path.addText(0, 0, fontOf(e.font), text);
    // Measures the glyph outlines, not the font's line height, so the digits themselves fill the
    // box. The empty case must leave here, as the rectangle's sides are divisors below.
    const QRectF ink_rect = path.boundingRect();
    if (ink_rect.isEmpty())
        return;
    const double margin = std::max(1.0, e.box.height() / 10.0);
    const double height = std::max(1.0, e.box.height() - 2 * margin);
    const double width = std::max(1.0, e.box.width() - 2 * margin);
    const double sy = height / ink_rect.height();
    // In a box 100 by 40 the margin is 4, leaving 92 by 32. Ink of 50 by 20 is scaled by 1.6 both
    // ways; ink of 80 by 20 keeps 1.6 down but gets only 1.15 across.
    const double sx = std::min(sy, width / ink_rect.width());
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(e.box.left() + (e.box.width() - ink_rect.width() * sx) / 2.0,
                e.box.top() + (e.box.height() - ink_rect.height() * sy) / 2.0);
    p.scale(sx, sy);
    p.translate(-ink_rect.topLeft());
    p.fillPath(path, ink);
    p.restore();
}

void drawBarcode(QPainter &p, const BarcodeElement &e, const QString &data)
{
    const auto widths = barcodeWidths(e.symbology, data, e.start, e.stop, e.narrow, e.wide);
    if (!widths)
        return;
    int total = 0;
    for (int w : *widths)
        total += w;
    // The quiet zones either side keep other drawing away from the bars.
    const int quiet = 10 * e.narrow;
    p.fillRect(QRect(e.position.x() - quiet, e.position.y(), total + 2 * quiet, e.height), Qt::white);
    int x = e.position.x();
    for (std::size_t i = 0; i < widths->size(); ++i) {
        // Widths alternate bar and space starting with a bar, so even entries are painted and odd
        // ones only advance x over the white.
        if (i % 2 == 0)
            p.fillRect(QRect(x, e.position.y(), (*widths)[i], e.height), Qt::black);
        x += (*widths)[i];
    }
    if (e.showText) {
        // The digits as coded: ITF carries an odd count with a leading 0.
        const QString shown = e.symbology == Symbology::Itf && data.size() % 2 ? u'0' + data : data;
        const QFontMetrics fm(fontOf(e.font));
        drawBoxedText(p, shown, QRect(e.position.x(), e.position.y() + e.height, total, fm.height()), e.font,
                      TextAlign::Center, true, Qt::black);
    }
}

} // namespace

bool barcodePrinted(const PluginInfo &info, const TicketInputs &inputs, int barcodeNumber)
{
    if (info.CanPrintBarcode != 1 || barcodeNumber >= info.BarcodeCount)
        return false;
    // Scheme 1 takes the route as it is; otherwise the last digit is split off as the flag, so 121
    // is route 12 with flag 1, and 122 is refused.
    const std::int32_t routeNumber = info.BarcodeRouteScheme == 1 ? inputs.route : inputs.route / 10;
    if (routeNumber < 1 || routeNumber > info.MaxRoute)
        return false;
    if (info.BarcodeRouteScheme != 1 && inputs.route % 10 > 1)
        return false; // the flag digit is 0 (outbound) or 1 (return)
    return inputs.stopIndex >= info.FirstStop && inputs.stopIndex <= info.LastStop;
}

void drawTicket(QImage &surface, const TicketPlugin &plugin, const TicketInputs &inputs)
{
    if (surface.isNull())
        return;
    QPainter p(&surface);
    p.setClipRect(QRect(0, 0, plugin.info.PreviewWidth, plugin.info.PreviewHeight).intersected(surface.rect()));
    p.setRenderHint(QPainter::TextAntialiasing, true);
    const FieldValues values = fieldValues(inputs, plugin.info, plugin.companies);
    const unsigned granted = grantedCapabilities(plugin.info);
    int barcodeNumber = 0;
    for (const TicketElement &element : plugin.elements) {
        if (const auto *e = std::get_if<TextElement>(&element)) {
            // A text needing what the plugin says it cannot print is left out.
            if ((e->text.needs & ~granted) == 0)
                drawBoxedText(p, expandText(e->text, values), e->box, e->font, e->align, e->fit, e->color);
        } else if (const auto *e = std::get_if<LineElement>(&element)) {
            drawLine(p, *e);
        } else if (const auto *e = std::get_if<FrameElement>(&element)) {
            drawFrame(p, *e);
        } else if (const auto *e = std::get_if<TicketNumberElement>(&element)) {
            drawTicketNumber(p, *e, inputs.ticketNumber);
        } else if (const auto *e = std::get_if<BarcodeElement>(&element)) {
            if (barcodePrinted(plugin.info, inputs, barcodeNumber))
                if (const auto data = expandCode(e->data, values))
                    drawBarcode(p, *e, *data);
            // Counts refused barcodes too, so the number stays the element's position among the
            // barcodes, as barcodePrinted expects.
            ++barcodeNumber;
        }
    }
}

} // namespace yoruka::ticket
