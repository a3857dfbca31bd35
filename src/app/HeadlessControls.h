#pragma once
// The console of a panel drawn without the control panel: the late-night fare
// is a value the caller sets, everything else the board asks is let go.

#include "app/ConsoleControls.h"

namespace yoruka::app {

class HeadlessControls : public ConsoleControls
{
public:
    void setKeypadLabel(int, const QString &) override {}
    void sendEntryFrameToBack(int) override {}
    void setControlEnabled(board::PanelControl, bool) override {}
    bool lateNightFare() const override { return m_lateNight; }
    void setLateNightFare(bool on) override { m_lateNight = on; }
    QWidget *messageParent() override { return nullptr; }

private:
    bool m_lateNight = false;
};

} // namespace yoruka::app
