/*
 * Keeps the drawing in an image apart from the widget, so that a repaint is a plain copy of
 * m_surface. Code that draws on the surface has to ask for a repaint afterwards; resizing does so
 * itself.
 */
#include "app/TicketPicture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace yoruka::app {

namespace {
// Below one pixel a picture would have no surface at all.
QImage whitePicture(int width, int height)
{
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}
} // namespace

TicketPicture::TicketPicture(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picSeirikenPrev"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("MnuHide"));
    m_copy = m_menu->addAction(QStringLiteral("コピー(&C)"));
    m_copy->setObjectName(QStringLiteral("MnuHideCopy"));
    connect(m_copy, &QAction::triggered, this, &TicketPicture::copyToClipboard);
    m_surface = whitePicture(width(), height());
}

void TicketPicture::resizePicture(int width, int height)
{
    QImage next = whitePicture(width, height);
    // The unnamed painter ends with this statement, so nothing is painting on next when it is
    // assigned below.
    QPainter(&next).drawImage(0, 0, m_surface);
    m_surface = next;
    // Takes the image's size, not the arguments: 0 by 93 becomes 1 by 93 for both.
    resize(m_surface.size());
    update();
}

void TicketPicture::copyToClipboard()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(m_surface);
}

void TicketPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Qt does not clear an opaque widget first, so whatever the image leaves uncovered is filled
    // here.
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, m_surface);
}

void TicketPicture::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        m_menu->popup(event->globalPosition().toPoint());
}

} // namespace yoruka::app
