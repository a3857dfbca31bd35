/*
 * Builds two sets of SettingsRecords by hand and looks into records through visitFields().
 * fields() flattens records into a list, expectSameFields() compares two such lists index by
 * index, and offsetOf() adds up encoded sizes during the same visit. Comparison and offsets both
 * rest on visitFields() giving the fields in one fixed order. A test can so build records, encode
 * them, and check what is read back or find the bytes of one field.
 */
#pragma once
// Settings records for the tests: the values of a first start, and a set in
// which every field differs from them, with field-by-field comparison.

#include "options/OptionsModel.h"
#include "settings/SettingsLayout.h"
#include "settings/SettingsRecords.h"
#include "text/Cp932.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <optional>

#include <gtest/gtest.h>

#include <type_traits>
#include <utility>
#include <vector>

namespace settings_fixture {

using namespace yoruka::settings;

// Red goes into the lowest byte and blue into the third: rgb(248, 210, 114) gives 0x72D2F8.
// Nothing is clamped, so each part must lie within 0 to 255 or it spills into its neighbour.
inline qint32 rgb(int r, int g, int b)
{
    return qint32(r | (g << 8) | (b << 16));
}

using O = OptionId;

// Several stored numbers at once, in the order given.
inline void setNumbers(SettingsRecords &s, std::initializer_list<O> ids, std::initializer_list<qint32> values)
{
    // Ids and values are tied together by position alone. There must be at least as many values as
    // ids, because the iterator moves on without looking for the end.
    auto v = values.begin();
    for (O id : ids)
        s.Options.number(id) = *v++;
}

// The controls' values at a first start.
inline SettingsRecords firstStart(const QString &fixedDate, qint32 ctlLeft, qint32 ctlTop)
{
    SettingsRecords s;
    s.Options.number(O::TicketLabelsShown) = 1;
    setNumbers(s, {O::TicketLabelColourOff, O::TicketLabelColourOn1, O::TicketLabelColourOn2},
               {rgb(255, 255, 255), rgb(192, 255, 192), rgb(192, 255, 192)});
    // Of each pair of alternatives one is -1 and the other 0. The On2 pair is listed with its
    // built-in option first, unlike the On1 and Off pairs, so its values read -1, 0 where theirs
    // read 0, -1.
    setNumbers(s,
               {O::BuiltInPicturesForAll, O::PicturesPerState, O::On1PictureUser, O::On1PictureBuiltIn,
                O::On2PictureBuiltIn, O::On2PictureUser, O::OffPictureUser, O::OffPictureBuiltIn},
               {-1, 0, 0, -1, -1, 0, 0, -1});
    setNumbers(s, {O::DigitBackColour, O::DigitUnlitColour, O::DigitLitColour},
               {rgb(128, 128, 128), rgb(150, 150, 150), rgb(248, 210, 114)});
    setNumbers(s, {O::StopNameBackColour, O::StopNameTextColour, O::PrefixColour},
               {rgb(128, 128, 128), rgb(255, 255, 0), rgb(255, 255, 0)});
    setNumbers(s, {O::StopNameFont, O::PrefixMode, O::PrefixFont}, {-1, -1, -1});
    setNumbers(s,
               {O::StepSoundAlwaysTheSame, O::StepSoundByColumn, O::PreAnnouncementSoundAlwaysTheSame,
                O::PreAnnouncementSoundByFlag},
               {-1, 0, -1, 0});
    setNumbers(s, {O::StepSoundSynchronous, O::StepSoundAsynchronous}, {0, -1});
    setNumbers(s, {O::PreAnnouncementSynchronous, O::PreAnnouncementAsynchronous}, {-1, 0});
    setNumbers(s, {O::TicketDateAtPrint, O::TicketDateAtRouteSetting, O::TicketDateFixed}, {-1, 0, 0});
    s.Options.text(O::FixedTicketDate) = fixedDate;
    s.CtrlData.Sliders = {1, 0};
    s.CtrlData.EntryFrame = 0; // the lists behind the keypad
    s.CtrlData.Left = ctlLeft;
    s.CtrlData.Top = ctlTop;
    // Cells are numbered from 1, so element 0 is left as the SettingsRecords constructor made it.
    for (int i = 1; i <= kCellCount; ++i)
        s.Cells[std::size_t(i)] = {0, 0, 0}; // the fare cells' own defaults
    return s;
}

// Every field away from its first-start value, each still one the controls take.
inline SettingsRecords everyFieldChanged()
{
    // This starts from fresh records, not from firstStart(), so a field that is not set below
    // keeps its constructed value. A field added to the records needs a line here too.
    SettingsRecords s;
    StoredOptions &o = s.Options;
    o.text(O::FareDataFolder) = QStringLiteral("/data/運賃");
    o.text(O::AnnouncementFolder) = QStringLiteral("/data/tape");
    o.number(O::TicketLabelsShown) = 0;
    setNumbers(s, {O::TicketLabelColourOff, O::TicketLabelColourOn1, O::TicketLabelColourOn2},
               {rgb(1, 2, 3), rgb(4, 5, 6), rgb(7, 8, 9)});
    o.number(O::TicketLabelStyle) = 11;
    o.number(O::LeadingZero) = 1;
    // Each value is the reverse of the one in firstStart(), -1 for 0 and 0 for -1, so both sides
    // of each choice change together and exactly one stays chosen.
    setNumbers(s,
               {O::BuiltInPicturesForAll, O::PicturesPerState, O::On1PictureUser, O::On1PictureBuiltIn,
                O::On2PictureBuiltIn, O::On2PictureUser, O::OffPictureUser, O::OffPictureBuiltIn},
               {0, -1, -1, 0, 0, -1, -1, 0});
    o.text(O::OffPicturePath) = QStringLiteral("/p/off.bmp");
    o.text(O::On1PicturePath) = QStringLiteral("/p/on1.gif");
    o.text(O::On2PicturePath) = QStringLiteral("/p/パネル.jpg");
    setNumbers(s, {O::DigitBackColour, O::DigitUnlitColour, O::DigitLitColour},
               {rgb(10, 11, 12), rgb(13, 14, 15), rgb(16, 17, 18)});
    setNumbers(s, {O::PositionShown, O::TicketNumberShown, O::RouteNumberShown, O::DataValueShown, O::PositionFromZero},
               {1, 1, 1, 1, 1});
    setNumbers(s, {O::PositionCell, O::TicketNumberCell, O::RouteNumberCell, O::DataValueCell, O::DataValueColumn},
               {39, 38, 37, 36, 149});
    setNumbers(s, {O::StopNameBackColour, O::StopNameTextColour, O::PrefixColour},
               {rgb(20, 21, 22), rgb(23, 24, 25), rgb(26, 27, 28)});
    setNumbers(s, {O::StopNameFont, O::StopNameBold, O::PrefixMode, O::PrefixFont, O::PrefixBold}, {4, 1, 2, 3, 1});
    // Indexes for which soundBoxOption() has no option are passed over. The index is part of the
    // path, so two boxes stored in each other's place would not compare equal.
    for (int i = 0; i <= 10; ++i)
        if (const std::optional<O> box = yoruka::options::soundBoxOption(i))
            o.text(*box) = QStringLiteral("/s/サウンド%1.wav").arg(i);
    setNumbers(s,
               {O::StepSoundAlwaysTheSame, O::StepSoundByColumn, O::PreAnnouncementSoundAlwaysTheSame,
                O::PreAnnouncementSoundByFlag},
               {0, -1, 0, -1});
    setNumbers(s, {O::StepSoundSynchronous, O::StepSoundAsynchronous}, {-1, 0});
    setNumbers(s, {O::PreAnnouncementSynchronous, O::PreAnnouncementAsynchronous}, {0, -1});
    o.number(O::StepSoundColumn) = 149;
    o.number(O::TicketPreviewUsed) = 1;
    o.text(O::TicketPlugin) = QStringLiteral("/plugins/ticket.4SP");
    setNumbers(s, {O::TicketDateAtPrint, O::TicketDateAtRouteSetting, O::TicketDateFixed}, {0, 0, -1});
    o.text(O::FixedTicketDate) = QStringLiteral("2001/02/03");
    s.CtrlData = {1, {2000, 3000}, 1, 1, 15 * 40, 15 * 30};
    s.Form = {15 * 70, 15 * 50};
    // Red and blue rise and green falls with i, from (0, 255, 100) to (16, 239, 116). No two
    // entries are alike, so one stored in the wrong place is noticed.
    for (int i = 0; i < 17; ++i)
        s.CustColors[std::size_t(i)] = rgb(i, 255 - i, 100 + i);
    // Odd cells get 2 and even cells 1 as their first value. Neither is the 0 of a first start,
    // and a shift by one cell shows.
    for (int i = 1; i <= kCellCount; ++i)
        s.Cells[std::size_t(i)] = {qint16(1 + i % 2), 1, 1};
    return s;
}

// The fields in file order as (name, value).
inline std::vector<std::pair<QString, QVariant>> fields(const SettingsRecords &r)
{
    std::vector<std::pair<QString, QVariant>> out;
    // The visitor is generic because the fields have different types; QVariant brings them into
    // one list.
    visitFields(r,
                [&](const QString &name, FieldKind, const auto &v) { out.emplace_back(name, QVariant::fromValue(v)); });
    return out;
}

// Compares every field except those named in `skip`, naming each that differs.
inline void expectSameFields(const SettingsRecords &expected, const SettingsRecords &actual,
                             const QStringList &skip = {})
{
    const auto e = fields(expected), a = fields(actual);
    // Lists of unequal length end the comparison here, before a[i] could be read past its end. The
    // assertion leaves only this function, so the calling test goes on.
    ASSERT_EQ(e.size(), a.size());
    for (std::size_t i = 0; i < e.size(); ++i) {
        if (skip.contains(e[i].first))
            continue;
        // A difference does not stop the loop, so one run reports all the fields that differ.
        EXPECT_EQ(e[i].second, a[i].second)
            << e[i].first.toStdString() << ": expected " << e[i].second.toString().toStdString() << ", got "
            << a[i].second.toString().toStdString();
    }
}

// The byte offset of a field in `bytes` (a file encoded from records).
inline qsizetype offsetOf(const SettingsRecords &r, const QString &field)
{
    // The result stays -1 when no field has the name asked for.
    qsizetype at = 0, found = -1;
    visitFields(r, [&](const QString &name, FieldKind, const auto &v) {
        // The position is taken before the field's own size is added, so it is that of the field's
        // first byte. For a string that is the first of the two bytes before its text.
        if (name == field)
            found = at;
        // A string counts as two bytes plus its length in CP932, not its count of QChars:
        // "/data/運賃" has 8 characters but takes 6 + 4 bytes of text, 12 in all. Other fields count
        // with the size of their type in memory, which therefore has to match their size in the
        // file.
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, QString>)
            at += 2 + yoruka::text::toCp932(v).size();
        else
            at += qsizetype(sizeof(v));
    });
    return found;
}

} // namespace settings_fixture
