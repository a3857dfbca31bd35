#include "tools/editor/PanelPreview.h"

#include "app/FarePanelWindow.h"
#include "app/PanelSession.h"
#include "board/FareBoard.h"
#include "widgets/SegmentDisplay.h"
#include "widgets/StopNameDisplay.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace yoruka::editor {

namespace {
// The stop-name display moves its strip at most every 40 ms.
constexpr int kScrollFollowMs = 40;
} // namespace

PanelPreview::PanelPreview(QWidget *parent) : QWidget(parent)
{
    // The panel alone: no control panel, no voice, no settings file, messages
    // kept instead of boxes.
    app::PanelSession::Setup setup;
    setup.voice = false;
    setup.messageSink = [this](const QString &text) { m_lastMessage = text; };
    // It is drawn from the editor's own handlers (a cell's commit as the focus
    // leaves it, say): events run in the middle of those could delete the
    // very widgets being handled.
    setup.processesEvents = false;
    m_session = std::make_unique<app::PanelSession>(std::move(setup));
    m_session->start();
    app::FarePanelWindow &panel = m_session->farePanel();
    m_panel = QImage(panel.size(), QImage::Format_RGB32);
    m_panel.fill(Qt::black);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_scrollFollow.setInterval(kScrollFollowMs);
    connect(&m_scrollFollow, &QTimer::timeout, this, &PanelPreview::followScroll);
    drawPanel(QRegion(panel.rect()));
    for (int i = 1; i <= board::kFareCells; ++i)
        m_drawnCells[std::size_t(i)] = panel.fareCell(i)->Value();
}

PanelPreview::~PanelPreview() = default;

void PanelPreview::setRows(const std::vector<board::FareRow> &rows)
{
    m_session->fareBoard().setRouteRows(rows);
    m_rowCount = m_session->fareBoard().state().RowCount;
    showStop();
}

void PanelPreview::setRow(int stop, const board::FareRow &row)
{
    if (stop < 1 || stop > m_rowCount)
        return;
    m_session->fareBoard().setRouteRow(stop, row);
    // Another stop's fares are not on the panel: nothing to draw.
    if (stop == std::clamp(m_stop, 1, m_rowCount))
        showStop();
}

void PanelPreview::setStop(int stop)
{
    m_stop = std::max(1, stop);
    if (m_rowCount > 0)
        showStop();
}

void PanelPreview::setLateNight(bool on)
{
    if (m_session->lateNight() == on)
        return;
    m_session->setLateNight(on);
    if (m_rowCount > 0)
        showStop();
}

void PanelPreview::showStop()
{
    m_lastMessage.clear();
    m_session->fareBoard().showRow(m_stop);
    app::FarePanelWindow &panel = m_session->farePanel();
    QRegion changed;
    for (int i = 1; i <= board::kFareCells; ++i) {
        const widgets::SegmentValue shown = panel.fareCell(i)->Value();
        if (shown == m_drawnCells[std::size_t(i)])
            continue;
        m_drawnCells[std::size_t(i)] = shown;
        changed += panel.fareCell(i)->geometry();
    }
    changed += changedName();
    if (!changed.isEmpty())
        drawPanel(changed);
    // A long name scrolls as on the panel: followed while it does.
    if (panel.stopNameDisplay()->isScrolling())
        m_scrollFollow.start();
    else
        m_scrollFollow.stop();
}

QRegion PanelPreview::changedName()
{
    // The name is drawn anew at every display; only a different picture counts.
    const widgets::StopNameDisplay &name = *m_session->farePanel().stopNameDisplay();
    if (name.stripLeft() == m_drawnStripLeft && name.stripImage() == m_drawnStrip)
        return {};
    m_drawnStrip = name.stripImage();
    m_drawnStripLeft = name.stripLeft();
    return name.geometry();
}

void PanelPreview::followScroll()
{
    if (!m_session->farePanel().stopNameDisplay()->isScrolling())
        m_scrollFollow.stop();
    const QRegion changed = changedName();
    if (!changed.isEmpty())
        drawPanel(changed);
}

void PanelPreview::drawPanel(const QRegion &changed)
{
    m_session->farePanel().render(&m_panel, changed.boundingRect().topLeft(), changed,
                                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
    const QRect target = panelTarget();
    if (target.size() == m_panel.size()) {
        update(changed.translated(target.topLeft()));
        return;
    }
    // The scaled area of the change, a pixel wider for the smoothing.
    const double scale = double(target.width()) / m_panel.width();
    QRegion scaled;
    for (const QRect &r : changed) {
        const QRectF f(target.left() + r.left() * scale, target.top() + r.top() * scale, r.width() * scale,
                       r.height() * scale);
        scaled += f.toAlignedRect().adjusted(-1, -1, 1, 1);
    }
    update(scaled);
}

QRect PanelPreview::panelTarget() const
{
    const QSize fitted = m_panel.size().scaled(size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

QSize PanelPreview::sizeHint() const
{
    return m_panel.size();
}

int PanelPreview::heightForWidth(int width) const
{
    return width * m_panel.height() / m_panel.width();
}

void PanelPreview::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect target = panelTarget();
    const QRegion margin = QRegion(rect()) - target;
    for (const QRect &r : margin.intersected(event->region()))
        painter.fillRect(r, palette().window());
    if (target.size() == m_panel.size()) {
        painter.drawImage(target.topLeft(), m_panel);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_panel);
}

} // namespace yoruka::editor
