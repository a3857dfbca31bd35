#pragma once
// The running program: the three windows and the program-wide parts, with the
// start-up and shutdown sequences in the order the unit runs them.

#include "options/SetPropTarget.h"

#include <QImage>
#include <QObject>

#include <array>
#include <memory>

namespace yoruka::board {
class FareBoard;
}
namespace yoruka::clock {
class Clock;
}
namespace yoruka::options {
class frmOption;
}
namespace yoruka::sound {
class SoundPlayer;
}

namespace yoruka::app {

class Form1;
class frmCtl;
class FarePanelBridge;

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
    options::frmOption &optionsDialog() { return *m_options; }
    board::FareBoard &fareBoard() { return *m_board; }
    FarePanelBridge &bridge() { return *m_bridge; }
    sound::SoundPlayer &soundPlayer() { return *m_sound; }

    // Puts everything that measures time (the stop name's scroll, the lamp
    // test's pause, the synchronous sounds) on `clock`, after startUp().
    void setClock(clock::Clock &clock);

    // The fare data folder of the options (Text2(0)).
    void setFareDataFolder(const QString &folder);

    // The close of the control panel: asks, and on Yes ends the program.
    void requestShutdown();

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

    bool m_showWindows;
    // The built-in panel pictures of the three backlight states; all three
    // start as the one built-in picture.
    std::array<QImage, 3> m_imgRes;
    std::unique_ptr<sound::SoundPlayer> m_sound;
    std::unique_ptr<Form1> m_form1;
    std::unique_ptr<options::frmOption> m_options;
    std::unique_ptr<frmCtl> m_ctl;
    std::unique_ptr<FarePanelBridge> m_bridge;
    std::unique_ptr<board::FareBoard> m_board;
};

} // namespace yoruka::app
