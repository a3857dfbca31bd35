/*
 * Shows a picture that callers paint through surface(), with a right-click menu to copy it. The
 * picture is allocated when surface() is first called; until then m_size alone holds its size and
 * the widget paints plain white.
 */
#include "app/TicketPicture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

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
    m_size = QSize(std::max(1, width()), std::max(1, height()));
}

QImage &TicketPicture::surface()
{
    // The const overload makes the picture when there is none, so both share one path.
    return const_cast<QImage &>(std::as_const(*this).surface());
}

const QImage &TicketPicture::surface() const
{
    if (m_surface.isNull())
        m_surface = whitePicture(m_size.width(), m_size.height());
    return m_surface;
}

void TicketPicture::resizePicture(int width, int height)
{
    // A picture not made yet is white, as is all that a resize adds.
    if (m_surface.isNull()) {
        m_size = QSize(std::max(1, width), std::max(1, height));
    } else {
        // The old picture keeps its top-left corner: going from 200 by 100 to 150 by 120 cuts 50
        // columns at the right and adds 20 white rows below.
        QImage next = whitePicture(width, height);
        // The temporary painter ends with this statement, before the image is assigned.
        QPainter(&next).drawImage(0, 0, m_surface);
        m_surface = next;
        m_size = m_surface.size();
    }
    resize(m_size);
    update();
}

void TicketPicture::copyToClipboard()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    // Going through surface() means a picture never painted on is copied as white, not as a null
    // image.
    clipboard->setImage(surface());
}

void TicketPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (!m_surface.isNull())
        p.drawImage(0, 0, m_surface);
}

void TicketPicture::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        m_menu->popup(event->globalPosition().toPoint());
}

} // namespace yoruka::app
