#pragma once
// The options as plain values, laid out like the dialog's controls and
// starting as a new dialog's controls start: what OptionsModel holds.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstddef>

namespace yoruka::options {

// Option3's exclusive pairs: the mode pair, then per backlight state (OFF,
// ON1, ON2) the "ユーザーパネル" button and the "内蔵" button.
inline constexpr std::array<std::array<int, 2>, 4> kOption3Pairs{{{0, 1}, {6, 7}, {2, 3}, {5, 4}}};
// Option2's pairs: for stepping (always, by column), for announcing (always, by flag).
inline constexpr std::array<std::array<int, 2>, 2> kOption2Pairs{{{0, 1}, {2, 3}}};

// What a line edit keeps of a text it is given.
inline constexpr int kLineEditMaxLength = 32767;

struct OptionValues
{
    int page = 0;      // Option1, the page shown
    int soundPage = 1; // Option5, the sound sub-page shown

    std::array<QString, 2> Text2;

    bool Check1 = true;
    std::array<quint32, 3> Command5{0xFFFFFF, 0xC0FFC0, 0xC0FFC0};
    int Combo2 = 0;
    bool Check2 = false;
    std::array<bool, 8> Option3{true, false, false, true, true, false, false, true};
    std::array<QString, 3> txtSelectPanel;

    std::array<quint32, 3> Command8{0x808080, 0x969696, 0x72D2F8};
    std::array<bool, 5> Check3{};
    std::array<int, 5> Combo4{};

    std::array<quint32, 3> Command9{0x808080, 0x00FFFF, 0x00FFFF};
    int Combo3 = -1;
    bool Check4 = false;
    int Combo6 = -1;
    int Combo5 = -1;
    bool Check5 = false;

    std::array<QString, 11> txtSelectSound; // index 2 is not used
    std::array<bool, 4> Option2{true, false, true, false};
    std::array<bool, 2> Option6{false, true};
    std::array<bool, 2> Option7{true, false};
    int Combo1 = 0;

    bool chkUseSeiriPrev = false;
    QString txtSeiriPlgDir;
    std::array<bool, 3> Option4{true, false, false};
    QString Label10 = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd"));
    // What the ticket page shows of the loaded plugin.
    QStringList pluginProperties;
    QString pluginComment;
};

// An option button of exclusive groups: selecting it clears the others of
// its group; clearing it leaves the group with none, as the settings file may ask.
template<std::size_t N, std::size_t G, std::size_t K>
void setGroupedOption(std::array<bool, N> &buttons, const std::array<std::array<int, G>, K> &groups, int i,
                      bool selected)
{
    buttons.at(std::size_t(i)) = selected;
    if (!selected)
        return;
    for (const std::array<int, G> &group : groups) {
        if (std::find(group.begin(), group.end(), i) == group.end())
            continue;
        for (int other : group)
            if (other != i)
                buttons[std::size_t(other)] = false;
    }
}

// Buttons that are all one exclusive group.
template<std::size_t N>
constexpr std::array<std::array<int, N>, 1> oneGroup()
{
    std::array<std::array<int, N>, 1> groups{};
    for (std::size_t i = 0; i < N; ++i)
        groups[0][i] = int(i);
    return groups;
}

// A list's choice: -1 (none) to count - 1; false, and nothing changed, outside.
inline bool setListChoice(int &choice, int index, int count)
{
    if (index < -1 || index >= count)
        return false;
    choice = index;
    return true;
}

} // namespace yoruka::options
