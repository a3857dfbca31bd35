#include "widgets/FlatGroup.h"

#include "widgets/FlatButton.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace yoruka::widgets {

namespace {
constexpr int kLineTop = 7;
constexpr int kCaptionLeft = 4;
constexpr int kCaptionPadding = 2;
constexpr QRgb kLineColour = 0x808080;
} // namespace

FlatGroup::FlatGroup(const QString &title, const QColor &back, const QColor &text, QWidget *parent)
    : QGroupBox(title, parent), m_back(back), m_text(text)
{
    // The children sit below the line and inside it.
    setContentsMargins(1, kLineTop + 1, 1, 1);
    // What is inside has always been in the application's colours, not the
    // black panel's, apart from what each part sets itself.
    QPalette own = QApplication::palette();
    own.setResolveMask(~QPalette::ResolveMask(0));
    setPalette(own);
}

void FlatGroup::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect frame = rect().adjusted(0, kLineTop, 0, 0);
    p.fillRect(frame, m_back);
    // Above the line the panel behind shows, also when the frame is drawn alone.
    if (const QWidget *behind = parentWidget())
        p.fillRect(QRect(0, 0, width(), kLineTop), behind->palette().brush(behind->backgroundRole()));

    // The caption's room is a space wider than the caption, which sits in
    // its middle; the line stops short of the room by the padding.
    const QString caption = title();
    const QFontMetrics fm(font());
    const QRect captionRect(kCaptionLeft + kCaptionPadding, 0,
                            fm.size(Qt::TextShowMnemonic, caption + QLatin1Char(' ')).width(), fm.height());
    QRegion lineArea(rect());
    if (!caption.isEmpty())
        lineArea -= captionRect.adjusted(-kCaptionPadding, 0, kCaptionPadding, 0);
    p.setClipRegion(lineArea);
    drawFlatEdges(p, frame, FlatEdge{1, QColor(kLineColour)});
    p.setClipping(false);
    if (caption.isEmpty())
        return;

    QStyleOptionGroupBox option;
    initStyleOption(&option);
    option.palette.setColor(QPalette::WindowText, m_text);
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    style()->drawItemText(&p, captionRect, flags, option.palette, isEnabled(), caption, QPalette::WindowText);
}

} // namespace yoruka::widgets
