/*
 * Carries the calls of the fare board engine through to the panel window, the console, the sound
 * player and, where they are set, the voice tape and the ticket preview. Most methods forward
 * directly; choosing the languages of a stop's name is the one real decision made here. That
 * choice reads the name table and the current row, so loadStopNames() and setStopRow() have to
 * come before the setStopName() they are meant for. The pointers to the tape, the preview and the
 * extra settings may be null, and each use checks for that.
 */
#include "app/FarePanelBridge.h"

#include "app/ConsoleControls.h"
#include "app/FarePanelWindow.h"
#include "app/TicketPreview.h"
#include "clock/BlockingWait.h"
#include "clock/Clock.h"
#include "settings/ExtraSettings.h"
#include "sound/SoundPlayer.h"
#include "sound/VoiceTape.h"
#include "widgets/SegmentDisplay.h"
#include "widgets/StopNameDisplay.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

namespace yoruka::app {

// The window, console and sound player are held by reference and must outlive the bridge.
FarePanelBridge::FarePanelBridge(FarePanelWindow &form1, ConsoleControls &console, sound::SoundPlayer &sound)
    : m_farePanelWindow(form1), m_console(console), m_sound(sound), m_clock(&clock::Clock::real())
{}

void FarePanelBridge::setCellValue(int cell, std::int16_t value)
{
    // The window looks cells up with at(), so an index outside 0..40 throws instead of writing
    // past the array.
    m_farePanelWindow.fareCell(cell)->setValue(widgets::SegmentValue(value));
}

void FarePanelBridge::setCellText(int cell, const QString &text)
{
    m_farePanelWindow.fareCell(cell)->setValue(widgets::SegmentValue(text));
}

void FarePanelBridge::resetSegments(int cell, bool lit)
{
    m_farePanelWindow.fareCell(cell)->resetSegments(lit);
}

int FarePanelBridge::prefixMode() const
{
    return m_farePanelWindow.stopNameDisplay()->prefixMode();
}

void FarePanelBridge::setPrefixMode(int mode)
{
    m_farePanelWindow.stopNameDisplay()->setPrefixMode(qint16(mode));
}

void FarePanelBridge::setStopName(const QString &text)
{
    // The destination signs follow the Japanese name, whatever the panel shows.
    if (m_stopNameHook)
        m_stopNameHook(text);
    widgets::StopNameDisplay *display = m_farePanelWindow.stopNameDisplay();
    // Null when no row is set or the table has no name for the row in that language; the callers
    // then fall back to the Japanese text or skip the language.
    const auto nameIn = [this](const QString &language) -> const board::StopName * {
        return m_stopRow > 0 ? m_names.find(m_stopRow, language) : nullptr;
    };
    // A cleared display, a route without a name table or a text without a row is shown exactly as
    // given, whatever languages are set.
    if (text.isEmpty() || m_names.isEmpty() || m_stopRow <= 0) {
        display->setStopName(text);
        return;
    }
    // One fixed language takes precedence over names in turn. Japanese needs no lookup, since
    // `text` already is the Japanese name.
    if (!m_shownLanguage.isEmpty()) {
        const board::StopName *name = m_shownLanguage == u"ja" ? nullptr : nameIn(m_shownLanguage);
        if (name)
            display->setStopNamesInTurn({{m_shownLanguage, name->name}}, 0);
        else
            display->setStopName(text);
        return;
    }
    // Languages set on the bridge switch the turns on by themselves, even with no extra settings
    // or with the turns off there.
    const bool inTurn = !m_turnLanguages.isEmpty() || (m_extra && m_extra->languagesInTurn());
    if (!inTurn) {
        display->setStopName(text);
        return;
    }
    // Japanese comes first, then each language that has a name for this row: with the order en, ko
    // and only an English name, the turns are ja, en.
    QList<widgets::StopNameTurn> turns{{QStringLiteral("ja"), text}};
    // An empty m_turnLanguages gets this far only if m_extra turned the turns on, so its order is
    // then there to use.
    for (const QString &language : m_turnLanguages.isEmpty() && m_extra ? m_extra->turnOrder() : m_turnLanguages)
        if (const board::StopName *name = language == u"ja" ? nullptr : nameIn(language))
            turns.append({language, name->name});
    // The setting is in seconds and the display takes milliseconds: 4 becomes 4000.
    const int dwellSeconds = m_extra ? m_extra->dwellSeconds() : settings::ExtraSettings::kDefaultDwellSeconds;
    if (turns.size() > 1)
        display->setStopNamesInTurn(turns, dwellSeconds * 1000);
    else
        display->setStopName(text);
}

void FarePanelBridge::loadStopNames(const QString &folder, const QString &routeText)
{
    // Emptied before reading, so that no stop is looked up among the names of the route loaded
    // before.
    m_names = {};
    QString error;
    board::readStopNamesFile(board::stopNamesFilePath(folder, routeText), m_names, error);
}

bool FarePanelBridge::clockDigitVisible() const
{
    // isHidden() asks about the digit's own state; isVisible() would also be false whenever the
    // panel window itself is not shown.
    return !m_farePanelWindow.clockDigit(0)->isHidden();
}

void FarePanelBridge::setClockTimerOn(bool on)
{
    if (on)
        m_farePanelWindow.clockTimer()->start();
    else
        m_farePanelWindow.clockTimer()->stop();
}

void FarePanelBridge::setClockDigitText(int digit, const QString &text)
{
    m_farePanelWindow.clockDigit(digit)->setValue(widgets::SegmentValue(text));
}

void FarePanelBridge::setKeypadLabel(int label, const QString &text)
{
    m_console.setKeypadLabel(label, text);
}

void FarePanelBridge::sendEntryFrameToBack(int index)
{
    m_console.sendEntryFrameToBack(index);
}

void FarePanelBridge::setControlEnabled(board::PanelControl control, bool enabled)
{
    m_console.setControlEnabled(control, enabled);
}

bool FarePanelBridge::lateNightFare() const
{
    return m_console.lateNightFare();
}

void FarePanelBridge::showMessage(const QString &text)
{
    if (m_messageSink) {
        m_messageSink(text);
        return;
    }
    // The application's title: the program's name as its menu entry shows it.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("ヨルカ"), text, QMessageBox::Ok, m_console.messageParent());
    // Blocks in an event loop of its own until the box is closed, so timers and other events still
    // run meanwhile.
    box.exec();
}

void FarePanelBridge::playSound(const QString &path, const QString &channel, bool synchronous, int pauseMs)
{
    m_sound.playSound(path, channel, synchronous ? 1 : 0, pauseMs);
}

void FarePanelBridge::processEvents()
{
    if (m_processesEvents)
        QCoreApplication::processEvents();
}

void FarePanelBridge::lampTestPause(int milliseconds)
{
    if (m_lampTestPauses)
        clock::waitHoldingInput(*m_clock, milliseconds);
}

void FarePanelBridge::loadAnnouncements(const QString &folder, const QString &routeText)
{
    if (m_tape)
        m_tape->loadAnnouncements(folder, routeText);
}

bool FarePanelBridge::VoiceAvailable() const
{
    return m_tape && m_tape->VoiceAvailable();
}

void FarePanelBridge::RedrawTicketPreview(int row)
{
    if (m_ticketPreview)
        m_ticketPreview->RedrawTicketPreview(row);
}

} // namespace yoruka::app
