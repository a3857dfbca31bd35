#pragma once
// The ticket preview of the control panel: the picture and company list that
// the options page sets up, and the drawing at every stop display.

#include "options/TicketPreviewTarget.h"

#include <QDateTime>

#include <functional>

namespace yoruka::board {
class FareBoard;
class OptionSource;
} // namespace yoruka::board

namespace yoruka::app {

class ControlPanel;

class TicketPreview : public options::TicketPreviewTarget
{
public:
    using Clock = std::function<QDateTime()>;

    // All three must outlive the preview. Without a clock the system's is used.
    TicketPreview(ControlPanel &ctl, const board::OptionSource &options, const board::FareBoard &board, Clock now = {});

    // Draws the ticket of fare-table row `stopIndex` (1-based), whether the
    // preview area is open or not; only white while the preview is off.
    void RedrawTicketPreview(int stopIndex);

    void setPreviewSize(int width, int height) override;
    QComboBox *companyList() override;

private:
    ControlPanel &m_ctl;
    const board::OptionSource &m_options;
    const board::FareBoard &m_board;
    Clock m_now;
};

} // namespace yoruka::app
