/*
 * Turns the bytes of an X11 bitmap font into per-glyph tables and draws single characters from
 * them as dot cells. Reading runs one way: the file is loaded, inflated if it is gzip, its table
 * of contents is walked, and then four tables are decoded in turn. The order matters, because the
 * bitmaps are sized and counted by the metrics read before them. Each failure leaves a translated
 * reason and returns nothing, so a caller gets either a complete font or none. Looking up a glyph
 * afterwards goes from code to index to bitmap without touching the file bytes again.
 */
#include "signs/PcfFont.h"

#include <QCoreApplication>
#include <QFile>

#include <zlib.h>

namespace yoruka::signs {
namespace {

constexpr quint32 kPcfMagic = 0x70636601; // "\1fcp" read little-endian
constexpr quint32 kAccelerators = 1 << 1;
constexpr quint32 kMetrics = 1 << 2;
constexpr quint32 kBitmaps = 1 << 3;
constexpr quint32 kEncodings = 1 << 5;
constexpr quint32 kBdfAccelerators = 1 << 8;
constexpr quint32 kCompressedMetrics = 0x100;
// Bounds both the file on disk and the inflated bytes, so a small compressed file cannot swell
// without end.
constexpr qsizetype kMaxFontBytes = 64 * 1024 * 1024;

// Little- or big-endian reads at checked positions.
class Bytes
{
public:
    explicit Bytes(const QByteArray &b) : m_b(b) {}
    // The sums are 64-bit, so offsets and sizes taken from 32-bit fields cannot wrap. With n at 0
    // it tests only that the position lies within the bytes or at their end. The read functions
    // below do no check themselves and rely on a call to this one or an equal comparison
    // beforehand.
    bool has(qint64 pos, qint64 n) const { return pos >= 0 && n >= 0 && pos + n <= m_b.size(); }
    quint32 u32(qint64 pos, bool big) const
    {
        const auto *p = reinterpret_cast<const uchar *>(m_b.constData() + pos);
        return big ? quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3]
                   : quint32(p[3]) << 24 | quint32(p[2]) << 16 | quint32(p[1]) << 8 | p[0];
    }
    quint16 u16(qint64 pos, bool big) const
    {
        const auto *p = reinterpret_cast<const uchar *>(m_b.constData() + pos);
        return big ? quint16(p[0] << 8 | p[1]) : quint16(p[1] << 8 | p[0]);
    }
    uchar u8(qint64 pos) const { return uchar(m_b[pos]); }
    const QByteArray &all() const { return m_b; }

private:
    // A reference, not a copy: the byte array must outlive this object.
    const QByteArray &m_b;
};

struct Table
{
    // Bit 2 gives the byte order. Depending on the table, other bits give the row padding, the bit
    // order, the scan unit or the compressed form of the metrics.
    quint32 format = 0;
    qint64 offset = 0;
    qint64 size = 0;
    bool big() const { return format & (1 << 2); }
};

} // namespace

int DotGlyph::litCount() const
{
    // Lit dots are stored as 1 and unlit as 0, so the sum is the count.
    int n = 0;
    for (std::uint8_t d : dots)
        n += d;
    return n;
}

std::optional<QByteArray> gunzip(const QByteArray &bytes, qsizetype limit)
{
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer instead of its own
    // format.
    z_stream z{};
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK)
        return std::nullopt;
    QByteArray out;
    // zlib declares its input pointer non-const, but inflate only reads through it.
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    z.avail_in = uInt(bytes.size());
    char chunk[65536];
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = reinterpret_cast<Bytef *>(chunk);
        z.avail_out = sizeof chunk;
        status = inflate(&z, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            break;
        out.append(chunk, qsizetype(sizeof chunk - z.avail_out));
        // The limit is tested after a chunk is added, so the buffer can pass it by up to one chunk
        // before the stream is refused. Input used up with room left in the chunk means the stream
        // stops before its end. If the chunk is full instead, another turn fetches what zlib still
        // holds.
        if (out.size() > limit || (status == Z_OK && z.avail_in == 0 && z.avail_out != 0)) {
            status = Z_DATA_ERROR;
            break;
        }
    }
    inflateEnd(&z);
    // Only a stream that reached its end marker counts; partial output is dropped.
    if (status != Z_STREAM_END)
        return std::nullopt;
    return out;
}

