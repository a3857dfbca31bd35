/*
 * Reads the display options from the model and writes them to the ticket cells, the digits and the
 * stop-name display of the fare panel, then has the control panel select its backlight again. The
 * control panel is also a source here: its backlight state decides which of the three ticket label
 * colours the fare panel gets.
 */
#include "options/ApplyOptions.h"

#include "options/OptionsModel.h"
#include "options/SetPropTarget.h"

namespace yoruka::options {

namespace {

constexpr int kLabelCount = 40;

// Brings the state into 0 to 2, the range Command5Color accepts without throwing. No panel counts
// as 0, and a value other than 0 or 1, such as -1 or 3, counts as 2.
int backlightIndex(const BacklightTarget *panel)
{
    if (!panel)
        return 0;
    const int selected = panel->selectedBacklight();
    return selected == 0 ? 0 : selected == 1 ? 1 : 2;
}

} // namespace

void SetProp(const OptionsModel &options, FarePanelTarget *farePanel, BacklightTarget *controlPanel)
{
    if (farePanel) {
        FarePanelTarget &panel = *farePanel;
        const bool shown = options.Check1();
        for (int i = 1; i <= kLabelCount; ++i)
            panel.setTicketLabelVisible(i, shown);

        panel.SeirikenNumSet(options.Combo2(), options.Check2() ? 1 : 0);

        const quint32 labelColour = options.Command5Color(backlightIndex(controlPanel));
        for (int i = 1; i <= kLabelCount; ++i)
            panel.setTicketLabelColor(i, labelColour);

        const quint32 back = options.Command8Color(0), base = options.Command8Color(1), fore = options.Command8Color(2);
        for (int i = 1; i <= kLabelCount; ++i)
            panel.setDegitColors(i, back, base, fore);
        for (int i = 0; i <= 1; ++i)
            panel.setTimeDegitColors(i, back, base, fore);

        panel.setChimeiBackColor(options.Command9Color(0));
        panel.setChimeiForeColor(options.Command9Color(1));
        panel.setChimeiFontMode(options.Combo3());
        panel.setChimeiFontBold(options.Check4());
        panel.setChimeiTsugiwaMode(options.Combo6());
        panel.setChimeiTsugiwaColor(options.Command9Color(2));
        panel.setChimeiTsugiwaFontMode(options.Combo5());
        panel.setChimeiTsugiwaBold(options.Check5());
    }
    if (controlPanel)
        controlPanel->Option4_Click(backlightIndex(controlPanel));
}

} // namespace yoruka::options
