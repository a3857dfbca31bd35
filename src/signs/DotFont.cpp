/*
 * Turns characters into bitmaps of lit and unlit dots and joins them into one line of text. One
 * font takes its dots from a pair of PCF files, choosing between them by character code; the other
 * draws an outline font with Qt and keeps the black pixels. Both make a character's cell on first
 * request and answer later requests from a cache, and setText works with either through DotFont.
 */
#include "signs/DotFont.h"

#include "signs/PcfFont.h"
#include "text/Cp932.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace yoruka::signs {

DotGlyph setText(DotFont &font, const QString &text)
{
    std::vector<const DotGlyph *> cells;
    int width = 0;
    // toUcs4 makes a surrogate pair one code, and so one cell. The widths are added up first
    // because the line's bitmap is sized before dots are copied into it.
    const QList<uint> codes = text.toUcs4();
    for (uint code : codes) {
        cells.push_back(&font.glyph(char32_t(code)));
        width += cells.back()->width;
    }
    DotGlyph line(width, font.height());
    int x = 0;
    for (const DotGlyph *cell : cells) {
        for (int y = 0; y < cell->height && y < line.height; ++y) {
            for (int cx = 0; cx < cell->width; ++cx) {
                if (cell->lit(cx, y))
                    line.light(x + cx, y);
            }
        }
        x += cell->width;
    }
    return line;
}

// Undoes the Shift_JIS packing, where one lead byte covers two rows of 94. For あ, bytes 82 A0, the
// lead gives row 0x23; the trail drops to 0x9F, in the upper half, so the row becomes 0x24, the
// column 0x22 and the result 0x2422. Returns 0 for a character without a two-byte form or outside
// the table.
int jisX0208Code(char32_t c)
{
    const QByteArray sjis = text::toCp932(QString::fromUcs4(&c, 1));
    if (sjis.size() != 2)
        return 0;
    int s1 = uchar(sjis[0]), s2 = uchar(sjis[1]);
    int j1 = (s1 <= 0x9f ? s1 - 0x71 : s1 - 0xb1) * 2 + 1;
    // Trail bytes skip 0x7F, so those above it move down to close the gap.
    if (s2 > 0x7f)
        --s2;
    int j2;
    if (s2 >= 0x9e) {
        j2 = s2 - 0x7d;
        ++j1;
    } else {
        j2 = s2 - 0x1f;
    }
    if (j1 < 0x21 || j1 > 0x7e || j2 < 0x21 || j2 > 0x7e)
        return 0;
    return j1 * 256 + j2;
}

struct JapaneseBitmapFont::Fonts
{
    PcfFont kanji;
    PcfFont latin;
};

JapaneseBitmapFont::JapaneseBitmapFont(std::unique_ptr<Fonts> fonts) : m_fonts(std::move(fonts)) {}
JapaneseBitmapFont::~JapaneseBitmapFont() = default;

std::unique_ptr<JapaneseBitmapFont> JapaneseBitmapFont::open(const QString &kanjiPath, const QString &latinPath,
                                                             QString &error)
{
    std::optional<PcfFont> kanji = PcfFont::fromFile(kanjiPath, error);
    if (!kanji)
        return nullptr;
    std::optional<PcfFont> latin = PcfFont::fromFile(latinPath, error);
    if (!latin)
        return nullptr;
    return std::unique_ptr<JapaneseBitmapFont>(
        new JapaneseBitmapFont(std::make_unique<Fonts>(Fonts{std::move(*kanji), std::move(*latin)})));
}

int JapaneseBitmapFont::height() const
{
    return m_fonts->kanji.height();
}

const DotGlyph &JapaneseBitmapFont::glyph(char32_t c)
{
    auto found = m_cache.find(c);
    if (found != m_cache.end())
        return *found;
    const int h = height();
    std::optional<DotGlyph> g;
    if (c < 0x100 && c >= 0x20) {
        g = m_fonts->latin.glyph(int(c));
    } else {
        int code = jisX0208Code(c);
        if (!code) {
            // Half-width katakana and the like: their full-width forms.
            const QString wide = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KC);
            // For ｱ (U+FF71) this finds ア (U+30A2), code 0x2522; forms that expand to several
            // characters are left out.
            if (wide.size() == 1 && wide[0].unicode() != c)
                code = jisX0208Code(wide[0].unicode());
        }
        if (code)
            g = m_fonts->kanji.glyph(code);
    }
    // A character without a glyph stays a blank cell half as wide as it is high, and is cached
    // like the rest.
    DotGlyph cell(h / 2, h);
    if (g) {
        // Cells of the Latin font are set on the kanji font's baseline.
        const int shift = (c < 0x100) ? m_fonts->kanji.ascent() - m_fonts->latin.ascent() : 0;
        cell = DotGlyph(g->width, h);
        for (int y = 0; y < g->height; ++y)
            for (int x = 0; x < g->width; ++x)
                if (g->lit(x, y))
                    cell.light(x, y + shift);
    }
    return *m_cache.insert(c, std::move(cell));
}

struct OutlineDotFont::Print
{
    QFont font;
    QImage work;
    int ascent = 0;
};

OutlineDotFont::OutlineDotFont(const QString &family, int pixels, bool bold)
    : m_pixels(pixels), m_print(std::make_unique<Print>())
{
    m_print->font = QFont(family);
    m_print->font.setPixelSize(pixels);
    m_print->font.setBold(bold);
    m_print->font.setStyleStrategy(QFont::NoAntialias);
    m_print->font.setHintingPreference(QFont::PreferFullHinting);
    // The glyph is centred in the cell on the font's own ascent and descent.
    const QFontMetrics metrics(m_print->font);
    // With 16 pixels, ascent 15 and descent 5, the excess of 4 puts the baseline at 13; a font
    // that fits keeps its ascent.
    m_print->ascent = metrics.ascent() - qMax(0, (metrics.ascent() + metrics.descent() - pixels) / 2);
}

OutlineDotFont::~OutlineDotFont() = default;

const DotGlyph &OutlineDotFont::glyph(char32_t c)
{
    auto found = m_cache.find(c);
    if (found != m_cache.end())
        return *found;
    const QString text = QString::fromUcs4(&c, 1);
    const QFontMetrics metrics(m_print->font);
    const int advance = qMax(1, metrics.horizontalAdvance(text));
    QImage &work = m_print->work;
    if (work.width() < advance || work.height() != m_pixels)
        work = QImage(qMax(advance, 2 * m_pixels), m_pixels, QImage::Format_RGB32);
    // The image is reused between glyphs, so the last one's dots must go first.
    work.fill(Qt::white);
    {
        QPainter painter(&work);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(m_print->font);
        painter.setPen(Qt::black);
        painter.drawText(0, m_print->ascent, text);
    }
    DotGlyph cell(advance, m_pixels);
    for (int y = 0; y < m_pixels; ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(work.constScanLine(y));
        // Only pure black counts, with the alpha byte masked off; grey edge pixels from
        // antialiasing would be lost.
        for (int x = 0; x < advance; ++x)
            if ((row[x] & 0xffffffu) == 0)
                cell.light(x, y);
    }
    return *m_cache.insert(c, std::move(cell));
}

} // namespace yoruka::signs
