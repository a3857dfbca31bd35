/*
 * Finds or makes the English sentence for each record of a voice tape, and cuts such sentences
 * into stretches for two voices. A text given for a record wins; otherwise its Japanese text is
 * matched against three sentence patterns, and the names found there go into the corresponding
 * English sentence. Braces link the two halves: names left in Japanese are wrapped in them, and
 * speechSegments() changes voice at them. Given texts travel as a map keyed by record number,
 * which the parser fills row by row and the writer turns back into rows.
 */
#include "board/EnglishAnnouncements.h"

#include "board/AnnouncementFile.h"
#include "board/StopNames.h"
#include "files/SmallFileRead.h"
#include "text/Utf8Lines.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace yoruka::board {
namespace {

const QString kHeader = QStringLiteral("record,text");
const QString kSuffix = QStringLiteral("tp.en.csv");

QString located(const QString &where, int line, const QString &why)
{
    return QCoreApplication::translate("EnglishAnnouncements", "%1: line %2: %3").arg(where).arg(line).arg(why);
}

// A record number as the writer writes it: digits without a sign or leading zero.
int recordOf(const QString &field)
{
    // 0 stands for "no record number", which the parser refuses. Four digits at most keep the sum
    // below from overflowing; "012" and "+3" both give 0.
    if (field.isEmpty() || field.size() > 4 || field.startsWith(u'0'))
        return 0;
    int value = 0;
    for (const QChar c : field) {
        if (c < u'0' || c > u'9')
            return 0;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// The name a stop is said by: its English pronunciation when the names give one, else the Japanese in braces.
QString spokenName(const QString &japanese, int stop, const StopNameTable *names)
{
    if (names) {
        if (const StopName *given = names->find(stop, kEnglishPronunciation))
            return given->name.trimmed();
    }
    return japaneseVoiced(japanese);
}

} // namespace

QString englishWelcomeText(const QString &destination, const QString &stop)
{
    // Both values go into one arg() call, so a percent sign with a digit inside the destination is
    // not taken for a place marker.
    return QStringLiteral("Thank you for riding. This bus is bound for %1. %2")
        .arg(destination, englishNextStopText(stop));
}

QString englishNextStopText(const QString &stop)
{
    return QStringLiteral("The next stop is %1.").arg(stop);
}

QString englishLastStopText(const QString &stop)
{
    return QStringLiteral("The next stop is %1, the last stop.").arg(stop);
}

QString japaneseVoiced(const QString &name)
{
    return u'{' + name + u'}';
}

// The last-stop pattern has to be tried before the next-stop one, which also matches such a text:
// "次は、終点、温泉です。" would otherwise give a stop called "終点、温泉". A text that matches none keeps the
// kind Other.
JapaneseForm japaneseFormOf(const QString &text)
{
    static const QRegularExpression welcome(
        QStringLiteral("^ご乗車ありがとうございます。このバスは(.+)行きです。次は、(.+)です。$"));
    static const QRegularExpression last(QStringLiteral("^次は、終点、(.+)です。$"));
    static const QRegularExpression next(QStringLiteral("^次は、(.+)です。$"));
    const QString t = text.trimmed();
    JapaneseForm form;
    if (const QRegularExpressionMatch m = welcome.match(t); m.hasMatch()) {
        form.kind = JapaneseForm::Kind::Welcome;
        form.destination = m.captured(1);
        form.stop = m.captured(2);
    } else if (const QRegularExpressionMatch m = last.match(t); m.hasMatch()) {
        form.kind = JapaneseForm::Kind::Last;
        form.stop = m.captured(1);
    } else if (const QRegularExpressionMatch m = next.match(t); m.hasMatch()) {
        form.kind = JapaneseForm::Kind::Next;
        form.stop = m.captured(1);
    }
    // A name holding a brace would be cut by it: such a text has no English made.
    if (form.stop.contains(u'{') || form.stop.contains(u'}') || form.destination.contains(u'{')
        || form.destination.contains(u'}'))
        return {};
    return form;
}

// The pronunciation lookup applies to the stop only; a destination is always put in braces. For a
// text of kind Other the result is empty, which means nothing is said in English.
QString madeEnglishAnnouncement(const QString &japanese, int stopRow, const StopNameTable *names)
{
    const JapaneseForm form = japaneseFormOf(japanese);
    const QString stop = spokenName(form.stop, stopRow, names);
    switch (form.kind) {
    case JapaneseForm::Kind::Welcome:
        return englishWelcomeText(japaneseVoiced(form.destination), stop);
    case JapaneseForm::Kind::Next:
        return englishNextStopText(stop);
    case JapaneseForm::Kind::Last:
        return englishLastStopText(stop);
    case JapaneseForm::Kind::Other:
        break;
    }
    return {};
}

QStringList englishAnnouncements(const AnnouncementTable &table, const StopNameTable *names, const EnglishTexts &given)
{
    QStringList texts;
    // A record is spoken at the stop the display shows once the tape is on
    // it: the first stop, and one on for each record that steps the display
    // (a notice between them shares the stop before it).
    int stopRow = 1;
    for (std::int32_t i = 1; i <= table.TapeCount(); ++i) {
        // The row is stepped before the text is made, because the flag belongs to moving onto this
        // record. Flags 0, 1, 0, 1 give rows 1, 2, 2, 3.
        if (table.record(i).AdvanceFlag == 1)
            ++stopRow;
        // Presence in the map decides, not content: a given text that is empty still replaces the
        // made one and so silences the record.
        const auto found = given.constFind(i);
        texts << (found != given.constEnd() ? *found : madeEnglishAnnouncement(table.record(i).Text, stopRow, names));
    }
    return texts;
}

// "The next stop is {ホンチョウ}." gives three segments: English "The next stop is", Japanese "ホンチョウ"
// and English ".". An opening brace inside a braced part is kept as part of the Japanese text,
// since only the closing one is looked for there.
std::vector<SpeechSegment> speechSegments(const QString &text)
{
    std::vector<SpeechSegment> segments;
    const auto add = [&segments](SpeechSegment::Voice voice, const QString &part) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            segments.push_back({voice, trimmed});
    };
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype open = text.indexOf(u'{', pos);
        if (open < 0) {
            add(SpeechSegment::Voice::English, text.mid(pos));
            break;
        }
        add(SpeechSegment::Voice::English, text.mid(pos, open - pos));
        const qsizetype close = text.indexOf(u'}', open + 1);
        // A length of -1 makes mid() take everything to the end, which is how an unclosed brace is
        // handled.
        add(SpeechSegment::Voice::Japanese, text.mid(open + 1, close < 0 ? -1 : close - open - 1));
        pos = close < 0 ? text.size() : close + 1;
    }
    return segments;
}

