/*
 * Builds the quoted lines one by one, converting each text to CP932.
 */
#include "gtfs/AnnouncementFile.h"

#include "text/Cp932.h"

namespace yoruka::gtfs {

QByteArray announcementFileBytes(const QStringList &texts, QStringList *lossy)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        QString text = texts[i];
        // Dropped because a quote ends the field; lossy too gets the text without them.
        text.remove(u'"');
        if (lossy && !text::isCp932Representable(text))
            lossy->append(text);
        bytes += '"';
        bytes += text::toCp932(text);
        bytes += i == 0 ? "\",0,1\r\n" : "\",1,1\r\n";
    }
    return bytes;
}

} // namespace yoruka::gtfs
