#pragma once
// Every option, declared once: what it is (its id), what kind of value it
// holds, its start value and range, its caption in the options dialog, and
// where the settings file stores it. The rows are in the order the file
// stores them, so an option's id is also its place in that order. The
// settings layout, the options model, the options dialog and the settings
// transfer all work from this table.

#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <iterator>

namespace yoruka::settings {

// What a stored field holds, and so how the file stores it.
enum class FieldKind {
    Text,     // 16-bit byte count + code page 932 bytes
    Date,     // a Text: a "yyyy/MM/dd" date, today's at first
    Colour,   // I32, 0x00BBGGRR
    Option,   // I16, -1 selected, 0 not: one button of an exclusive group
    Check,    // I16, 0 or 1
    Choice,   // I16, 0-based list index, -1 none
    Index,    // I16, the entry frame
    Position, // I32, twips
    Scroll,   // I32, slider value
    Number,   // I16, plain number (cell count, digit settings)
};

// The options, in the order the settings file stores them.
enum class OptionId : std::uint8_t {
    // Data folders.
    FareDataFolder,
    AnnouncementFolder,
    // Ticket-number labels and panel pictures.
    TicketLabelsShown,
    TicketLabelColourOff,
    TicketLabelColourOn1,
    TicketLabelColourOn2,
    TicketLabelStyle,
    LeadingZero,
    BuiltInPicturesForAll,
    PicturesPerState,
    OffPictureBuiltIn,
    OffPictureUser,
    On1PictureBuiltIn,
    On1PictureUser,
    On2PictureBuiltIn,
    On2PictureUser,
    OffPicturePath,
    On1PicturePath,
    On2PicturePath,
    // Digit colours and information digits.
    DigitBackColour,
    DigitUnlitColour,
    DigitLitColour,
    PositionShown,
    PositionCell,
    PositionFromZero,
    TicketNumberShown,
    TicketNumberCell,
    RouteNumberShown,
    RouteNumberCell,
    DataValueShown,
    DataValueColumn,
    DataValueCell,
    // The stop name and its "次は" prefix.
    StopNameBackColour,
    StopNameTextColour,
    StopNameFont,
    StopNameBold,
    PrefixMode,
    PrefixColour,
    PrefixFont,
    PrefixBold,
    // Sounds.
    RouteSettingSound,
    ResetSound,
    StepSoundAlwaysTheSame,
    StepSoundByColumn,
    StepSoundSynchronous,
    StepSoundAsynchronous,
    StepSound,
    StepSoundColumn,
    StepSoundFor1,
    StepSoundFor2,
    StepSoundFor3,
    PreAnnouncementSoundAlwaysTheSame,
    PreAnnouncementSoundByFlag,
    PreAnnouncementSynchronous,
    PreAnnouncementAsynchronous,
    PreAnnouncementSound,
    PreAnnouncementSoundFor1,
    PreAnnouncementSoundFor2,
    PreAnnouncementSoundFor3,
    // Ticket preview.
    TicketPreviewUsed,
    TicketPlugin,
    TicketDateAtPrint,
    TicketDateAtRouteSetting,
    TicketDateFixed,
    FixedTicketDate,
};

// The exclusive groups of option buttons. A group's buttons are neighbours in the table.
enum class ButtonGroup : std::uint8_t {
    None,
    PanelPictures,
    OffPicture,
    On1Picture,
    On2Picture,
    StepSoundChoice,
    StepSoundPlay,
    PreAnnouncementChoice,
    PreAnnouncementPlay,
    TicketDate,
};

struct OptionRow
{
    OptionId id;
    FieldKind kind;
    // Check and Option: 1 checked or selected, 0 not; Colour: 0x00BBGGRR;
    // Choice: the list's index, -1 none. Texts start empty, dates today.
    qint32 initial;
    int choices;       // Choice: how many entries its list has
    ButtonGroup group; // Option: the exclusive group of the button
    // The field name the settings file's messages print: "record.control",
    // where control is the dialog control that edits the option.
    const char *storedName;
    const char16_t *caption; // the control's caption or label in the dialog ("" none)
};

namespace option_rows {
using K = FieldKind;
using G = ButtonGroup;
using O = OptionId;
constexpr OptionRow text(O id, const char *name, const char16_t *caption)
{
    return {id, K::Text, 0, 0, G::None, name, caption};
}
constexpr OptionRow colour(O id, quint32 bgr, const char *name, const char16_t *caption)
{
    return {id, K::Colour, qint32(bgr), 0, G::None, name, caption};
}
constexpr OptionRow check(O id, bool initial, const char *name, const char16_t *caption)
{
    return {id, K::Check, initial ? 1 : 0, 0, G::None, name, caption};
}
constexpr OptionRow choice(O id, int initial, int choices, const char *name, const char16_t *caption)
{
    return {id, K::Choice, initial, choices, G::None, name, caption};
}
constexpr OptionRow button(O id, G group, bool selected, const char *name, const char16_t *caption)
{
    return {id, K::Option, selected ? 1 : 0, 0, group, name, caption};
}
constexpr OptionRow date(O id, const char *name)
{
    return {id, K::Date, 0, 0, G::None, name, u""};
}

// clang-format off
// The rows: one an option, in the order of OptionId (the stored order).
inline constexpr OptionRow kRows[] = {
    text(O::FareDataFolder, "DataPathInfo.Text2(0)", u"運賃データ(*.hy3)のあるフォルダー："),
    text(O::AnnouncementFolder, "DataPathInfo.Text2(1)", u"放送用データ(*****Tp.csv)のあるフォルダー："),

    check(O::TicketLabelsShown, true, "PanelInfo.Check1", u"整理券番号自動表示機能を使用"),
    colour(O::TicketLabelColourOff, 0xFFFFFF, "PanelInfo.Command5(0)", u"OFF："),
    colour(O::TicketLabelColourOn1, 0xC0FFC0, "PanelInfo.Command5(1)", u"ON1："),
    colour(O::TicketLabelColourOn2, 0xC0FFC0, "PanelInfo.Command5(2)", u"ON2："),
    choice(O::TicketLabelStyle, 0, 12, "PanelInfo.Combo2", u"整理券番号表示設定"),
    check(O::LeadingZero, false, "PanelInfo.Check2", u"数字が1桁の番号は頭に0を付け足す"),
    button(O::BuiltInPicturesForAll, G::PanelPictures, true, "PanelInfo.Option3(0)", u"内蔵しているパネルを自動で割り当てる"),
    button(O::PicturesPerState, G::PanelPictures, false, "PanelInfo.Option3(1)", u"個別に設定する"),
    button(O::OffPictureBuiltIn, G::OffPicture, true, "PanelInfo.Option3(7)", u"内蔵"),
    button(O::OffPictureUser, G::OffPicture, false, "PanelInfo.Option3(6)", u"ユーザーパネル"),
    button(O::On1PictureBuiltIn, G::On1Picture, true, "PanelInfo.Option3(3)", u"内蔵"),
    button(O::On1PictureUser, G::On1Picture, false, "PanelInfo.Option3(2)", u"ユーザーパネル"),
    button(O::On2PictureBuiltIn, G::On2Picture, true, "PanelInfo.Option3(4)", u"内蔵"),
    button(O::On2PictureUser, G::On2Picture, false, "PanelInfo.Option3(5)", u"ユーザーパネル"),
    text(O::OffPicturePath, "PanelInfo.txtSelectPanel(0)", u"バックライトOFF時の画像："),
    text(O::On1PicturePath, "PanelInfo.txtSelectPanel(1)", u"ON1の画像："),
    text(O::On2PicturePath, "PanelInfo.txtSelectPanel(2)", u"ON2の画像："),

    colour(O::DigitBackColour, 0x808080, "DegitInfo.Command8(0)", u"背景色："),
    colour(O::DigitUnlitColour, 0x969696, "DegitInfo.Command8(1)", u"未発光時の文字色："),
    colour(O::DigitLitColour, 0x72D2F8, "DegitInfo.Command8(2)", u"発光時の文字色："),
    check(O::PositionShown, false, "DegitInfo.Check3(0)", u"停留所の順番（区間・個数）を、"),
    choice(O::PositionCell, 0, 40, "DegitInfo.Combo4(0)", u"コマ目に表示する。"),
    check(O::PositionFromZero, false, "DegitInfo.Check3(4)", u"0から数える"),
    check(O::TicketNumberShown, false, "DegitInfo.Check3(1)", u"整理券番号を、"),
    choice(O::TicketNumberCell, 0, 40, "DegitInfo.Combo4(1)", u"コマ目に表示する。"),
    check(O::RouteNumberShown, false, "DegitInfo.Check3(2)", u"系統番号を、"),
    choice(O::RouteNumberCell, 0, 40, "DegitInfo.Combo4(2)", u"コマ目に表示する。"),
    check(O::DataValueShown, false, "DegitInfo.Check3(3)", u"データの"),
    choice(O::DataValueColumn, 0, 150, "DegitInfo.Combo4(4)", u"列目の値を、"),
    choice(O::DataValueCell, 0, 40, "DegitInfo.Combo4(3)", u"コマ目に表示する。"),

    colour(O::StopNameBackColour, 0x808080, "ChimeiInfo.Command9(0)", u"背景色："),
    colour(O::StopNameTextColour, 0x00FFFF, "ChimeiInfo.Command9(1)", u"文字色："),
    choice(O::StopNameFont, -1, 5, "ChimeiInfo.Combo3", u"フォントオプション："),
    check(O::StopNameBold, false, "ChimeiInfo.Check4", u"太字（表示の不具合はサポート対象外）"),
    choice(O::PrefixMode, -1, 3, "ChimeiInfo.Combo6", u"「次は」表示オプション："),
    colour(O::PrefixColour, 0x00FFFF, "ChimeiInfo.Command9(2)", u"「次は」の文字色："),
    choice(O::PrefixFont, -1, 4, "ChimeiInfo.Combo5", u"フォントオプション："),
    check(O::PrefixBold, false, "ChimeiInfo.Check5", u"太字（表示の不具合はサポート対象外）"),

    text(O::RouteSettingSound, "SoundInfo.txtSelectSound(0)", u"系統設定時のサウンド："),
    text(O::ResetSound, "SoundInfo.txtSelectSound(1)", u"リセット時のサウンド："),
    button(O::StepSoundAlwaysTheSame, G::StepSoundChoice, true, "SoundInfo.Option2(0)", u"常に右記のサウンドを鳴らす"),
    button(O::StepSoundByColumn, G::StepSoundChoice, false, "SoundInfo.Option2(1)",
           u"運賃データ(*.hy3)の特定の列のデータから判断して、以下の指定したサウンドを鳴らす"
           u"（指定した列のデータの内容が1～3以外の場合はサウンドは鳴りません）"),
    button(O::StepSoundSynchronous, G::StepSoundPlay, false, "SoundInfo.Option6(0)",
           u"同期再生(サウンドが完全に再生された後で運賃切り替え)"),
    button(O::StepSoundAsynchronous, G::StepSoundPlay, true, "SoundInfo.Option6(1)",
           u"非同期再生(サウンドを再生しながら運賃切り替え)"),
    text(O::StepSound, "SoundInfo.txtSelectSound(7)", u""),
    choice(O::StepSoundColumn, 0, 150, "SoundInfo.Combo1", u"運賃データの"),
    text(O::StepSoundFor1, "SoundInfo.txtSelectSound(8)", u"「1」の場合"),
    text(O::StepSoundFor2, "SoundInfo.txtSelectSound(9)", u"「2」の場合"),
    text(O::StepSoundFor3, "SoundInfo.txtSelectSound(10)", u"「3」の場合"),
    button(O::PreAnnouncementSoundAlwaysTheSame, G::PreAnnouncementChoice, true, "SoundInfo.Option2(2)",
           u"常に右記のサウンドを鳴らす"),
    button(O::PreAnnouncementSoundByFlag, G::PreAnnouncementChoice, false, "SoundInfo.Option2(3)",
           u"放送データ(*.Tp.csv)内のフラグから判断して、以下の指定したサウンドを鳴らす"
           u"（フラグの内容が1～3以外の場合はサウンドは鳴りません）"),
    button(O::PreAnnouncementSynchronous, G::PreAnnouncementPlay, true, "SoundInfo.Option7(0)",
           u"同期再生(サウンドが完全に再生された後で放送開始)"),
    button(O::PreAnnouncementAsynchronous, G::PreAnnouncementPlay, false, "SoundInfo.Option7(1)",
           u"非同期再生(サウンドを再生しながら放送開始)"),
    text(O::PreAnnouncementSound, "SoundInfo.txtSelectSound(3)", u""),
    text(O::PreAnnouncementSoundFor1, "SoundInfo.txtSelectSound(4)", u"「1」の場合"),
    text(O::PreAnnouncementSoundFor2, "SoundInfo.txtSelectSound(5)", u"「2」の場合"),
    text(O::PreAnnouncementSoundFor3, "SoundInfo.txtSelectSound(6)", u"「3」の場合"),

    check(O::TicketPreviewUsed, false, "SeirikenInfo.chkUseSeiriPrev", u"整理券プレビュー機能を使用する"),
    text(O::TicketPlugin, "SeirikenInfo.txtSeiriPlgDir",
         u"整理券プラグイン（整理券プレビューを使用しない場合は、何も入れないでください）："),
    button(O::TicketDateAtPrint, G::TicketDate, true, "SeirikenInfo.Option4(0)",
           u"システムの日付を使用（整理券印字と同時に日付を更新、デフォルト）"),
    button(O::TicketDateAtRouteSetting, G::TicketDate, false, "SeirikenInfo.Option4(1)",
           u"システムの日付を使用（系統設定した時点の日付を保持）"),
    button(O::TicketDateFixed, G::TicketDate, false, "SeirikenInfo.Option4(2)", u"右記の日付に固定"),
    date(O::FixedTicketDate, "SeirikenInfo.Label10"),
};
// clang-format on
} // namespace option_rows

inline constexpr const auto &kOptionTable = option_rows::kRows;
inline constexpr std::size_t kOptionCount = std::size(kOptionTable);

constexpr const OptionRow &optionRow(OptionId id)
{
    return kOptionTable[std::size_t(id)];
}

// Each row sits at its id's place: the ids are the stored order.
constexpr bool rowsInIdOrder()
{
    for (std::size_t i = 0; i < kOptionCount; ++i)
        if (std::size_t(kOptionTable[i].id) != i)
            return false;
    return true;
}
static_assert(rowsInIdOrder(), "kOptionTable: a row out of its id's place");

constexpr bool holdsText(FieldKind kind)
{
    return kind == FieldKind::Text || kind == FieldKind::Date;
}

// The dialog control's object name: the stored name's control part with
// "(i)" written "_i" ("PanelInfo.Option3(7)" -> "Option3_7").
QString controlName(const OptionRow &tableRow);
QString caption(OptionId id);

} // namespace yoruka::settings