std::optional<PcfFont> PcfFont::fromFile(const QString &path, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QCoreApplication::translate("SignFont", "%1: cannot be read: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    if (file.size() > kMaxFontBytes) {
        error = QCoreApplication::translate("SignFont", "%1: too large for a font").arg(path);
        return std::nullopt;
    }
    const QByteArray bytes = file.read(file.size());
    QString why;
    std::optional<PcfFont> font = fromBytes(bytes, why);
    if (!font)
        error = QCoreApplication::translate("SignFont", "%1: %2").arg(path, why);
    return font;
}

std::optional<PcfFont> PcfFont::fromBytes(const QByteArray &raw, QString &error)
{
    QByteArray inflated;
    // The two bytes that open every gzip stream; the file name plays no part in the choice.
    if (raw.startsWith("\x1f\x8b")) {
        std::optional<QByteArray> out = gunzip(raw, kMaxFontBytes);
        if (!out) {
            error = QCoreApplication::translate("SignFont", "a broken gzip stream");
            return std::nullopt;
        }
        inflated = std::move(*out);
    } else {
        inflated = raw;
    }
    const Bytes b(inflated);
    if (!b.has(0, 8) || b.u32(0, false) != kPcfMagic) {
        error = QCoreApplication::translate("SignFont", "not a PCF font");
        return std::nullopt;
    }
    const quint32 count = b.u32(4, false);
    // Each entry takes 16 bytes after the 8-byte header, so the 64 allowed at most end at byte
    // 1032.
    if (count > 64 || !b.has(8, qint64(count) * 16)) {
        error = QCoreApplication::translate("SignFont", "a table of contents cut short");
        return std::nullopt;
    }
    Table accel, bdfAccel, metrics, bitmaps, encodings;
    for (quint32 i = 0; i < count; ++i) {
        const qint64 at = 8 + qint64(i) * 16;
        // An entry holds type, format, size and offset in that order, while Table wants the offset
        // before the size, hence 12 before 8.
        Table t{b.u32(at + 4, false), qint64(b.u32(at + 12, false)), qint64(b.u32(at + 8, false))};
        // Writers pad the last table's size beyond the end of the file.
        if (b.has(t.offset, 0))
            t.size = std::min<qint64>(t.size, inflated.size() - t.offset);
        // Four bytes are the least a table needs, as its format word is read again from its start
        // further down.
        if (!b.has(t.offset, t.size) || t.size < 4) {
            error = QCoreApplication::translate("SignFont", "a table outside the file");
            return std::nullopt;
        }
        switch (b.u32(at, false)) {
        case kAccelerators:
            accel = t;
            break;
        case kBdfAccelerators:
            bdfAccel = t;
            break;
        case kMetrics:
            metrics = t;
            break;
        case kBitmaps:
            bitmaps = t;
            break;
        case kEncodings:
            encodings = t;
            break;
        default:
            break;
        }
    }
    // The BDF accelerators win when a font has both kinds. A size of 0 means the table was not
    // found, since one shorter than 4 bytes has already been refused.
    if (bdfAccel.size)
        accel = bdfAccel;
    if (!accel.size || !metrics.size || !bitmaps.size || !encodings.size) {
        error = QCoreApplication::translate("SignFont", "a table the font needs is missing");
        return std::nullopt;
    }
    PcfFont font;
    // Sets the reason and returns nothing in one step, so each length check can end with a single
    // return.
    const auto cut = [&error] {
        error = QCoreApplication::translate("SignFont", "a table cut short");
        return std::nullopt;
    };

    // The format word at a table's start is little-endian; the rest follows it.
    {
        const Table t{b.u32(accel.offset, false), accel.offset, accel.size};
        if (!b.has(t.offset, 20) || 20 > t.size)
            return cut();
        font.m_ascent = int(qint32(b.u32(t.offset + 12, t.big())));
        font.m_descent = int(qint32(b.u32(t.offset + 16, t.big())));
        if (font.m_ascent < 0 || font.m_descent < 0 || font.height() < 1 || font.height() > 256) {
            error = QCoreApplication::translate("SignFont", "a font height out of range");
            return std::nullopt;
        }
    }
    {
        const Table t{b.u32(metrics.offset, false), metrics.offset, metrics.size};
        const bool compressed = t.format & kCompressedMetrics;
        // The format word is followed by a 16-bit count in the compressed form and a 32-bit one
        // otherwise, which gives 6 or 8 bytes before the first entry.
        const qint64 head = compressed ? 6 : 8;
        if (head > t.size)
            return cut();
        const qint64 n = compressed ? b.u16(t.offset + 4, t.big()) : b.u32(t.offset + 4, t.big());
        const qint64 each = compressed ? 5 : 12;
        if (n > 70000 || head + n * each > t.size)
            return cut();
        font.m_metrics.resize(size_t(n));
        for (qint64 i = 0; i < n; ++i) {
            const qint64 at = t.offset + head + i * each;
            Metrics &m = font.m_metrics[size_t(i)];
            if (compressed) {
                // Compressed values are single bytes with 0x80 added, so 0x86 stands for 6 and
                // 0x7e for -2.
                m = {b.u8(at) - 0x80, b.u8(at + 1) - 0x80, b.u8(at + 2) - 0x80, b.u8(at + 3) - 0x80,
                     b.u8(at + 4) - 0x80};
            } else {
                // Entries hold six 16-bit values; the first five are signed and fill the fields in
                // order, and the sixth is not read.
                const auto s = [&](int k) { return int(qint16(b.u16(at + 2 * k, t.big()))); };
                m = {s(0), s(1), s(2), s(3), s(4)};
            }
        }
    }
    {
        const Table t{b.u32(bitmaps.offset, false), bitmaps.offset, bitmaps.size};
        if (8 > t.size)
            return cut();
        const qint64 n = b.u32(t.offset + 4, t.big());
        // One index serves metrics and bitmaps alike, so the counts must agree. The 16 bytes after
        // the offsets are four data sizes, one for each possible row padding.
        if (n != qint64(font.m_metrics.size()) || 8 + n * 4 + 16 > t.size)
            return cut();
        const int pad = 1 << (t.format & 3);
        font.m_msbFirst = t.format & (1 << 3);
        const qint64 dataAt = t.offset + 8 + n * 4 + 16;
        // The padding bits also pick the matching size: 2 means rows padded to 4 bytes and the
        // third of the four sizes.
        const qint64 dataSize = b.u32(t.offset + 8 + n * 4 + 4 * (t.format & 3), t.big());
        if (dataAt + dataSize > t.offset + t.size)
            return cut();
        font.m_bitmaps.resize(size_t(n));
        font.m_rowBytes.resize(size_t(n));
        for (qint64 i = 0; i < n; ++i) {
            const Metrics &m = font.m_metrics[size_t(i)];
            const int width = m.right - m.left;
            const int rows = m.ascent + m.descent;
            if (width < 0 || rows < 0 || width > 256 || rows > 256) {
                error = QCoreApplication::translate("SignFont", "a glyph of impossible size");
                return std::nullopt;
            }
            // Rounds the row up to whole padding units. With pad 4, a width of 9 gives (9 + 31) /
            // 32 * 4 = 4 bytes and a width of 33 gives 8.
            const int rowBytes = (width + 8 * pad - 1) / (8 * pad) * pad;
            const qint64 offset = b.u32(t.offset + 8 + i * 4, t.big());
            // This check lets glyph() index the stored bytes without testing again: each bitmap
            // holds exactly its rows times its row bytes.
            if (offset + qint64(rowBytes) * rows > dataSize)
                return cut();
            font.m_rowBytes[size_t(i)] = rowBytes;
            font.m_bitmaps[size_t(i)] = inflated.mid(dataAt + offset, qsizetype(rowBytes) * rows);
        }
        // Bytes stored least significant first within a scan unit are turned
        // round here, so a row reads byte by byte from the left.
        const int unit = 1 << ((t.format >> 4) & 3);
        if (!t.big() && unit > 1) {
            for (QByteArray &bits : font.m_bitmaps) {
                for (qsizetype at = 0; at + unit <= bits.size(); at += unit)
                    std::reverse(bits.begin() + at, bits.begin() + at + unit);
            }
        }
    }
    {
        const Table t{b.u32(encodings.offset, false), encodings.offset, encodings.size};
        if (14 > t.size)
            return cut();
        // After the format word come first and last column, first and last row and a fifth 16-bit
        // value that is skipped, so the indexes start at byte 14.
        font.m_firstCol = b.u16(t.offset + 4, t.big());
        font.m_lastCol = b.u16(t.offset + 6, t.big());
        font.m_firstRow = b.u16(t.offset + 8, t.big());
        font.m_lastRow = b.u16(t.offset + 10, t.big());
        if (font.m_lastCol < font.m_firstCol || font.m_lastRow < font.m_firstRow || font.m_lastCol > 255
            || font.m_lastRow > 255) {
            error = QCoreApplication::translate("SignFont", "an encoding table out of range");
            return std::nullopt;
        }
        // Rows and columns both from 0x21 to 0x7e give 94 * 94 = 8836 entries, stored row after
        // row.
        const qint64 n = qint64(font.m_lastCol - font.m_firstCol + 1) * (font.m_lastRow - font.m_firstRow + 1);
        if (14 + n * 2 > t.size)
            return cut();
        font.m_index.resize(size_t(n));
        for (qint64 i = 0; i < n; ++i)
            font.m_index[size_t(i)] = b.u16(t.offset + 14 + i * 2, t.big());
    }
    return font;
}

