#pragma once
// The order of the settings file: every field of the records, in the order
// it is stored, with its name and what kind of value it holds. The reader,
// the writer, the dump and the tests all walk the records through this one
// list, so the layout is written down once.
//
// visitFields(records, visitor) calls visitor(name, kind, field) for each
// field, where field is a qint16&, qint32& or QString& into `records`
// (const when `records` is) and name a QString or a FieldName, which
// converts to one.

#include "settings/SettingsRecords.h"

#include <QString>

namespace yoruka::settings {

enum class FieldKind {
    Text,     // 16-bit byte count + code page 932 bytes
    Colour,   // I32, 0x00BBGGRR
    Option,   // I16, -1 selected, 0 not
    Check,    // I16, 0 or 1
    Choice,   // I16, 0-based list index, -1 none
    Index,    // I16, the entry frame
    Position, // I32, twips
    Scroll,   // I32, slider value
    Number,   // I16, plain number (cell count, digit settings)
};

// The name of one field of an array, "Base(i)" or "Base(i)Member": made into
// text only for a visitor that takes its names as QString (reading and
// writing need none).
struct FieldName
{
    const char *base;
    int index;
    const char *member = "";

    operator QString() const
    {
        return QStringLiteral("%1(%2)%3").arg(QLatin1String(base)).arg(index).arg(QLatin1String(member));
    }
};

template<class Records, class Visitor>
void visitFields(Records &r, Visitor &&v)
{
    const auto at = [](const char *name, int i, const char *member = "") { return FieldName{name, i, member}; };
    auto &o = r.Option;

    for (int i = 0; i < 2; ++i)
        v(at("DataPathInfo.Text2", i), FieldKind::Text, o.DataPath.Text2[std::size_t(i)]);

    auto &p = o.Panel;
    v(QStringLiteral("PanelInfo.Check1"), FieldKind::Check, p.Check1);
    for (int i = 0; i < 3; ++i)
        v(at("PanelInfo.Command5", i), FieldKind::Colour, p.Command5[std::size_t(i)]);
    v(QStringLiteral("PanelInfo.Combo2"), FieldKind::Choice, p.Combo2);
    v(QStringLiteral("PanelInfo.Check2"), FieldKind::Check, p.Check2);
    for (int i : {0, 1, 7, 6, 3, 2, 4, 5})
        v(at("PanelInfo.Option3", i), FieldKind::Option, p.Option3[std::size_t(i)]);
    for (int i = 0; i < 3; ++i)
        v(at("PanelInfo.txtSelectPanel", i), FieldKind::Text, p.txtSelectPanel[std::size_t(i)]);

    auto &d = o.Degit;
    for (int i = 0; i < 3; ++i)
        v(at("DegitInfo.Command8", i), FieldKind::Colour, d.Command8[std::size_t(i)]);
    v(at("DegitInfo.Check3", 0), FieldKind::Check, d.Check3[0]);
    v(at("DegitInfo.Combo4", 0), FieldKind::Choice, d.Combo4[0]);
    v(at("DegitInfo.Check3", 4), FieldKind::Check, d.Check3[4]);
    v(at("DegitInfo.Check3", 1), FieldKind::Check, d.Check3[1]);
    v(at("DegitInfo.Combo4", 1), FieldKind::Choice, d.Combo4[1]);
    v(at("DegitInfo.Check3", 2), FieldKind::Check, d.Check3[2]);
    v(at("DegitInfo.Combo4", 2), FieldKind::Choice, d.Combo4[2]);
    v(at("DegitInfo.Check3", 3), FieldKind::Check, d.Check3[3]);
    v(at("DegitInfo.Combo4", 4), FieldKind::Choice, d.Combo4[4]);
    v(at("DegitInfo.Combo4", 3), FieldKind::Choice, d.Combo4[3]);

    auto &c = o.Chimei;
    v(at("ChimeiInfo.Command9", 0), FieldKind::Colour, c.Command9[0]);
    v(at("ChimeiInfo.Command9", 1), FieldKind::Colour, c.Command9[1]);
    v(QStringLiteral("ChimeiInfo.Combo3"), FieldKind::Choice, c.Combo3);
    v(QStringLiteral("ChimeiInfo.Check4"), FieldKind::Check, c.Check4);
    v(QStringLiteral("ChimeiInfo.Combo6"), FieldKind::Choice, c.Combo6);
    v(at("ChimeiInfo.Command9", 2), FieldKind::Colour, c.Command9[2]);
    v(QStringLiteral("ChimeiInfo.Combo5"), FieldKind::Choice, c.Combo5);
    v(QStringLiteral("ChimeiInfo.Check5"), FieldKind::Check, c.Check5);

    auto &s = o.Sound;
    const auto sound = [&](int i) {
        v(at("SoundInfo.txtSelectSound", i), FieldKind::Text, s.txtSelectSound[std::size_t(i)]);
    };
    sound(0);
    sound(1);
    v(at("SoundInfo.Option2", 0), FieldKind::Option, s.Option2[0]);
    v(at("SoundInfo.Option2", 1), FieldKind::Option, s.Option2[1]);
    v(at("SoundInfo.Option6", 0), FieldKind::Option, s.Option6[0]);
    v(at("SoundInfo.Option6", 1), FieldKind::Option, s.Option6[1]);
    sound(7);
    v(QStringLiteral("SoundInfo.Combo1"), FieldKind::Choice, s.Combo1);
    sound(8);
    sound(9);
    sound(10);
    v(at("SoundInfo.Option2", 2), FieldKind::Option, s.Option2[2]);
    v(at("SoundInfo.Option2", 3), FieldKind::Option, s.Option2[3]);
    v(at("SoundInfo.Option7", 0), FieldKind::Option, s.Option7[0]);
    v(at("SoundInfo.Option7", 1), FieldKind::Option, s.Option7[1]);
    for (int i = 3; i <= 6; ++i)
        sound(i);

    auto &t = o.Seiriken;
    v(QStringLiteral("SeirikenInfo.chkUseSeiriPrev"), FieldKind::Check, t.chkUseSeiriPrev);
    v(QStringLiteral("SeirikenInfo.txtSeiriPlgDir"), FieldKind::Text, t.txtSeiriPlgDir);
    for (int i = 0; i < 3; ++i)
        v(at("SeirikenInfo.Option4", i), FieldKind::Option, t.Option4[std::size_t(i)]);
    v(QStringLiteral("SeirikenInfo.Label10"), FieldKind::Text, t.Label10);

    auto &k = r.CtrlData;
    v(QStringLiteral("CtrlDataInfo.EntryFrame"), FieldKind::Index, k.EntryFrame);
    v(at("CtrlDataInfo.HScroll1", 0), FieldKind::Scroll, k.HScroll1[0]);
    v(at("CtrlDataInfo.HScroll1", 1), FieldKind::Scroll, k.HScroll1[1]);
    v(QStringLiteral("CtrlDataInfo.Check2"), FieldKind::Check, k.Check2);
    v(QStringLiteral("CtrlDataInfo.Check4"), FieldKind::Check, k.Check4);
    v(QStringLiteral("CtrlDataInfo.Left"), FieldKind::Position, k.Left);
    v(QStringLiteral("CtrlDataInfo.Top"), FieldKind::Position, k.Top);

    v(QStringLiteral("FormInfo.Left"), FieldKind::Position, r.Form.Left);
    v(QStringLiteral("FormInfo.Top"), FieldKind::Position, r.Form.Top);

    for (int i = 0; i < 17; ++i)
        v(at("CustColors", i), FieldKind::Colour, r.CustColors[std::size_t(i)]);

    v(QStringLiteral("CellCount"), FieldKind::Number, r.StoredCellCount);

    for (int i = 1; i <= kCellCount; ++i) {
        auto &cell = r.Cells[std::size_t(i)];
        v(at("DegitCellInfo", i, ".Shift"), FieldKind::Number, cell.Shift);
        v(at("DegitCellInfo", i, ".ZeroMode"), FieldKind::Number, cell.ZeroMode);
        v(at("DegitCellInfo", i, ".FillZero"), FieldKind::Number, cell.FillZero);
    }
}

} // namespace yoruka::settings
