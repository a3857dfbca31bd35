#pragma once
// The panel engine without the simulator's windows: the fare board, the
// options, the fare panel (drawn wherever its owner draws it), the sounds, and
// the console the board reads. The console is the control panel (hidden) when
// the session is set up with one — for pictures that show it, the ticket
// preview, the settings file's console record and the voice tape — and plain
// values otherwise. The simulator, the tools' pictures and videos and the
// editor's preview are all made of one.

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace yoruka::board {
class FareBoard;
}
namespace yoruka::clock {
class Clock;
}
namespace yoruka::options {
class OptionsModel;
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
class FarePanelBridge;
class FarePanelWindow;
class ControlPanel;
class PanelBacklight;
class TapePanel;
class TicketPreview;

class PanelSession : public QObject
{
    Q_OBJECT

public:
    struct Setup
    {
        // A control panel, never shown by the session; without it the ticket
        // preview and the voice tape are not there either.
        bool controlPanel = false;
        // Off: the tape has no voice engine and reads no voice settings.
        bool voice = true;
        // The lamp test waits its time (the simulator, a video) or not (a picture).
        bool lampTestPauses = false;
        // Off for a panel drawn inside another program's handlers (the
        // editor's preview): its pending events must not run in the middle of them.
        bool processesEvents = true;
        // Where messages go instead of a message box; none: a box.
        std::function<void(const QString &)> messageSink;
    };

    explicit PanelSession(Setup setup);
    ~PanelSession() override;

    // Before start(): see Setup::voice.
    void setVoiceEnabled(bool enabled) { m_setup.voice = enabled; }

    // The first steps of the fare panel's load: the sounds closed, the cells
    // at 0, the built-in options and panel picture, the console and the board,
    // the voice looked for, the options applied.
    void start();

    FarePanelWindow &farePanel() { return *m_farePanelWindow; }
    bool hasControlPanel() const { return m_ctl != nullptr; }
    // Only for a session set up with one.
    ControlPanel &controlPanel() { return *m_ctl; }
    options::OptionsModel &options() { return *m_options; }
    // The settings the unit's settings file has no room for (the stop names
    // in other languages in turn, ...), read at the moment of use.
    settings::ExtraSettings &extraSettings() { return *m_extra; }
    board::FareBoard &fareBoard() { return *m_board; }
    PanelBacklight &backlight() { return *m_backlight; }
    sound::SoundPlayer &soundPlayer() { return *m_sound; }
    FarePanelBridge &bridge() { return *m_bridge; }
    // Null without a control panel.
    TicketPreview *ticketPreview() { return m_ticketPreview.get(); }
    sound::VoiceTape *voiceTape() { return m_tape.get(); }

    // Puts everything that measures time (the stop name's scroll, the lamp
    // test's pause, the synchronous sounds) on `clock`, after start().
    void setClock(clock::Clock &clock);
    void setLampTestPauses(bool pauses);
    void setMessageSink(std::function<void(const QString &)> sink);
    // A message as the board shows it (into the sink or a box).
    void showMessage(const QString &text);

    // The late-night fare (深夜料金): the control panel's check box, or the
    // value kept without one.
    bool lateNight() const;
    void setLateNight(bool on);
    // The stop name's scroll speed as its slider sets it (ｽｸﾛｰﾙ速度), with or
    // without the control panel.
    void setNameScrollSpeed(int speed);

    // The fare data folder of the options.
    void setFareDataFolder(const QString &folder);
    // Types route and section on the keypad as the driver does (the keypad
    // frame to the front, 系統, the digits, 区間, the digits) and presses its
    // "リセット".
    void setRouteOnKeypad(const QString &route, const QString &section);
    // Loads a ticket plugin's information into the options' ticket page and
    // the preview; false (nothing changed) for a file that is no plugin.
    bool setTicketPlugin(const QString &path);

private:
    void buildConsole();
    void buildTape();
    void showSliderValue(int index);

    Setup m_setup;
    std::unique_ptr<sound::SoundPlayer> m_sound;
    std::unique_ptr<options::OptionsModel> m_options;
    std::unique_ptr<settings::ExtraSettings> m_extra;
    std::unique_ptr<FarePanelWindow> m_farePanelWindow;
    std::unique_ptr<ControlPanel> m_ctl;
    std::unique_ptr<ConsoleControls> m_console;
    std::unique_ptr<PanelBacklight> m_backlight;
    std::unique_ptr<FarePanelBridge> m_bridge;
    std::unique_ptr<board::FareBoard> m_board;
    std::unique_ptr<TicketPreview> m_ticketPreview;
    std::unique_ptr<TapePanel> m_tapePanel;
    std::unique_ptr<sound::VoiceTape> m_tape;
};

} // namespace yoruka::app
