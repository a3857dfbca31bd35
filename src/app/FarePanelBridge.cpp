#include "app/FarePanelBridge.h"

#include "app/ConsoleControls.h"
#include "app/Form1.h"
#include "app/TicketPreview.h"
#include "clock/BlockingWait.h"
#include "clock/Clock.h"
#include "sound/SoundPlayer.h"
#include "sound/VoiceTape.h"
#include "widgets/ChimeiCtl_DX.h"
#include "widgets/DegitCtl.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

namespace yoruka::app {

FarePanelBridge::FarePanelBridge(Form1 &form1, ConsoleControls &console, sound::SoundPlayer &sound)
    : m_form1(form1), m_console(console), m_sound(sound), m_clock(&clock::Clock::real())
{}

void FarePanelBridge::setCellValue(int cell, std::int16_t value)
{
    m_form1.Degit(cell)->setValue(widgets::DegitValue(value));
}

void FarePanelBridge::setCellText(int cell, const QString &text)
{
    m_form1.Degit(cell)->setValue(widgets::DegitValue(text));
}

void FarePanelBridge::ResetDegit(int cell, bool lit)
{
    m_form1.Degit(cell)->ResetDegit(lit);
}

int FarePanelBridge::TsugiwaMode() const
{
    return m_form1.ChimeiCtl()->TsugiwaMode();
}

void FarePanelBridge::setTsugiwaMode(int mode)
{
    m_form1.ChimeiCtl()->setTsugiwaMode(qint16(mode));
}

void FarePanelBridge::SetChimei(const QString &text)
{
    m_form1.ChimeiCtl()->SetChimei(text);
}

bool FarePanelBridge::clockDigitVisible() const
{
    return !m_form1.TimeDegit(0)->isHidden();
}

void FarePanelBridge::setClockTimerOn(bool on)
{
    if (on)
        m_form1.Timer1()->start();
    else
        m_form1.Timer1()->stop();
}

void FarePanelBridge::setClockDigitText(int digit, const QString &text)
{
    m_form1.TimeDegit(digit)->setValue(widgets::DegitValue(text));
}

void FarePanelBridge::setKeypadLabel(int label, const QString &text)
{
    m_console.setKeypadLabel(label, text);
}

void FarePanelBridge::sendEntryFrameToBack(int index)
{
    m_console.sendEntryFrameToBack(index);
}

void FarePanelBridge::setControlEnabled(board::PanelControl control, bool enabled)
{
    m_console.setControlEnabled(control, enabled);
}

bool FarePanelBridge::lateNightFare() const
{
    return m_console.lateNightFare();
}

void FarePanelBridge::showMessage(const QString &text)
{
    if (m_messageSink) {
        m_messageSink(text);
        return;
    }
    // The application's title: the program's name as its menu entry shows it.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("ヨルカ"), text, QMessageBox::Ok, m_console.messageParent());
    box.exec();
}

void FarePanelBridge::PlayUserSound(const QString &path, const QString &channel, bool synchronous, int pauseMs)
{
    m_sound.PlayUserSound(path, channel, synchronous ? 1 : 0, pauseMs);
}

void FarePanelBridge::processEvents()
{
    if (m_processesEvents)
        QCoreApplication::processEvents();
}

void FarePanelBridge::lampTestPause(int milliseconds)
{
    if (m_lampTestPauses)
        clock::waitHoldingInput(*m_clock, milliseconds);
}

void FarePanelBridge::LoadAnnouncementData(const QString &folder, const QString &routeText)
{
    if (m_tape)
        m_tape->LoadAnnouncementData(folder, routeText);
}

bool FarePanelBridge::VoiceAvailable() const
{
    return m_tape && m_tape->VoiceAvailable();
}

void FarePanelBridge::RedrawTicketPreview(int row)
{
    if (m_ticketPreview)
        m_ticketPreview->RedrawTicketPreview(row);
}

} // namespace yoruka::app
