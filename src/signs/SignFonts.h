#pragma once
// The fonts of the signs, opened when first asked for: Debian's Shinonome
// bitmap fonts at 16 dots, IPAGothic sampled at 24 (no Debian bitmap font
// has 24-dot kana and kanji). A bitmap font that is not installed is
// replaced by the outline font at the same height.

#include "signs/DotFont.h"
#include "signs/SignGeometry.h"

#include <QString>

#include <map>
#include <memory>

namespace yoruka::signs {

// Where the bitmap fonts are installed.
QString bitmapFontFolder();

class SignFonts
{
public:
    DotFont &font(SignFontId id);
    // Why a bitmap font was replaced, or empty.
    const QString &warning() const { return m_warning; }

private:
    std::map<SignFontId, std::unique_ptr<DotFont>> m_fonts;
    QString m_warning;
};

} // namespace yoruka::signs
