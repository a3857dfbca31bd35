/*
 * Builds the borderless panel window with its ticket-number labels, paints the picture behind them
 * and lets the user drag the window by its surface. A drag is first offered to the window system;
 * only if that declines do the press, move and release handlers move the window themselves,
 * sharing a flag and the grab offset.
 */
#include "app/Form1.h"

#include "panel/PanelGeometry.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace yoruka::app {

namespace {
constexpr int kClientWidth = 668;
constexpr int kClientHeight = 335;
} // namespace

Form1::Form1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(kClientWidth, kClientHeight);
    // Qt no longer clears the background before painting, so paintEvent() has to cover the whole
    // window.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    setPalette(pal);

    // lblSeiriNum(0) is the array's hidden placeholder.
    for (int i = 0; i <= 40; ++i) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblSeiriNum%1").arg(i));
        label->setAlignment(Qt::AlignCenter);
        label->setAttribute(Qt::WA_TranslucentBackground);
        if (i == 0) {
            label->setGeometry(79, 3, panel::kLabelWidth, panel::kLabelHeight);
            label->hide();
        } else {
            label->setGeometry(panel::ticketLabelRect(i));
        }
        m_labels[std::size_t(i)] = label;
    }
}

void Form1::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void Form1::applyClientShape()
{
    setMask(QRegion(rect()));
}

void Form1::DeleteRgn()
{
    clearMask();
}

void Form1::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The grey goes down first because the picture may be smaller than the window or missing.
    p.fillRect(rect(), palette().color(QPalette::Window));
    if (!m_picture.isNull())
        p.drawImage(0, 0, m_picture);
}

void Form1::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // Let the window system drag the panel as if its title bar were held.
    if (windowHandle() && windowHandle()->startSystemMove()) {
        event->accept();
        return;
    }
    m_draggingByHand = true;
    // Where the window was grabbed: a press at (510, 320) on a window at (500, 300) stores (10,
    // 20), and each move subtracts it to keep that point under the pointer.
    m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    event->accept();
}

void Form1::mouseMoveEvent(QMouseEvent *event)
{
    if (m_draggingByHand && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - m_dragOffset);
}

void Form1::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_draggingByHand = false;
}

} // namespace yoruka::app
