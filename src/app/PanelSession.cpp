/*
 * Builds the objects behind the fare panel and wires them together. The constructor keeps only the
 * setup and the extra settings; start() makes the sounds, options, window and backlight, then
 * buildConsole() adds the console, the bridge and the board, and with a control panel also the
 * ticket preview and the tape. The setters pass values on to these objects, so start() must have
 * run before them; only the message sink can also be given earlier.
 */
#include "app/PanelSession.h"

#include "app/ControlPanel.h"
#include "app/ControlPanelControls.h"
#include "app/EntryFrames.h"
#include "app/FarePanelBridge.h"
#include "app/FarePanelWindow.h"
#include "app/HeadlessControls.h"
#include "app/PanelBacklight.h"
#include "app/StoredPanelPicture.h"
#include "app/TapePanel.h"
#include "app/TicketPreview.h"
#include "board/FareBoard.h"
#include "board/KeypadTyping.h"
#include "color/BgrColor.h"
#include "companion/OsInfo.h"
#include "options/ApplyOptions.h"
#include "options/OptionsModel.h"
#include "options/TicketPage.h"
#include "settings/ExtraSettings.h"
#include "sound/OpenJTalkEngine.h"
#include "sound/SoundPlayer.h"
#include "sound/VoiceTape.h"
#include "widgets/ReversedScrollBar.h"
#include "widgets/SegmentDisplay.h"
#include "widgets/StopNameDisplay.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>

