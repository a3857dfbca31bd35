#include "app/Program.h"

#include "app/CornerPlacement.h"
#include "app/EntryFrames.h"
#include "app/FarePanelBridge.h"
#include "app/Form1.h"
#include "app/SettingsTransfer.h"
#include "app/StoredPanelPicture.h"
#include "app/TapePanel.h"
#include "app/TicketPreview.h"
#include "app/frmCtl.h"
#include "board/FareBoard.h"
#include "board/KeypadTyping.h"
#include "color/BgrColor.h"
#include "companion/InfoBox.h"
#include "companion/JapaneseUi.h"
#include "companion/OsInfo.h"
#include "files/FileExists.h"
#include "options/ApplyOptions.h"
#include "options/OptionsDialog.h"
#include "options/OptionsModel.h"
#include "options/TicketPage.h"
#include "panel/Backlight.h"
#include "panel/VersionText.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsStore.h"
#include "sound/OpenJTalkEngine.h"
#include "sound/SoundPlayer.h"
#include "sound/VoiceTape.h"
#include "widgets/ChimeiCtl_DX.h"
#include "widgets/DegitCtl.h"
#include "widgets/DegitSettingsCopy.h"
#include "widgets/DigitList.h"
#include "widgets/ReversedScrollBar.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <csignal>

namespace yoruka::app {

namespace {
// The fare data and announcement folders.
constexpr options::OptionId kDataFolders[2] = {options::OptionId::FareDataFolder,
                                               options::OptionId::AnnouncementFolder};

QString executableBaseName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}
} // namespace

Program::Program(bool showWindows) : m_showWindows(showWindows) {}

Program::~Program() = default;

void Program::startUp()
{
    m_sound = std::make_unique<sound::SoundPlayer>();
    m_optionsModel = std::make_unique<options::OptionsModel>();
    m_form1 = std::make_unique<Form1>();

    // 1. Close every sound channel, also those a previous run left open.
    m_sound->CloseAllSounds();

    // 2. Every fare cell to 0.
    for (widgets::DegitCtl *cell : m_form1->fareCells())
        cell->setValue(widgets::DegitValue(0));

    // 3. Built-in defaults on the options and the panel picture, then apply
    //    the options; their first touch of the control panel creates it.
    options::OptionsModel &o = *m_optionsModel;
    o.set(options::OptionId::TicketLabelsShown, true);
    o.setColour(options::OptionId::TicketLabelColourOff, color::bgrFromQColor(QColor(255, 255, 255)));
    o.setColour(options::OptionId::TicketLabelColourOn1, color::bgrFromQColor(QColor(192, 255, 192)));
    o.setColour(options::OptionId::TicketLabelColourOn2, color::bgrFromQColor(QColor(192, 255, 192)));
    m_imgRes.fill(storedPanelPicture());
    m_form1->setPicture(m_imgRes[0]);
    createControlPanel();
    options::applyOptions(o, m_form1.get(), this);

    // 4. The options dialog exists, hidden; its controls are built when it is
    //    first opened. Commands that only draw have no dialog.
    if (m_showWindows)
        optionsDialog();

    // 5. The control panel shows, on top.
    if (m_showWindows) {
        m_ctl->show();
        m_ctl->raise();
    }

    // 6. Fare panel at the top-left, control panel at the bottom-right.
    const QRect screen = m_form1->screen()->geometry();
    m_form1->move(screen.topLeft());
    m_ctlPlacement = new CornerPlacement(m_ctl.get());
    m_ctlPlacement->place();

    // 7. The fare panel's shape: its client rectangle. 8. Redraw.
    m_form1->applyClientShape();
    m_form1->update();

    // 9. The settings file.
    if (!m_settingsFile.isEmpty())
        LoadSettings();

    // The load step is over: the fare panel shows, below the control panel.
    if (m_showWindows) {
        m_form1->show();
        m_ctl->raise();
    }
}

void Program::createControlPanel()
{
    m_ctl = std::make_unique<frmCtl>();
    loadControlPanel();
}

