#pragma once
// Settings records for the tests: the values of a first start, and a set in
// which every field differs from them, with field-by-field comparison.

#include "settings/SettingsLayout.h"
#include "settings/SettingsRecords.h"
#include "text/Cp932.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>
#include <vector>

namespace settings_fixture {

using namespace yoruka::settings;

inline qint32 rgb(int r, int g, int b)
{
    return qint32(r | (g << 8) | (b << 16));
}

// The controls' values at a first start.
inline SettingsRecords firstStart(const QString &fixedDate, qint32 ctlLeft, qint32 ctlTop)
{
    SettingsRecords s;
    PanelInfo &p = s.Option.Panel;
    p.Check1 = 1;
    p.Command5 = {rgb(255, 255, 255), rgb(192, 255, 192), rgb(192, 255, 192)};
    p.Option3 = {-1, 0, 0, -1, -1, 0, 0, -1};
    s.Option.Degit.Command8 = {rgb(128, 128, 128), rgb(150, 150, 150), rgb(248, 210, 114)};
    ChimeiInfo &c = s.Option.Chimei;
    c.Command9 = {rgb(128, 128, 128), rgb(255, 255, 0), rgb(255, 255, 0)};
    c.Combo3 = c.Combo6 = c.Combo5 = -1;
    SoundInfo &so = s.Option.Sound;
    so.Option2 = {-1, 0, -1, 0};
    so.Option6 = {0, -1};
    so.Option7 = {-1, 0};
    s.Option.Seiriken.Option4 = {-1, 0, 0};
    s.Option.Seiriken.Label10 = fixedDate;
    s.CtrlData.HScroll1 = {1, 0};
    s.CtrlData.EntryFrame = 0; // the lists behind the keypad
    s.CtrlData.Left = ctlLeft;
    s.CtrlData.Top = ctlTop;
    for (int i = 1; i <= kCellCount; ++i)
        s.Cells[std::size_t(i)] = {0, 0, 0}; // the fare cells' own defaults
    return s;
}

// Every field away from its first-start value, each still one the controls take.
inline SettingsRecords everyFieldChanged()
{
    SettingsRecords s;
    OptionInfo &o = s.Option;
    o.DataPath.Text2 = {QStringLiteral("/data/運賃"), QStringLiteral("/data/tape")};
    PanelInfo &p = o.Panel;
    p.Check1 = 0;
    p.Command5 = {rgb(1, 2, 3), rgb(4, 5, 6), rgb(7, 8, 9)};
    p.Combo2 = 11;
    p.Check2 = 1;
    p.Option3 = {0, -1, -1, 0, 0, -1, -1, 0};
    p.txtSelectPanel = {QStringLiteral("/p/off.bmp"), QStringLiteral("/p/on1.gif"), QStringLiteral("/p/パネル.jpg")};
    DegitInfo &d = o.Degit;
    d.Command8 = {rgb(10, 11, 12), rgb(13, 14, 15), rgb(16, 17, 18)};
    d.Check3 = {1, 1, 1, 1, 1};
    d.Combo4 = {39, 38, 37, 36, 149};
    ChimeiInfo &c = o.Chimei;
    c.Command9 = {rgb(20, 21, 22), rgb(23, 24, 25), rgb(26, 27, 28)};
    c.Combo3 = 4;
    c.Check4 = 1;
    c.Combo6 = 2;
    c.Combo5 = 3;
    c.Check5 = 1;
    SoundInfo &so = o.Sound;
    for (int i = 0; i < 11; ++i)
        if (i != 2)
            so.txtSelectSound[std::size_t(i)] = QStringLiteral("/s/サウンド%1.wav").arg(i);
    so.Option2 = {0, -1, 0, -1};
    so.Option6 = {-1, 0};
    so.Option7 = {0, -1};
    so.Combo1 = 149;
    SeirikenInfo &t = o.Seiriken;
    t.chkUseSeiriPrev = 1;
    t.txtSeiriPlgDir = QStringLiteral("/plugins/ticket.4SP");
    t.Option4 = {0, 0, -1};
    t.Label10 = QStringLiteral("2001/02/03");
    s.CtrlData = {1, {2000, 3000}, 1, 1, 15 * 40, 15 * 30};
    s.Form = {15 * 70, 15 * 50};
    for (int i = 0; i < 17; ++i)
        s.CustColors[std::size_t(i)] = rgb(i, 255 - i, 100 + i);
    for (int i = 1; i <= kCellCount; ++i)
        s.Cells[std::size_t(i)] = {qint16(1 + i % 2), 1, 1};
    return s;
}

// The fields in file order as (name, value).
inline std::vector<std::pair<QString, QVariant>> fields(const SettingsRecords &r)
{
    std::vector<std::pair<QString, QVariant>> out;
    visitFields(r,
                [&](const QString &name, FieldKind, const auto &v) { out.emplace_back(name, QVariant::fromValue(v)); });
    return out;
}

// Compares every field except those named in `skip`, naming each that differs.
inline void expectSameFields(const SettingsRecords &expected, const SettingsRecords &actual,
                             const QStringList &skip = {})
{
    const auto e = fields(expected), a = fields(actual);
    ASSERT_EQ(e.size(), a.size());
    for (std::size_t i = 0; i < e.size(); ++i) {
        if (skip.contains(e[i].first))
            continue;
        EXPECT_EQ(e[i].second, a[i].second)
            << e[i].first.toStdString() << ": expected " << e[i].second.toString().toStdString() << ", got "
            << a[i].second.toString().toStdString();
    }
}

// The byte offset of a field in `bytes` (a file encoded from records).
inline qsizetype offsetOf(const SettingsRecords &r, const QString &field)
{
    qsizetype at = 0, found = -1;
    visitFields(r, [&](const QString &name, FieldKind, const auto &v) {
        if (name == field)
            found = at;
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, QString>)
            at += 2 + yoruka::text::toCp932(v).size();
        else
            at += qsizetype(sizeof(v));
    });
    return found;
}

} // namespace settings_fixture
