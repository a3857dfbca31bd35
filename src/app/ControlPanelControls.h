/*
 * Adapts a ControlPanel to the ConsoleControls interface, so that code holding the interface can
 * read and set the panel's widgets without knowing its class.
 */
#pragma once
// The console's controls as the control panel shows them.

#include "app/ConsoleControls.h"

namespace yoruka::app {

class ControlPanel;

class ControlPanelControls : public ConsoleControls
{
public:
    explicit ControlPanelControls(ControlPanel &ctl) : m_ctl(ctl) {}

    void setKeypadLabel(int label, const QString &text) override;
    void sendEntryFrameToBack(int index) override;
    void setControlEnabled(board::PanelControl control, bool enabled) override;
    bool lateNightFare() const override;
    void setLateNightFare(bool on) override;
    QWidget *messageParent() override;

private:
    // Not owned: the panel must outlive this object.
    ControlPanel &m_ctl;
};

} // namespace yoruka::app
