/*
 * Paints a button from a table of layers instead of through the style's own button drawing. On
 * each repaint the current state is resolved to one face, caption colour and edge; the face is
 * filled first, the edge goes over it, and the caption comes last. The edge drawing holds no
 * button state, so other widgets can call it with their own painter.
 */
#include "widgets/FlatButton.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace yoruka::widgets {

// The edges in the order and shapes of a CSS border: a solid edge of one
// colour all round is four plain strips; shaded edges are trapezoids that meet
// on the corners' diagonals, smoothed.
void drawFlatEdges(QPainter &p, const QRect &r, const FlatEdge &edge)
{
    const qreal w = edge.width;
    if (w <= 0)
        return;
    // QRect::right() is left + width - 1, so the 1 is added back to get the true outer edge: a
    // rectangle 10 wide at 0 gives x2 = 10.
    const qreal x1 = r.left(), y1 = r.top(), x2 = r.right() + 1, y2 = r.bottom() + 1;
    p.save();
    p.setPen(Qt::NoPen);
    if (edge.style == FlatEdge::Solid) {
        p.setBrush(edge.colour);
        p.drawRect(QRectF(x1, y2 - w, x2 - x1, w));
        p.drawRect(QRectF(x2 - w, y1, w, y2 - y1));
        p.drawRect(QRectF(x1, y1, w, y2 - y1));
        p.drawRect(QRectF(x1, y1, x2 - x1, w));
        p.restore();
        return;
    }
    const QColor light = edge.colour.lighter();
    // Inset lightens the bottom and right edges, Outset the top and left; the other pair keeps the
    // plain colour.
    const QColor &topLeft = edge.style == FlatEdge::Outset ? light : edge.colour;
    const QColor &bottomRight = edge.style == FlatEdge::Inset ? light : edge.colour;
    p.setRenderHint(QPainter::Antialiasing);
    const auto quad = [&p](const QColor &c, QPointF a, QPointF b, QPointF cc, QPointF d) {
        const QPointF points[4] = {a, b, cc, d};
        p.setBrush(c);
        p.drawConvexPolygon(points, 4);
    };
    // For a 10 × 10 rectangle at the origin and w = 2 this is (2, 8), (0, 10), (10, 10), (8, 8):
    // the slanted ends are the halves of the corner squares that the side edges leave free.
    quad(bottomRight, {x1 + w, y2 - w}, {x1, y2}, {x2, y2}, {x2 - w, y2 - w});
    quad(bottomRight, {x2 - w, y1 + w}, {x2 - w, y2 - w}, {x2, y2}, {x2, y1});
    quad(topLeft, {x1, y1}, {x1, y2}, {x1 + w, y2 - w}, {x1 + w, y1 + w});
    quad(topLeft, {x1, y1}, {x1 + w, y1 + w}, {x2 - w, y1 + w}, {x2, y1});
    p.restore();
}

FlatFace FlatLook::resolve(bool pressed, bool checked, bool enabled) const
{
    FlatFace out;
    for (const FlatLayer &layer : layers) {
        // Several states can hold at once, and a later layer then overwrites what an earlier one
        // set, so the order in the table is the priority.
        const bool holds = layer.state == FlatLayer::Normal || (layer.state == FlatLayer::Pressed && pressed)
                           || (layer.state == FlatLayer::Checked && checked)
                           || (layer.state == FlatLayer::Disabled && !enabled);
        if (!holds)
            continue;
        if (layer.face)
            out.face = *layer.face;
        if (layer.text)
            out.text = *layer.text;
        if (layer.edge)
            out.edge = *layer.edge;
    }
    return out;
}

FlatLook keyLook(const QColor &face)
{
    // The pressed layer sets only the face, so caption and edge stay those of Normal. Disabled
    // comes last and darkens the original face, not the pressed one.
    return {{{FlatLayer::Normal, face, QColor(Qt::black), FlatEdge{1, QColor(0x20, 0x20, 0x20)}},
             {FlatLayer::Pressed, face.darker(130), {}, {}},
             {FlatLayer::Disabled, face.darker(200), QColor(0xa8, 0xa8, 0xa8), {}}}};
}

FlatButton::FlatButton(const QString &text, FlatLook look, QWidget *parent)
    : QPushButton(text, parent), m_look(std::move(look))
{}

void FlatButton::paintEvent(QPaintEvent *)
{
    const FlatFace f = m_look.resolve(isDown(), isChecked(), isEnabled());
    QPainter p(this);
    p.fillRect(rect(), f.face);
    drawFlatEdges(p, rect(), f.edge);

    QStyleOptionButton option;
    initStyleOption(&option);
    const int w = f.edge.width;
    const QRect textRect = rect().adjusted(w, w, -w, -w);
    // drawItemText takes its colour from the palette role it is given, so the resolved caption
    // colour has to be put there first.
    option.palette.setColor(QPalette::ButtonText, f.text);
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    // Hiding the mnemonic drops only the underline; the ampersand is still not printed.
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    style()->drawItemText(&p, textRect, flags, option.palette, isEnabled(), text(), QPalette::ButtonText);
}

} // namespace yoruka::widgets