void Program::loadControlPanel()
{
    m_bridge = std::make_unique<FarePanelBridge>(*m_form1, *m_ctl, *m_sound);
    m_bridge->setLampTestPauses(m_showWindows);
    if (m_messageSink)
        m_bridge->setMessageSink(m_messageSink);
    m_board = std::make_unique<board::FareBoard>(*m_bridge, *m_optionsModel);
    m_ticketPreview = std::make_unique<TicketPreview>(*m_ctl, *m_optionsModel, *m_board);
    m_bridge->setTicketPreview(m_ticketPreview.get());
    m_tapePanel = std::make_unique<TapePanel>(*m_ctl, *m_sound, [this](int i) { m_board->Command2Click(i); });
    // Creating the engine only looks whether Open JTalk is installed; nothing is synthesized yet.
    sound::SoundPlayer *player = m_sound.get();
    m_tape = std::make_unique<sound::VoiceTape>(
        *m_tapePanel, *m_optionsModel,
        [player, voice = m_voiceEnabled]() -> std::unique_ptr<sound::SpeechEngine> {
            if (!voice)
                return nullptr;
            const std::optional<sound::OpenJTalkSetup> setup = sound::findOpenJTalk();
            if (!setup)
                return nullptr;
            return std::make_unique<sound::OpenJTalkEngine>(*setup, player->speech(), sound::loadSpeechSettings());
        },
        companion::GetOsInfo());
    m_tapePanel->setTape(m_tape.get());
    m_bridge->setVoiceTape(m_tape.get());
    connectControlPanel();

    // 1. The fare panel is named after the model, the executable's base name.
    m_form1->setWindowTitle(QStringLiteral("ヨルカ - 型番:") + executableBaseName());
    // 2. The keypad keys get their rounded shape.
    m_ctl->keypadFrame()->shapeKeys();
    // 3. The voice.
    m_tape->InitVoice();
}

void Program::connectControlPanel()
{
    frmCtl *ctl = m_ctl.get();
    board::FareBoard *board = m_board.get();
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
    sound::VoiceTape *tape = m_tape.get();
    connect(ctl->tapeButton(0), &QPushButton::clicked, this, [tape] { tape->TapeBack(); });
    connect(ctl->tapeButton(1), &QPushButton::clicked, this, [tape] { tape->TapeNext(); });
    connect(ctl->tapeButton(2), &QPushButton::clicked, this, [tape] { tape->StopSpeaking(); });
    connect(ctl->tapeButton(3), &QPushButton::clicked, this, [tape] { tape->ShowVoiceSettings(); });

    for (int i = 0; i < 3; ++i)
        connect(ctl->Option4(i), &QPushButton::clicked, this, [this, i] { Option4_Click(i); });
    for (int i = 0; i < 2; ++i)
        connect(ctl->HScroll1(i), &widgets::ReversedScrollBar::valueChanged, this, [this, i] { HScroll1Change(i); });
    connect(ctl->Command4(), &QPushButton::clicked, this, &Program::Command4Click);
    connect(ctl->Command8(), &QPushButton::clicked, this, &Program::showVersion);

    connect(m_form1.get(), &Form1::fareCellDoubleClicked, this, &Program::copyDigitSettingsFrom);
}

int Program::selectedBacklight() const
{
    return m_ctl->selectedBacklight();
}

void Program::Option4_Click(int index)
{
    using options::OptionId;
    const options::OptionsModel &o = *m_optionsModel;
    panel::BacklightOptions options;
    options.perState = o.isSet(OptionId::PicturesPerState);
    options.userPanel = {o.isSet(OptionId::OffPictureUser), o.isSet(OptionId::On1PictureUser),
                         o.isSet(OptionId::On2PictureUser)};
    options.panelPath = {o.text(OptionId::OffPicturePath), o.text(OptionId::On1PicturePath),
                         o.text(OptionId::On2PicturePath)};
    options.labelColour = {o.colour(OptionId::TicketLabelColourOff), o.colour(OptionId::TicketLabelColourOn1),
                           o.colour(OptionId::TicketLabelColourOn2)};
    const panel::BacklightPlan plan = panel::planBacklight(index, options, files::FileExists);
    int error = 0;
    if (plan.source == panel::PictureSource::BuiltIn) {
        m_form1->setPicture(m_imgRes[std::size_t(std::clamp(index, 0, 2))]);
    } else if (plan.source == panel::PictureSource::UserFile) {
        const panel::PictureLoad loaded = panel::loadPanelPicture(plan.path);
        if (loaded.errorNumber == 0)
            m_form1->setPicture(loaded.image);
        error = loaded.errorNumber;
    }
    if (error != 0) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("エラー"), panel::pictureErrorMessage(error),
                        QMessageBox::Ok, m_ctl.get());
        box.exec();
    }
    for (int i = 1; i <= 40; ++i)
        m_form1->setTicketLabelColor(i, plan.labelColour);
}