namespace yoruka::app {

// The extra settings are made here rather than in start(), so extraSettings() can be used before
// it.
PanelSession::PanelSession(Setup setup)
    : m_setup(std::move(setup)), m_extra(std::make_unique<settings::ExtraSettings>())
{}

// Defined here, where the member types are complete; the header only forward-declares them.
// Members go in reverse order of declaration, so the tape, preview, board and bridge are destroyed
// before the console, window, options and sounds they were given.
PanelSession::~PanelSession() = default;

void PanelSession::start()
{
    m_sound = std::make_unique<sound::SoundPlayer>();
    m_options = std::make_unique<options::OptionsModel>();
    m_farePanelWindow = std::make_unique<FarePanelWindow>();

    // 1. Close every sound channel, also those a previous run left open.
    m_sound->CloseAllSounds();

    // 2. Every fare cell to 0.
    for (widgets::SegmentDisplay *cell : m_farePanelWindow->fareCells())
        cell->setValue(widgets::SegmentValue(0));

    // 3. Built-in defaults on the options and the panel picture, then apply
    //    the options; their first touch of the console creates it.
    options::OptionsModel &o = *m_options;
    o.set(options::OptionId::TicketLabelsShown, true);
    o.setColour(options::OptionId::TicketLabelColourOff, color::bgrFromQColor(QColor(255, 255, 255)));
    o.setColour(options::OptionId::TicketLabelColourOn1, color::bgrFromQColor(QColor(192, 255, 192)));
    o.setColour(options::OptionId::TicketLabelColourOn2, color::bgrFromQColor(QColor(192, 255, 192)));
    // The backlight is made before the console, so both callbacks look the members up when called.
    // The first answers 0 (OFF) while there is no control panel; the second needs m_console to
    // exist by the time a picture error is shown.
    m_backlight = std::make_unique<PanelBacklight>(
        *m_farePanelWindow, o, [this] { return m_ctl ? m_ctl->selectedBacklight() : 0; },
        [this] { return m_console->messageParent(); });
    m_backlight->setBuiltInPicture(storedPanelPicture());
    m_farePanelWindow->setPicture(m_backlight->builtInPicture(0));
    buildConsole();
    // Comes after buildConsole() because applying the options can reach the backlight, whose
    // callbacks use the console.
    options::applyOptions(o, m_farePanelWindow.get(), m_backlight.get());
}

void PanelSession::buildConsole()
{
    if (m_setup.controlPanel) {
        m_ctl = std::make_unique<ControlPanel>();
        m_console = std::make_unique<ControlPanelControls>(*m_ctl);
    } else {
        m_console = std::make_unique<HeadlessControls>();
    }
    // The order from here follows the references: the bridge takes the window, console and sounds,
    // the board takes the bridge, and the preview and the tape panel's callback use the board.
    m_bridge = std::make_unique<FarePanelBridge>(*m_farePanelWindow, *m_console, *m_sound);
    m_bridge->setLampTestPauses(m_setup.lampTestPauses);
    m_bridge->setProcessesEvents(m_setup.processesEvents);
    m_bridge->setExtraSettings(m_extra.get());
    if (m_setup.messageSink)
        m_bridge->setMessageSink(m_setup.messageSink);
    m_board = std::make_unique<board::FareBoard>(*m_bridge, *m_options);
    if (m_ctl) {
        m_ticketPreview = std::make_unique<TicketPreview>(*m_ctl, *m_options, *m_board);
        m_bridge->setTicketPreview(m_ticketPreview.get());
        buildTape();
        // The sliders set the stop name's scroll: speed and the wait before it starts.
        for (int i = 0; i < 2; ++i)
            connect(m_ctl->scrollSlider(i), &widgets::ReversedScrollBar::valueChanged, this,
                    [this, i] { showSliderValue(i); });
    }

    // 1. The fare panel is named after the model, the executable's base name.
    m_farePanelWindow->setWindowTitle(QStringLiteral("ヨルカ - 型番:")
                                      + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    if (m_ctl) {
        // 2. The keypad keys get their rounded shape.
        m_ctl->keypadFrame()->shapeKeys();
        // 3. The voice.
        m_tape->InitVoice();
    }
}

void PanelSession::buildTape()
{
    m_tapePanel = std::make_unique<TapePanel>(*m_ctl, *m_sound, [this](int i) { m_board->step(i); });
    // Creating the engine only looks whether Open JTalk is installed; nothing is synthesized yet.
    sound::SoundPlayer *player = m_sound.get();
    // The factory holds the raw player pointer, which stays valid because m_sound outlives m_tape.
    // It copies the voice flag now, so a later setVoiceEnabled() does not change it. A null engine
    // means no voice, either switched off or without Open JTalk installed.
    m_tape = std::make_unique<sound::VoiceTape>(
        *m_tapePanel, *m_options,
        [player, voice = m_setup.voice]() -> std::unique_ptr<sound::SpeechEngine> {
            if (!voice)
                return nullptr;
            const std::optional<sound::OpenJTalkSetup> setup = sound::findOpenJTalk();
            if (!setup)
                return nullptr;
            auto engine = std::make_unique<sound::OpenJTalkEngine>(*setup, player->speech(),
                                                                   sound::loadSpeechSettings());
            engine->setEnglishVoice(sound::findEnglishVoice());
            return engine;
        },
        companion::GetOsInfo());
    m_tapePanel->setTape(m_tape.get());
    m_bridge->setVoiceTape(m_tape.get());
    // The English after the Japanese follows the extra settings as read and as changed.
    const auto followEnglish = [this] { m_tape->setEnglishAfterJapanese(m_extra->englishAfterJapanese()); };
    // Called once by hand for the value held now; the connection covers later changes.
    followEnglish();
    connect(m_extra.get(), &settings::ExtraSettings::changed, this, followEnglish);
}

void PanelSession::showSliderValue(int index)
{
    // Only the moved slider's readout is rewritten, but both values are sent to the display. The
    // speed is narrowed to 16 bits, so it has to lie between -32768 and 32767.
    m_ctl->sliderReadout(index)->setText(QString::number(m_ctl->scrollSlider(index)->value()));
    m_farePanelWindow->stopNameDisplay()->setSpeed(qint16(m_ctl->scrollSlider(0)->value()));
    m_farePanelWindow->stopNameDisplay()->setScrollStartWait(m_ctl->scrollSlider(1)->value());
}

void PanelSession::setClock(clock::Clock &clock)
{
    // These three objects keep time separately, so all of them must get the same clock to stay in
    // step.
    m_farePanelWindow->stopNameDisplay()->setClock(clock);
    m_bridge->setClock(clock);
    m_sound->setClock(clock);
}

void PanelSession::setLampTestPauses(bool pauses)
{
    // Kept in the setup as well, so that it agrees with what the bridge was told.
    m_setup.lampTestPauses = pauses;
    m_bridge->setLampTestPauses(pauses);
}

void PanelSession::setMessageSink(std::function<void(const QString &)> sink)
{
    // Copied before the move below. A sink given before start() waits here until buildConsole()
    // hands it to the bridge.
    m_setup.messageSink = sink;
    if (m_bridge)
        m_bridge->setMessageSink(std::move(sink));
}

void PanelSession::showMessage(const QString &text)
{
    m_bridge->showMessage(text);
}

bool PanelSession::lateNight() const
{
    return m_console->lateNightFare();
}

void PanelSession::setLateNight(bool on)
{
    m_console->setLateNightFare(on);
}

void PanelSession::setNameScrollSpeed(int speed)
{
    if (m_ctl) {
        // The slider's valueChanged signal carries the speed on through showSliderValue(), which
        // also updates the readout.
        m_ctl->scrollSlider(0)->setValue(speed);
        return;
    }
    // As the sliders set it: both at once, the wait at its slider's start value.
    m_farePanelWindow->stopNameDisplay()->setSpeed(qint16(speed));
    m_farePanelWindow->stopNameDisplay()->setScrollStartWait(0);
}

void PanelSession::setFareDataFolder(const QString &folder)
{
    m_options->setText(options::OptionId::FareDataFolder, folder);
}

void PanelSession::setRouteOnKeypad(const QString &route, const QString &section)
{
    // The whole entry is typed before the reset, so that the reset finds both route and section on
    // the keypad.
    board::typeOnKeypad(*m_board, route, section);
    m_board->resetFromKeypad();
}

bool PanelSession::setTicketPlugin(const QString &path)
{
    // The preview pointer is null in a session without a control panel.
    return options::setTicketPlugin(*m_options, path, m_ticketPreview.get());
}

} // namespace yoruka::app
