/*
 * Passes each call of the console interface straight to the widgets of one control panel and keeps
 * no copy of their state.
 */
#include "app/ControlPanelControls.h"

#include "app/ControlPanel.h"
#include "app/EntryFrames.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace yoruka::app {

void ControlPanelControls::setKeypadLabel(int label, const QString &text)
{
    m_ctl.keypadFrame()->Label2(label)->setText(text);
}

void ControlPanelControls::sendEntryFrameToBack(int index)
{
    m_ctl.sendEntryFrameBack(index);
}

void ControlPanelControls::setControlEnabled(board::PanelControl control, bool enabled)
{
    switch (control) {
    // Both frames change together, the hidden one too, so that it has the right state when
    // sendEntryFrameToBack brings it forward.
    case board::PanelControl::EntryFrames:
        m_ctl.entryFrame(0)->setEnabled(enabled);
        m_ctl.entryFrame(1)->setEnabled(enabled);
        break;
    case board::PanelControl::StepButtons:
        m_ctl.stepButton(0)->setEnabled(enabled);
        m_ctl.stepButton(1)->setEnabled(enabled);
        break;
    case board::PanelControl::DisplayClear:
        m_ctl.displayClearButton()->setEnabled(enabled);
        break;
    case board::PanelControl::Tape:
        m_ctl.tapeGroup()->setEnabled(enabled);
        break;
    case board::PanelControl::ScrollSliders:
        // The late-night box is a child of this group as well, so it is locked and freed along
        // with both sliders.
        m_ctl.sliderGroup()->setEnabled(enabled);
        break;
    }
}

bool ControlPanelControls::lateNightFare() const
{
    return m_ctl.lateNightBox()->isChecked();
}

void ControlPanelControls::setLateNightFare(bool on)
{
    // A real change emits toggled, just as a click by the user does.
    m_ctl.lateNightBox()->setChecked(on);
}

QWidget *ControlPanelControls::messageParent()
{
    return &m_ctl;
}

} // namespace yoruka::app