options::OptionsDialog &Program::optionsDialog()
{
    if (!m_options) {
        m_options = std::make_unique<options::OptionsDialog>(*m_optionsModel, m_form1.get());
        m_options->setTargets(m_form1.get(), this);
        m_options->setTicketPreviewTarget(m_ticketPreview.get());
    }
    return *m_options;
}

void Program::Command4Click()
{
    options::showOptionsModal(optionsDialog(), *m_form1, *m_ctl);
    const board::FareBoardState &state = m_board->state();
    m_form1->ChimeiCtl()->SetChimei(QString());
    m_form1->ChimeiCtl()->SetChimei(state.table.row(state.CurrentRow + 1).StopName);
}

void Program::setFareDataFolder(const QString &folder)
{
    m_optionsModel->setText(options::OptionId::FareDataFolder, folder);
}

void Program::useDataFolderForThisRun(const QString &folder)
{
    if (m_runDataFolder.isEmpty()) {
        for (std::size_t i = 0; i < 2; ++i)
            m_userDataFolders[i] = m_optionsModel->text(kDataFolders[i]);
    }
    m_runDataFolder = folder;
    for (options::OptionId id : kDataFolders)
        m_optionsModel->setText(id, folder);
}

void Program::setRouteOnKeypad(const QString &route, const QString &section)
{
    board::typeOnKeypad(*m_board, route, section);
    m_board->Command1Click(1);
}

bool Program::SetPlgin(const QString &path)
{
    return options::SetPlgin(*m_optionsModel, path, m_ticketPreview.get());
}

void Program::HScroll1Change(int index)
{
    m_ctl->Label1(index)->setText(QString::number(m_ctl->HScroll1(index)->value()));
    m_form1->ChimeiCtl()->setSpeed(qint16(m_ctl->HScroll1(0)->value()));
    m_form1->ChimeiCtl()->setScrollStartWait(m_ctl->HScroll1(1)->value());
}

void Program::copyDigitSettingsFrom(int cell)
{
    widgets::editAndCopyDigitSettings(*m_form1->Degit(cell), m_form1->fareCells(),
                                      [this](bool enabled) { m_ctl->setEnabled(enabled); });
}

void Program::showVersion()
{
    m_form1->setEnabled(false);
    companion::Call_dlg110(m_ctl.get(), 1, panel::versionText(executableBaseName(), QDate::currentDate().year()));
    m_form1->setEnabled(true);
}

void Program::setClock(clock::Clock &clock)
{
    m_form1->ChimeiCtl()->setClock(clock);
    m_bridge->setClock(clock);
    m_sound->setClock(clock);
}

void Program::requestShutdown()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("ヨルカの終了確認"), QStringLiteral("ヨルカを終了しますか？"),
                    QMessageBox::Yes | QMessageBox::No, m_ctl.get());
    box.setDefaultButton(QMessageBox::Yes);
    companion::setJapaneseButtonTexts(box);
    if (box.exec() != QMessageBox::Yes)
        return;
    shutDown();
}

void Program::endSession()
{
    if (!m_ended)
        shutDown();
}

void Program::shutDown()
{
    m_ended = true;
    // Clear the stop name, give up the window shapes, close the sounds, drop
    // the voice, write the settings; then end at once.
    m_form1->ChimeiCtl()->SetChimei(QString());
    m_form1->DeleteRgn();
    m_ctl->keypadFrame()->releaseKeyShapes();
    m_sound->CloseAllSounds();
    m_tape->ReleaseVoice();
    SaveSettings();
    m_ctl->allowClose();
    QCoreApplication::exit(0);
}

void Program::setMessageSink(std::function<void(const QString &)> sink)
{
    m_messageSink = sink;
    if (m_bridge)
        m_bridge->setMessageSink(std::move(sink));
}

settings::SettingsError Program::LoadSettingsReadOnly(const QString &file)
{
    const QString kept = m_settingsFile;
    m_settingsFile = file;
    const settings::SettingsError error = LoadSettings();
    m_settingsFile = kept;
    return error;
}

