/*
 * Keeps text in code page 932 byte for byte stable between reading and writing. learn records
 * where the files' code for a character differs from the one the writer would choose, and prefer
 * puts those codes back, so learn has to see the files first. textBytes builds on this for one
 * text, and linesOf splits a file so that its lines joined again give the same bytes.
 */
#include "tools/editor/FileForms.h"

#include "text/Cp932.h"

namespace yoruka::editor {

namespace {

// Calls `each` with every character's bytes: two for a lead byte and its
// trail byte, one otherwise.
template<typename Each>
void forEachCharacter(const QByteArray &bytes, Each each)
{
    for (qsizetype i = 0; i < bytes.size();) {
        // A trail byte can have the value of an ASCII character such as the backslash, so pairs
        // are stepped over whole. A lead byte with nothing after it counts as a single byte.
        const qsizetype n = text::isCp932LeadByte(static_cast<unsigned char>(bytes[i])) && i + 1 < bytes.size() ? 2 : 1;
        each(bytes.mid(i, n));
        i += n;
    }
}

} // namespace

void Cp932Forms::learn(const QByteArray &bytes)
{
    forEachCharacter(bytes, [this](const QByteArray &code) {
        if (code.size() != 2)
            return;
        const QString character = text::fromCp932(code);
        if (character.size() != 1 || character == QChar::ReplacementCharacter)
            return;
        const QByteArray written = text::toCp932(character);
        // When the files use several other codes for one character, the first one met stays.
        if (written != code && !m_forms.contains(written))
            m_forms.insert(written, code);
    });
}

QByteArray Cp932Forms::prefer(const QByteArray &bytes) const
{
    if (m_forms.isEmpty())
        return bytes;
    QByteArray out;
    out.reserve(bytes.size());
    forEachCharacter(bytes, [&](const QByteArray &code) { out += m_forms.value(code, code); });
    return out;
}

QByteArray textBytes(const QString &text, const QByteArray &asRead, const Cp932Forms &forms)
{
    // A null asRead means there are no bytes to keep; an empty one that is not null still matches
    // an empty text.
    if (!asRead.isNull() && text::fromCp932(asRead) == text)
        return asRead;
    return forms.prefer(text::toCp932(text));
}

std::vector<QByteArray> linesOf(const QByteArray &bytes)
{
    std::vector<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        // CR LF is one line end: "a\r\nb" gives "a\r\n" and "b".
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        lines.push_back(bytes.mid(start, i + 1 - start));
        start = i + 1;
    }
    if (start < bytes.size())
        lines.push_back(bytes.mid(start));
    return lines;
}

} // namespace yoruka::editor
