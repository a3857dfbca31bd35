// English stop names made from the kana reading, as the signage guidelines
// write them. Each case says the rule it holds the romaniser to.

#include "board/Romanisation.h"

#include <gtest/gtest.h>

namespace yoruka::board {
namespace {

// One stop: its name as written, its kana reading and the English expected from the two. The
// reading gives the sounds, while the name shows where words such as 駅, 前 and 丁目 stand and which
// number belongs to a 丁目.
struct RomanisationCase
{
    const char *name;
    const char *reading;
    const char *english;
    // Goes only into the failure trace; it has no effect on the check.
    const char *rule;
};

// Many rows work as pairs that hold a rule from both sides, so a change that mends one can break
// its partner. 市役所前 takes -mae, 駅前 alone stays Ekimae, and 東京駅前 drops the 前 and ends in Station.
// オオサカ shortens to Osaka, but オオウチ keeps its last ウ and gives Ouchi. シンエツ needs the hyphen, as
// Shinetsu could be read shi-ne-tsu, while テンノウジ needs none. In 本町三丁目 the reading サン is not
// spelled out: the 三 of the name becomes 3.
const RomanisationCase kCases[] = {
    {"本町三丁目", "ホンマチサンチョウメ", "Honmachi 3-chome", "N丁目 is N-chome, the number in digits"},
    {"市役所前", "シヤクショマエ", "Shiyakusho-mae", "前 is -mae; シヤ is two syllables, not シャ"},
    {"東京駅", "トウキョウエキ", "Tokyo Station", "駅 is Station; おう is o"},
    {"新橋", "シンバシ", "Shinbashi", "ん before b is n (MLIT, not Shimbashi)"},
    {"大通", "オオドオリ", "Odori", "おお is o"},
    {"日比谷", "ヒビヤ", "Hibiya", "plain syllables"},
    {"北桜川工業団地入口", "キタザクラガワコウギョウダンチイリグチ", "Kitazakuragawa Kogyo Danchi Iriguchi",
     "工業, 団地 and 入口 are words of their own"},
    {"新潟", "ニイガタ", "Niigata", "ii stays"},
    {"明治神宮前", "メイジジングウマエ", "Meijijingu-mae", "ei stays; うう is u"},
    {"八丁堀", "ハッチョウボリ", "Hatchobori", "っ before ち is t"},
    {"日暮里", "ニッポリ", "Nippori", "っ doubles the consonant"},
    {"六本木", "ロッポンギ", "Roppongi", "っ doubles p; ん before p is n"},
    {"難波", "ナンバ", "Nanba", "ん before b is n"},
    {"神保町", "ジンボウチョウ", "Jinbocho", "ん before b is n; おう is o"},
    {"天王寺", "テンノウジ", "Tennoji", "ん before a consonant needs no hyphen"},
    {"信越", "シンエツ", "Shin-etsu", "ん before a vowel takes a hyphen"},
    {"新大久保", "シンオオクボ", "Shin-okubo", "ん before a vowel takes a hyphen; おお is o"},
    {"神田", "カンダ", "Kanda", "ん before d is n"},
    {"桜ヶ丘", "サクラガオカ", "Sakuragaoka", "the reading says how ヶ sounds"},
    {"桜ヶ丘", "サクラヶオカ", "Sakuragaoka", "ヶ in a reading is ga"},
    {"霞ケ関", "カスミガセキ", "Kasumigaseki", "the name's ケ plays no part"},
    {"大内", "オオウチ", "Ouchi", "one long vowel per syllable: おお is o, the う after it stays"},
    {"上野", "ウエノ", "Ueno", "うえ is no long vowel"},
    {"王子", "オウジ", "Oji", "おう is o"},
    {"大阪", "オオサカ", "Osaka", "おお is o"},
    {"渋谷", "シブヤ", "Shibuya", "し is shi"},
    {"原宿", "ハラジュク", "Harajuku", "じゅ is ju"},
    {"茶屋町", "チャヤマチ", "Chayamachi", "ちゃ is cha"},
    {"駅前", "エキマエ", "Ekimae", "前 after a single character stays in the word"},
    {"宮前", "ミヤマエ", "Miyamae", "前 after a single character stays in the word"},
    {"東京駅前", "トウキョウエキマエ", "Tokyo Station", "〇〇駅前 is 〇〇 Station"},
    {"ＪＲ桜川駅前", "ジェイアールサクラガワエキマエ", "JR Sakuragawa Station",
     "a leading JR keeps its letters; full-width letters too"},
    {"東京駅北口", "トウキョウエキキタグチ", "Tokyo Station Kitaguchi", "駅 before another word is Station"},
    {"港町一丁目", "みなとまちいっちょうめ", "Minatomachi 1-chome", "hiragana readings; 一 read イッ"},
    {"本町4丁目", "ホンマチヨンチョウメ", "Honmachi 4-chome", "the number given in digits"},
    {"栄十二丁目", "サカエジュウニチョウメ", "Sakae 12-chome", "a number of two kanji"},
    {"中央二十丁目", "チュウオウニジュッチョウメ", "Chuo 20-chome", "二十 read ニジュッ"},
    {"本町三丁目前", "ホンマチサンチョウメマエ", "Honmachi 3-chome-mae", "丁目 then 前"},
    {"銀座一丁目", "ギンザイッチョーメ", "Ginza 1-chome", "チョーメ with a long-vowel mark"},
    {"市民病院前", "しみんびょういんまえ", "Shimin Byoin-mae", "市民 and 病院 are words of their own"},
    {"潮見ヶ丘小学校", "しおみがおかしょうがっこう", "Shiomigaoka Shogakko", "小学校 is a word, not 学校"},
    {"漁港入口", "ぎょこういりぐち", "Gyoko Iriguchi", "a common word is no word of its own when it is all"},
    {"岬公園前", "みさきこうえんまえ", "Misaki Koen-mae", "公園 is a word of its own"},
    {"県立海洋高校", "けんりつかいようこうこう", "Kenritsu Kaiyo Koko", "県立 at the start is a word"},
    {"白波台団地", "しらなみだいだんち", "Shiranamidai Danchi", "団地 is a word of its own"},
    {"岬温泉", "みさきおんせん", "Misaki Onsen", "温泉 is a word of its own"},
    {"灯台通り", "とうだいどおり", "Todaidori", "通り stays in the word"},
    {"学校前", "ガッコウマエ", "Gakko-mae", "っ doubles k"},
    {"新宿西口", "シンジュクニシグチ", "Shinjuku Nishiguchi", "西口 is a word of its own"},
    {"中央図書館・文化会館前", "チュウオウトショカン・ブンカカイカンマエ", "Chuo Toshokan Bunka Kaikan-mae",
     "a name in parts is read part by part"},
    {"浜田", "ﾊﾏﾀﾞ", "Hamada", "half-width katakana"},
    {"東京駅", "ﾄｰｷｮｰｴｷ", "Tokyo Station", "ー is not written"},
    {"大通", "オードーリ", "Odori", "ー is not written"},
    {"勝どき", "カチドキ", "Kachidoki", "ち is chi"},
    {"ヴィラ前", "ヴィラマエ", "Vira-mae", "ヴィ is vi"},
};

TEST(Romanisation, WritesStopNamesAsTheSignageGuidelines)
{
    for (const RomanisationCase &c : kCases) {
        // Some names stand in the table more than once with different readings, such as 桜ヶ丘 and
        // 大通, so the name alone would not tell which row failed.
        SCOPED_TRACE(std::string(c.name) + " / " + c.reading + ": " + c.rule);
        // The table holds narrow literals, so they are decoded as UTF-8 on the way in, and the
        // result is encoded again to compare it by content. EXPECT lets the remaining rows run
        // after a failure.
        EXPECT_EQ(romanisedStopName(QString::fromUtf8(c.name), QString::fromUtf8(c.reading)).toStdString(), c.english);
    }
}

// A refused reading gives an empty string, not a partly romanised name. QString treats null and
// empty as equal, so these checks accept either.
TEST(Romanisation, AReadingThatIsNotKanaGivesNoName)
{
    EXPECT_EQ(romanisedStopName(QStringLiteral("本町"), QString()), QString());
    EXPECT_EQ(romanisedStopName(QStringLiteral("本町"), QStringLiteral("  ")), QString());
    // One kanji among the kana is enough to refuse the whole reading.
    EXPECT_EQ(romanisedStopName(QStringLiteral("本町"), QStringLiteral("本マチ")), QString());
    EXPECT_EQ(romanisedStopName(QStringLiteral("본정"), QStringLiteral("본정")), QString());
}

// Works on the finished English name, not on the kana, and replaces the word both at the end and
// before another word.
TEST(Romanisation, TheShortFormWritesStationAsSta)
{
    EXPECT_EQ(shortStationName(QStringLiteral("Tokyo Station")), QStringLiteral("Tokyo Sta."));
    EXPECT_EQ(shortStationName(QStringLiteral("Tokyo Station Kitaguchi")), QStringLiteral("Tokyo Sta. Kitaguchi"));
    EXPECT_EQ(shortStationName(QStringLiteral("Honmachi 3-chome")), QStringLiteral("Honmachi 3-chome"));
    // Station must be a whole word here; replacing the bare letters would give "Sta.mae".
    EXPECT_EQ(shortStationName(QStringLiteral("Stationmae")), QStringLiteral("Stationmae"));
}

} // namespace
} // namespace yoruka::board
