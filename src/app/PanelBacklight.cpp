/*
 * Turns a backlight state into a picture and ticket-label colour on the fare panel window. Each
 * selection copies the current options into the input of panel::planBacklight, and the plan that
 * comes back decides where the picture is taken from. The chosen state is not stored here; it is
 * asked of the callback.
 */
#include "app/PanelBacklight.h"

#include "app/FarePanelWindow.h"
#include "files/FileExists.h"
#include "options/OptionsModel.h"
#include "panel/Backlight.h"

#include <QMessageBox>

#include <algorithm>

namespace yoruka::app {

PanelBacklight::PanelBacklight(FarePanelWindow &panel, const options::OptionsModel &options,
                               std::function<int()> selected, std::function<QWidget *()> messageParent)
    : m_panel(panel), m_options(options), m_selected(std::move(selected)), m_messageParent(std::move(messageParent))
{}

const QImage &PanelBacklight::builtInPicture(int state) const
{
    // Out-of-range states go to the nearest end: -1 gives picture 0 and 7 gives picture 2, so the
    // three-element array is never overrun.
    return m_builtIn[std::size_t(std::clamp(state, 0, 2))];
}

void PanelBacklight::selectBacklight(int index)
{
    using options::OptionId;
    const options::OptionsModel &o = m_options;
    panel::BacklightOptions options;
    options.perState = o.isSet(OptionId::PicturesPerState);
    options.userPanel = {o.isSet(OptionId::OffPictureUser), o.isSet(OptionId::On1PictureUser),
                         o.isSet(OptionId::On2PictureUser)};
    options.panelPath = {o.text(OptionId::OffPicturePath), o.text(OptionId::On1PicturePath),
                         o.text(OptionId::On2PicturePath)};
    options.labelColour = {o.colour(OptionId::TicketLabelColourOff), o.colour(OptionId::TicketLabelColourOn1),
                           o.colour(OptionId::TicketLabelColourOn2)};
    const panel::BacklightPlan plan = panel::planBacklight(index, options, files::FileExists);
    int error = 0;
    if (plan.source == panel::PictureSource::BuiltIn) {
        m_panel.setPicture(builtInPicture(index));
    } else if (plan.source == panel::PictureSource::UserFile) {
        const panel::PictureLoad loaded = panel::loadPanelPicture(plan.path);
        // A picture that fails to load leaves the present one on show; its error number is kept
        // for the box below.
        if (loaded.errorNumber == 0)
            m_panel.setPicture(loaded.image);
        error = loaded.errorNumber;
    }
    if (error != 0) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("エラー"), panel::pictureErrorMessage(error),
                        QMessageBox::Ok, m_messageParent());
        // Blocks until the box is closed; the label colours are set after that, even when the
        // picture failed.
        box.exec();
    }
    for (int i = 1; i <= 40; ++i)
        m_panel.setTicketLabelColor(i, plan.labelColour);
}

} // namespace yoruka::app
