#pragma once
// The fare board engine's view of the windows: the fare panel's cells and
// stop-name display, the console's controls, message boxes and sounds.

#include "board/FarePanelView.h"
#include "board/StopNames.h"

#include <functional>

namespace yoruka::clock {
class Clock;
}
namespace yoruka::settings {
class ExtraSettings;
}
namespace yoruka::sound {
class SoundPlayer;
class VoiceTape;
} // namespace yoruka::sound

namespace yoruka::app {

class ConsoleControls;
class FarePanelWindow;
class TicketPreview;

class FarePanelBridge : public board::FarePanelView
{
public:
    FarePanelBridge(FarePanelWindow &form1, ConsoleControls &console, sound::SoundPlayer &sound);

    // Commands that only draw the panel skip the lamp test's pause.
    void setLampTestPauses(bool pauses) { m_lampTestPauses = pauses; }
    // A panel drawn inside another program's handlers (the editor's preview)
    // must not run that program's pending events in the middle of them.
    void setProcessesEvents(bool processes) { m_processesEvents = processes; }
    // What draws the ticket at each stop display.
    void setTicketPreview(TicketPreview *preview) { m_ticketPreview = preview; }
    // The voice tape that resets load announcements into (none: no tape).
    void setVoiceTape(sound::VoiceTape *tape) { m_tape = tape; }
    // The clock the lamp test's pause runs on: the real one unless set.
    void setClock(clock::Clock &clock) { m_clock = &clock; }
    // Whether and in which languages a stop's name is shown in turn after the
    // Japanese one, read at every stop (none: Japanese only).
    void setExtraSettings(const settings::ExtraSettings *extra) { m_extra = extra; }
    // Shows each stop in this language alone (its Japanese name where it has
    // none); "" (the default) follows the extra settings.
    void setShownLanguage(const QString &language) { m_shownLanguage = language; }
    // The languages in turn after Japanese, instead of the extra settings'
    // (empty: theirs); the turns are on while this is set.
    void setTurnLanguages(const QStringList &languages) { m_turnLanguages = languages; }
    const board::StopNameTable &stopNames() const { return m_names; }
    // Where messages go instead of a message box (commands without windows).
    void setMessageSink(std::function<void(const QString &)> sink) { m_messageSink = std::move(sink); }
    // Told after each text the stop-name display is given (a stop, a notice,
    // the display cleared): what follows the trip beside the panel.
    void setStopNameHook(std::function<void(const QString &)> hook) { m_stopNameHook = std::move(hook); }

    void setCellValue(int cell, std::int16_t value) override;
    void setCellText(int cell, const QString &text) override;
    void resetSegments(int cell, bool lit) override;

    int prefixMode() const override;
    void setPrefixMode(int mode) override;
    void setStopName(const QString &text) override;
    void setStopRow(int row) override { m_stopRow = row; }
    void loadStopNames(const QString &folder, const QString &routeText) override;

    bool clockDigitVisible() const override;
    void setClockTimerOn(bool on) override;
    void setClockDigitText(int digit, const QString &text) override;

    void setKeypadLabel(int label, const QString &text) override;
    void sendEntryFrameToBack(int index) override;

    void setControlEnabled(board::PanelControl control, bool enabled) override;
    bool lateNightFare() const override;

    void showMessage(const QString &text) override;

    void playSound(const QString &path, const QString &channel, bool synchronous, int pauseMs) override;

    void processEvents() override;
    void lampTestPause(int milliseconds) override;

    void loadAnnouncements(const QString &folder, const QString &routeText) override;
    bool VoiceAvailable() const override;

    void RedrawTicketPreview(int row) override;

private:
    FarePanelWindow &m_farePanelWindow;
    ConsoleControls &m_console;
    sound::SoundPlayer &m_sound;
    TicketPreview *m_ticketPreview = nullptr;
    sound::VoiceTape *m_tape = nullptr;
    bool m_lampTestPauses = true;
    bool m_processesEvents = true;
    clock::Clock *m_clock;
    const settings::ExtraSettings *m_extra = nullptr;
    board::StopNameTable m_names;
    int m_stopRow = 0;
    QString m_shownLanguage;
    QStringList m_turnLanguages;
    std::function<void(const QString &)> m_stopNameHook;
    std::function<void(const QString &)> m_messageSink;
};

} // namespace yoruka::app
