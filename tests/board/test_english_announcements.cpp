// The English announcements made from a route's Japanese ones, the file that
// gives them where they differ, and the split of a text between the voices.
#include "board/AnnouncementFile.h"
#include "board/AnnouncementTexts.h"
#include "board/EnglishAnnouncements.h"
#include "board/StopNames.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace yoruka::board {
namespace {

// As the import makes a tape: the first record at the first stop, each later
// one stepping the display to the next stop; `notices` (record numbers) step
// nothing and share the stop before them.
AnnouncementTable tableOf(const QStringList &texts, const QList<int> &notices = {})
{
    AnnouncementTable table;
    table.recreate(std::int32_t(texts.size()));
    for (qsizetype i = 0; i < texts.size(); ++i) {
        AnnouncementRecord &record = table.at(std::int32_t(i + 1));
        record.Text = texts[i];
        // Four texts with notice 3 get the flags 0, 1, 0, 1.
        record.AdvanceFlag = i > 0 && !notices.contains(int(i + 1)) ? 1 : 0;
    }
    return table;
}

struct RouteCase
{
    const char *name;
    QStringList spokenStops; // the Japanese tape as the import makes it
    // When empty, the last of the stops is announced as the destination.
    QString destination;
    std::vector<StopName> names;
    QStringList expected;
};

void PrintTo(const RouteCase &c, std::ostream *os)
{
    *os << c.name;
}

class EnglishOfRoutes : public ::testing::TestWithParam<RouteCase>
{
};

TEST_P(EnglishOfRoutes, FollowTheJapaneseRecordByRecord)
{
    const RouteCase &c = GetParam();
    const StopNameTable names{c.names};
    // The English is made from the wording of the Japanese records, not from the stop list, so
    // routeAnnouncements and englishAnnouncements have to agree on the sentence forms; a change of
    // one alone fails here.
    EXPECT_EQ(englishAnnouncements(tableOf(routeAnnouncements(c.spokenStops, c.destination)), &names), c.expected);
}

// Braces mark the parts for the Japanese voice. A destination of オンセン行 loses its 行 before it goes
// into the welcome. An en-x-pron name for stop 2 replaces the braced reading of that stop with
// plain English, while en names for stops 1 and 3 change nothing. The first record carries the
// welcome and the last one the closing words; with a single stop the two meet and the last stop's
// form wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnglishOfRoutes,
    ::testing::Values(
        RouteCase{"readings: the welcome, the stops, the last stop, all names in the Japanese voice",
                  {u"ホンチョウ"_s, u"シヤクショマエ"_s, u"オンセン"_s},
                  u"オンセン行"_s,
                  {},
                  {u"Thank you for riding. This bus is bound for {オンセン}. The next stop is {ホンチョウ}."_s,
                   u"The next stop is {シヤクショマエ}."_s, u"The next stop is {オンセン}, the last stop."_s}},
        RouteCase{"no readings: the names as written, Open JTalk reads them",
                  {u"本町"_s, u"市役所前"_s},
                  {},
                  {},
                  {u"Thank you for riding. This bus is bound for {市役所前}. The next stop is {本町}."_s,
                   u"The next stop is {市役所前}, the last stop."_s}},
        RouteCase{"a pronunciation given in the names is said in English; a plain en name is not",
                  {u"ホンチョウ"_s, u"シヤクショマエ"_s, u"エキ"_s},
                  u"エキ"_s,
                  {{2, u"en-x-pron"_s, u"City Hall"_s, false},
                   {1, u"en"_s, u"Honcho"_s, false},
                   {3, u"en"_s, u"Station"_s, true}},
                  {u"Thank you for riding. This bus is bound for {エキ}. The next stop is {ホンチョウ}."_s,
                   u"The next stop is City Hall."_s, u"The next stop is {エキ}, the last stop."_s}},
        RouteCase{"one stop: only the last stop's announcement",
                  {u"オンセン"_s},
                  {},
                  {},
                  {u"The next stop is {オンセン}, the last stop."_s}}));

TEST(EnglishAnnouncements, ARecordOfAnotherFormHasNoneUnlessTheFileGivesIt)
{
    const AnnouncementTable table = tableOf({u"このバスは、桜川温泉行きです。"_s, u"次は、本町です。"_s,
                                             u"次は、市役所前です。お降りの方はボタンを。"_s, u"次は、駅です。"_s});
    // Record 1 matches no known form and takes the file's text. Record 3 begins like a stop
    // announcement but has a further sentence, so it gets none. Record 4 would translate, yet an
    // empty text in the file overrules that and leaves it without English.
    const EnglishTexts given{{1, u"This bus goes to {サクラガワオンセン}."_s}, {4, QString()}};
    EXPECT_EQ(englishAnnouncements(table, nullptr, given),
              (QStringList{u"This bus goes to {サクラガワオンセン}."_s, u"The next stop is {本町}."_s, QString(),
                           QString()}));
}

