/*
 * Passes the display options to the fare panel and reselects the control panel's backlight. Either
 * panel may be null and is then skipped, but the two are linked: the ticket label colour on the
 * fare panel depends on the backlight selected on the control panel.
 */
#include "options/ApplyOptions.h"

#include "options/ApplyTargets.h"
#include "options/OptionsModel.h"

namespace yoruka::options {

namespace {

constexpr int kLabelCount = 40;

// Maps the selection to 0, 1 or 2, so it can index kLabelColours. No panel gives 0, and a value
// other than 0 and 1, such as 5, gives 2.
int backlightIndex(const BacklightTarget *panel)
{
    if (!panel)
        return 0;
    const int selected = panel->selectedBacklight();
    return selected == 0 ? 0 : selected == 1 ? 1 : 2;
}

// The order must follow backlightIndex: off first, then the two lit states.
constexpr OptionId kLabelColours[3] = {OptionId::TicketLabelColourOff, OptionId::TicketLabelColourOn1,
                                       OptionId::TicketLabelColourOn2};

} // namespace

void applyOptions(const OptionsModel &o, FarePanelTarget *farePanel, BacklightTarget *controlPanel)
{
    if (farePanel) {
        FarePanelTarget &panel = *farePanel;
        const bool shown = o.isSet(OptionId::TicketLabelsShown);
        for (int i = 1; i <= kLabelCount; ++i)
            panel.setTicketLabelVisible(i, shown);

        panel.SeirikenNumSet(o.choice(OptionId::TicketLabelStyle), o.isSet(OptionId::LeadingZero) ? 1 : 0);

        const quint32 labelColour = o.colour(kLabelColours[backlightIndex(controlPanel)]);
        for (int i = 1; i <= kLabelCount; ++i)
            panel.setTicketLabelColor(i, labelColour);

        const quint32 back = o.colour(OptionId::DigitBackColour), base = o.colour(OptionId::DigitUnlitColour),
                      fore = o.colour(OptionId::DigitLitColour);
        // Label and digit positions count from 1, the time digits below from 0.
        for (int i = 1; i <= kLabelCount; ++i)
            panel.setDegitColors(i, back, base, fore);
        for (int i = 0; i <= 1; ++i)
            panel.setTimeDegitColors(i, back, base, fore);

        panel.setChimeiBackColor(o.colour(OptionId::StopNameBackColour));
        panel.setChimeiForeColor(o.colour(OptionId::StopNameTextColour));
        panel.setChimeiFontMode(o.choice(OptionId::StopNameFont));
        panel.setChimeiFontBold(o.isSet(OptionId::StopNameBold));
        panel.setChimeiTsugiwaMode(o.choice(OptionId::PrefixMode));
        panel.setChimeiTsugiwaColor(o.colour(OptionId::PrefixColour));
        panel.setChimeiTsugiwaFontMode(o.choice(OptionId::PrefixFont));
        panel.setChimeiTsugiwaBold(o.isSet(OptionId::PrefixBold));
    }
    // Passes the mapped index, so a selection outside 0 to 2 is set to 2 here.
    if (controlPanel)
        controlPanel->selectBacklight(backlightIndex(controlPanel));
}

} // namespace yoruka::options
