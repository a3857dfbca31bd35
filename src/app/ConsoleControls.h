#pragma once
// What the fare board's view needs of the driver's console besides the fare
// panel: the keypad's labels, the entry frames, the enabled states, the
// late-night fare (深夜料金) and a parent for message boxes. The control panel
// gives them in the simulator; a panel drawn without it keeps plain values.

#include "board/FarePanelView.h"

class QWidget;

namespace yoruka::app {

class ConsoleControls
{
public:
    virtual ~ConsoleControls() = default;

    virtual void setKeypadLabel(int label, const QString &text) = 0;
    virtual void sendEntryFrameToBack(int index) = 0;
    virtual void setControlEnabled(board::PanelControl control, bool enabled) = 0;
    virtual bool lateNightFare() const = 0;
    virtual void setLateNightFare(bool on) = 0;
    // The window message boxes belong to; null: none.
    virtual QWidget *messageParent() = 0;
};

} // namespace yoruka::app
