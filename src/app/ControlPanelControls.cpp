#include "app/ControlPanelControls.h"

#include "app/EntryFrames.h"
#include "app/frmCtl.h"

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
    case board::PanelControl::EntryFrames:
        m_ctl.Frame1(0)->setEnabled(enabled);
        m_ctl.Frame1(1)->setEnabled(enabled);
        break;
    case board::PanelControl::StepButtons:
        m_ctl.Command2(0)->setEnabled(enabled);
        m_ctl.Command2(1)->setEnabled(enabled);
        break;
    case board::PanelControl::DisplayClear:
        m_ctl.Check1()->setEnabled(enabled);
        break;
    case board::PanelControl::Tape:
        m_ctl.grpTape()->setEnabled(enabled);
        break;
    case board::PanelControl::Frame6:
        m_ctl.Frame6()->setEnabled(enabled);
        break;
    }
}

bool ControlPanelControls::lateNightFare() const
{
    return m_ctl.Check2()->isChecked();
}

void ControlPanelControls::setLateNightFare(bool on)
{
    m_ctl.Check2()->setChecked(on);
}

QWidget *ControlPanelControls::messageParent()
{
    return &m_ctl;
}

} // namespace yoruka::app
