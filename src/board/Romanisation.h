#pragma once
// English stop names made from a stop's kana reading, written as Japan's
// public signage guidelines (MLIT, 2013 and later) write place names: modified
// Hepburn without macrons, each word capitalised.
//
// - Long vowels are not marked: おお and おう are "o", うう is "u", ー is
//   dropped; "ii" and "ei" stay (Niigata, Meiji). Only one vowel of a syllable
//   is dropped, so 大内 オオウチ is "Ouchi".
// - ん is "n" everywhere, before b, m and p too (Shinbashi, not Shimbashi); a
//   hyphen parts it from a vowel or y that follows (Shin-osaka).
// - っ doubles the consonant after it, "tch" before ち (Hatchobori); at the
//   end of a word it is dropped.
// - ヶ in a reading is "ga" (桜ヶ丘 サクラヶオカ, Sakuragaoka); the kanji name's ヶ or
//   ケ plays no part, the reading says how it sounds.
// - From the kanji name: 〇〇駅前 and 〇〇駅 are "〇〇 Station" (the one part
//   translated: it sends the passenger to the station); 〇〇前 is "〇〇-mae"
//   after a name of two or more characters (宮前 is Miyamae); N丁目 is "N-chome"
//   with the number in digits; a leading JR, NHK... keeps its letters. Each
//   common part of stop names (団地, 入口, 小学校, 市役所, 県立 ...) is a word
//   of its own, found where the name ends (or, for 県立, 市民 ..., begins)
//   with it and the reading with its reading.
//
// The reading may be katakana or hiragana, full or half width. A reading
// holding anything else than kana, ASCII letters and digits, blanks and ・
// (a kanji, say) gives no name.

#include <QString>

namespace yoruka::board {

// "Honmachi 3-chome" for 本町三丁目 / ホンマチサンチョウメ; empty when the
// reading cannot be romanised.
QString romanisedStopName(const QString &name, const QString &reading);

// The short form a narrow panel shows: every word "Station" as "Sta."
// ("Tokyo Sta.").
QString shortStationName(const QString &englishName);

} // namespace yoruka::board
