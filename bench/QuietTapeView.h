#pragma once
// A voice tape's view that shows nothing: the speech benchmarks time the
// engine, not a window.

#include "sound/VoiceTape.h"

class QuietTapeView : public yoruka::sound::TapeView
{
public:
    void setTapeFrameEnabled(bool) override {}
    void setTapeCaption(const QString &) override {}
    void setTapeHint(const QString &) override {}
    void setTapeButtonsEnabled(bool) override {}
    void playSound(const QString &, const QString &, bool, int) override {}
    void pressDataStep(int) override {}
    void showVoiceSettings(const QString &) override {}
};
