#pragma once
// What applying the options (applyOptions) writes to. The fare panel and the control panel
// implement these; tests record the calls. No widget types here.
// Colours are 0x00BBGGRR.

#include <QtGlobal>

namespace yoruka::options {

// The fare panel: ticket-number labels 1..40, fare cells 1..40, clock digits
// 0..1 and the stop-name display.
class FarePanelTarget
{
public:
    virtual ~FarePanelTarget() = default;

    virtual void setTicketLabelVisible(int label, bool visible) = 0;
    // Writes the label captions by style; shows the "エラー！" box itself on failure.
    virtual void SeirikenNumSet(int style, int leadingZero) = 0;
    virtual void setTicketLabelColor(int label, quint32 colour) = 0;

    // BackColor, BaseForeColor and DegitForeColor, assigned in that order.
    virtual void setDegitColors(int cell, quint32 back, quint32 base, quint32 fore) = 0;
    virtual void setTimeDegitColors(int index, quint32 back, quint32 base, quint32 fore) = 0;

    virtual void setChimeiBackColor(quint32 colour) = 0;
    virtual void setChimeiForeColor(quint32 colour) = 0;
    virtual void setChimeiFontMode(int mode) = 0;
    virtual void setChimeiFontBold(bool bold) = 0;
    virtual void setChimeiTsugiwaMode(int mode) = 0;
    virtual void setChimeiTsugiwaColor(quint32 colour) = 0;
    virtual void setChimeiTsugiwaFontMode(int mode) = 0;
    virtual void setChimeiTsugiwaBold(bool bold) = 0;
};

// The control panel's backlight.
class BacklightTarget
{
public:
    virtual ~BacklightTarget() = default;

    // 0 when "OFF" is selected, else 1 when "ON1" is, else 2.
    virtual int selectedBacklight() const = 0;
    virtual void selectBacklight(int index) = 0;
};

} // namespace yoruka::options
