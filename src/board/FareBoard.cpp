/*
 * Collects key presses and list picks in two separate entry holders, m_keypad and m_routeEntry,
 * and turns one of them into a running route. reset copies the chosen holder's digits into
 * m_state, asks the view for announcements and stop names, then loads the fare file. Only an
 * accepted file reaches resetAfterLoad, which runs the lamp test, enables the buttons, fixes the
 * ticket date and hands over to displayRow. Everything after the load works from m_state, so later
 * typing does not alter the route until the next reset.
 */
#include "board/FareBoard.h"

#include "board/FareBoardRules.h"
#include "board/FareData.h"
#include "files/FolderPath.h"

#include <exception>

namespace yoruka::board {

namespace {

const QString kKeyChannel = QStringLiteral("S1");
constexpr int kLampTestMilliseconds = 3000;

} // namespace

// An empty std::function throws when called, so the fallback is put in here and m_clock can be
// called later without a check.
FareBoard::FareBoard(FarePanelView &view, const board::OptionSource &options, Clock clock)
    : m_view(view), m_options(options), m_clock(clock ? std::move(clock) : Clock([] { return QDate::currentDate(); }))
{}

void FareBoard::playKeySound(int soundBox)
{
    m_view.playSound(m_options.soundPath(soundBox), kKeyChannel, false, 0);
}

void FareBoard::showError(const std::exception &error)
{
    m_view.showMessage(QString::fromUtf8(error.what()));
}

void FareBoard::pressKey(int key)
{
    playKeySound(1);
    // press returns which label to refresh: 0 for the route, 2 for the section. Any other result
    // leaves both labels as they are.
    const int changed = m_keypad.press(key);
    if (changed == 0)
        m_view.setKeypadLabel(0, m_keypad.routeLabel());
    else if (changed == 2)
        m_view.setKeypadLabel(2, m_keypad.sectionLabel());
}

void FareBoard::selectRouteDigit(int list, int item)
{
    m_routeEntry.selectRouteItem(list, item);
    playKeySound(1);
}

void FareBoard::selectSectionDigit(int list, int item)
{
    m_routeEntry.selectSectionItem(list, item);
    playKeySound(0);
}

void FareBoard::sendEntryFrameBack(int index)
{
    // A stored value from a damaged settings file must not pick a frame that does not exist.
    if (index != 0 && index != 1)
        return;
    m_entryFrame = std::int16_t(index);
    m_view.sendEntryFrameToBack(index);
}

void FareBoard::reset(Entry entry)
{
    // Nothing may escape into the event loop: every failure ends in a message box.
    try {
        const QString fareFolder = files::withSeparator(m_options.fareDataFolder());
        const QString announceFolder = files::withSeparator(m_options.announcementFolder());
        playKeySound(0);

        QString sectionText;
        if (entry == Entry::Keypad) {
            m_state.RouteDigits = m_keypad.routeLabel();
            sectionText = m_keypad.sectionLabel();
        } else {
            m_state.RouteDigits = m_routeEntry.routeDigits();
            sectionText = m_routeEntry.sectionText();
        }
        m_state.SectionNumber = sectionNumberFromText(sectionText);
        const QString route = routeText(m_state.RouteDigits);

        // The voice tape is an extra: whatever happens there, the route is still set.
        try {
            m_view.loadAnnouncements(announceFolder, route);
        } catch (...) {
        }
        try {
            m_view.loadStopNames(fareFolder, route);
        } catch (...) {
        }

        const FareLoadResult loaded = LoadFareFile(m_state, fareFilePath(fareFolder, m_state.RouteDigits),
                                                   m_state.SectionNumber);
        // A refused file shows its message and stops before the lamp test, so the ticket date and
        // the displayed stop remain those of the previous route.
        if (loaded.outcome != FareLoadOutcome::Accepted) {
            m_view.showMessage(loaded.message);
            return;
        }
        resetAfterLoad();
    } catch (const std::exception &error) {
        showError(error);
    }
}

void FareBoard::resetAfterLoad()
{
    // "系統選別中" is a notice, not a stop: never with the "次は" prefix.
    const int tsugiwa = m_view.prefixMode();
    m_view.setPrefixMode(0);
    m_view.setStopRow(0);
    m_view.setStopName(QStringLiteral("系統選別中"));
    m_view.setPrefixMode(tsugiwa);

    for (int cell = 1; cell <= kFareCells; ++cell)
        m_view.resetSegments(cell, true);
    m_view.processEvents();
    m_view.lampTestPause(kLampTestMilliseconds);
    for (int cell = 1; cell <= kFareCells; ++cell)
        m_view.setCellValue(cell, 0);

    m_view.setControlEnabled(PanelControl::StepButtons, true);
    m_view.setControlEnabled(PanelControl::DisplayClear, true);

    m_ticketDate = ticketDateText(m_options.ticketDateMode(), m_clock(), m_options.fixedTicketDate());
    m_view.setPrefixMode(tsugiwa);
    // CurrentRow counts from 0 and displayRow from 1, so CurrentRow 0 shows row 1.
    displayRow(m_state.CurrentRow + 1);
}

} // namespace yoruka::board