// With rows and columns from 0x21 to 0x7e, code 0x3021 is row 0x30 and column 0x21, so entry 15 *
// 94 + 0 = 1410. A code outside the ranges, a negative one included, gives -1.
int PcfFont::glyphIndex(int code) const
{
    const int row = code >> 8, col = code & 0xff;
    if (row < m_firstRow || row > m_lastRow || col < m_firstCol || col > m_lastCol)
        return -1;
    const quint16 index = m_index[size_t((row - m_firstRow) * (m_lastCol - m_firstCol + 1) + (col - m_firstCol))];
    // 0xffff marks a code without a glyph. An index past the metrics is treated the same way, so a
    // result of 0 or more is valid for all three per-glyph vectors.
    return index == 0xffff || index >= m_metrics.size() ? -1 : index;
}

std::optional<DotGlyph> PcfFont::glyph(int code) const
{
    const int index = glyphIndex(code);
    if (index < 0)
        return std::nullopt;
    const Metrics &m = m_metrics[size_t(index)];
    const QByteArray &bits = m_bitmaps[size_t(index)];
    const int rowBytes = m_rowBytes[size_t(index)];
    // A negative advance becomes a cell of width 0, as the cell's size must not be negative.
    DotGlyph g(qMax(0, m.advance), height());
    for (int y = 0; y < m.ascent + m.descent; ++y) {
        for (int x = 0; x < m.right - m.left; ++x) {
            const uchar byte = uchar(bits[y * rowBytes + x / 8]);
            // The leftmost dot is bit 7 of its byte in one bit order and bit 0 in the other.
            const bool on = m_msbFirst ? (byte >> (7 - x % 8)) & 1 : (byte >> (x % 8)) & 1;
            // Glyphs share a baseline: with a font ascent of 14 and a glyph ascent of 10, the
            // first bitmap row lands on cell row 4. Dots that fall outside the cell, such as those
            // left of a negative bearing, are dropped by light().
            if (on)
                g.light(m.left + x, m_ascent - m.ascent + y);
        }
    }
    return g;
}

} // namespace yoruka::signs
