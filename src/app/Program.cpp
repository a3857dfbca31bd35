/*
 * Ties a panel session to its windows, options dialog and settings file, and runs them from
 * start-up to exit. The connections made in startUp carry clicks on the control panel to the fare
 * board, the voice tape or the backlight, while a hook on the bridge makes the signs follow the
 * stop. The sign follower and the corner placement come only with startUp; the signs window and
 * the options dialog are made on first request. A confirmed close and the end of the session both
 * end in shutDown, and their tests of m_ended keep it from running twice.
 */
#include "app/Program.h"

#include "app/ControlPanel.h"
#include "app/CornerPlacement.h"
#include "app/EntryFrames.h"
#include "app/FarePanelBridge.h"
#include "app/FarePanelWindow.h"
#include "app/PanelBacklight.h"
#include "app/PanelSession.h"
#include "app/PanelSettings.h"
#include "app/SignFollower.h"
#include "app/SignWindow.h"
#include "app/SignWindowSettings.h"
#include "app/TapePanel.h"
#include "app/TicketPreview.h"
#include "board/FareBoard.h"
#include "companion/InfoBox.h"
#include "companion/JapaneseUi.h"
#include "files/FolderPath.h"
#include "options/OptionsDialog.h"
#include "options/OptionsModel.h"
#include "panel/VersionText.h"
#include "settings/ExtraSettings.h"
#include "sound/SoundPlayer.h"
#include "sound/VoiceTape.h"
#include "widgets/DigitList.h"
#include "widgets/SegmentDisplay.h"
#include "widgets/SegmentSettingsCopy.h"
#include "widgets/StopNameDisplay.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QDebug>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace yoruka::app {

namespace {
// The fare data and announcement folders.
constexpr options::OptionId kDataFolders[2] = {options::OptionId::FareDataFolder,
                                               options::OptionId::AnnouncementFolder};

// completeBaseName cuts at the last dot only, so an executable named yoruka-1.2 gives "yoruka-1".
QString executableBaseName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

// The control panel is asked for even when no window is shown, because startUp and controlPanel()
// take it by reference.
PanelSession::Setup simulatorSetup(bool showWindows)
{
    PanelSession::Setup setup;
    setup.controlPanel = true;
    setup.lampTestPauses = showWindows;
    return setup;
}
} // namespace

// m_session is declared before m_settings, so it exists when PanelSettings takes a reference to it
// and is destroyed after it. The callback may run at any time: m_ctlPlacement is a QPointer, null
// before startUp and again once the placement is deleted, and deleting null does nothing.
Program::Program(bool showWindows)
    : m_showWindows(showWindows), m_session(std::make_unique<PanelSession>(simulatorSetup(showWindows))),
      m_settings(std::make_unique<PanelSettings>(*m_session))
{
    // A stored place of the control panel replaces the corner placement.
    m_settings->setControlPanelPlaced([this] { delete m_ctlPlacement; });
}

// The hook's lambda uses m_signFollower, which is destroyed before m_session because it is
// declared later. Clearing the hook first keeps the session from calling into a follower that is
// gone. Without a follower startUp never set a hook, so there is nothing to clear.
Program::~Program()
{
    // The signs go before the session whose board could still show a stop.
    if (m_signFollower)
        bridge().setStopNameHook({});
}

