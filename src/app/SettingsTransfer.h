#pragma once
// Copies between the options and the windows' controls and the settings
// records. Each apply function sets the values in the stored order (the
// option table's for the options), so their ordinary change handling runs,
// and stops at the first value one cannot take; what it set before stays set.

#include "settings/SettingsError.h"
#include "settings/SettingsRecords.h"

#include <QtGlobal>

class QWidget;

namespace yoruka::board {
class FareBoard;
}
namespace yoruka::options {
class BacklightTarget;
class OptionsModel;
class TicketPreviewTarget;
} // namespace yoruka::options

namespace yoruka::app {

class ControlPanel;

settings::StoredOptions storedOptions(const options::OptionsModel &options);
// After the panel pictures the backlight is re-applied (so a stored user
// picture shows at once); last the stored ticket plugin is loaded (giving
// `preview`, when not null, its size and companies), its outcome not checked.
settings::SettingsError applyStoredOptions(options::OptionsModel &options, const settings::StoredOptions &info,
                                           options::BacklightTarget &backlight, options::TicketPreviewTarget *preview);

settings::CtrlDataInfo storedControlPanel(const ControlPanel &ctl);
// Position, sliders, ">>", "深夜料金", then the entry frame's double click
// with the stored index; an index of no frame is refused there, last.
settings::SettingsError applyStoredControlPanel(ControlPanel &ctl, board::FareBoard &board,
                                                const settings::CtrlDataInfo &info);

// False for a stored position where no screen would show any of the window
// (another screen layout, a damaged file): the window stays where it is.
bool positionShowsOnScreen(const QWidget &window, qint32 leftTwips, qint32 topTwips);

settings::FormInfo storedFarePanelPlace(const QWidget &form);
void applyStoredFarePanelPlace(QWidget &form, const settings::FormInfo &info);

} // namespace yoruka::app
