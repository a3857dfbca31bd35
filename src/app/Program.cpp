#include "app/Program.h"

#include "app/CornerPlacement.h"
#include "app/EntryFrames.h"
#include "app/FarePanelBridge.h"
#include "app/Form1.h"
#include "app/PanelBacklight.h"
#include "app/PanelSession.h"
#include "app/PanelSettings.h"
#include "app/TapePanel.h"
#include "app/TicketPreview.h"
#include "app/frmCtl.h"
#include "board/FareBoard.h"
#include "companion/InfoBox.h"
#include "companion/JapaneseUi.h"
#include "options/OptionsDialog.h"
#include "options/OptionsModel.h"
#include "panel/VersionText.h"
#include "sound/SoundPlayer.h"
#include "sound/VoiceTape.h"
#include "widgets/ChimeiCtl_DX.h"
#include "widgets/DegitCtl.h"
#include "widgets/DegitSettingsCopy.h"
#include "widgets/DigitList.h"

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

QString executableBaseName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

PanelSession::Setup simulatorSetup(bool showWindows)
{
    PanelSession::Setup setup;
    setup.controlPanel = true;
    setup.lampTestPauses = showWindows;
    return setup;
}
} // namespace

Program::Program(bool showWindows)
    : m_showWindows(showWindows), m_session(std::make_unique<PanelSession>(simulatorSetup(showWindows))),
      m_settings(std::make_unique<PanelSettings>(*m_session))
{
    // A stored place of the control panel replaces the corner placement.
    m_settings->setControlPanelPlaced([this] { delete m_ctlPlacement; });
}

Program::~Program() = default;

void Program::startUp()
{
    // 1.-3. The sounds, the cells, the built-in options and picture, the
    //    control panel and the engine, the options applied.
    m_session->start();
    connectControlPanel();
    Form1 &form1 = m_session->farePanel();
    frmCtl &ctl = m_session->controlPanel();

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
    form1.move(screen.topLeft());
    m_ctlPlacement = new CornerPlacement(&ctl);
    m_ctlPlacement->place();

    // 7. The fare panel's shape: its client rectangle. 8. Redraw.
    form1.applyClientShape();
    form1.update();

    // 9. The settings file.
    if (!m_settings->file().isEmpty())
        m_settings->load();

    // The load step is over: the fare panel shows, below the control panel.
    if (m_showWindows) {
        form1.show();
        ctl.raise();
    }
}

Form1 &Program::farePanel()
{
    return m_session->farePanel();
}

frmCtl &Program::controlPanel()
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

void Program::connectControlPanel()
{
    frmCtl *ctl = &m_session->controlPanel();
    board::FareBoard *board = &m_session->fareBoard();
    ListEntryFrame *lists = ctl->listFrame();
    KeypadEntryFrame *keypad = ctl->keypadFrame();

    connect(ctl, &frmCtl::closeRequested, this, &Program::requestShutdown);
    connect(lists, &ListEntryFrame::routeListClicked, this,
            [board, lists](int i) { board->List2Click(i, lists->List2(i)->selectedRow()); });
    connect(lists, &ListEntryFrame::sectionListClicked, this,
            [board, lists](int i) { board->List3Click(i, lists->List3(i)->selectedRow()); });
    connect(lists, &ListEntryFrame::resetClicked, this, [board] { board->Command1Click(0); });
    connect(keypad, &KeypadEntryFrame::keyClicked, this, [board](int k) { board->CommandButton1Click(k); });
    connect(keypad, &KeypadEntryFrame::resetClicked, this, [board] { board->Command1Click(1); });
    for (EntryFrame *frame : {static_cast<EntryFrame *>(lists), static_cast<EntryFrame *>(keypad)})
        connect(frame, &EntryFrame::doubleClicked, this, [board](int i) { board->Frame1DblClick(i); });
    for (int i = 0; i < 2; ++i)
        connect(ctl->Command2(i), &QPushButton::clicked, this, [board, i] { board->Command2Click(i); });
    connect(ctl->Check1(), &QPushButton::clicked, this, [board](bool ticked) { board->Check1Click(ticked); });
    sound::VoiceTape *tape = m_session->voiceTape();
    connect(ctl->tapeButton(0), &QPushButton::clicked, this, [tape] { tape->TapeBack(); });
    connect(ctl->tapeButton(1), &QPushButton::clicked, this, [tape] { tape->TapeNext(); });
    connect(ctl->tapeButton(2), &QPushButton::clicked, this, [tape] { tape->StopSpeaking(); });
    connect(ctl->tapeButton(3), &QPushButton::clicked, this, [tape] { tape->ShowVoiceSettings(); });

    PanelBacklight *backlight = &m_session->backlight();
    for (int i = 0; i < 3; ++i)
        connect(ctl->Option4(i), &QPushButton::clicked, this, [backlight, i] { backlight->Option4_Click(i); });
    connect(ctl->Command4(), &QPushButton::clicked, this, &Program::Command4Click);
    connect(ctl->Command8(), &QPushButton::clicked, this, &Program::showVersion);

    connect(&m_session->farePanel(), &Form1::fareCellDoubleClicked, this, &Program::copyDigitSettingsFrom);
}

