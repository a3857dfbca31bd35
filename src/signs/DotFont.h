#pragma once
// A font as a sign draws it: one cell of dots per character, all cells of
// the font's height.

#include "signs/DotGlyph.h"

#include <QHash>
#include <QString>

#include <memory>

namespace yoruka::signs {

class DotFont
{
public:
    virtual ~DotFont() = default;
    virtual int height() const = 0;
    // The cell of a character; an empty cell half the height wide for one the
    // font does not have.
    virtual const DotGlyph &glyph(char32_t c) = 0;
};

// A line of text set in a font: the cells side by side.
DotGlyph setText(DotFont &font, const QString &text);

// Japanese text from the installed bitmap fonts: kanji and kana from a
// JIS X 0208 font, Latin letters from an ISO 8859-1 one of the same height.
class JapaneseBitmapFont : public DotFont
{
public:
    // Nothing and the reason when a font file cannot be read.
    static std::unique_ptr<JapaneseBitmapFont> open(const QString &kanjiPath, const QString &latinPath, QString &error);
    ~JapaneseBitmapFont() override;
    int height() const override;
    const DotGlyph &glyph(char32_t c) override;

private:
    struct Fonts;
    explicit JapaneseBitmapFont(std::unique_ptr<Fonts> fonts);
    std::unique_ptr<Fonts> m_fonts;
    QHash<char32_t, DotGlyph> m_cache;
};

// The JIS X 0208 code (row * 256 + cell, rows 0x21..0x7e) of a character, by
// way of code page 932; 0 for one it has no code for.
int jisX0208Code(char32_t c);

// An outline font printed without smoothing at a pixel size and sampled, one
// dot per pixel, for heights the bitmap fonts lack.
class OutlineDotFont : public DotFont
{
public:
    OutlineDotFont(const QString &family, int pixels, bool bold);
    ~OutlineDotFont() override;
    int height() const override { return m_pixels; }
    const DotGlyph &glyph(char32_t c) override;

private:
    struct Print;
    int m_pixels;
    std::unique_ptr<Print> m_print;
    QHash<char32_t, DotGlyph> m_cache;
};

} // namespace yoruka::signs
