/*
 * Measures and cuts text by its CP932 bytes, where a kanji takes two, and names the operating
 * system.
 */
#include "companion/ByteStrings.h"

#include "text/Cp932.h"

#include <QSysInfo>

qint32 LenB_ASCII(const QString &text)
{
    return qint32(yoruka::text::toCp932(text).size());
}

QString MidB_ASCII(const QString &text, qint32 start, qint32 length)
{
    if (start < 1 || length <= 0)
        return QString();
    const QByteArray bytes = yoruka::text::toCp932(text);
    if (start > bytes.size())
        return QString();
    // start counts from 1, mid() from 0; a length past the end yields what is left.
    return yoruka::text::fromCp932(bytes.mid(start - 1, length));
}

QString GetOsInfo()
{
    return QSysInfo::prettyProductName();
}
