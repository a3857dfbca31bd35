#pragma once
// The order of the settings file: every field of the records, in the order
// it is stored, with its name and what kind of value it holds. The options
// come first, in the option table's order; then the control panel, the fare
// panel and the cells. The reader, the writer, the dump and the tests all
// walk the records through this one list, so the layout is written down once.
//
// visitFields(records, visitor) calls visitor(name, kind, field) for each
// field, where field is a qint16&, qint32& or QString& into `records`
// (const when `records` is) and name a QString, a QLatin1String or a
// FieldName, which convert to one.

#include "settings/SettingsRecords.h"

#include <QString>

#include <type_traits>
#include <utility>

namespace yoruka::settings {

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

// The control panel's fields the settings transfer names in its refusals.
inline constexpr char kEntryFrameField[] = "CtrlDataInfo.EntryFrame";
inline constexpr char kSlidersField[] = "CtrlDataInfo.HScroll1";
inline constexpr char kLateNightField[] = "CtrlDataInfo.Check2";
inline constexpr char kTicketPreviewOpenField[] = "CtrlDataInfo.Check4";

// A 16-bit field kept in a wider number: visited as its stored width, and
// written back when the visitor may change it.
template<class Narrow, class Visitor, class Name, class Wide>
void visitNarrow(Visitor &v, const Name &name, FieldKind kind, Wide &wide)
{
    Narrow narrow = Narrow(wide);
    if constexpr (std::is_const_v<Wide>) {
        v(name, kind, std::as_const(narrow));
    } else {
        v(name, kind, narrow);
        wide = narrow;
    }
}

template<class Records, class Visitor>
void visitFields(Records &r, Visitor &&v)
{
    const auto at = [](const char *name, int i, const char *member = "") { return FieldName{name, i, member}; };

    for (const OptionRow &tableRow : kOptionTable) {
        auto &o = r.Options;
        const QLatin1String name(tableRow.storedName);
        if (holdsText(tableRow.kind))
            v(name, tableRow.kind, o.text(tableRow.id));
        else if (tableRow.kind == FieldKind::Colour)
            v(name, tableRow.kind, o.number(tableRow.id));
        else
            visitNarrow<qint16>(v, name, tableRow.kind, o.number(tableRow.id));
    }

    auto &k = r.CtrlData;
    v(QLatin1String(kEntryFrameField), FieldKind::Index, k.EntryFrame);
    v(at(kSlidersField, 0), FieldKind::Scroll, k.Sliders[0]);
    v(at(kSlidersField, 1), FieldKind::Scroll, k.Sliders[1]);
    v(QLatin1String(kLateNightField), FieldKind::Check, k.LateNight);
    v(QLatin1String(kTicketPreviewOpenField), FieldKind::Check, k.TicketPreviewOpen);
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