TEST(EnglishAnnouncements, AStopsPronunciationIsThatOfTheStopTheRecordIsSpokenAt)
{
    // Record 3 is a notice at stop 2: record 4 is spoken at stop 3, not 4.
    const AnnouncementTable table = tableOf(
        {u"次は、本町です。"_s, u"次は、中町です。"_s, u"お降りの方はお知らせください。"_s, u"次は、市役所前です。"_s},
        {3});
    StopNameTable names;
    // The flags 0, 1, 0, 1 put the records at stops 1, 2, 2 and 3. The name at 4 tells the two
    // ways of counting apart: a lookup by record number would say Station.
    names.names = {{3, u"en-x-pron"_s, u"City Hall"_s, false}, {4, u"en-x-pron"_s, u"Station"_s, false}};
    EXPECT_EQ(englishAnnouncements(table, &names),
              (QStringList{u"The next stop is {本町}."_s, u"The next stop is {中町}."_s, QString(),
                           u"The next stop is City Hall."_s}));
}

TEST(EnglishAnnouncements, SegmentsSplitTheTextBetweenTheVoices)
{
    using V = SpeechSegment::Voice;
    // Braces are dropped and each part loses its outer blanks, so the blank before the opening
    // brace goes, but the comma after the closing one stays with the English.
    EXPECT_EQ(speechSegments(u"The next stop is {ホンチョウ}, the last stop."_s),
              (std::vector<SpeechSegment>{{V::English, u"The next stop is"_s},
                                          {V::Japanese, u"ホンチョウ"_s},
                                          {V::English, u", the last stop."_s}}));
    EXPECT_EQ(speechSegments(u"{エキ}"_s), (std::vector<SpeechSegment>{{V::Japanese, u"エキ"_s}}));
    // An unclosed brace runs to the end of the text.
    EXPECT_EQ(speechSegments(u"Bound for {オンセン"_s),
              (std::vector<SpeechSegment>{{V::English, u"Bound for"_s}, {V::Japanese, u"オンセン"_s}}));
    // Parts left empty after trimming give no segment, so no voice is handed a blank text.
    EXPECT_TRUE(speechSegments(u" { } "_s).empty());
}

TEST(EnglishAnnouncementFile, WhatIsWrittenReadsBackAndAMissingFileIsNoFault)
{
    QTemporaryDir dir;
    const QString path = englishAnnouncementFilePath(dir.path() + u'/', u"12"_s);
    EXPECT_TRUE(path.endsWith(u"/12tp.en.csv"_s));
    EnglishTexts texts;
    QString error;
    EXPECT_EQ(readEnglishAnnouncementFile(path, texts, error), EnglishRead::Missing);

    const EnglishTexts written{{1, u"Thank you, \"rider\"."_s}, {3, QString()}, {12, u"Two\nlines"_s}};
    const QByteArray bytes = englishAnnouncementBytes(written);
    // The text is everything after the first comma, so commas and quotes in it need no escaping. A
    // line end would start a new record and is written as a blank.
    EXPECT_TRUE(bytes.startsWith("record,text\r\n1,Thank you, \"rider\".\r\n3,\r\n"));
    ASSERT_TRUE(parseEnglishAnnouncements(bytes, u"f"_s, texts, error)) << error.toStdString();
    EXPECT_EQ(texts, (EnglishTexts{{1, u"Thank you, \"rider\"."_s}, {3, QString()}, {12, u"Two lines"_s}}));
}

TEST(EnglishAnnouncementFile, RefusesABadLineNamingIt)
{
    // 0 is refused because records count from 1, 01 because of its leading zero, and a second text
    // for record 2 is an error instead of replacing the first. The byte FF occurs nowhere in valid
    // UTF-8.
    const struct
    {
        QByteArray bytes;
        const char *why;
    } cases[] = {
        {"", "line 1: the header"},
        {"record;text\r\n", "line 1: the header"},
        {"record,text\r\n0,x\r\n", "line 2: not a record number"},
        {"record,text\r\n01,x\r\n", "line 2: not a record number"},
        {"record,text\r\n1,x\r\nseven\r\n", "line 3: not a record number"},
        {"record,text\r\n2,x\r\n2,y\r\n", "line 3: record 2 has a text already"},
        {"record,text\r\n1,\xFF\r\n", "line 2: bytes that are not UTF-8"},
    };
    for (const auto &c : cases) {
        // The old entry shows that a refused file empties the texts, and so do lines read before
        // the bad one, such as 1,x ahead of seven.
        EnglishTexts texts{{9, u"left"_s}};
        QString error;
        EXPECT_FALSE(parseEnglishAnnouncements(c.bytes, u"12tp.en.csv"_s, texts, error)) << c.why;
        EXPECT_TRUE(error.contains(QString::fromLatin1(c.why))) << error.toStdString();
        EXPECT_TRUE(error.startsWith(u"12tp.en.csv: "_s));
        EXPECT_TRUE(texts.isEmpty());
    }
}

} // namespace
} // namespace yoruka::board
