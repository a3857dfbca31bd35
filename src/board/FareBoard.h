#pragma once
// The fare board's operation, as the control panel ControlPanel runs it: route
// entry (lists and keypad), the reset onto a route, the stop display,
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

    // Resets onto the route and section typed on the keypad, or picked in the
    // lists ("リセット"). Failures end in a message box, never an exception.
    void resetFromKeypad() { reset(Entry::Keypad); }
    void resetFromLists() { reset(Entry::Lists); }

    // A key of the keypad: 0..9, 10 "系統", 11 "区間".
    void pressKey(int key);

    // A route list (0..4) or section list (0..2) now showing `item` (0..9, -1 none).
    void selectRouteDigit(int list, int item);
    void selectSectionDigit(int list, int item);

    // Sends entry frame `index` (0 lists, 1 keypad) to the back, as its double
    // click does; also run by the settings loader with the stored EntryFrame.
    void sendEntryFrameBack(int index);

    // One stop back ("データ戻し") or forward ("データ送り"); the voice tape
    // steps too. Failures end in a message box.
    void stepBack() { step(0); }
    void stepForward() { step(1); }
    // 0 back, 1 forward, anything else nothing.
    void step(int direction);

    // "表示消去" pressed in (the display goes dark, the controls locked) or out.
    void setDisplayCleared(bool cleared);

    // Puts fare table row `row` (1..301) on the panel. Throws ArithmeticOverflow
    // (late-night doubling) or SubscriptOutOfRange to the caller.
    void displayRow(int row);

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
    enum class Entry { Lists, Keypad };
    void reset(Entry entry);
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
    // Counts stop displays and display clears. A displayRow whose event
    // processing ran a newer one leaves the stop name to that newer one.
    unsigned m_displayGeneration = 0;
};

} // namespace yoruka::board