QString englishAnnouncementFilePath(const QString &folder, const QString &routeText)
{
    return folder + routeText + kSuffix;
}

// Rows are collected in a separate map and handed over only after the last one has passed, so a
// refusal at any row leaves texts empty rather than half filled. Rows may come in any order, but a
// record number may appear only once.
bool parseEnglishAnnouncements(const QByteArray &bytes, const QString &where, EnglishTexts &texts, QString &error)
{
    texts.clear();
    text::Utf8Lines lines(bytes);
    EnglishTexts read;
    // An empty file is one empty line, which is no header.
    while (!lines.atEnd() || lines.number() == 0) {
        QString text;
        const bool utf8 = lines.next(text);
        const int line = lines.number();
        if (!utf8) {
            error = located(where, line,
                            QCoreApplication::translate("EnglishAnnouncements", "bytes that are not UTF-8"));
            return false;
        }
        if (line == 1) {
            if (text != kHeader) {
                error = located(
                    where, line,
                    QCoreApplication::translate("EnglishAnnouncements", "the header is not \"%1\"").arg(kHeader));
                return false;
            }
            continue;
        }
        // Only the first comma separates, so later commas belong to the text: "3,Next, City Hall."
        // gives record 3 the text "Next, City Hall.". No quoting is interpreted.
        const qsizetype comma = text.indexOf(u',');
        const int record = recordOf(comma < 0 ? text : text.left(comma));
        if (comma < 0 || record < 1 || record > kMaxEnglishRecords) {
            error = located(where, line,
                            QCoreApplication::translate("EnglishAnnouncements",
                                                        "not a record number from 1 to %1, a comma and a text")
                                .arg(kMaxEnglishRecords));
            return false;
        }
        if (read.contains(record)) {
            error = located(
                where, line,
                QCoreApplication::translate("EnglishAnnouncements", "record %1 has a text already").arg(record));
            return false;
        }
        read.insert(record, text.mid(comma + 1));
    }
    texts = std::move(read);
    return true;
}

// A missing file or folder is an ordinary result and leaves error as it was; the caller can go on
// with the empty map, which means made texts throughout.
EnglishRead readEnglishAnnouncementFile(const QString &path, EnglishTexts &texts, QString &error)
{
    texts.clear();
    const files::SmallFile read = files::readSmallFile(path, kMaxEnglishFileBytes);
    if (read.state == files::SmallFileState::Missing || read.state == files::SmallFileState::FolderMissing)
        return EnglishRead::Missing;
    if (read.state != files::SmallFileState::Read) {
        error = read.error;
        return EnglishRead::Refused;
    }
    // The path passed on is the one the read reports, so messages name that file even where its
    // letter case differs from the path asked for.
    return parseEnglishAnnouncements(read.bytes, read.path, texts, error) ? EnglishRead::Loaded : EnglishRead::Refused;
}

QByteArray englishAnnouncementBytes(const EnglishTexts &texts)
{
    QString out = kHeader + QStringLiteral("\r\n");
    // QMap iterates by ascending key, so rows come out in record order whatever order they were
    // inserted in.
    for (auto it = texts.constBegin(); it != texts.constEnd(); ++it) {
        QString text = *it;
        // A line end left in the text would start a new row, which the parser would refuse or take
        // for another record.
        text.replace(u'\r', u' ').replace(u'\n', u' ');
        out += QString::number(it.key()) + u',' + text + QStringLiteral("\r\n");
    }
    return out.toUtf8();
}

} // namespace yoruka::board