settings::SettingsError Program::LoadSettings()
{
    settings::SettingsRead read = settings::readSettingsFile(m_settingsFile);
    if (read.error.noFile() && !m_defaultSettingsFile.isEmpty())
        read = settings::readSettingsFile(m_defaultSettingsFile);
    if (read.error.noFile())
        return read.error;
    const auto fail = [this](const settings::SettingsError &error) {
        m_bridge->showMessage(settings::settingsErrorMessage(error));
        return error;
    };
    if (!read.error.ok())
        return fail(read.error);

    // Start from what the windows hold, so that the fields of a file that
    // ends early keep their start-up values.
    settings::SettingsRecords r = collectSettings();
    const settings::SettingsParse parse = settings::parseSettings(read.bytes, r);
    if (!parse.error.ok())
        return fail(parse.error);

    // The cells: digit settings, the three colours, and blank.
    using settings::OptionId;
    const settings::StoredOptions &o = r.Options;
    const auto colour = [&o](OptionId id) { return quint32(o.number(id)); };
    const quint32 back = colour(OptionId::DigitBackColour), base = colour(OptionId::DigitUnlitColour),
                  fore = colour(OptionId::DigitLitColour);
    for (int i = 1; i <= settings::kCellCount; ++i) {
        widgets::DegitCtl *cell = m_form1->Degit(i);
        const settings::DegitCellInfo &info = r.Cells[std::size_t(i)];
        cell->setZeroMode(info.ZeroMode);
        cell->setShift(info.Shift);
        cell->setFillZero(info.FillZero);
        m_form1->setDegitColors(i, back, base, fore);
        cell->setValue(widgets::DegitValue(QStringLiteral(" ")));
    }
    for (int i = 0; i <= 1; ++i)
        m_form1->setTimeDegitColors(i, back, base, fore);

    m_form1->setChimeiBackColor(colour(OptionId::StopNameBackColour));
    m_form1->setChimeiForeColor(colour(OptionId::StopNameTextColour));
    m_form1->setChimeiTsugiwaMode(o.number(OptionId::PrefixMode));
    m_form1->setChimeiTsugiwaColor(colour(OptionId::PrefixColour));
    m_form1->setChimeiTsugiwaBold(o.number(OptionId::PrefixBold) != 0);
    m_form1->setChimeiTsugiwaFontMode(o.number(OptionId::PrefixFont));

    for (std::size_t i = 0; i < r.CustColors.size(); ++i)
        m_optionsModel->customColours()[i] = quint32(r.CustColors[i]);

    settings::SettingsError error = applyStoredOptions(*m_optionsModel, r.Options, *this, m_ticketPreview.get());
    if (!error.ok())
        return fail(error);
    // A stored place of the control panel replaces the corner placement.
    if (positionShowsOnScreen(*m_ctl, r.CtrlData.Left, r.CtrlData.Top))
        delete m_ctlPlacement;
    error = applyStoredControlPanel(*m_ctl, *m_board, r.CtrlData);
    if (!error.ok())
        return fail(error);
    applyStoredFarePanelPlace(*m_form1, r.Form);
    options::applyOptions(*m_optionsModel, m_form1.get(), this);
    return {};
}

settings::SettingsRecords Program::collectSettings() const
{
    settings::SettingsRecords r;
    for (int i = 1; i <= settings::kCellCount; ++i) {
        const widgets::DegitCtl *cell = m_form1->Degit(i);
        r.Cells[std::size_t(i)] = {cell->Shift(), cell->ZeroMode(), cell->FillZero()};
    }
    r.Options = storedOptions(*m_optionsModel);
    if (!m_runDataFolder.isEmpty()) {
        for (std::size_t i = 0; i < 2; ++i) {
            if (r.Options.text(kDataFolders[i]) == m_runDataFolder)
                r.Options.text(kDataFolders[i]) = m_userDataFolders[i];
        }
    }
    r.CtrlData = storedControlPanel(*m_ctl);
    r.Form = storedFarePanelPlace(*m_form1);
    for (std::size_t i = 0; i < r.CustColors.size(); ++i)
        r.CustColors[i] = qint32(m_optionsModel->customColours()[i]);
    return r;
}

settings::SettingsError Program::SaveSettings()
{
    if (m_settingsFile.isEmpty())
        return {};
    // For the tests of an interrupted save: stop after writing, before the
    // new file replaces the old one, until the process is killed or continued.
    std::function<void()> beforeCommit;
    if (qEnvironmentVariableIsSet("YORUKA_STOP_BEFORE_SETTINGS_COMMIT"))
        beforeCommit = [] { std::raise(SIGSTOP); };
    const settings::SettingsError error = settings::writeSettingsFile(
        m_settingsFile, settings::encodeSettings(collectSettings()), beforeCommit);
    if (!error.ok())
        m_bridge->showMessage(settings::settingsErrorMessage(error));
    return error;
}

} // namespace yoruka::app
