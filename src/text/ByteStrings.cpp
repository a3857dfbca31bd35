/*
 * Measures and cuts text by its encoded bytes, converting to code page 932 first and decoding the
 * cut piece back.
 */
#include "text/ByteStrings.h"

#include "text/Cp932.h"

namespace yoruka::text {

qint32 LenB_ASCII(const QString &text)
{
    return qint32(toCp932(text).size());
}

QString MidB_ASCII(const QString &text, qint32 start, qint32 length)
{
    if (start < 1 || length <= 0)
        return QString();
    const QByteArray bytes = toCp932(text);
    if (start > bytes.size())
        return QString();
    // mid() stops at the end of the bytes when length reaches past it.
    return fromCp932(bytes.mid(start - 1, length));
}

} // namespace yoruka::text
