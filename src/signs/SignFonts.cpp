/*
 * Opens a sign font on its first request and keeps it in m_fonts, so later calls return the same
 * object.
 */
#include "signs/SignFonts.h"

namespace yoruka::signs {

QString bitmapFontFolder()
{
    // An empty value counts as unset; a given folder gets its ending slash here, because file
    // names are appended directly.
    const QByteArray folder = qgetenv("YORUKA_BITMAP_FONTS");
    return folder.isEmpty() ? QStringLiteral("/usr/share/fonts/X11/misc/") : QString::fromLocal8Bit(folder) + u'/';
}

DotFont &SignFonts::font(SignFontId id)
{
    std::unique_ptr<DotFont> &slot = m_fonts[id];
    if (slot)
        return *slot;
    const QString gothic = QStringLiteral("IPAGothic");
    switch (id) {
    case SignFontId::Gothic16:
    case SignFontId::Gothic16Bold: {
        const bool bold = id == SignFontId::Gothic16Bold;
        const QString folder = bitmapFontFolder();
        QString error;
        slot = JapaneseBitmapFont::open(folder + (bold ? "shnmk16b.pcf.gz" : "shnmk16.pcf.gz"),
                                        folder + (bold ? "shnm8x16ab.pcf.gz" : "shnm8x16a.pcf.gz"), error);
        if (!slot) {
            // The replacement fills the slot, so the bitmap files are not tried again; a second
            // failure overwrites the first reason.
            m_warning = error;
            slot = std::make_unique<OutlineDotFont>(gothic, 16, bold);
        }
        break;
    }
    case SignFontId::Outline24:
        slot = std::make_unique<OutlineDotFont>(gothic, 24, false);
        break;
    case SignFontId::Outline24Bold:
        slot = std::make_unique<OutlineDotFont>(gothic, 24, true);
        break;
    }
    return *slot;
}

} // namespace yoruka::signs
