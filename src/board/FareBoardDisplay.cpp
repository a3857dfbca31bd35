// The stop display and what calls it during a trip: stepping and the display clear.
#include "board/FareBoard.h"

#include "board/FareBoardRules.h"
#include "board/FareData.h"
#include "board/StepSound.h"

#include <algorithm>
#include <exception>

namespace yoruka::board {

namespace {

const QString kStepChannel = QStringLiteral("S2");

// Cells count from 1. The 0 that stands for a disabled information digit is therefore never a
// cell.
bool isFareCell(int cell)
{
    return cell >= 1 && cell <= kFareCells;
}

[[noreturn]] void throwSubscriptOutOfRange()
{
    throw SubscriptOutOfRange(subscriptOutOfRangeText().toStdString());
}

} // namespace

// Writes fares first, then information digits, then lets events run, and sets the stop name last.
// Because events run in the middle, this method can be entered again before it finishes.
void FareBoard::displayRow(int row)
{
    // Checked before the generation changes or a cell is written, so a bad row leaves the panel
    // and any unfinished display alone.
    if (row < 1 || row > kFareRows)
        throwSubscriptOutOfRange();
    const unsigned generation = ++m_displayGeneration;
    // A copy: the events processed below may set another route.
    const FareRow stop = m_state.table.row(row);

    const bool lateNight = m_view.lateNightFare();
    // Cells before the section number are not written: section 4 starts at cell 4. The max keeps a
    // section of 0 or less from addressing a cell below 1.
    for (int cell = std::max<int>(1, m_state.SectionNumber); cell <= kFareCells; ++cell)
        m_view.setCellValue(cell, lateNightFare(stop.Data(cell), lateNight));

    // Information digits take precedence over fares; a later one over an earlier one.
    const auto cellOf = [](const board::InfoDigit &digit) { return digit.enabled ? digit.cellChoice + 1 : 0; };
    // cellChoice counts from 0, so choice 2 means cell 3. With positionFromZero, row 1 is shown as
    // 0.
    if (const int cell = cellOf(m_options.positionDigit()); isFareCell(cell))
        m_view.setCellValue(cell, std::int16_t(m_options.positionFromZero() ? row - 1 : row));
    if (const int cell = cellOf(m_options.ticketNumberDigit()); isFareCell(cell))
        m_view.setCellValue(cell, stop.TicketNumber);
    if (const int cell = cellOf(m_options.routeNumberDigit()); isFareCell(cell))
        m_view.setCellText(cell, m_state.RouteDigits);
    if (const int cell = cellOf(m_options.dataValueDigit()); isFareCell(cell)) {
        const int column = m_options.dataValueColumn();
        // The column comes from the options and is used as a table index, so it is checked here.
        // By now the fares and earlier digits are already on the panel.
        if (column < 1 || column > kDataValues)
            throwSubscriptOutOfRange();
        m_view.setCellValue(cell, stop.Data(column));
    }

    m_view.RedrawTicketPreview(row);
    m_view.processEvents();
    // A step, reset or display clear handled just now has put its own stop up.
    if (generation != m_displayGeneration)
        return;

    const int tsugiwa = m_options.tsugiwaChoice();
    m_view.setStopRow(row);
    // The order differs between the branches: row 1 gets its name while the prefix is off and the
    // chosen mode comes back afterwards, while later rows get the mode first.
    if (row < 2) {
        // The first stop of the data never shows "次は".
        m_view.setPrefixMode(0);
        m_view.setStopName(stop.StopName);
        m_view.setPrefixMode(tsugiwa);
    } else {
        m_view.setPrefixMode(tsugiwa);
        m_view.setStopName(stop.StopName);
    }
}

// CurrentRow moves first, and the sound and the display both use the new row. At either end the
// method returns before the sound, so a refused step is silent.
void FareBoard::step(int direction)
{
    try {
        if (direction == 0) {
            // With RowCount 5, CurrentRow runs from 0 to 4, which displayRow shows as rows 1 to 5.
            if (m_state.CurrentRow <= 0)
                return;
            --m_state.CurrentRow;
        } else if (direction == 1) {
            // Also holds before any route is set (RowCount 0): no step off the data.
            if (m_state.CurrentRow >= m_state.RowCount - 1)
                return;
            ++m_state.CurrentRow;
        } else {
            return;
        }
        // A negative index means no sound for this stop.
        const int soundBox = stepSoundIndex(m_options, m_state.table.row(m_state.CurrentRow + 1));
        if (soundBox >= 0)
            m_view.playSound(m_options.soundPath(soundBox), kStepChannel, m_options.stepSoundSynchronous(), 0);
        displayRow(m_state.CurrentRow + 1);
    } catch (const std::exception &error) {
        showError(error);
    }
}

void FareBoard::setDisplayCleared(bool cleared)
{
    try {
        if (cleared) {
            ++m_displayGeneration; // an unfinished stop display must not put its name back
            m_view.setStopName(QString());
            for (int cell = 1; cell <= kFareCells; ++cell)
                m_view.resetSegments(cell, false);
            m_view.setClockTimerOn(false);
            m_view.setClockDigitText(0, QString());
            m_view.setClockDigitText(1, QString());
            // DisplayClear is not in this list, so the clear can still be released while the other
            // controls are locked.
            for (PanelControl control : {PanelControl::EntryFrames, PanelControl::StepButtons, PanelControl::Tape,
                                         PanelControl::ScrollSliders})
                m_view.setControlEnabled(control, false);
            return;
        }
        m_view.setControlEnabled(PanelControl::EntryFrames, true);
        m_view.setControlEnabled(PanelControl::StepButtons, true);
        m_view.setControlEnabled(PanelControl::ScrollSliders, true);
        if (m_view.clockDigitVisible())
            m_view.setClockTimerOn(true);
        // The tape is the one control that comes back conditionally, only when a voice is
        // available.
        m_view.setControlEnabled(PanelControl::Tape, m_view.VoiceAvailable());
        displayRow(m_state.CurrentRow + 1);
    } catch (const std::exception &error) {
        showError(error);
    }
}

void FareBoard::setRouteRows(const std::vector<FareRow> &rows)
{
    // Clearing first removes the old route's rows beyond the new count; a 10-row route after a
    // 40-row one would otherwise keep rows 11 to 40.
    ClearFareData(m_state.table);
    const int count = std::min<int>(int(rows.size()), kFareRows);
    for (int i = 0; i < count; ++i)
        m_state.table.row(i + 1) = rows[std::size_t(i)];
    m_state.RowCount = std::int16_t(count);
    m_state.SectionNumber = 1;
    m_state.CurrentRow = 0;
    m_ticketDate = ticketDateText(m_options.ticketDateMode(), m_clock(), m_options.fixedTicketDate());
    m_view.setControlEnabled(PanelControl::StepButtons, true);
    m_view.setControlEnabled(PanelControl::DisplayClear, true);
}

void FareBoard::setRouteRow(int row, const FareRow &fareRow)
{
    if (row < 1 || row > kFareRows)
        throwSubscriptOutOfRange();
    m_state.table.row(row) = fareRow;
}

void FareBoard::showRow(int row)
{
    try {
        // The upper bound is at least 1 because std::clamp needs its low bound not above its high
        // one, and RowCount may be 0. With RowCount 5, row 9 becomes 5, so CurrentRow is 4.
        m_state.CurrentRow = std::int16_t(std::clamp(row, 1, std::max<int>(1, m_state.RowCount)) - 1);
        displayRow(m_state.CurrentRow + 1);
    } catch (const std::exception &error) {
        showError(error);
    }
}

} // namespace yoruka::board