// Runs once per Program: the connections made here are not unique ones, so a second run would make
// one click act twice.
void Program::startUp()
{
    // 1.-3. The sounds, the cells, the built-in options and picture, the
    //    control panel and the engine, the options applied.
    m_session->start();
    connectControlPanel();
    FarePanelWindow &form1 = m_session->farePanel();
    ControlPanel &ctl = m_session->controlPanel();
    settings::ExtraSettings &extra = m_session->extraSettings();
    // The value is taken here, so setSignsAlwaysShown called after this point has no effect until
    // the extra settings next report a change.
    m_signFollower = std::make_unique<SignFollower>([this]() -> SignWindow & { return signWindow(); },
                                                    m_signsAlwaysShown || extra.signsAlwaysShown(), m_showWindows);
    // The board's state, the folder and the button are read at each call, not captured as values,
    // so a fare data folder changed in the options counts from the next call on.
    const auto followSigns = [this, &ctl] {
        m_signFollower->follow(fareBoard().state(), files::withSeparator(options().fareDataFolder()),
                               ctl.displayClearButton()->isChecked());
    };
    // The name handed over is ignored: the call only marks the moment to read the board's state
    // again.
    bridge().setStopNameHook([followSigns](const QString &) { followSigns(); });
    // The choice of our own settings, as read and as changed in the options.
    connect(&extra, &settings::ExtraSettings::changed, this, [this, &extra, followSigns] {
        // A true m_signsAlwaysShown wins over the stored choice, so unticking that choice then
        // changes nothing.
        m_signFollower->setAlwaysShown(m_signsAlwaysShown || extra.signsAlwaysShown());
        followSigns();
    });

    // 4. The options dialog exists, hidden; its controls are built when it is
    //    first opened. Windows never shown have no dialog.
    if (m_showWindows)
        optionsDialog();

    // 5. The control panel shows, on top.
    if (m_showWindows) {
        ctl.show();
        ctl.raise();
    }

    // 6. Fare panel at the top-left, control panel at the bottom-right.
    const QRect screen = form1.screen()->geometry();
    // These are the default places. The settings file is read after them, in step 9, because it
    // can move the windows again.
    form1.move(screen.topLeft());
    // The signs below the fare panel, where they hide neither window.
    m_signWindowPlace = QPoint(screen.left(), screen.top() + form1.height() + 8);
    // The signs window may have been asked for before startUp; then it gets its place here,
    // otherwise signWindow() hands it over later. On a screen starting at (0, 0) with a fare panel
    // 200 pixels high, the place is (0, 208).
    if (m_signSettings)
        m_signSettings->setDefaultPlace(m_signWindowPlace);
    // Reading the settings file below may delete this object through the callback set in the
    // constructor, so it is not to be used after the load without testing m_ctlPlacement.
    m_ctlPlacement = new CornerPlacement(&ctl);
    m_ctlPlacement->place();

    // 7. The fare panel's shape: its client rectangle. 8. Redraw.
    form1.applyClientShape();
    form1.update();

    // 9. The settings file.
    if (!m_settings->file().isEmpty())
        m_settings->load();

    // The load step is over: the fare panel shows, below the control panel.
    // Both come up in front of the program that started this one (the route
    // editor's F5), the control panel active: a window manager is asked
    // through _NET_ACTIVE_WINDOW, which a started window otherwise lacks.
    if (m_showWindows) {
        form1.show();
        form1.raise();
        ctl.raise();
        ctl.activateWindow();
    }
}

// The settings object has the window as its parent and is deleted with it, so m_signSettings is a
// plain pointer. Before startUp has worked out the place, m_signWindowPlace is still (0, 0).
SignWindow &Program::signWindow()
{
    if (!m_signWindow) {
        m_signWindow = std::make_unique<SignWindow>();
        m_signSettings = new SignWindowSettings(*m_signWindow, m_session->extraSettings(), m_signWindow.get());
        m_signSettings->setDefaultPlace(m_signWindowPlace);
    }
    return *m_signWindow;
}

FarePanelWindow &Program::farePanel()
{
    return m_session->farePanel();
}

ControlPanel &Program::controlPanel()
{
    return m_session->controlPanel();
}

options::OptionsModel &Program::options()
{
    return m_session->options();
}

board::FareBoard &Program::fareBoard()
{
    return m_session->fareBoard();
}

FarePanelBridge &Program::bridge()
{
    return m_session->bridge();
}

// The session must have a ticket preview: its pointer is dereferenced without a test.
// optionsDialog() passes the pointer itself on.
TicketPreview &Program::ticketPreview()
{
    return *m_session->ticketPreview();
}

sound::VoiceTape &Program::voiceTape()
{
    return *m_session->voiceTape();
}

sound::SoundPlayer &Program::soundPlayer()
{
    return m_session->soundPlayer();
}

PanelBacklight &Program::backlight()
{
    return m_session->backlight();
}

