#pragma once
// The fare panel of a route being edited, drawn by the simulator's own panel:
// the chosen stop as the panel shows it after a reset at section 1 and steps
// up to that stop, a long name scrolling as it does there. Edits reach the
// fare board directly, no file is written, and only what an edit changed is
// drawn again. Scaled to fit, aspect kept.

#include "board/FareTable.h"
#include "widgets/SegmentValue.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

namespace yoruka::app {
class PanelSession;
}

namespace yoruka::editor {

class PanelPreview : public QWidget
{
    Q_OBJECT

public:
    explicit PanelPreview(QWidget *parent = nullptr);
    ~PanelPreview() override;

    // The route, stop 1 first (1..301 rows; more are dropped).
    void setRows(const std::vector<board::FareRow> &rows);
    // One stop changed (1-based).
    void setRow(int stop, const board::FareRow &row);
    // The stop shown (1-based; held within the route's stops).
    void setStop(int stop);
    // The late-night fare (深夜料金).
    void setLateNight(bool on);

    // The panel at its own size, as the simulator's fare panel shows it now.
    const QImage &panelImage() const { return m_panel; }
    // The last message the panel would have shown in a box ("" none), such as
    // an overflow of the late-night doubling.
    QString lastMessage() const { return m_lastMessage; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Shows the chosen stop and draws again what changed on the panel.
    void showStop();
    // The stop-name display's area when it shows another picture than drawn.
    QRegion changedName();
    void followScroll();
    void drawPanel(const QRegion &changed);
    QRect panelTarget() const;

    std::unique_ptr<app::PanelSession> m_session;
    QImage m_panel;
    int m_stop = 1;
    int m_rowCount = 0;
    QString m_lastMessage;
    // What the panel showed when last drawn: the fare cells and the stop-name
    // strip (its picture and place).
    std::array<widgets::SegmentValue, board::kFareCells + 1> m_drawnCells{};
    QImage m_drawnStrip;
    int m_drawnStripLeft = 0;
    QTimer m_scrollFollow;
};

} // namespace yoruka::editor
