/*
 * Paints the chosen destination signs as enlarged dot pictures and moves their texts on a timer. A
 * changed choice, arrangement, timing or face goes through rebuild(), which lays the signs out
 * afresh, draws their first frames and restarts the time they run on. After that tick() redraws a
 * sign when its frame has changed, and paintEvent() copies the finished pictures. Until
 * setChoice() has been called the choice is empty, so no sign is laid out.
 */
#include "app/SignWindow.h"

#include "clock/Clock.h"

#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>

#include <algorithm>

namespace yoruka::app {
SignWindow::SignWindow(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_clock(&clock::Clock::real())
{
    setWindowTitle(QStringLiteral("行先表示器"));
    setObjectName(QStringLiteral("SignWindow"));
    // Qt no longer clears the background before a paint, so paintEvent() has to cover every pixel
    // itself, margins included.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(kFrameMs);
    connect(&m_timer, &QTimer::timeout, this, &SignWindow::tick);
    rebuild();
}

void SignWindow::setChoice(const std::vector<signs::SignKind> &kinds)
{
    std::vector<signs::SignKind> choice;
    // Walking the table instead of the argument gives the table's order however the kinds were
    // listed, and lets the comparison below ignore a mere reordering.
    for (const signs::SignGeometry &geometry : signs::kSignGeometries) {
        if (kinds.empty() || std::find(kinds.begin(), kinds.end(), geometry.kind) != kinds.end())
            choice.push_back(geometry.kind);
    }
    if (choice == m_choice)
        return;
    m_choice = std::move(choice);
    rebuild();
}

void SignWindow::setArrangement(SignArrangement arrangement)
{
    if (arrangement == m_arrangement)
        return;
    m_arrangement = arrangement;
    rebuild();
}

void SignWindow::setTimings(const signs::SignTimings &timings)
{
    if (timings == m_timings)
        return;
    m_timings = timings;
    rebuild();
}

void SignWindow::placeAt(QPoint topLeft)
{
    // Must come before move(): the move event it causes would otherwise still count as the user's
    // and be reported through draggedTo.
    m_drag.forget();
    move(topLeft);
}

void SignWindow::setClock(clock::Clock &clock)
{
    m_clock = &clock;
    // m_startMs was read from the previous clock, so the elapsed time means nothing until it is
    // taken again.
    rebuild();
}

void SignWindow::showFace(const signs::SignContents &contents, const signs::SignFace &face)
{
    // Leaving early lets a running text go on from where it is; a rebuild would start it over.
    // m_hasFace lets the first face through even when it equals the default one.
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
    const bool beside = m_arrangement == SignArrangement::SideBySide;
    int tallest = 0;
    for (signs::SignKind kind : m_choice)
        tallest = std::max(tallest, signs::signGeometry(kind).size.height() * kDotPitch);
    QPoint at(kGap, kGap);
    QSize all;
    for (signs::SignKind kind : m_choice) {
        const signs::SignGeometry &geometry = signs::signGeometry(kind);
        const QSize size = geometry.size * kDotPitch;
        // Side by side, a sign is lowered by half of what it lacks in height: with a tallest of 96
        // pixels, one of 48 starts 24 lower.
        const QRect place(beside ? at + QPoint(0, (tallest - size.height()) / 2) : at, size);
        m_shown.push_back({signs::SignLayout(geometry, face, m_contents, m_fonts, m_timings), {}, {}, {}, place});
        // QRect::right() is the last column inside, hence the 1. A sign 300 wide at x 6 has
        // right() 305 and needs 306; the closing gap makes the window 312 wide.
        all = all.expandedTo(QSize(place.right() + 1, place.bottom() + 1));
        if (beside)
            at.rx() += size.width() + kGap;
        else
            at.ry() += size.height() + kGap;
    }
    m_startMs = m_clock->nowMs();
    bool moving = false;
    for (Shown &shown : m_shown) {
        shown.frame = shown.layout.frameAt(0);
        draw(shown);
        moving = moving || !shown.layout.isStill();
    }
    setFixedSize(all + QSize(kGap, kGap));
    if (moving)
        m_timer.start();
    update();
}

void SignWindow::draw(Shown &shown)
{
    // Made at the first draw after a rebuild, then reused for each later frame.
    if (shown.native.size() != shown.layout.geometry().size)
        shown.native = QImage(shown.layout.geometry().size, QImage::Format_RGB32);
    shown.layout.drawInto(shown.native, shown.frame);
    signs::enlargeSignInto(shown.native, kDotPitch, kDotSize, shown.picture);
    ++m_redraws;
}

void SignWindow::tick()
{
    // Frames follow the time elapsed, not the number of ticks, so a late tick skips ahead and the
    // text keeps its speed.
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
    m_drag.press(*this, event);
}

void SignWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (m_drag.follow(*this, event))
        emit draggedTo(pos());
}

void SignWindow::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.release(event);
}

void SignWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    // A window manager's move ends without a release reaching the window: its
    // moves count until the next press or release, or a placeAt().
    if (m_drag.bySystem())
        emit draggedTo(pos());
}

} // namespace yoruka::app
