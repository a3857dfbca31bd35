#pragma once
// The running simulator: a panel session with its control panel, the options
// dialog, the settings file, and the start-up and shutdown sequences in the
// order the unit runs them.

#include "settings/SettingsError.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>
#include <memory>

namespace yoruka::board {
class FareBoard;
}
namespace yoruka::clock {
class Clock;
}
namespace yoruka::options {
class OptionsDialog;
class OptionsModel;
} // namespace yoruka::options
namespace yoruka::sound {
class SoundPlayer;
class VoiceTape;
} // namespace yoruka::sound

namespace yoruka::app {

class CornerPlacement;
class FarePanelWindow;
class ControlPanel;
class FarePanelBridge;
class PanelBacklight;
class PanelSession;
class PanelSettings;
class SignFollower;
class SignWindow;
class SignWindowSettings;
class TicketPreview;

class Program : public QObject
{
    Q_OBJECT

public:
    // `showWindows` false builds everything without putting it on screen and
    // without the lamp test's pause (tests of the simulator's windows).
    explicit Program(bool showWindows = true);
    ~Program() override;

    // The load step of the fare panel: builds and places everything.
    void startUp();

    PanelSession &session() { return *m_session; }
    FarePanelWindow &farePanel();
    ControlPanel &controlPanel();
    // The options, which the logic reads and the settings file holds.
    options::OptionsModel &options();
    // The options dialog "オプション", a view of options(); made when first
    // asked for (the simulator asks at start-up).
    options::OptionsDialog &optionsDialog();
    bool hasOptionsDialog() const { return m_options != nullptr; }
    board::FareBoard &fareBoard();
    FarePanelBridge &bridge();
    TicketPreview &ticketPreview();
    sound::VoiceTape &voiceTape();
    sound::SoundPlayer &soundPlayer();
    PanelBacklight &backlight();
    // The settings file read at the end of start-up and written at the
    // confirmed exit.
    PanelSettings &settings() { return *m_settings; }

    // Puts everything that measures time on `clock`, after startUp().
    void setClock(clock::Clock &clock);

    // The fare data folder of the options.
    void setFareDataFolder(const QString &folder);
    // The fare data and announcement folders of this run only, after startUp
    // (see PanelSettings::useDataFolderForThisRun).
    void useDataFolderForThisRun(const QString &folder);
    // Types route and section on the keypad as the driver does and presses its "リセット".
    void setRouteOnKeypad(const QString &route, const QString &section);
    // Off: no voice engine, the tape stays "音合使用不可" and nothing reads the
    // voice settings. Before startUp.
    void setVoiceEnabled(bool enabled);

    // Loads a ticket plugin's information into the options' ticket page and
    // the preview; false (nothing changed) for a file that is no plugin.
    bool setTicketPlugin(const QString &path);

    // Where messages go instead of a message box (tests without windows);
    // given before startUp, it also takes the settings file's messages.
    void setMessageSink(std::function<void(const QString &)> sink);

    // The settings file read at the end of start-up and written at the
    // confirmed exit; "" (the default) reads and writes none.
    void setSettingsFile(const QString &path);
    QString settingsFile() const;
    // Read instead when the settings file does not exist yet (the system-wide
    // defaults); never written.
    void setDefaultSettingsFile(const QString &path);

    // See PanelSettings::load and save.
    settings::SettingsError LoadSettings();
    settings::SettingsError SaveSettings();

    // The close of the control panel: asks, and on Yes ends the program; a
    // settings file that cannot be written is shown in a message box first.
    void requestShutdown();
    // The end of the session (a logout, SIGTERM, SIGHUP, SIGINT): ends the
    // program as a confirmed close does, without asking and without waiting
    // for anyone: a settings file that cannot be written is reported through
    // Qt's message handler (standard error). Also ends a confirmed close that
    // shows such a message. Either end with a failed save exits with status 1.
    void endSession();
    // The program has ended (its exit status set) before the event loop that
    // would see the end: during start-up, inside a message box's own loop.
    bool hasEnded() const { return m_ended; }
    int exitStatus() const { return m_exitStatus; }

    // The destination signs window: shown for a route with a signs file, or
    // for every route when chosen (before startUp). Made when first asked
    // for: a run whose routes have no signs never builds it.
    void setSignsAlwaysShown(bool shown) { m_signsAlwaysShown = shown; }
    SignWindow &signWindow();
    SignFollower &signFollower() { return *m_signFollower; }

    // "設定...": the options dialog, modal; then the stop name laid out anew.
    void openOptions();

private:
    void connectControlPanel();
    void copyDigitSettingsFrom(int cell);
    void showVersion();
    // Who ended the program: the user, by answering the exit question, who is
    // there to read a message; or the session, with perhaps nobody there.
    enum class EndCause { ConfirmedExit, SessionEnd };
    void shutDown(EndCause cause);

    bool m_showWindows;
    bool m_signsAlwaysShown = false;
    bool m_ended = false;
    int m_exitStatus = 0;
    // The confirmed exit's message about a failed save is open.
    bool m_showingSaveFailure = false;
    QPointer<CornerPlacement> m_ctlPlacement;
    std::unique_ptr<PanelSession> m_session;
    std::unique_ptr<PanelSettings> m_settings;
    std::unique_ptr<options::OptionsDialog> m_options;
    // Where the signs window stands when it is made: below the fare panel.
    QPoint m_signWindowPlace;
    std::unique_ptr<SignWindow> m_signWindow;
    std::unique_ptr<SignFollower> m_signFollower;
    SignWindowSettings *m_signSettings = nullptr; // the window's child
};

} // namespace yoruka::app
