/*
 * Copies the program's state into settings records and back. The Get functions read the options
 * model and the control panel directly, so no options dialog has to exist. The Set functions pass
 * each value through a setter or control; those for options and control panel return the first
 * refusal and undo nothing, so the order of their lines decides what a damaged file still changes.
 * Window positions go through moveIfVisible, which ignores an off-screen position and reports no
 * error.
 */
#include "app/SettingsTransfer.h"

#include "app/FramePlacement.h"
#include "app/frmCtl.h"
#include "board/FareBoard.h"
#include "options/OptionsModel.h"
#include "options/SetPropTarget.h"
#include "options/TicketPage.h"
#include "settings/SettingsLayout.h"
#include "widgets/ReversedScrollBar.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

#include <cmath>
#include <limits>

namespace yoruka::app {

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

// Setting the controls, stopping at the first refusal.
class Setter
{
public:
    // True until the first refusal. The methods below test it before they act, so callers can list
    // their values in a row without checking after each one.
    bool ok() const { return m_error.ok(); }
    SettingsError error() const { return m_error; }

    // An option button takes any non-zero value as selected (the file holds
    // -1); check boxes take 0 or 1. The field names the value for the reader.
    // A field's name is made into text only for a refusal.
    template<class Field, class Set>
    void option(const Field & /*field*/, qint16 v, Set set)
    {
        if (ok())
            set(v != 0);
    }
    template<class Field, class Set>
    void check(const Field &field, qint16 v, Set set)
    {
        if (!ok())
            return;
        // On a refusal `set` is not called, so the control keeps the value it had.
        if (v != 0 && v != 1)
            m_error = refused(field, v);
        else
            set(v == 1);
    }
    // Lists refuse a choice outside them.
    template<class Field, class Set>
    void choice(const Field &field, qint16 v, Set set)
    {
        // The setter itself says whether the choice exists, so list lengths are not repeated here.
        // After an earlier refusal it is not called at all.
        if (ok() && !set(int(v)))
            m_error = refused(field, v);
    }
    template<class Set>
    void plain(Set set)
    {
        // For steps that cannot be refused, such as texts and colours; they are still skipped once
        // something before them was.
        if (ok())
            set();
    }

private:
    // Written once at most, so it names the first bad value and not the last.
    SettingsError m_error;
};

settings::FieldName at(const char *name, int i)
{
    // Holds just the pointer and the index, so `name` should be a string literal that outlives the
    // result.
    return {name, i};
}

} // namespace

settings::OptionInfo GetOptionInfo(const options::OptionsModel &model)
{
    settings::OptionInfo o;
    for (int i = 0; i < 2; ++i)
        o.DataPath.Text2[std::size_t(i)] = model.Text2(i);

    settings::PanelInfo &p = o.Panel;
    p.Check1 = checkValue(model.Check1());
    // Colours go through qint32 for the record, and SetOptionInfo casts them back to quint32, so a
    // value with the top bit set is negative only in between.
    for (int i = 0; i < 3; ++i)
        p.Command5[std::size_t(i)] = qint32(model.Command5Color(i));
    p.Combo2 = qint16(model.Combo2());
    p.Check2 = checkValue(model.Check2());
    for (int i = 0; i < 8; ++i)
        p.Option3[std::size_t(i)] = optionValue(model.Option3(i));
    for (int i = 0; i < 3; ++i)
        p.txtSelectPanel[std::size_t(i)] = model.txtSelectPanel(i);

    settings::DegitInfo &d = o.Degit;
    for (int i = 0; i < 3; ++i)
        d.Command8[std::size_t(i)] = qint32(model.Command8Color(i));
    for (int i = 0; i < 5; ++i) {
        d.Check3[std::size_t(i)] = checkValue(model.Check3(i));
        d.Combo4[std::size_t(i)] = qint16(model.Combo4(i));
    }

    settings::ChimeiInfo &c = o.Chimei;
    for (int i = 0; i < 3; ++i)
        c.Command9[std::size_t(i)] = qint32(model.Command9Color(i));
    c.Combo3 = qint16(model.Combo3());
    c.Check4 = checkValue(model.Check4());
    c.Combo6 = qint16(model.Combo6());
    c.Combo5 = qint16(model.Combo5());
    c.Check5 = checkValue(model.Check5());

    settings::SoundInfo &s = o.Sound;
    for (int i = 0; i < options::OptionsModel::kSoundCount; ++i)
        s.txtSelectSound[std::size_t(i)] = model.txtSelectSound(i);
    for (int i = 0; i < 4; ++i)
        s.Option2[std::size_t(i)] = optionValue(model.Option2(i));
    for (int i = 0; i < 2; ++i) {
        s.Option6[std::size_t(i)] = optionValue(model.Option6(i));
        s.Option7[std::size_t(i)] = optionValue(model.Option7(i));
    }
    s.Combo1 = qint16(model.Combo1());

    settings::SeirikenInfo &t = o.Seiriken;
    t.chkUseSeiriPrev = checkValue(model.chkUseSeiriPrev());
    t.txtSeiriPlgDir = model.txtSeiriPlgDir();
    for (int i = 0; i < 3; ++i)
        t.Option4[std::size_t(i)] = optionValue(model.Option4(i));
    t.Label10 = model.Label10();
    return o;
}

