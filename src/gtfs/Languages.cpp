/*
 * Brings language tags and kana readings into one uniform form. The two functions are independent
 * of each other and keep no state.
 */
#include "gtfs/Languages.h"

#include <QStringList>

namespace yoruka::gtfs {

QString languageTag(QStringView tag)
{
    QString t = tag.trimmed().toString().toLower();
    t.replace(u'_', u'-');
    const QStringList parts = t.split(u'-');
    const QString &language = parts.front();
    const auto has = [&](QStringView subtag) { return parts.contains(subtag); };
    if (language == u"ja")
        return has(u"hrkt") ? QStringLiteral("ja-Hrkt") : QStringLiteral("ja");
    if (language == u"en")
        return QStringLiteral("en");
    if (language == u"ko")
        return QStringLiteral("ko");
    if (language == u"zh") {
        // Subtags count wherever they stand. Simplified is tested first, so zh-Hans-HK gives
        // zh-Hans, while zh_TW goes on to zh-Hant.
        if (has(u"hans") || has(u"cn") || has(u"sg"))
            return QStringLiteral("zh-Hans");
        if (has(u"hant") || has(u"tw") || has(u"hk") || has(u"mo"))
            return QStringLiteral("zh-Hant");
        return QStringLiteral("zh");
    }
    // Other languages keep their own spelling, letter case included.
    return tag.trimmed().toString();
}

QString fullWidthKatakana(const QString &reading)
{
    // U+FF61..U+FF9F: half-width punctuation, katakana and sound marks.
    const auto halfWidth = [](QChar c) { return c.unicode() >= 0xFF61 && c.unicode() <= 0xFF9F; };
    qsizetype i = 0;
    while (i < reading.size() && !halfWidth(reading[i]))
        ++i;
    if (i == reading.size())
        return reading;
    QString out = reading.left(i);
    // Only the half-width runs are normalized: over the whole text, form KC would also turn ① into
    // 1. A run goes in as one piece so that a mark meets its kana: ﾊﾞｽ① gives バス①.
    while (i < reading.size()) {
        qsizetype end = i;
        while (end < reading.size() && halfWidth(reading[end]))
            ++end;
        // Compatibility composition joins a kana and its sound mark (ｶﾞ -> ガ).
        out += reading.mid(i, end - i).normalized(QString::NormalizationForm_KC);
        i = end;
        while (end < reading.size() && !halfWidth(reading[end]))
            ++end;
        out += reading.mid(i, end - i);
        i = end;
    }
    return out;
}

} // namespace yoruka::gtfs