options::OptionsDialog &Program::optionsDialog()
{
    if (!m_options) {
        Form1 *form1 = &m_session->farePanel();
        m_options = std::make_unique<options::OptionsDialog>(m_session->options(), form1);
        m_options->setTargets(form1, &m_session->backlight());
        m_options->setTicketPreviewTarget(m_session->ticketPreview());
    }
    return *m_options;
}

void Program::Command4Click()
{
    Form1 &form1 = m_session->farePanel();
    options::showOptionsModal(optionsDialog(), form1, m_session->controlPanel());
    const board::FareBoardState &state = m_session->fareBoard().state();
    form1.ChimeiCtl()->SetChimei(QString());
    form1.ChimeiCtl()->SetChimei(state.table.row(state.CurrentRow + 1).StopName);
}

void Program::setVoiceEnabled(bool enabled)
{
    m_session->setVoiceEnabled(enabled);
}

void Program::setFareDataFolder(const QString &folder)
{
    m_session->setFareDataFolder(folder);
}

void Program::useDataFolderForThisRun(const QString &folder)
{
    m_settings->useDataFolderForThisRun(folder);
}

void Program::setRouteOnKeypad(const QString &route, const QString &section)
{
    m_session->setRouteOnKeypad(route, section);
}

bool Program::SetPlgin(const QString &path)
{
    return m_session->SetPlgin(path);
}

void Program::copyDigitSettingsFrom(int cell)
{
    Form1 &form1 = m_session->farePanel();
    frmCtl *ctl = &m_session->controlPanel();
    widgets::editAndCopyDigitSettings(*form1.Degit(cell), form1.fareCells(),
                                      [ctl](bool enabled) { ctl->setEnabled(enabled); });
}

void Program::showVersion()
{
    Form1 &form1 = m_session->farePanel();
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
    if (box.exec() != QMessageBox::Yes || m_ended)
        return;
    shutDown(EndCause::ConfirmedExit);
}

void Program::endSession()
{
    if (!m_ended)
        shutDown(EndCause::SessionEnd);
    else if (m_showingSaveFailure)
        QCoreApplication::exit(1); // closes the message box; shutDown ends the program
}

void Program::shutDown(EndCause cause)
{
    m_ended = true;
    // Clear the stop name, give up the window shapes, close the sounds, drop
    // the voice, write the settings; then end at once.
    Form1 &form1 = m_session->farePanel();
    frmCtl &ctl = m_session->controlPanel();
    form1.ChimeiCtl()->SetChimei(QString());
    form1.DeleteRgn();
    ctl.keypadFrame()->releaseKeyShapes();
    m_session->soundPlayer().CloseAllSounds();
    m_session->voiceTape()->ReleaseVoice();
    settings::SettingsError saved;
    if (cause == EndCause::ConfirmedExit) {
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
    QCoreApplication::exit(saved.ok() ? 0 : 1);
}

void Program::setMessageSink(std::function<void(const QString &)> sink)
{
    m_session->setMessageSink(std::move(sink));
}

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
