#include "app/FarePanelWindow.h"

#include "color/BgrColor.h"
#include "companion/DigitSettingsDialog.h"
#include "options/TicketLabelWidgets.h"
#include "panel/PanelGeometry.h"
#include "widgets/PropertyBag.h"
#include "widgets/SegmentDisplay.h"
#include "widgets/StopNameDisplay.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTime>
#include <QTimer>

namespace yoruka::app {

namespace {
constexpr int kClientWidth = 668;
constexpr int kClientHeight = 335;
} // namespace

FarePanelWindow::FarePanelWindow(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(kClientWidth, kClientHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    // The ticket-number labels' white and face: inherited, no label needs a
    // palette or font of its own. Nothing else on the panel prints with them.
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    setFont(options::ticketLabelFont());

    // The stop-name display, with the colours the panel was designed with.
    m_stopName = new widgets::StopNameDisplay(this);
    m_stopName->setObjectName(QStringLiteral("ChimeiCtl"));
    widgets::PropertyBag chimeiDesign;
    chimeiDesign.WriteProperty(QStringLiteral("backcolor"), 4210752, 0);
    chimeiDesign.WriteProperty(QStringLiteral("forecolor"), 8438015, 0);
    m_stopName->ReadProperties(chimeiDesign);
    m_stopName->move(panel::kStopNameRect.topLeft());

    // Fare cells: three positions of size 2 in face 1. fareCell(0) is the array's
    // hidden placeholder.
    for (int i = 0; i <= 40; ++i) {
        auto *cell = new widgets::SegmentDisplay(this);
        cell->setObjectName(QStringLiteral("Degit%1").arg(i));
        cell->setSettingsDialogCall(companion::Call_dlg100);
        cell->setDegitStyle(1);
        cell->setDegitSize(2);
        cell->setKeta(3);
        cell->setPaintCache(&m_segmentPictures);
        if (i == 0) {
            cell->move(140, 2);
            cell->hide();
        } else {
            cell->move(panel::fareCellRect(i).topLeft());
            connect(cell, &widgets::SegmentDisplay::DblClick, this, [this, i] {
                if (m_cells[std::size_t(i)]->UserSet())
                    emit fareCellDoubleClicked(i);
            });
        }
        m_cells[std::size_t(i)] = cell;
    }

    // The clock: hours and minutes, hidden in this panel layout.
    for (int i = 0; i < 2; ++i) {
        auto *digit = new widgets::SegmentDisplay(this);
        digit->setObjectName(QStringLiteral("TimeDegit%1").arg(i));
        digit->setDegitStyle(0);
        digit->setDegitSize(0);
        digit->setKeta(2);
        digit->setPaintCache(&m_segmentPictures);
        digit->move(panel::kTimeDegitPos[i]);
        digit->hide();
        m_clock[std::size_t(i)] = digit;
    }
    m_clockTimer = new QTimer(this);
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &QTimer::timeout, this, &FarePanelWindow::showClock);

    // ticketNumberLabel(0) is the array's hidden placeholder.
    for (int i = 0; i <= 40; ++i) {
        auto *label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblSeiriNum%1").arg(i));
        options::styleTicketLabel(*label);
        if (i == 0) {
            label->setGeometry(79, 3, panel::kLabelWidth, panel::kLabelHeight);
        } else {
            label->setGeometry(panel::ticketLabelRect(i));
        }
        m_labels[std::size_t(i)] = label;
    }
}

QList<widgets::SegmentDisplay *> FarePanelWindow::fareCells() const
{
    QList<widgets::SegmentDisplay *> cells;
    for (int i = 1; i <= 40; ++i)
        cells.append(m_cells[std::size_t(i)]);
    return cells;
}

void FarePanelWindow::showClock()
{
    const QString now = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    m_clock[0]->setValue(widgets::SegmentValue(now.mid(0, 2).toInt()));
    m_clock[1]->setValue(widgets::SegmentValue(now.mid(3, 2).toInt()));
}

void FarePanelWindow::setTicketLabelVisible(int label, bool visible)
{
    m_labels.at(std::size_t(label))->setVisible(visible);
}

void FarePanelWindow::SeirikenNumSet(int style, int leadingZero)
{
    options::SeirikenNumSet(m_labels, style, leadingZero, this);
}

void FarePanelWindow::setTicketLabelColor(int label, quint32 colour)
{
    // Start-up gives every label its colour three times (its style, the
    // options, the backlight); a colour already set is left as it is.
    options::setTicketLabelTextColor(*m_labels.at(std::size_t(label)), colour);
}

namespace {
// BackColor, BaseForeColor, DegitForeColor: in this order, each redrawing.
void setDigitColours(widgets::SegmentDisplay *digit, quint32 back, quint32 base, quint32 fore)
{
    digit->setBackColor(back);
    digit->setBaseForeColor(base);
    digit->setDegitForeColor(fore);
}
} // namespace

void FarePanelWindow::setDegitColors(int cell, quint32 back, quint32 base, quint32 fore)
{
    setDigitColours(m_cells.at(std::size_t(cell)), back, base, fore);
}

void FarePanelWindow::setTimeDegitColors(int index, quint32 back, quint32 base, quint32 fore)
{
    setDigitColours(m_clock.at(std::size_t(index)), back, base, fore);
}

void FarePanelWindow::setChimeiBackColor(quint32 colour)
{
    m_stopName->setBackColor(colour);
}

void FarePanelWindow::setChimeiForeColor(quint32 colour)
{
    m_stopName->setForeColor(colour);
}

void FarePanelWindow::setChimeiFontMode(int mode)
{
    m_stopName->setFontMode(qint16(mode));
}

void FarePanelWindow::setChimeiFontBold(bool bold)
{
    m_stopName->setFontBold(bold);
}

void FarePanelWindow::setChimeiTsugiwaMode(int mode)
{
    m_stopName->setPrefixMode(qint16(mode));
}

void FarePanelWindow::setChimeiTsugiwaColor(quint32 colour)
{
    m_stopName->setPrefixColor(colour);
}

void FarePanelWindow::setChimeiTsugiwaFontMode(int mode)
{
    m_stopName->setPrefixFontMode(qint16(mode));
}

void FarePanelWindow::setChimeiTsugiwaBold(bool bold)
{
    m_stopName->setPrefixBold(bold);
}

void FarePanelWindow::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void FarePanelWindow::applyClientShape()
{
    setMask(QRegion(rect()));
}

void FarePanelWindow::clearWindowShape()
{
    clearMask();
}

void FarePanelWindow::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QColor window = palette().color(QPalette::Window);
    // One rectangle at a time: the opaque cells make the paint region many
    // rectangles, and under such a clip the raster engine blends span by span
    // on a pool of threads it would first have to start. Under a rectangle it
    // copies the picture's rows.
    for (const QRect &r : event->region()) {
        p.setClipRect(r);
        if (!m_picture.rect().contains(r))
            p.fillRect(r, window);
        if (!m_picture.isNull())
            p.drawImage(r.topLeft(), m_picture, r);
    }
}

void FarePanelWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

void FarePanelWindow::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(*this, event);
}

void FarePanelWindow::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.follow(*this, event);
}

void FarePanelWindow::mouseReleaseEvent(QMouseEvent *event)
{
    m_drag.release(event);
}

} // namespace yoruka::app
