#pragma once
// The running program: the three windows and the program-wide parts, with the
// start-up and shutdown sequences in the order the unit runs them.

#include "options/ApplyTargets.h"

#include "settings/SettingsError.h"
#include "settings/SettingsRecords.h"

#include <QImage>
#include <QObject>
#include <QPointer>

#include <array>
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
class Form1;
class frmCtl;
class FarePanelBridge;
class TicketPreview;
class TapePanel;

class Program : public QObject, public options::BacklightTarget
{
    Q_OBJECT

public:
    // `showWindows` false builds everything without putting it on screen and
    // without the lamp test's pause, for commands that only draw the panel.
    explicit Program(bool showWindows = true);
    ~Program() override;

    // The load step of the fare panel: builds and places everything.
    void startUp();

    Form1 &farePanel() { return *m_form1; }
    frmCtl &controlPanel() { return *m_ctl; }
    // The options, which the logic reads and the settings file holds.
    options::OptionsModel &options() { return *m_optionsModel; }
    // The options dialog "オプション", a view of options(); made when first
    // asked for (the simulator asks at start-up, commands that only draw never).
    options::OptionsDialog &optionsDialog();
    bool hasOptionsDialog() const { return m_options != nullptr; }
    board::FareBoard &fareBoard() { return *m_board; }
    FarePanelBridge &bridge() { return *m_bridge; }
    TicketPreview &ticketPreview() { return *m_ticketPreview; }
    sound::VoiceTape &voiceTape() { return *m_tape; }
    sound::SoundPlayer &soundPlayer() { return *m_sound; }

    // Puts everything that measures time (the stop name's scroll, the lamp
    // test's pause, the synchronous sounds) on `clock`, after startUp().
    void setClock(clock::Clock &clock);

    // The fare data folder of the options.
    void setFareDataFolder(const QString &folder);
    // The fare data and announcement folders of this run
    // only, after startUp: the settings written keep the user's own folders,
    // unless the user chooses others during the run.
    void useDataFolderForThisRun(const QString &folder);
    // Types route and section on the keypad as the driver does (the keypad
    // frame to the front, 系統, the digits, 区間, the digits) and presses its
    // "リセット".
    void setRouteOnKeypad(const QString &route, const QString &section);
    // Off: no voice engine, the tape stays "音合使用不可" and nothing reads the
    // voice settings (a panel drawn for a preview). Before startUp.
    void setVoiceEnabled(bool enabled) { m_voiceEnabled = enabled; }

    // Loads a ticket plugin's information into the options' ticket page and
    // the preview; false (nothing changed) for a file that is no plugin.
    bool SetPlgin(const QString &path);

    // Where messages go instead of a message box (commands and tests without
    // windows); given before startUp, it also takes the settings file's messages.
    void setMessageSink(std::function<void(const QString &)> sink);

    // The settings file read at the end of start-up and written at the
    // confirmed exit; "" (the default) reads and writes none.
    void setSettingsFile(const QString &path) { m_settingsFile = path; }
    QString settingsFile() const { return m_settingsFile; }
    // Read instead when the settings file does not exist yet (the system-wide
    // defaults); never written.
    void setDefaultSettingsFile(const QString &path) { m_defaultSettingsFile = path; }

    // Reads the settings file and pushes it into the windows. No file: nothing
    // changes, no message. Any other failure shows its message and keeps what
    // was applied before it. Returns the failure (52/53 for no file).
    settings::SettingsError LoadSettings();
    // LoadSettings from `file` for a command that only draws: the file is read
    // as at start-up and never written back.
    settings::SettingsError LoadSettingsReadOnly(const QString &file);
    // Collects the settings from the windows and writes the file; a failure
    // shows its message and leaves the previous file as it was.
    settings::SettingsError SaveSettings();

    // The close of the control panel: asks, and on Yes ends the program.
    void requestShutdown();
    // The end of the session (a logout, SIGTERM, SIGHUP, SIGINT): ends the
    // program as a confirmed close does, without asking. Only the first call counts.
    void endSession();

    // The backlight buttons' operation: the panel picture and label colour of
    // state `index` (0 OFF, 1 ON1, 2 ON2).
    void Option4_Click(int index) override;
    int selectedBacklight() const override;

    // "設定...": the options dialog, modal; then the stop name laid out anew.
    void Command4Click();

private:
    void createControlPanel();
    void loadControlPanel();
    void connectControlPanel();
    void HScroll1Change(int index);
    void copyDigitSettingsFrom(int cell);
    void showVersion();
    void shutDown();
    settings::SettingsRecords collectSettings() const;

    bool m_showWindows;
    bool m_ended = false;
    bool m_voiceEnabled = true;
    // The folders of this run and the user's own ones they stand in for.
    QString m_runDataFolder;
    std::array<QString, 2> m_userDataFolders;
    QString m_settingsFile;
    QString m_defaultSettingsFile;
    std::function<void(const QString &)> m_messageSink;
    QPointer<CornerPlacement> m_ctlPlacement;
    // The built-in panel pictures of the three backlight states; all three
    // start as the one built-in picture.
    std::array<QImage, 3> m_imgRes;
    std::unique_ptr<sound::SoundPlayer> m_sound;
    std::unique_ptr<options::OptionsModel> m_optionsModel;
    std::unique_ptr<Form1> m_form1;
    std::unique_ptr<options::OptionsDialog> m_options;
    std::unique_ptr<frmCtl> m_ctl;
    std::unique_ptr<FarePanelBridge> m_bridge;
    std::unique_ptr<board::FareBoard> m_board;
    std::unique_ptr<TicketPreview> m_ticketPreview;
    std::unique_ptr<TapePanel> m_tapePanel;
    std::unique_ptr<sound::VoiceTape> m_tape;
};

} // namespace yoruka::app
