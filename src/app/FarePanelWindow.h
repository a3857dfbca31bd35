#pragma once
// The fare panel: a borderless window with the stop-name display, the forty
// fare cells, their ticket-number labels and the panel picture behind them.

#include "app/WindowDrag.h"
#include "options/ApplyTargets.h"
#include "widgets/SegmentPaintCache.h"

#include <QImage>
#include <QWidget>

#include <array>

class QLabel;
class QTimer;

namespace yoruka::widgets {
class StopNameDisplay;
class SegmentDisplay;
} // namespace yoruka::widgets

namespace yoruka::app {

class FarePanelWindow : public QWidget, public options::FarePanelTarget
{
    Q_OBJECT

public:
    explicit FarePanelWindow(QWidget *parent = nullptr);

    // The picture behind the controls, drawn from the top-left at its own size;
    // what it does not cover shows the window's grey.
    void setPicture(const QImage &picture);
    QImage picture() const { return m_picture; }

    // Gives up the window shape set at start-up.
    void clearWindowShape();

    // Shapes the window to its client rectangle.
    void applyClientShape();

    QLabel *ticketNumberLabel(int i) const { return m_labels.at(std::size_t(i)); }
    // Fare cells 1..40; fareCell(0) is the array's hidden placeholder.
    widgets::SegmentDisplay *fareCell(int i) const { return m_cells.at(std::size_t(i)); }
    widgets::SegmentDisplay *clockDigit(int i) const { return m_clock.at(std::size_t(i)); }
    widgets::StopNameDisplay *stopNameDisplay() const { return m_stopName; }
    QTimer *clockTimer() const { return m_clockTimer; }

    // The forty fare cells, in order.
    QList<widgets::SegmentDisplay *> fareCells() const;

    // What applying the options writes here.
    void setTicketLabelVisible(int label, bool visible) override;
    void SeirikenNumSet(int style, int leadingZero) override;
    void setTicketLabelColor(int label, quint32 colour) override;
    void setDegitColors(int cell, quint32 back, quint32 base, quint32 fore) override;
    void setTimeDegitColors(int index, quint32 back, quint32 base, quint32 fore) override;
    void setChimeiBackColor(quint32 colour) override;
    void setChimeiForeColor(quint32 colour) override;
    void setChimeiFontMode(int mode) override;
    void setChimeiFontBold(bool bold) override;
    void setChimeiTsugiwaMode(int mode) override;
    void setChimeiTsugiwaColor(quint32 colour) override;
    void setChimeiTsugiwaFontMode(int mode) override;
    void setChimeiTsugiwaBold(bool bold) override;

signals:
    // A fare cell whose UserSet is on was double-clicked.
    void fareCellDoubleClicked(int i);

protected:
    void paintEvent(QPaintEvent *event) override;
    // The panel has no close box: only the control panel ends the program.
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showClock();

    QImage m_picture;
    // Shared by the cells and the clock; no paint reaches them once it is gone.
    widgets::SegmentPaintCache m_segmentPictures;
    std::array<widgets::SegmentDisplay *, 41> m_cells{};
    std::array<widgets::SegmentDisplay *, 2> m_clock{};
    widgets::StopNameDisplay *m_stopName = nullptr;
    QTimer *m_clockTimer = nullptr;
    std::array<QLabel *, 41> m_labels{};
    WindowDrag m_drag;
};

} // namespace yoruka::app