// The lambdas keep plain pointers to objects reached through the session, so those must not be
// replaced while the connections stand. Each connection has this Program as its receiver or
// context and ends with it.
void Program::connectControlPanel()
{
    ControlPanel *ctl = &m_session->controlPanel();
    board::FareBoard *board = &m_session->fareBoard();
    ListEntryFrame *lists = ctl->listFrame();
    KeypadEntryFrame *keypad = ctl->keypadFrame();

    connect(ctl, &ControlPanel::closeRequested, this, &Program::requestShutdown);
    // The signal tells only which list was clicked; the row is read from that list at the moment
    // of the click. The section lists below work the same way.
    connect(lists, &ListEntryFrame::routeListClicked, this,
            [board, lists](int i) { board->selectRouteDigit(i, lists->routeList(i)->selectedRow()); });
    connect(lists, &ListEntryFrame::sectionListClicked, this,
            [board, lists](int i) { board->selectSectionDigit(i, lists->sectionList(i)->selectedRow()); });
    connect(lists, &ListEntryFrame::resetClicked, this, [board] { board->resetFromLists(); });
    connect(keypad, &KeypadEntryFrame::keyClicked, this, [board](int k) { board->pressKey(k); });
    connect(keypad, &KeypadEntryFrame::resetClicked, this, [board] { board->resetFromKeypad(); });
    // The casts are needed because a braced list in a range-for must hold elements of one type.
    for (EntryFrame *frame : {static_cast<EntryFrame *>(lists), static_cast<EntryFrame *>(keypad)})
        connect(frame, &EntryFrame::doubleClicked, this, [board](int i) { board->sendEntryFrameBack(i); });
    for (int i = 0; i < 2; ++i)
        connect(ctl->stepButton(i), &QPushButton::clicked, this, [board, i] { board->step(i); });
    // clicked carries the button's state after the click. A setChecked from code does not emit it
    // and so does not reach the board this way.
    connect(ctl->displayClearButton(), &QPushButton::clicked, this,
            [board](bool ticked) { board->setDisplayCleared(ticked); });
    sound::VoiceTape *tape = m_session->voiceTape();
    connect(ctl->tapeButton(0), &QPushButton::clicked, this, [tape] { tape->TapeBack(); });
    connect(ctl->tapeButton(1), &QPushButton::clicked, this, [tape] { tape->TapeNext(); });
    connect(ctl->tapeButton(2), &QPushButton::clicked, this, [tape] { tape->StopSpeaking(); });
    connect(ctl->tapeButton(3), &QPushButton::clicked, this, [tape] { tape->ShowVoiceSettings(); });

    PanelBacklight *backlight = &m_session->backlight();
    for (int i = 0; i < 3; ++i)
        connect(ctl->backlightButton(i), &QPushButton::clicked, this,
                [backlight, i] { backlight->selectBacklight(i); });
    connect(ctl->settingsButton(), &QPushButton::clicked, this, &Program::openOptions);
    connect(ctl->versionButton(), &QPushButton::clicked, this, &Program::showVersion);

    connect(&m_session->farePanel(), &FarePanelWindow::fareCellDoubleClicked, this, &Program::copyDigitSettingsFrom);
}

// The targets are handed over once, when the dialog is made, and later calls return the same
// dialog. They belong to the session, so m_options is declared after m_session and destroyed
// before it.
options::OptionsDialog &Program::optionsDialog()
{
    if (!m_options) {
        FarePanelWindow *form1 = &m_session->farePanel();
        m_options = std::make_unique<options::OptionsDialog>(m_session->options(), form1);
        m_options->setTargets(form1, &m_session->backlight());
        m_options->setExtraSettings(m_session->extraSettings());
        m_options->setTicketPreviewTarget(m_session->ticketPreview());
    }
    return *m_options;
}

void Program::openOptions()
{
    FarePanelWindow &form1 = m_session->farePanel();
    options::showOptionsModal(optionsDialog(), form1, m_session->controlPanel());
    const board::FareBoardState &state = m_session->fareBoard().state();
    // Through the fare board's view, so that the names in turn follow the options too.
    FarePanelBridge &view = m_session->bridge();
    // Setting an empty name first makes the stop's name a change even when it is the same as
    // before the dialog. The row shown is the one after CurrentRow: with CurrentRow 3, row 4 gives
    // both the stop row and the name.
    view.setStopName(QString());
    view.setStopRow(state.CurrentRow + 1);
    view.setStopName(state.table.row(state.CurrentRow + 1).StopName);
}

void Program::setVoiceEnabled(bool enabled)
{
    m_session->setVoiceEnabled(enabled);
}

void Program::setFareDataFolder(const QString &folder)
{
    m_session->setFareDataFolder(folder);
}

// Goes to the settings and not to the session, unlike setFareDataFolder, because the folder is for
// this run only.
void Program::useDataFolderForThisRun(const QString &folder)
{
    m_settings->useDataFolderForThisRun(folder);
}

