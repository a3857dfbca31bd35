#pragma once
// The announcement in English that follows each Japanese one, and the file of
// a route that holds it where it is not the one made from the Japanese
// ("<route>tp.en.csv", beside the announcement file, which is code page 932
// and stays as it is).
//
// A text is English for the English voice, with the parts in braces said by
// the Japanese voice: "The next stop is {ホンチョウ}." speaks the stop's name
// as a Japanese bus does, from its reading. What is written outside braces is
// said in English, so a name whose English pronunciation is given is simply
// written there ("The next stop is City Hall.").
//
// Without the file, record i's text is made from its Japanese text when that
// has the form the route's generated announcements have (the welcome, "次は、
// …です。", "次は、終点、…です。"): the same sentence in English, the stop (and
// the destination) in braces as the Japanese text says it, its reading when
// the Japanese text has one. Where the route's names file gives stop i (the
// stop of record i) a name in the language "en-x-pron", the pronunciation of
// its English name, that name is said in English instead. A record of
// another form has no English announcement.
//
// The file: UTF-8, CR LF (LF and a byte order mark read too), the header
//   record,text
// then one row per record that differs from the made text:
//   3,The next stop is City Hall.
// the record number (1 to kMaxEnglishRecords) and the text: everything after
// the first comma, as it is. An empty text says nothing in English for that
// record.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

namespace yoruka::board {

class AnnouncementTable;
struct StopNameTable;

// The language of a stop's name as the English voice is to say it.
inline const QString kEnglishPronunciation = QStringLiteral("en-x-pron");

// "Thank you for riding. This bus is bound for {温泉}. The next stop is {本町}."
QString englishWelcomeText(const QString &destination, const QString &stop);
// "The next stop is {本町}."
QString englishNextStopText(const QString &stop);
// "The next stop is {温泉}, the last stop."
QString englishLastStopText(const QString &stop);
// A name in braces: said by the Japanese voice.
QString japaneseVoiced(const QString &name);

// What a Japanese announcement says, when it has a generated form.
struct JapaneseForm
{
    enum class Kind { Other, Welcome, Next, Last } kind = Kind::Other;
    QString destination; // Welcome only
    QString stop;
};
JapaneseForm japaneseFormOf(const QString &text);

// The texts given in a route's file, by record number.
using EnglishTexts = QMap<int, QString>;

// The English text of each record (record 1 first): from `given` where it
// has the record, else made as above; empty for a record with none.
QStringList englishAnnouncements(const AnnouncementTable &table, const StopNameTable *names = nullptr,
                                 const EnglishTexts &given = {});
// The text made for one record from its Japanese text, spoken at the stop of
// row stopRow (1 for the first), whose English pronunciation `names` may give.
QString madeEnglishAnnouncement(const QString &japanese, int stopRow, const StopNameTable *names = nullptr);

// One stretch of a text said by one voice.
struct SpeechSegment
{
    enum class Voice { English, Japanese } voice = Voice::English;
    QString text;
    bool operator==(const SpeechSegment &) const = default;
};
// The segments of a text, in order; blank stretches are left out. A brace
// that is not closed runs to the end of the text.
std::vector<SpeechSegment> speechSegments(const QString &text);

inline constexpr int kMaxEnglishRecords = 9999;
inline constexpr qint64 kMaxEnglishFileBytes = 4 * 1024 * 1024;

// folder (ending in its separator, or empty) + route number text + "tp.en.csv".
QString englishAnnouncementFilePath(const QString &folder, const QString &routeText);

enum class EnglishRead { Loaded, Missing, Refused };
// Reads the file (the exact name, else in another letter case; a regular file
// only). Refused: error says "PATH: line N: what is wrong" and texts is empty.
EnglishRead readEnglishAnnouncementFile(const QString &path, EnglishTexts &texts, QString &error);
bool parseEnglishAnnouncements(const QByteArray &bytes, const QString &where, EnglishTexts &texts, QString &error);
// The bytes of a file holding the texts. A line end in a text is written as a blank.
QByteArray englishAnnouncementBytes(const EnglishTexts &texts);

} // namespace yoruka::board
