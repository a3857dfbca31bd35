#pragma once
// The fare board's operation, as the control panel frmCtl runs it: route
// entry (lists and keypad), the reset onto a route, the stop display DispData,
// stepping forward and back, and the display clear. The engine owns the
// program-wide fare board state and talks to the windows only through
// FarePanelView; it reads the options at the moment it needs them.

#include "board/FarePanelView.h"
#include "board/FareTable.h"
#include "board/Keypad.h"
#include "board/OptionSource.h"
#include "board/RouteEntry.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace yoruka::board {

class FareBoard
{
public:
    using Clock = std::function<QDate()>; // today's date, for TicketDate

    // The view and the options must outlive the engine. Without a clock the
    // system date is used.
    FareBoard(FarePanelView &view, const board::OptionSource &options, Clock clock = {});

    // Click of Command1(index), "リセット": index 1 takes the keypad entry,
    // any other the list entry. Failures end in a message box, never an exception.
    void Command1Click(int index);

    // Click of CommandButton1(key), keys 0..9, 10 "系統", 11 "区間".
    void CommandButton1Click(int key);

    // Click of List2(list) / List3(list), with the item now selected (0..9, -1 none).
    void List2Click(int list, int item);
    void List3Click(int list, int item);

    // Double click of Frame1(index); also run by the settings loader with the
    // stored EntryFrame.
    void Frame1DblClick(int index);

    // Click of Command2(index): 0 "データ戻し", 1 "データ送り". The voice tape
    // raises it too. Failures end in a message box.
    void Command2Click(int index);

    // Click of Check1 "表示消去", with its new state.
    void Check1Click(bool ticked);

    // Puts fare table row `row` (1..301) on the panel. Throws ArithmeticOverflow
    // (late-night doubling) or SubscriptOutOfRange to the caller.
    void DispData(int row);

    // A route held in memory instead of a fare data file (a route being
    // edited): the table, RowCount, CurrentRow and TicketDate as a reset at
    // section 1 leaves them, the stepping buttons enabled; no sound, no file,
    // no lamp test, nothing shown yet. Rows past 301 are dropped.
    void setRouteRows(const std::vector<FareRow> &rows);
    // Replaces row `row` of the table; nothing is shown. SubscriptOutOfRange
    // outside 1..301.
    void setRouteRow(int row, const FareRow &fareRow);
    // Moves to row `row` (clamped to 1..RowCount) and shows it as stepping
    // there from the first row does, without the step sounds. Failures end in
    // a message, as a step's do.
    void showRow(int row);

    const FareBoardState &state() const { return m_state; }
    const QString &TicketDate() const { return m_ticketDate; }
    std::int16_t EntryFrame() const { return m_entryFrame; }
    const Keypad &keypad() const { return m_keypad; }
    const RouteEntry &routeEntry() const { return m_routeEntry; }

private:
    void resetAfterLoad();
    void playKeySound(int soundBox);
    void showError(const std::exception &error);

    FarePanelView &m_view;
    const board::OptionSource &m_options;
    Clock m_clock;

    FareBoardState m_state;
    Keypad m_keypad;
    RouteEntry m_routeEntry;
    QString m_ticketDate;
    std::int16_t m_entryFrame = 0;
    // Counts stop displays and display clears. A DispData whose event
    // processing ran a newer one leaves the stop name to that newer one.
    unsigned m_displayGeneration = 0;
};

} // namespace yoruka::board
