#include "board/AnnouncementFile.h"

#include "board/RouteNumber.h"
#include "files/MatchedFile.h"
#include "text/Cp932.h"

#include <QFile>

#include <limits>
#include <optional>

namespace yoruka::board {
namespace {

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Reads items one after another through the whole text; commas and line ends
// both end an item.
class ItemReader
{
public:
    explicit ItemReader(const QString &text) : m_text(text) {}

    // Skips blanks and blank lines before a record; true at the end of the text.
    bool atEndBeforeRecord()
    {
        while (m_pos < m_text.size() && (isBlank(m_text[m_pos]) || isLineEnd(m_text[m_pos])))
            ++m_pos;
        return m_pos >= m_text.size();
    }

    // The next item; nothing when the text has ended before it.
    std::optional<QString> next()
    {
        if (m_endedAfterLast)
            return std::nullopt;
        while (m_pos < m_text.size() && isBlank(m_text[m_pos]))
            ++m_pos;
        // Only a comma promises an item at the very end; a line end does not.
        if (m_pos >= m_text.size() && !m_afterComma)
            return std::nullopt;
        m_afterComma = false;
        QString value;
        if (m_pos < m_text.size() && m_text[m_pos] == u'"') {
            // A quoted text runs to the next quote, commas and line ends included.
            const qsizetype close = m_text.indexOf(u'"', m_pos + 1);
            const qsizetype end = close < 0 ? m_text.size() : close;
            value = m_text.mid(m_pos + 1, end - m_pos - 1);
            m_pos = close < 0 ? m_text.size() : close + 1;
            // Whatever stands between the closing quote and the separator is not part of the item.
            while (m_pos < m_text.size() && m_text[m_pos] != u',' && !isLineEnd(m_text[m_pos]))
                ++m_pos;
        } else {
            const qsizetype start = m_pos;
            while (m_pos < m_text.size() && m_text[m_pos] != u',' && !isLineEnd(m_text[m_pos]))
                ++m_pos;
            value = m_text.mid(start, m_pos - start);
        }
        consumeSeparator();
        return value;
    }

private:
    void consumeSeparator()
    {
        if (m_pos >= m_text.size()) {
            m_endedAfterLast = true;
            return;
        }
        if (m_text[m_pos] == u',') {
            ++m_pos;
            m_afterComma = true;
            return;
        }
        if (m_text[m_pos] == u'\r' && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == u'\n')
            ++m_pos;
        ++m_pos;
    }

    const QString &m_text;
    qsizetype m_pos = 0;
    bool m_endedAfterLast = false;
    bool m_afterComma = false;
};

// A flag item: empty reads as 0; otherwise a decimal integer in the 16-bit range.
std::optional<std::int16_t> flagOf(const QString &item)
{
    const QString trimmed = item.trimmed();
    if (trimmed.isEmpty())
        return std::int16_t(0);
    bool ok = false;
    const qlonglong v = trimmed.toLongLong(&ok, 10);
    if (!ok || v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return std::int16_t(v);
}

} // namespace

const AnnouncementRecord &AnnouncementTable::record(std::int32_t i) const
{
    static const AnnouncementRecord empty;
    return contains(i) ? m_records[std::size_t(i - 1)] : empty;
}

void AnnouncementTable::recreate(std::int32_t count)
{
    m_records.assign(std::size_t(std::max(count, 0)), AnnouncementRecord{});
}

QString announcementFilePath(const QString &folder, const QString &routeText)
{
    return folder + routeFileNames(routeText).announcements;
}

std::int32_t countAnnouncementLines(const QByteArray &bytes)
{
    std::int32_t lines = 0;
    bool textAfterEnd = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            ++lines;
            textAfterEnd = false;
        } else {
            textAfterEnd = true;
        }
    }
    return lines + (textAfterEnd ? 1 : 0);
}

AnnouncementLoad parseAnnouncementBytes(const QByteArray &bytes, AnnouncementTable &table)
{
    const std::int32_t lines = countAnnouncementLines(bytes);
    if (lines == 0) {
        table.recreate(0);
        return AnnouncementLoad::NoLines;
    }
    table.recreate(lines);

    // Quotes, commas and line ends are single bytes that no double-byte
    // character of code page 932 contains, so the text can be split after decoding.
    const QString text = text::fromCp932(bytes);
    ItemReader reader(text);
    std::int32_t k = 0;
    while (!reader.atEndBeforeRecord()) {
        const std::optional<QString> spoken = reader.next();
        const std::optional<QString> advance = reader.next();
        const std::optional<QString> sound = reader.next();
        if (!spoken || !advance || !sound)
            return AnnouncementLoad::Incomplete;
        if (++k > table.TapeCount())
            return AnnouncementLoad::TooManyRecords;
        AnnouncementRecord &record = table.at(k);
        record.Text = *spoken;
        const std::optional<std::int16_t> advanceFlag = flagOf(*advance);
        if (!advanceFlag)
            return AnnouncementLoad::BadItem;
        record.AdvanceFlag = *advanceFlag;
        const std::optional<std::int16_t> soundFlag = flagOf(*sound);
        if (!soundFlag)
            return AnnouncementLoad::BadItem;
        record.SoundFlag = *soundFlag;
    }
    return AnnouncementLoad::Loaded;
}

AnnouncementLoad readAnnouncementFile(const QString &path, AnnouncementTable &table)
{
    // The same rule and checks as the fare files: the exact name, else the name
    // in another letter case; only a regular file is ever opened.
    const files::MatchedFile matched = files::matchFileName(path);
    if (matched.state == files::FileState::Missing)
        return AnnouncementLoad::NotFound;
    QFile file;
    if (!files::openRegularFile(matched.path, file).ok() || file.size() > kMaxAnnouncementFileBytes)
        return AnnouncementLoad::Unreadable;
    const QByteArray bytes = file.read(kMaxAnnouncementFileBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > kMaxAnnouncementFileBytes)
        return AnnouncementLoad::Unreadable;
    file.close();
    return parseAnnouncementBytes(bytes, table);
}

QByteArray announcementFileBytes(std::span<const AnnouncementRecord> records, QStringList *lossy)
{
    QByteArray bytes;
    for (const AnnouncementRecord &record : records) {
        QString text = record.Text;
        text.remove(u'"');
        text.replace(u'\r', u' ').replace(u'\n', u' ');
        if (lossy && !text::isCp932Representable(text))
            lossy->append(text);
        bytes += '"';
        bytes += text::toCp932(text);
        bytes += "\",";
        bytes += QByteArray::number(record.AdvanceFlag);
        bytes += ',';
        bytes += QByteArray::number(record.SoundFlag);
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace yoruka::board
