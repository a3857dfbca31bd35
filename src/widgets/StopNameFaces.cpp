/*
 * Turns mode numbers and character codes into a face, and a face into a font family name, through
 * switches that keep no state. Each switch has a default, so an unknown mode ends in Gothic and an
 * unlisted character comes back as it was.
 */
#include "widgets/StopNameFaces.h"

namespace yoruka::widgets {
namespace {

constexpr int kFirstKanji = 0x889F;     // the first kanji of code page 932
constexpr int kFirstWideDigit = 0x824F; // ０
constexpr int kLastWideLetter = 0x829A; // ｚ

bool isSingleByte(int code)
{
    return code < 0x100;
}

} // namespace

QString dotFaceFamily(DotFace face)
{
    switch (face) {
    case DotFace::Mincho:
        return QStringLiteral("IPAMincho");
    case DotFace::Wide:
        return QStringLiteral("WenQuanYi Micro Hei");
    default:
        return QStringLiteral("IPAGothic");
    }
}

QString stopNameHorizontalForm(const QString &piece)
{
    // Only a lone character is replaced; a half-width pair or an empty piece passes through, which
    // also keeps at(0) valid.
    if (piece.size() != 1)
        return piece;
    switch (piece.at(0).unicode()) {
    case 0x4E28:
        return QStringLiteral("\u30FC"); // 丨 → ー
    case 0xFF5C:
        return QStringLiteral("\uFF0D"); // ｜ → －
    case 0x2193:
        return QStringLiteral("\u2192"); // ↓ → →
    case 0x2191:
        return QStringLiteral("\u2190"); // ↑ → ←
    default:
        return piece;
    }
}

DotFace stopNameFaceFor(int fontMode, int cp932Code)
{
    // Half-width characters go with the kanji in modes 2 and 3.
    const bool kanjiSide = isSingleByte(cp932Code) || cp932Code >= kFirstKanji;
    // In mode 2, あ (0x82A0) lies below the kanji and prints in Mincho, while a half-width A (0x41)
    // prints in Gothic. Mode 4 tests the wide range alone, so that same A gets Mincho.
    switch (fontMode) {
    case 1:
        return DotFace::Mincho;
    case 2:
        return kanjiSide ? DotFace::Gothic : DotFace::Mincho;
    case 3:
        return kanjiSide ? DotFace::Mincho : DotFace::Gothic;
    case 4:
        return cp932Code >= kFirstWideDigit && cp932Code <= kLastWideLetter ? DotFace::Gothic : DotFace::Mincho;
    default:
        return DotFace::Gothic;
    }
}

PrefixFaces prefixFacesFor(int tsugiwaFontMode)
{
    // The numbering differs from stopNameFaceFor: all Mincho is mode 2 here, but mode 1 there.
    switch (tsugiwaFontMode) {
    case 1:
        return {DotFace::Gothic, DotFace::Mincho};
    case 2:
        return {DotFace::Mincho, DotFace::Mincho};
    case 3:
        return {DotFace::Mincho, DotFace::Gothic};
    default:
        return {DotFace::Gothic, DotFace::Gothic};
    }
}

} // namespace yoruka::widgets
