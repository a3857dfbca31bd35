#include "app/SignWindow.h"

#include "clock/Clock.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace yoruka::app {
namespace {

constexpr int kGap = 6; // between the signs and around them

} // namespace

SignWindow::SignWindow(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_clock(&clock::Clock::real())
{
    setWindowTitle(QStringLiteral("行先表示器"));
    setObjectName(QStringLiteral("SignWindow"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kFrameMs);
    connect(&m_timer, &QTimer::timeout, this, &SignWindow::tick);
    rebuild();
}

void SignWindow::setChoice(std::optional<signs::SignKind> only)
{
    m_only = only;
    rebuild();
}

void SignWindow::setTimings(const signs::SignTimings &timings)
{
    m_timings = timings;
    rebuild();
}

void SignWindow::setClock(clock::Clock &clock)
{
    m_clock = &clock;
    rebuild();
}

void SignWindow::showFace(const signs::SignContents &contents, const signs::SignFace &face)
{
    if (m_hasFace && face == m_face && contents == m_contents)
        return;
    m_contents = contents;
    m_face = face;
    m_hasFace = true;
    rebuild();
}

QImage SignWindow::signPicture(signs::SignKind kind) const
{
    for (const Shown &shown : m_shown) {
        if (shown.layout.geometry().kind == kind)
            return shown.picture;
    }
    return {};
}

void SignWindow::rebuild()
{
    m_timer.stop();
    m_shown.clear();
    const signs::SignFace face = m_hasFace ? m_face : signs::SignFace{{}, {}, {}, true, false};
    int y = kGap;
    int width = 0;
    for (const signs::SignGeometry &geometry : signs::kSignGeometries) {
        if (m_only && *m_only != geometry.kind)
            continue;
        const QSize size = geometry.size * kDotPitch;
        m_shown.push_back({signs::SignLayout(geometry, face, m_contents, m_fonts, m_timings),
                           {},
                           {},
                           {},
                           QRect(QPoint(kGap, y), size)});
        y += size.height() + kGap;
        width = std::max(width, size.width());
    }
    m_startMs = m_clock->nowMs();
    bool moving = false;
    for (Shown &shown : m_shown) {
        shown.frame = shown.layout.frameAt(0);
        draw(shown);
        moving = moving || !shown.layout.isStill();
    }
    setFixedSize(width + 2 * kGap, y);
    if (moving)
        m_timer.start();
    update();
}

void SignWindow::draw(Shown &shown)
{
    if (shown.native.size() != shown.layout.geometry().size)
        shown.native = QImage(shown.layout.geometry().size, QImage::Format_RGB32);
    shown.layout.drawInto(shown.native, shown.frame);
    signs::enlargeSignInto(shown.native, kDotPitch, kDotSize, shown.picture);
    ++m_redraws;
}

void SignWindow::tick()
{
    const qint64 at = m_clock->nowMs() - m_startMs;
    for (Shown &shown : m_shown) {
        if (shown.layout.isStill())
            continue;
        const signs::SignFrame frame = shown.layout.frameAt(at);
        if (frame == shown.frame)
            continue;
        shown.frame = frame;
        draw(shown);
        update(shown.at);
    }
}

void SignWindow::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // Only the margins between the signs are filled; the signs cover the rest.
    QRegion margins = event->region();
    for (const Shown &shown : m_shown)
        margins -= shown.at;
    for (const QRect &rect : margins)
        painter.fillRect(rect, QColor(0x10, 0x10, 0x10));
    for (const Shown &shown : m_shown) {
        if (event->rect().intersects(shown.at))
            painter.drawImage(shown.at.topLeft(), shown.picture);
    }
}

void SignWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    if (windowHandle() && windowHandle()->startSystemMove()) {
        event->accept();
        return;
    }
    // Without a window manager the window follows the mouse itself.
    m_draggingByHand = true;
    m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    event->accept();
}

void SignWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (m_draggingByHand && (event->buttons() & Qt::LeftButton))
        move(event->globalPosition().toPoint() - m_dragOffset);
}

void SignWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_draggingByHand = false;
}

} // namespace yoruka::app
