#include "text/Cp932.h"

#include <cerrno>
#include <iconv.h>
#include <mutex>

namespace yoruka::text {
namespace {

// One iconv conversion descriptor per direction, opened on first use. iconv
// descriptors carry shift state, so each conversion resets it before use; the
// program converts on one thread, the lock only guards against tests that don't.
class Converter
{
public:
    Converter(const char *to, const char *from) : m_cd(iconv_open(to, from)) {}
    ~Converter()
    {
        if (m_cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(m_cd);
    }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    bool valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts one unit of input (a whole character); false when it has no
    // form in the target encoding.
    bool convert(const char *in, size_t inLen, QByteArray &out)
    {
        std::lock_guard lock(m_mutex);
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char buffer[16];
        char *inPtr = const_cast<char *>(in);
        char *outPtr = buffer;
        size_t outLeft = sizeof buffer;
        const size_t r = iconv(m_cd, &inPtr, &inLen, &outPtr, &outLeft);
        if (r == static_cast<size_t>(-1) || inLen != 0)
            return false;
        // A reversible conversion reports 0; a positive count means iconv chose
        // a substitute, which we treat as "no form".
        if (r != 0)
            return false;
        // glibc's iconv drops some characters (the Unicode tag characters)
        // without a word: a character that became nothing has no form.
        if (outPtr == buffer)
            return false;
        out.append(buffer, int(outPtr - buffer));
        return true;
    }

    // Converts a whole buffer; false at the first failure.
    bool convertAll(const QByteArray &in, QByteArray &out)
    {
        std::lock_guard lock(m_mutex);
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char *inPtr = const_cast<char *>(in.constData());
        size_t inLeft = size_t(in.size());
        QByteArray buffer(in.size() * 4 + 16, Qt::Uninitialized);
        char *outPtr = buffer.data();
        size_t outLeft = size_t(buffer.size());
        const size_t r = iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft);
        if (r != 0 || inLeft != 0)
            return false;
        out.append(buffer.constData(), int(outPtr - buffer.constData()));
        return true;
    }

private:
    iconv_t m_cd;
    std::mutex m_mutex;
};

Converter &encoder()
{
    static Converter c("CP932", "UTF-8");
    return c;
}

int codePoints(const QString &text)
{
    int n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!(text.at(i).isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate()))
            ++n;
    }
    return n;
}

int cp932Characters(const QByteArray &bytes)
{
    int n = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i, ++n) {
        if (isCp932LeadByte(static_cast<unsigned char>(bytes.at(i))))
            ++i;
    }
    return n;
}

// The whole text in one call; false when a character has no form. Each
// character becomes one code page 932 character, so a count that differs
// means iconv dropped one without a word (glibc does so for tag characters).
bool encodeWhole(const QString &text, QByteArray &out)
{
    Converter &enc = encoder();
    if (!enc.valid() || !enc.convertAll(text.toUtf8(), out))
        return false;
    return cp932Characters(out) == codePoints(text);
}

Converter &decoder()
{
    static Converter c("UTF-8", "CP932");
    return c;
}

} // namespace

QByteArray toCp932(const QString &text)
{
    QByteArray out;
    out.reserve(text.size() * 2);
    bool ascii = true;
    for (QChar c : text) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return text.toLatin1();

    // Whole text in one call when it converts cleanly (the usual case) ...
    if (encodeWhole(text, out))
        return out;
    // ... otherwise character by character, with "?" for what has no form.
    Converter &enc = encoder();
    out.clear();
    for (int i = 0; i < text.size();) {
        const char32_t cp = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
                                ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1))
                                : text.at(i).unicode();
        const int units = cp > 0xFFFF ? 2 : 1;
        const QByteArray one = text.mid(i, units).toUtf8();
        if (!(enc.valid() && enc.convert(one.constData(), size_t(one.size()), out)))
            out.append('?');
        i += units;
    }
    return out;
}

QString fromCp932(const QByteArray &bytes)
{
    bool ascii = true;
    for (char b : bytes) {
        if (static_cast<unsigned char>(b) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return QString::fromLatin1(bytes);

    Converter &dec = decoder();
    QByteArray utf8;
    if (dec.valid() && dec.convertAll(bytes, utf8))
        return QString::fromUtf8(utf8);

    // Byte by byte: a lead byte with its trail, or a single byte.
    utf8.clear();
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const int n = bytes.size();
    for (int i = 0; i < n;) {
        const int len = (isCp932LeadByte(p[i]) && i + 1 < n) ? 2 : 1;
        if (!(dec.valid() && dec.convert(bytes.constData() + i, size_t(len), utf8))) {
            if (len == 2 && dec.convert(bytes.constData() + i, 1, utf8)) {
                i += 1;
                continue;
            }
            utf8.append("\xEF\xBF\xBD"); // U+FFFD
            i += 1;
            continue;
        }
        i += len;
    }
    return QString::fromUtf8(utf8);
}

bool isCp932Representable(const QString &text)
{
    QByteArray out;
    return encodeWhole(text, out);
}

int firstCp932Code(const QString &text)
{
    if (text.isEmpty())
        return 0;
    const int units = text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1;
    const QByteArray b = toCp932(text.left(units));
    if (b.isEmpty())
        return 0;
    const auto lead = static_cast<unsigned char>(b.at(0));
    if (isCp932LeadByte(lead) && b.size() >= 2)
        return lead * 256 + static_cast<unsigned char>(b.at(1));
    return lead;
}

} // namespace yoruka::text
