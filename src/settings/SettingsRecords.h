#pragma once
// The records that carry the settings between the windows' controls and the
// settings file. Every value is kept as stored (option buttons -1/0, check
// boxes 0/1, list choices 0-based with -1 for none, colours 0x00BBGGRR,
// positions in twips), so that a damaged value reaches the code that applies
// it and is refused there. Arrays are indexed like the controls they mirror.

#include <QString>
#include <QtGlobal>

#include <array>

namespace yoruka::settings {

struct DataPathInfo
{
    std::array<QString, 2> Text2; // fare data folder, announcement data folder
};

struct PanelInfo
{
    qint16 Check1 = 0;
    std::array<qint32, 3> Command5{};
    qint16 Combo2 = 0;
    qint16 Check2 = 0;
    std::array<qint16, 8> Option3{};
    std::array<QString, 3> txtSelectPanel;
};

struct DegitInfo
{
    std::array<qint32, 3> Command8{};
    std::array<qint16, 5> Check3{};
    std::array<qint16, 5> Combo4{};
};

struct ChimeiInfo
{
    std::array<qint32, 3> Command9{};
    qint16 Combo3 = 0;
    qint16 Check4 = 0;
    qint16 Combo6 = 0;
    qint16 Combo5 = 0;
    qint16 Check5 = 0;
};

struct SoundInfo
{
    std::array<QString, 11> txtSelectSound; // index 2 is not stored
    std::array<qint16, 4> Option2{};
    std::array<qint16, 2> Option6{};
    std::array<qint16, 2> Option7{};
    qint16 Combo1 = 0;
};

struct SeirikenInfo
{
    qint16 chkUseSeiriPrev = 0;
    QString txtSeiriPlgDir;
    std::array<qint16, 3> Option4{};
    QString Label10;
};

struct OptionInfo
{
    DataPathInfo DataPath;
    PanelInfo Panel;
    DegitInfo Degit;
    ChimeiInfo Chimei;
    SoundInfo Sound;
    SeirikenInfo Seiriken;
};

struct CtrlDataInfo
{
    qint16 EntryFrame = 0;
    std::array<qint32, 2> HScroll1{};
    qint16 Check2 = 0;
    qint16 Check4 = 0;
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
    OptionInfo Option;
    CtrlDataInfo CtrlData;
    FormInfo Form;
    std::array<qint32, 17> CustColors{};
    qint16 StoredCellCount = kCellCount;               // written as 40, ignored when read
    std::array<DegitCellInfo, kCellCount + 1> Cells{}; // 1..40; 0 unused
};

} // namespace yoruka::settings
