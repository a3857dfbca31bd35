#include "sound/AnnouncementData.h"

#include "files/MatchedFile.h"
#include "text/Cp932.h"

#include <QFile>

#include <limits>
#include <optional>

namespace yoruka::sound {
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
class ItemReader {
public:
    explicit ItemReader(const QString &text) : text_(text) {}

    // Skips blanks and blank lines before a record; true at the end of the text.
    bool atEndBeforeRecord()
    {
        while (pos_ < text_.size() && (isBlank(text_[pos_]) || isLineEnd(text_[pos_])))
            ++pos_;
        return pos_ >= text_.size();
    }

    // The next item; nothing when the text has ended before it.
    std::optional<QString> next()
    {
        if (endedAfterLast_)
            return std::nullopt;
        while (pos_ < text_.size() && isBlank(text_[pos_]))
            ++pos_;
        // Only a comma promises an item at the very end; a line end does not.
        if (pos_ >= text_.size() && !afterComma_)
            return std::nullopt;
        afterComma_ = false;
        QString value;
        if (pos_ < text_.size() && text_[pos_] == u'"') {
            // A quoted text runs to the next quote, commas and line ends included.
            const qsizetype close = text_.indexOf(u'"', pos_ + 1);
            const qsizetype end = close < 0 ? text_.size() : close;
            value = text_.mid(pos_ + 1, end - pos_ - 1);
            pos_ = close < 0 ? text_.size() : close + 1;
            // Whatever stands between the closing quote and the separator is not part of the item.
            while (pos_ < text_.size() && text_[pos_] != u',' && !isLineEnd(text_[pos_]))
                ++pos_;
        } else {
            const qsizetype start = pos_;
            while (pos_ < text_.size() && text_[pos_] != u',' && !isLineEnd(text_[pos_]))
                ++pos_;
            value = text_.mid(start, pos_ - start);
        }
        consumeSeparator();
        return value;
    }

private:
    void consumeSeparator()
    {
        if (pos_ >= text_.size()) {
            endedAfterLast_ = true;
            return;
        }
        if (text_[pos_] == u',') {
            ++pos_;
            afterComma_ = true;
            return;
        }
        if (text_[pos_] == u'\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == u'\n')
            ++pos_;
        ++pos_;
    }

    const QString &text_;
    qsizetype pos_ = 0;
    bool endedAfterLast_ = false;
    bool afterComma_ = false;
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

}  // namespace

const AnnouncementRecord &AnnouncementTable::record(std::int32_t i) const
{
    static const AnnouncementRecord empty;
    return contains(i) ? records_[std::size_t(i - 1)] : empty;
}

void AnnouncementTable::recreate(std::int32_t count)
{
    records_.assign(std::size_t(std::max(count, 0)), AnnouncementRecord{});
}

QString announcementFilePath(const QString &folder, const QString &routeText)
{
    return folder + routeText + QStringLiteral("tp.csv");
}

std::int32_t countLines(const QByteArray &bytes)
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
    const std::int32_t lines = countLines(bytes);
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

}  // namespace yoruka::sound
