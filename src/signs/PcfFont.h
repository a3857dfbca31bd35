#pragma once
// An X11 bitmap font in the Portable Compiled Format (".pcf", or ".pcf.gz"
// as Debian installs them): the metrics, the bitmaps and the encoding table,
// read with every offset and count checked against the bytes.

#include "signs/DotGlyph.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace yoruka::signs {

class PcfFont
{
public:
    // Nothing and the reason for bytes that are no PCF font (gzip-compressed
    // bytes are inflated first).
    static std::optional<PcfFont> fromBytes(const QByteArray &bytes, QString &error);
    static std::optional<PcfFont> fromFile(const QString &path, QString &error);

    int ascent() const { return m_ascent; }
    int height() const { return m_ascent + m_descent; }

    // The glyph of an encoding's code (for a two-byte encoding, first byte *
    // 256 + second byte); nothing when the font has none. The cell is the
    // glyph's advance wide and the font's height high.
    std::optional<DotGlyph> glyph(int code) const;

private:
    struct Metrics
    {
        int left = 0, right = 0, advance = 0, ascent = 0, descent = 0;
    };
    int glyphIndex(int code) const;

    int m_ascent = 0;
    int m_descent = 0;
    std::vector<Metrics> m_metrics;
    std::vector<QByteArray> m_bitmaps; // per glyph, rows padded as in the file
    std::vector<int> m_rowBytes;       // per glyph
    bool m_msbFirst = true;            // bit order within a byte
    int m_firstCol = 0, m_lastCol = 0, m_firstRow = 0, m_lastRow = 0;
    std::vector<quint16> m_index;
};

// The bytes of a gzip stream inflated (at most limit bytes); nothing for a
// broken stream or one larger than the limit.
std::optional<QByteArray> gunzip(const QByteArray &bytes, qsizetype limit);

} // namespace yoruka::signs
