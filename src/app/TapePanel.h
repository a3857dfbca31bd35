#pragma once
// The voice tape's view of the control panel: the frame grpTape with its four
// buttons, the sound channels, the data step buttons and the voice dialog.

#include "sound/VoiceTape.h"

#include <functional>

namespace yoruka::sound {
class SoundPlayer;
}

namespace yoruka::app {

class ControlPanel;

class TapePanel : public sound::TapeView
{
public:
    // `pressDataStep` runs a step button's click (0 back, 1 forward).
    TapePanel(ControlPanel &ctl, sound::SoundPlayer &sound, std::function<void(int)> pressDataStep);

    // The tape whose engine the voice dialog adjusts.
    void setTape(sound::VoiceTape *tape) { m_tape = tape; }

    void setTapeFrameEnabled(bool enabled) override;
    void setTapeCaption(const QString &caption) override;
    void setTapeHint(const QString &hint) override;
    void setTapeButtonsEnabled(bool enabled) override;
    void playSound(const QString &path, const QString &channel, bool synchronous, int pauseMs) override;
    void pressDataStep(int index) override;
    void showVoiceSettings(const QString &title) override;

private:
    ControlPanel &m_ctl;
    sound::SoundPlayer &m_sound;
    std::function<void(int)> m_pressDataStep;
    sound::VoiceTape *m_tape = nullptr;
};

} // namespace yoruka::app
