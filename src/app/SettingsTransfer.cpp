#include "app/SettingsTransfer.h"

#include "app/ControlPanel.h"
#include "app/FramePlacement.h"
#include "app/PreviewWidening.h"
#include "board/FareBoard.h"
#include "options/ApplyTargets.h"
#include "options/OptionsModel.h"
#include "options/TicketPage.h"
#include "settings/OptionTable.h"
#include "settings/SettingsLayout.h"
#include "widgets/ReversedScrollBar.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include <cmath>
#include <limits>

namespace yoruka::app {

using settings::FieldKind;
using settings::SettingsError;

namespace {

// Option buttons are stored as -1 and check boxes as 1, so the two helpers must not be swapped: a
// -1 in a check box field would be refused by Setter::check on the next load.
qint16 optionValue(bool selected)
{
    return selected ? -1 : 0;
}
qint16 checkValue(bool checked)
{
    return checked ? 1 : 0;
}

// The detail names field and value, as in "PanelInfo.Combo2 = 9".
SettingsError refused(const QString &field, qint32 value)
{
    return SettingsError::make(SettingsError::kInvalidValue, QStringLiteral("%1 = %2").arg(field).arg(value));
}

qint32 toTwips(int pixels)
{
    return qint32(pixels) * settings::kTwipsPerPixel;
}

// Rounds to the nearest pixel, for negative positions too, as on a screen left of the main one. A
// position written by toTwips is an exact multiple and comes back unchanged.
int toPixels(qint32 twips)
{
    return int(std::lround(double(twips) / settings::kTwipsPerPixel));
}

// The stored position is the frame's (the save reads it so): placed again
// once the window manager's frame is known, which replaces any earlier
// placement of the window.
void moveIfVisible(QWidget &window, qint32 leftTwips, qint32 topTwips)
{
    if (!positionShowsOnScreen(window, leftTwips, topTwips))
        return;
    const QPoint frameTopLeft(toPixels(leftTwips), toPixels(topTwips));
    // The point is captured by value because the placement may ask for it again after this
    // function has returned. The window's rectangle and size are ignored: the stored position is
    // final.
    auto *placement = new FramePlacement(&window,
                                         [frameTopLeft](const QRect &, const QSize &) { return frameTopLeft; });
    placement->place();
}

// A control panel stored with the ticket preview open: the stored position
// is the widened panel's. The narrow panel goes where it stood before it
// widened, so that widening it again brings it to the stored position and
// "<<" takes it back to its place.
void moveWidenedIfVisible(QWidget &panel, qint32 leftTwips, qint32 topTwips)
{
    if (!positionShowsOnScreen(panel, leftTwips, topTwips))
        return;
    const QPoint wide(toPixels(leftTwips), toPixels(topTwips));
    auto *placement = new FramePlacement(&panel, [wide](const QRect &screen, const QSize &frame) {
        if (frame.width() >= kWidePanelWidth)
            return wide;
        return QPoint(narrowFrameLeft(screen, wide.x(), frame.width() - kNarrowPanelWidth), wide.y());
    });
    placement->place();
}

// A check box takes 0 or 1 only.
bool checkValid(qint32 v)
{
    return v == 0 || v == 1;
}

// Sets one option from its stored value; false for a value it cannot take.
bool setStored(options::OptionsModel &model, const settings::OptionRow &tableRow, const settings::StoredOptions &o)
{
    const qint32 v = o.number(tableRow.id);
    switch (tableRow.kind) {
    case FieldKind::Text:
    case FieldKind::Date:
        model.setText(tableRow.id, o.text(tableRow.id));
        return true;
    case FieldKind::Colour:
        model.setColour(tableRow.id, quint32(v));
        return true;
    case FieldKind::Option: // any non-zero value is selected (the file holds -1)
        model.set(tableRow.id, v != 0);
        return true;
    case FieldKind::Check:
        if (!checkValid(v))
            return false;
        model.set(tableRow.id, v == 1);
        return true;
    case FieldKind::Choice:
        return model.setChoice(tableRow.id, int(v));
    default:
        return false;
    }
}

qint32 storedNumber(const options::OptionsModel &model, const settings::OptionRow &tableRow)
{
    switch (tableRow.kind) {
    case FieldKind::Colour:
        return qint32(model.colour(tableRow.id));
    case FieldKind::Option:
        return optionValue(model.isSet(tableRow.id));
    case FieldKind::Check:
        return checkValue(model.isSet(tableRow.id));
    case FieldKind::Choice:
        return qint16(model.choice(tableRow.id));
    default:
        return 0;
    }
}

} // namespace

settings::StoredOptions storedOptions(const options::OptionsModel &model)
{
    settings::StoredOptions o;
    for (const settings::OptionRow &tableRow : settings::kOptionTable) {
        if (settings::holdsText(tableRow.kind))
            o.text(tableRow.id) = model.text(tableRow.id);
        else
            o.number(tableRow.id) = storedNumber(model, tableRow);
    }
    return o;
}

SettingsError applyStoredOptions(options::OptionsModel &model, const settings::StoredOptions &o,
                                 options::BacklightTarget &backlight, options::TicketPreviewTarget *preview)
{
    for (const settings::OptionRow &tableRow : settings::kOptionTable) {
        if (!setStored(model, tableRow, o))
            return refused(QLatin1String(tableRow.storedName), o.number(tableRow.id));
        // With the panel pictures set, a stored user picture shows at once.
        if (tableRow.id == settings::OptionId::On2PicturePath)
            backlight.selectBacklight(backlight.selectedBacklight());
    }
    // The stored plugin; a plugin that cannot be loaded leaves the preview empty.
    options::setTicketPlugin(model, model.text(settings::OptionId::TicketPlugin), preview);
    return {};
}

settings::CtrlDataInfo storedControlPanel(const ControlPanel &ctl)
{
    settings::CtrlDataInfo k;
    k.EntryFrame = qint16(ctl.entryFrameBehind());
    for (int i = 0; i < 2; ++i)
        k.Sliders[std::size_t(i)] = ctl.scrollSlider(i)->value();
    k.LateNight = checkValue(ctl.lateNightBox()->isChecked());
    k.TicketPreviewOpen = checkValue(ctl.previewToggle()->isChecked());
    k.Left = toTwips(ctl.pos().x());
    k.Top = toTwips(ctl.pos().y());
    return k;
}

SettingsError applyStoredControlPanel(ControlPanel &ctl, board::FareBoard &board, const settings::CtrlDataInfo &k)
{
    if (k.TicketPreviewOpen == 1 && !ctl.previewToggle()->isChecked())
        moveWidenedIfVisible(ctl, k.Left, k.Top);
    else
        moveIfVisible(ctl, k.Left, k.Top);
    for (int i = 0; i < 2; ++i) {
        widgets::ReversedScrollBar *bar = ctl.scrollSlider(i);
        const qint32 v = k.Sliders[std::size_t(i)];
        const int low = std::min(bar->leftEnd(), bar->rightEnd()), high = std::max(bar->leftEnd(), bar->rightEnd());
        if (v < low || v > high)
            return refused(settings::FieldName{settings::kSlidersField, i}, v);
        bar->setValue(v);
    }
    // The stored index is taken as it is; only the entry frame's double
    // click, last, needs it to be one of the two frames.
    if (!checkValid(k.TicketPreviewOpen))
        return refused(QLatin1String(settings::kTicketPreviewOpenField), k.TicketPreviewOpen);
    ctl.previewToggle()->setChecked(k.TicketPreviewOpen == 1);
    if (!checkValid(k.LateNight))
        return refused(QLatin1String(settings::kLateNightField), k.LateNight);
    ctl.lateNightBox()->setChecked(k.LateNight == 1);
    if (k.EntryFrame != 0 && k.EntryFrame != 1)
        return refused(QLatin1String(settings::kEntryFrameField), k.EntryFrame);
    board.sendEntryFrameBack(k.EntryFrame);
    return {};
}

bool positionShowsOnScreen(const QWidget &window, qint32 leftTwips, qint32 topTwips)
{
    // The stored corner is joined with the window's present size, frame included, as the record
    // holds no size. One shared pixel is enough: on a single screen 1920 wide, a window at x =
    // 1900 passes and one at 1920 does not.
    const QRect at(QPoint(toPixels(leftTwips), toPixels(topTwips)), window.frameGeometry().size());
    for (const QScreen *screen : QGuiApplication::screens())
        if (screen->geometry().intersects(at))
            return true;
    return false;
}

settings::FormInfo storedFarePanelPlace(const QWidget &form)
{
    return settings::FormInfo{toTwips(form.pos().x()), toTwips(form.pos().y())};
}

void applyStoredFarePanelPlace(QWidget &form, const settings::FormInfo &info)
{
    moveIfVisible(form, info.Left, info.Top);
}

} // namespace yoruka::app
