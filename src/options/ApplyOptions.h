#pragma once
// Pushes the display options into the fare panel, then re-applies the
// control panel's backlight. Either target may be null (nothing is written
// there).

namespace yoruka::options {

class BacklightTarget;
class FarePanelTarget;
class OptionsModel;

void applyOptions(const OptionsModel &options, FarePanelTarget *farePanel, BacklightTarget *controlPanel);

} // namespace yoruka::options
