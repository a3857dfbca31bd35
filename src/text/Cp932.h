#pragma once
// Code page 932 (Windows Shift_JIS), the encoding of every file and of every
// byte count the panel works with.
//
// Both directions go through glibc iconv ("CP932"). A character that code page
// 932 cannot hold becomes the one byte "?" (0x3F); a byte sequence that is not
// valid code page 932 becomes U+FFFD per offending byte, so that decoding never
// loses the bytes that follow.

#include <QByteArray>
#include <QString>

namespace yoruka::text {

// Unicode to code page 932 bytes; unrepresentable characters become "?".
QByteArray toCp932(const QString &text);

// Code page 932 bytes to Unicode.
QString fromCp932(const QByteArray &bytes);

// True when every character of the text has a code page 932 form.
bool isCp932Representable(const QString &text);

// The code page 932 code of the text's first character: lead byte * 256 + trail
// byte for a double-byte character, the byte itself for a single-byte one, and
// 0 for the empty text.
int firstCp932Code(const QString &text);

// True when the byte is the lead byte of a double-byte character.
constexpr bool isCp932LeadByte(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

} // namespace yoruka::text
