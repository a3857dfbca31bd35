#pragma once
// The records that carry the settings between the windows' controls and the
// settings file. Every value is kept as stored (option buttons -1/0, check
// boxes 0/1, list choices 0-based with -1 for none, colours 0x00BBGGRR,
// positions in twips), so that a damaged value reaches the code that applies
// it and is refused there.

#include "settings/OptionTable.h"

#include <QString>
#include <QtGlobal>

#include <array>

namespace yoruka::settings {

// The options as stored, one value per row of the option table, indexed by
// its id: numbers for every kind but the texts, texts for those.
struct StoredOptions
{
    std::array<qint32, kOptionCount> numbers{};
    std::array<QString, kOptionCount> texts;

    qint32 &number(OptionId id) { return numbers[std::size_t(id)]; }
    const qint32 &number(OptionId id) const { return numbers[std::size_t(id)]; }
    QString &text(OptionId id) { return texts[std::size_t(id)]; }
    const QString &text(OptionId id) const { return texts[std::size_t(id)]; }
};

struct CtrlDataInfo
{
    qint16 EntryFrame = 0;
    std::array<qint32, 2> Sliders{}; // scroll speed, scroll interval
    qint16 LateNight = 0;
    qint16 TicketPreviewOpen = 0;
    qint32 Left = 0; // twips
    qint32 Top = 0;
};

struct FormInfo
{
    qint32 Left = 0; // twips
    qint32 Top = 0;
};

struct DegitCellInfo
{
    qint16 Shift = 0;
    qint16 ZeroMode = 0;
    qint16 FillZero = 0;
};

inline constexpr int kCellCount = 40;
inline constexpr int kTwipsPerPixel = 15;

struct SettingsRecords
{
    StoredOptions Options;
    CtrlDataInfo CtrlData;
    FormInfo Form;
    std::array<qint32, 17> CustColors{};
    qint16 StoredCellCount = kCellCount;               // written as 40, ignored when read
    std::array<DegitCellInfo, kCellCount + 1> Cells{}; // 1..40; 0 unused
};

} // namespace yoruka::settings
