#pragma once
// Which Japanese face prints a character before it is sampled into dots, and the
// horizontal forms that replace vertical-writing characters on the display.

#include <QString>

namespace yoruka::widgets {

// Gothic and Mincho print Japanese (and half-width Latin); Wide prints the
// Chinese and Korean names, which the Japanese faces lack.
enum class DotFace { Gothic, Mincho, Wide };

// The installed faces standing in for "ＭＳ ゴシック" and "ＭＳ 明朝", and the
// one with simplified and traditional Chinese and Hangul.
QString dotFaceFamily(DotFace face);

// "丨" → "ー", "｜" → "－", "↓" → "→", "↑" → "←"; any other piece unchanged.
QString stopNameHorizontalForm(const QString &piece);

// The face of a stop-name piece by `FontMode` and the code page 932 code of the
// piece's first character (a code below 0x100 is a single-byte character).
DotFace stopNameFaceFor(int fontMode, int cp932Code);

struct PrefixFaces
{
    DotFace tsugi; // 次
    DotFace wa;    // は
};

// Faces of the prefix by `prefixFontMode`; values beyond 0..3 print all Gothic.
PrefixFaces prefixFacesFor(int tsugiwaFontMode);

} // namespace yoruka::widgets