SettingsError SetOptionInfo(options::OptionsModel &model, const settings::OptionInfo &o,
                            options::BacklightTarget &backlight, options::TicketPreviewTarget *preview)
{
    // The lambdas below capture by reference, loop index included. That holds because Setter runs
    // them before the call returns and does not keep them.
    Setter set;
    for (int i = 0; i < 2; ++i)
        set.plain([&] { model.setText2(i, o.DataPath.Text2[std::size_t(i)]); });

    const settings::PanelInfo &p = o.Panel;
    set.check(QStringLiteral("PanelInfo.Check1"), p.Check1, [&](bool b) { model.setCheck1(b); });
    for (int i = 0; i < 3; ++i)
        set.plain([&] { model.setCommand5Color(i, quint32(p.Command5[std::size_t(i)])); });
    set.choice(QStringLiteral("PanelInfo.Combo2"), p.Combo2, [&](int v) { return model.setCombo2(v); });
    set.check(QStringLiteral("PanelInfo.Check2"), p.Check2, [&](bool b) { model.setCheck2(b); });
    // Stored order, not index order; each of the eight indices comes once. setOption3 gets the
    // false values as well as the true one.
    for (int i : {0, 1, 7, 6, 3, 2, 4, 5})
        set.option(at("PanelInfo.Option3", i), p.Option3[std::size_t(i)], [&](bool b) { model.setOption3(i, b); });
    for (int i = 0; i < 3; ++i)
        set.plain([&] { model.setTxtSelectPanel(i, p.txtSelectPanel[std::size_t(i)]); });
    // The selected state stays the same; it is clicked again only to take up the picture settings
    // just made. After a refusal above, this is skipped too.
    set.plain([&] { backlight.Option4_Click(backlight.selectedBacklight()); });

    const settings::DegitInfo &d = o.Degit;
    for (int i = 0; i < 3; ++i)
        set.plain([&] { model.setCommand8Color(i, quint32(d.Command8[std::size_t(i)])); });
    // The two helpers let check boxes and lists be mixed in the order needed below.
    const auto infoCheck = [&](int i) {
        set.check(at("DegitInfo.Check3", i), d.Check3[std::size_t(i)], [&](bool b) { model.setCheck3(i, b); });
    };
    const auto infoChoice = [&](int i) {
        set.choice(at("DegitInfo.Combo4", i), d.Combo4[std::size_t(i)], [&](int v) { return model.setCombo4(i, v); });
    };
    // The order shows when a value is refused: a bad Combo4(1) leaves Check3(0), Combo4(0),
    // Check3(4) and Check3(1) already set and everything after them as it was.
    infoCheck(0);
    infoChoice(0);
    infoCheck(4);
    infoCheck(1);
    infoChoice(1);
    infoCheck(2);
    infoChoice(2);
    infoCheck(3);
    infoChoice(4);
    infoChoice(3);

    const settings::ChimeiInfo &c = o.Chimei;
    set.plain([&] { model.setCommand9Color(0, quint32(c.Command9[0])); });
    set.plain([&] { model.setCommand9Color(1, quint32(c.Command9[1])); });
    set.choice(QStringLiteral("ChimeiInfo.Combo3"), c.Combo3, [&](int v) { return model.setCombo3(v); });
    set.check(QStringLiteral("ChimeiInfo.Check4"), c.Check4, [&](bool b) { model.setCheck4(b); });
    set.choice(QStringLiteral("ChimeiInfo.Combo6"), c.Combo6, [&](int v) { return model.setCombo6(v); });
    // Colour 2 comes after three values that can be refused, so a bad Combo3, Check4 or Combo6
    // leaves it old while colours 0 and 1 are already new.
    set.plain([&] { model.setCommand9Color(2, quint32(c.Command9[2])); });
    set.choice(QStringLiteral("ChimeiInfo.Combo5"), c.Combo5, [&](int v) { return model.setCombo5(v); });
    set.check(QStringLiteral("ChimeiInfo.Check5"), c.Check5, [&](bool b) { model.setCheck5(b); });

    const settings::SoundInfo &s = o.Sound;
    const auto sound = [&](int i) { set.plain([&] { model.setTxtSelectSound(i, s.txtSelectSound[std::size_t(i)]); }); };
    const auto option2 = [&](int i) {
        set.option(at("SoundInfo.Option2", i), s.Option2[std::size_t(i)], [&](bool b) { model.setOption2(i, b); });
    };
    sound(0);
    sound(1);
    option2(0);
    option2(1);
    for (int i = 0; i < 2; ++i)
        set.option(at("SoundInfo.Option6", i), s.Option6[std::size_t(i)], [&](bool b) { model.setOption6(i, b); });
    sound(7);
    // The only sound value that can be refused. If it is, sounds 0, 1 and 7, the first two Option2
    // and both Option6 have been set, and the rest of the section and the ticket page are left
    // alone.
    set.choice(QStringLiteral("SoundInfo.Combo1"), s.Combo1, [&](int v) { return model.setCombo1(v); });
    sound(8);
    sound(9);
    sound(10);
    option2(2);
    option2(3);
    for (int i = 0; i < 2; ++i)
        set.option(at("SoundInfo.Option7", i), s.Option7[std::size_t(i)], [&](bool b) { model.setOption7(i, b); });
    for (int i = 3; i <= 6; ++i)
        sound(i);

    const settings::SeirikenInfo &t = o.Seiriken;
    // The last value that can stop the transfer; once it is accepted, the remaining steps all run.
    set.check(QStringLiteral("SeirikenInfo.chkUseSeiriPrev"), t.chkUseSeiriPrev,
              [&](bool b) { model.setChkUseSeiriPrev(b); });
    set.plain([&] { model.setTxtSeiriPlgDir(t.txtSeiriPlgDir); });
    for (int i = 0; i < 3; ++i)
        set.option(at("SeirikenInfo.Option4", i), t.Option4[std::size_t(i)], [&](bool b) { model.setOption4(i, b); });
    set.plain([&] { model.setLabel10(t.Label10); });

    // The stored plugin; a plugin that cannot be loaded leaves the preview empty.
    set.plain([&] { options::SetPlgin(model, model.txtSeiriPlgDir(), preview); });
    return set.error();
}

