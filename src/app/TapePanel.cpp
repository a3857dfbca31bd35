/*
 * Turns the voice tape's requests into calls on the control panel's widgets, the sound player and
 * a step callback. The panel and the player are held by reference and must outlive this object.
 */
#include "app/TapePanel.h"

#include "app/ControlPanel.h"
#include "app/VoiceSettingsDialog.h"
#include "sound/OpenJTalkEngine.h"
#include "sound/SoundPlayer.h"

#include <QGroupBox>
#include <QPushButton>

namespace yoruka::app {

TapePanel::TapePanel(ControlPanel &ctl, sound::SoundPlayer &sound, std::function<void(int)> pressDataStep)
    : m_ctl(ctl), m_sound(sound), m_pressDataStep(std::move(pressDataStep))
{}

void TapePanel::setTapeFrameEnabled(bool enabled)
{
    m_ctl.tapeGroup()->setEnabled(enabled);
}

void TapePanel::setTapeCaption(const QString &caption)
{
    m_ctl.tapeGroup()->setTitle(caption);
}

void TapePanel::setTapeHint(const QString &hint)
{
    m_ctl.tapeGroup()->setToolTip(hint);
}

void TapePanel::setTapeButtonsEnabled(bool enabled)
{
    for (int i = 0; i < 4; ++i)
        m_ctl.tapeButton(i)->setEnabled(enabled);
}

void TapePanel::playSound(const QString &path, const QString &channel, bool synchronous, int pauseMs)
{
    m_sound.playSound(path, channel, synchronous ? 1 : 0, pauseMs);
}

void TapePanel::pressDataStep(int index)
{
    // Calling an empty std::function would throw, so without a callback the press does nothing.
    if (m_pressDataStep)
        m_pressDataStep(index);
}

void TapePanel::showVoiceSettings(const QString &title)
{
    // No tape, no engine or an engine of another type all end as null here, and no dialog opens.
    auto *engine = m_tape ? dynamic_cast<sound::OpenJTalkEngine *>(m_tape->engine()) : nullptr;
    if (!engine)
        return;
    // exec() returns when the dialog is closed, so the engine must last until then.
    VoiceSettingsDialog dialog(*engine, title, &m_ctl);
    dialog.exec();
}

} // namespace yoruka::app
