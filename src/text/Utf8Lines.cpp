#include "text/Utf8Lines.h"

#include <QStringDecoder>

namespace yoruka::text {

Utf8Lines::Utf8Lines(QByteArrayView bytes) : m_rest(bytes)
{
    if (m_rest.startsWith("\xEF\xBB\xBF"))
        m_rest = m_rest.sliced(3);
}

bool Utf8Lines::next(QString &text)
{
    ++m_number;
    const qsizetype end = m_rest.indexOf('\n');
    QByteArrayView line = end < 0 ? m_rest : m_rest.first(end);
    m_rest = end < 0 ? QByteArrayView() : m_rest.sliced(end + 1);
    if (line.endsWith('\r'))
        line.chop(1);
    // Only the file's own mark at its start is passed over; one at the start
    // of a line is a character of the line.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    text = utf8(line);
    return !utf8.hasError();
}

} // namespace yoruka::text
