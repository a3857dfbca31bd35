#pragma once
// The byte-string functions. Both count and cut the
// code page 932 form of a text: a full-width character is two bytes, a
// half-width one a single byte; a character without a code page 932 form
// counts as the one byte "?".

#include <QString>

namespace yoruka::text {

// Number of bytes of the text's code page 932 form.
qint32 LenB_ASCII(const QString &text);

// Bytes start .. start + length - 1 (1-based) of the text's code page 932 form,
// decoded again; "" when start lies beyond the end (or before the first byte,
// or length is not positive).
QString MidB_ASCII(const QString &text, qint32 start, qint32 length);

} // namespace yoruka::text