void Program::setRouteOnKeypad(const QString &route, const QString &section)
{
    m_session->setRouteOnKeypad(route, section);
}

bool Program::setTicketPlugin(const QString &path)
{
    return m_session->setTicketPlugin(path);
}

// The cell index must be a valid one, since the cell is dereferenced at once. The callback lets
// the editing function switch the control panel off and on.
void Program::copyDigitSettingsFrom(int cell)
{
    FarePanelWindow &form1 = m_session->farePanel();
    ControlPanel *ctl = &m_session->controlPanel();
    widgets::editAndCopyDigitSettings(*form1.fareCell(cell), form1.fareCells(),
                                      [ctl](bool enabled) { ctl->setEnabled(enabled); });
}

void Program::showVersion()
{
    FarePanelWindow &form1 = m_session->farePanel();
    form1.setEnabled(false);
    companion::Call_dlg110(&m_session->controlPanel(), 1,
                           panel::versionText(executableBaseName(), QDate::currentDate().year()));
    form1.setEnabled(true);
}

void Program::setClock(clock::Clock &clock)
{
    m_session->setClock(clock);
}

void Program::requestShutdown()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("ヨルカの終了確認"), QStringLiteral("ヨルカを終了しますか？"),
                    QMessageBox::Yes | QMessageBox::No, &m_session->controlPanel());
    box.setDefaultButton(QMessageBox::Yes);
    companion::setJapaneseButtonTexts(box);
    // The session can end while the question is open, because the box runs its own event loop.
    // shutDown has then run already, and a Yes must not start it again.
    if (box.exec() != QMessageBox::Yes || m_ended)
        return;
    shutDown(EndCause::ConfirmedExit);
}

// After the end has begun, a call matters only while the save message is open: exit leaves that
// message's loop, so save() returns and shutDown goes on. Otherwise a further call does nothing.
void Program::endSession()
{
    if (!m_ended)
        shutDown(EndCause::SessionEnd);
    else if (m_showingSaveFailure)
        QCoreApplication::exit(1); // closes the message box; shutDown ends the program
}

void Program::shutDown(EndCause cause)
{
    // Set before anything else, because the save below can open a message box whose loop may
    // deliver endSession again.
    m_ended = true;
    // Clear the stop name, give up the window shapes, close the sounds, drop
    // the voice, write the settings; then end at once.
    FarePanelWindow &form1 = m_session->farePanel();
    ControlPanel &ctl = m_session->controlPanel();
    form1.stopNameDisplay()->setStopName(QString());
    form1.clearWindowShape();
    ctl.keypadFrame()->releaseKeyShapes();
    m_session->soundPlayer().CloseAllSounds();
    m_session->voiceTape()->ReleaseVoice();
    settings::SettingsError saved;
    if (cause == EndCause::ConfirmedExit) {
        // Raised before it is known whether the save fails, and lowered as soon as it returns, so
        // endSession sees it only during save().
        m_showingSaveFailure = true;
        saved = m_settings->save();
        m_showingSaveFailure = false;
    } else {
        saved = m_settings->write();
        if (!saved.ok())
            qCritical().noquote() << QCoreApplication::translate("Program",
                                                                 "%1: the settings were not saved (Code:%2): %3")
                                         .arg(executableBaseName())
                                         .arg(saved.code)
                                         .arg(saved.description);
    }
    ctl.allowClose();
    // QCoreApplication::exit has no effect when no event loop runs, as during startUp, so the
    // status is also kept for exitStatus().
    m_exitStatus = saved.ok() ? 0 : 1;
    QCoreApplication::exit(m_exitStatus);
}

void Program::setMessageSink(std::function<void(const QString &)> sink)
{
    m_session->setMessageSink(std::move(sink));
}

// startUp reads the file only if a name is set by then, so a name given later needs a call of
// LoadSettings().
void Program::setSettingsFile(const QString &path)
{
    m_settings->setFile(path);
}

QString Program::settingsFile() const
{
    return m_settings->file();
}

void Program::setDefaultSettingsFile(const QString &path)
{
    m_settings->setDefaultFile(path);
}

settings::SettingsError Program::LoadSettings()
{
    return m_settings->load();
}

settings::SettingsError Program::SaveSettings()
{
    return m_settings->save();
}

} // namespace yoruka::app
