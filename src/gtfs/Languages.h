#pragma once
// The language tags of a feed's translations, as operators write them, and
// the one form a reading is kept in.

#include <QString>
#include <QStringView>

namespace yoruka::gtfs {

// The usual tag of a language as feeds spell it in many ways: "ja-Hrkt"
// (kana readings), "ja", "en", "ko", "zh-Hans" (also zh-CN, zh-SG), "zh-Hant"
// (also zh-TW, zh-HK, zh-MO), "zh" when the script is not said. Letter case
// and "_" for "-" do not matter; another tag comes back as it is written.
QString languageTag(QStringView tag);

// The reading with its half-width katakana (ｶﾞｲﾄﾞ, ｰ, ｡) in full width (ガイド,
// ー, 。), so that a reading has one form whatever the feed used.
QString fullWidthKatakana(const QString &reading);

} // namespace yoruka::gtfs
