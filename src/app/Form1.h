#pragma once
// The fare panel: a borderless window with the stop-name display, the forty
// fare cells, their ticket-number labels and the panel picture behind them.

#include "options/ApplyTargets.h"
#include "widgets/DegitPaintCache.h"

#include <QImage>
#include <QWidget>

#include <array>

class QLabel;
class QTimer;

namespace yoruka::widgets {
class ChimeiCtl_DX;
class DegitCtl;
} // namespace yoruka::widgets

namespace yoruka::app {

class Form1 : public QWidget, public options::FarePanelTarget
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

    // The picture behind the controls, drawn from the top-left at its own size;
    // what it does not cover shows the window's grey.
    void setPicture(const QImage &picture);
    QImage picture() const { return m_picture; }

    // Gives up the window shape set at start-up.
    void DeleteRgn();

    // Shapes the window to its client rectangle.
    void applyClientShape();

    QLabel *lblSeiriNum(int i) const { return m_labels.at(std::size_t(i)); }
    // Fare cells 1..40; Degit(0) is the array's hidden placeholder.
    widgets::DegitCtl *Degit(int i) const { return m_cells.at(std::size_t(i)); }
    widgets::DegitCtl *TimeDegit(int i) const { return m_clock.at(std::size_t(i)); }
    widgets::ChimeiCtl_DX *ChimeiCtl() const { return m_chimei; }
    QTimer *Timer1() const { return m_timer1; }

    // The forty fare cells, in order.
    QList<widgets::DegitCtl *> fareCells() const;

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
    void Timer1Tick();

    QImage m_picture;
    // Shared by the cells and the clock; no paint reaches them once it is gone.
    widgets::DegitPaintCache m_degitPictures;
    std::array<widgets::DegitCtl *, 41> m_cells{};
    std::array<widgets::DegitCtl *, 2> m_clock{};
    widgets::ChimeiCtl_DX *m_chimei = nullptr;
    QTimer *m_timer1 = nullptr;
    std::array<QLabel *, 41> m_labels{};
    // Moving by hand where the window system will not (no window manager).
    bool m_draggingByHand = false;
    QPoint m_dragOffset;
};

} // namespace yoruka::app
