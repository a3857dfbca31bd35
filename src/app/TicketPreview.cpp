/*
 * Turns the current fare-table state into a ticket drawn on the panel's picture: row, route
 * digits, ticket date, time and chosen company go into one draw call, which is painted and then
 * shown. Size and company list requests pass straight on to the panel.
 */
#include "app/TicketPreview.h"

#include "app/ControlPanel.h"
#include "app/TicketPicture.h"
#include "board/FareBoard.h"
#include "board/OptionSource.h"
#include "ticket/TicketPreviewDraw.h"

#include <QComboBox>

namespace yoruka::app {

// An empty std::function tests false, so the default argument ends up as the system clock.
TicketPreview::TicketPreview(ControlPanel &ctl, const board::OptionSource &options, const board::FareBoard &board,
                             Clock now)
    : m_ctl(ctl), m_options(options), m_board(board),
      m_now(now ? std::move(now) : Clock([] { return QDateTime::currentDateTime(); }))
{}

void TicketPreview::RedrawTicketPreview(int stopIndex)
{
    const board::FareBoardState &state = m_board.state();
    const board::FareRow &stop = state.table.row(stopIndex);
    const ticket::TicketDrawCall call = ticket::ticketDrawCall(m_options, stop.StopName, stop.TicketNumber,
                                                               state.RouteDigits, m_board.TicketDate(), m_now(),
                                                               stopIndex, m_ctl.companyList()->currentIndex());
    // Drawing on the surface does not repaint the widget, so refresh() has to come last.
    TicketPicture &picture = *m_ctl.ticketPicture();
    ticket::redrawTicketPicture(picture.surface(), m_options.ticketPreviewUsed(), call);
    picture.refresh();
}

void TicketPreview::setPreviewSize(int width, int height)
{
    m_ctl.ticketPicture()->resizePicture(width, height);
}

QComboBox *TicketPreview::companyList()
{
    return m_ctl.companyList();
}

} // namespace yoruka::app
