/*
 * Turns the bytes of a route's announcement file into a table of records and plays one record per
 * step. load hands the file's bytes to parse, which replaces the table only when all its items are
 * valid. TapeNext then moves a 1-based position through that table, playing the sound and the
 * speech before it clicks the board for an advance flag of 1. Until a load succeeds the table is
 * empty and a step does nothing.
 */
#include "video/StandInTripTape.h"

#include "board/FareBoard.h"
#include "options/OptionSource.h"
#include "sound/SoundPlayer.h"
#include "text/Cp932.h"

#include <QFile>

#include <limits>

namespace yoruka::video {

namespace {

constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

int countLines(const QByteArray &bytes)
{
    int lines = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // A lone CR ends a line, but the CR of a CR LF pair is left to its LF, so "a\r\nb" counts
        // 2, the unterminated last line included.
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')))
            ++lines;
    }
    if (!bytes.isEmpty() && bytes.back() != '\n' && bytes.back() != '\r')
        ++lines;
    return lines;
}

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// The items of the text, read one after the other: a line end separates like
// a comma; a quoted item runs to the next quote and may hold commas.
QStringList items(const QString &text)
{
    QStringList result;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        while (i < n && (text[i] == u' ' || text[i] == u'\t'))
            ++i;
        if (i < n && isLineEnd(text[i])) {
            ++i; // blank lines hold no items
            continue;
        }
        QString item;
        if (i < n && text[i] == u'"') {
            const qsizetype close = text.indexOf(u'"', i + 1);
            // Without a closing quote the item takes the rest of the text; i then passes n, which
            // the loops' bounds allow.
            const qsizetype end = close < 0 ? n : close;
            item = text.mid(i + 1, end - i - 1);
            i = end + 1;
            while (i < n && text[i] != u',' && !isLineEnd(text[i]))
                ++i;
        } else {
            const qsizetype start = i;
            while (i < n && text[i] != u',' && !isLineEnd(text[i]))
                ++i;
            item = text.mid(start, i - start).trimmed();
        }
        result << item;
        if (i < n && text[i] == u',')
            ++i;
    }
    return result;
}

bool toFlag(const QString &item, int &value)
{
    bool ok = false;
    const int v = item.trimmed().toInt(&ok);
    if (!ok || v < std::numeric_limits<std::int16_t>::min() || v > std::numeric_limits<std::int16_t>::max())
        return false;
    value = v;
    return true;
}

} // namespace

StandInTripTape::StandInTripTape(const TapeTargets &targets, std::unique_ptr<SpeechSource> speech)
    : m_targets(targets), m_speech(std::move(speech))
{
}

bool StandInTripTape::parse(const QByteArray &bytes, std::vector<Record> &records)
{
    const int lines = countLines(bytes);
    const QStringList all = items(text::fromCp932(bytes));
    // Three items make a record, so 6 items need at least 2 lines; a file of blank lines passes
    // with no items.
    if (lines == 0 || all.size() % 3 != 0 || all.size() / 3 > lines)
        return false;
    std::vector<Record> read(std::size_t(all.size() / 3));
    for (std::size_t r = 0; r < read.size(); ++r) {
        read[r].text = all[qsizetype(3 * r)];
        if (!toFlag(all[qsizetype(3 * r + 1)], read[r].advanceFlag) || !toFlag(all[qsizetype(3 * r + 2)], read[r].soundFlag))
            return false;
    }
    // Records keep their lines: the table has as many as the file has lines.
    read.resize(std::size_t(lines));
    records = std::move(read);
    return true;
}

bool StandInTripTape::load(const QString &folder, const QString &routeText, QString &reason)
{
    const QString path = folder + routeText + QStringLiteral("tp.csv");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes) {
        reason = QStringLiteral("no announcement data %1: the tape stays silent").arg(path);
        return false;
    }
    std::vector<Record> records;
    if (!parse(file.readAll(), records)) {
        reason = QStringLiteral("the announcement data %1 cannot be read: the tape stays silent").arg(path);
        return false;
    }
    m_records = std::move(records);
    // Position 0 stands before the first record, so the next step plays record 1.
    m_position = 0;
    return true;
}

const StandInTripTape::Record &StandInTripTape::record(int i) const
{
    // Positions outside the table, such as 0 when it is empty, give this empty record, whose flags
    // of 0 trigger nothing.
    static const Record none;
    return i >= 1 && i <= int(m_records.size()) ? m_records[std::size_t(i - 1)] : none;
}

void StandInTripTape::TapeNext()
{
    const int count = int(m_records.size());
    // Past the end the position stays on the last record without sound or speech, yet the advance
    // flag below is still checked: with 3 records a fourth step goes to 4, back to 3, and clicks
    // the board again if record 3 has flag 1.
    if (++m_position > count) {
        m_position = count;
    } else {
        const options::OptionSource &options = m_targets.options;
        // -1 means no sound; the "always" option picks box 3 whatever the flag, otherwise flags 1
        // to 3 pick boxes 4 to 6.
        int box = -1;
        if (options.preAnnouncementAlways())
            box = 3;
        else if (const int flag = record(m_position).soundFlag; flag >= 1 && flag <= 3)
            box = 3 + flag;
        if (box >= 0)
            m_targets.sound.PlayUserSound(options.soundPath(box), QStringLiteral("S3"),
                                          options.preAnnouncementSynchronous() ? 1 : 0, 0);
        sound::SpeechChannel &speech = m_targets.sound.speech();
        speech.stop();
        if (m_speech) {
            const std::vector<std::int16_t> samples = m_speech->speak(record(m_position).text);
            speech.push(samples);
        }
    }
    if (record(m_position).advanceFlag == 1)
        m_targets.board.Command2Click(1);
}

} // namespace yoruka::video