// EntryFrame is not simply the frame in front: it is the index that SetCtrlDataInfo later hands to
// Frame1DblClick, so both ends must keep the same meaning.
settings::CtrlDataInfo GetCtrlDataInfo(const frmCtl &ctl)
{
    settings::CtrlDataInfo k;
    k.EntryFrame = qint16(ctl.entryFrameBehind());
    for (int i = 0; i < 2; ++i)
        k.HScroll1[std::size_t(i)] = ctl.HScroll1(i)->value();
    k.Check2 = checkValue(ctl.Check2()->isChecked());
    k.Check4 = checkValue(ctl.Check4()->isChecked());
    // pos() of a top-level window includes the window manager's frame, which matches the frame
    // position moveIfVisible restores.
    k.Left = toTwips(ctl.pos().x());
    k.Top = toTwips(ctl.pos().y());
    return k;
}

SettingsError SetCtrlDataInfo(frmCtl &ctl, board::FareBoard &board, const settings::CtrlDataInfo &k)
{
    // Comes first and cannot be refused, so the window has moved even when a slider value below is
    // bad.
    moveIfVisible(ctl, k.Left, k.Top);
    for (int i = 0; i < 2; ++i) {
        widgets::ReversedScrollBar *bar = ctl.HScroll1(i);
        const qint32 v = k.HScroll1[std::size_t(i)];
        // The left end of a reversed bar may hold the larger number, so the ends are sorted first:
        // ends 10 and 0 give the range 0 to 10. If bar 1 is refused, bar 0 keeps its new value.
        const int low = std::min(bar->leftEnd(), bar->rightEnd()), high = std::max(bar->leftEnd(), bar->rightEnd());
        if (v < low || v > high)
            return refused(at("CtrlDataInfo.HScroll1", i), v);
        bar->setValue(v);
    }
    // Checked before the check boxes are touched, so a bad index leaves both of them as they were,
    // with the position and sliders already applied.
    if (k.EntryFrame != 0 && k.EntryFrame != 1)
        return refused(QStringLiteral("CtrlDataInfo.EntryFrame"), k.EntryFrame);
    Setter set;
    set.check(QStringLiteral("CtrlDataInfo.Check4"), k.Check4, [&](bool b) { ctl.Check4()->setChecked(b); });
    set.check(QStringLiteral("CtrlDataInfo.Check2"), k.Check2, [&](bool b) { ctl.Check2()->setChecked(b); });
    // Runs only when both check boxes were accepted.
    set.plain([&] { board.Frame1DblClick(k.EntryFrame); });
    return set.error();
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

settings::FormInfo GetFormInfo(const QWidget &form)
{
    return settings::FormInfo{toTwips(form.pos().x()), toTwips(form.pos().y())};
}

void SetFormInfo(QWidget &form, const settings::FormInfo &info)
{
    // Nothing is reported back, so a caller cannot tell an ignored position from an applied one;
    // positionShowsOnScreen answers that beforehand.
    moveIfVisible(form, info.Left, info.Top);
}

} // namespace yoruka::app
