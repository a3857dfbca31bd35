// A route's announcement file: line counting, the item rules, code page 932,
// what a failed load leaves in the table, and the writer, whose files read back
// as the records written.
#include "board/AnnouncementFile.h"
#include "text/Cp932.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <optional>
#include <vector>

namespace yoruka::board {

// googletest finds this overload by argument-dependent lookup, so it has to stay in the record's
// own namespace and not move into the unnamed one below. Without it a failed comparison of records
// falls back to googletest's default printing.
void PrintTo(const AnnouncementRecord &r, std::ostream *os)
{
    *os << '"' << r.Text.toStdString() << "\"," << r.AdvanceFlag << ',' << r.SoundFlag;
}

namespace {

struct Expected
{
    QString text;
    std::int16_t advance;
    std::int16_t sound;
};

struct ParseCase
{
    const char *name;
    QString file; // written in code page 932
    AnnouncementLoad outcome;
    // Counts lines, not records, so it may exceed the number of records filled: a line end inside
    // quotes gives 3 for two records.
    std::int32_t tapeCount;
    std::vector<Expected> records; // records 1.. as the load left them
};

void PrintTo(const ParseCase &c, std::ostream *os)
{
    *os << c.name;
}

class AnnouncementParse : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(AnnouncementParse, FillsTheTableAsFarAsTheFileAllows)
{
    const ParseCase &c = GetParam();
    AnnouncementTable table;
    // The result and the table are checked after failed loads too, because a load that stops
    // midway leaves the records it had read.
    EXPECT_EQ(parseAnnouncementBytes(text::toCp932(c.file), table), c.outcome);
    EXPECT_EQ(table.TapeCount(), c.tapeCount);
    for (std::size_t i = 0; i < c.records.size(); ++i) {
        const AnnouncementRecord &r = table.record(std::int32_t(i + 1));
        EXPECT_EQ(r.Text, c.records[i].text) << "record " << i + 1;
        EXPECT_EQ(r.AdvanceFlag, c.records[i].advance) << "record " << i + 1;
        EXPECT_EQ(r.SoundFlag, c.records[i].sound) << "record " << i + 1;
    }
}

const QString kQuoted = QStringLiteral(
    "\"次は、市役所前です。市役所, 市民会館\r\nへお越しの方は\",1,2\r\nＪＲ桜川駅前,0,3\r\n");

// Items are read as one stream, three to a record, while the line count alone fixes the table's
// size. So a, 1 and 2 on separate lines make one record in a table of three, and six items on one
// line overrun a table of one. A failed load keeps the records before the fault. The faulty one
// differs by outcome: b,x,1 is a BadItem with the text b already stored, while b,0 at the end of
// the file is Incomplete and leaves record 2 empty. Flag 32768 is refused because 16 signed bits
// end at 32767.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnnouncementParse,
    ::testing::Values(
        ParseCase{"two lines with CR LF",
                  QStringLiteral("次は、本町です。,1,2\r\n終点です。,0,3\r\n"),
                  AnnouncementLoad::Loaded,
                  2,
                  {{"次は、本町です。", 1, 2}, {"終点です。", 0, 3}}},
        ParseCase{"no line end after the last line",
                  QStringLiteral("a,1,2\r\nb,0,1"),
                  AnnouncementLoad::Loaded,
                  2,
                  {{"a", 1, 2}, {"b", 0, 1}}},
        ParseCase{
            "quoted comma and line end inside one text: three lines, two records",
            kQuoted,
            AnnouncementLoad::Loaded,
            3,
            {{"次は、市役所前です。市役所, 市民会館\r\nへお越しの方は", 1, 2}, {"ＪＲ桜川駅前", 0, 3}, {"", 0, 0}}},
        ParseCase{"a blank line counts but holds no record",
                  QStringLiteral("a,1,1\r\n\r\nb,0,2\r\n"),
                  AnnouncementLoad::Loaded,
                  3,
                  {{"a", 1, 1}, {"b", 0, 2}, {"", 0, 0}}},
        ParseCase{"leading blanks skipped, flags read with blanks around",
                  QStringLiteral("   次は,  1 , 3 \r\n"),
                  AnnouncementLoad::Loaded,
                  1,
                  {{"次は", 1, 3}}},
        ParseCase{"empty items read as empty text and 0",
                  QStringLiteral(",,\r\n"),
                  AnnouncementLoad::Loaded,
                  1,
                  {{"", 0, 0}}},
        ParseCase{"LF and lone CR end lines too",
                  QStringLiteral("a,1,1\nb,0,2\rc,1,3"),
                  AnnouncementLoad::Loaded,
                  3,
                  {{"a", 1, 1}, {"b", 0, 2}, {"c", 1, 3}}},
        ParseCase{"line ends separate items like commas",
                  QStringLiteral("a\r\n1\r\n2\r\n"),
                  AnnouncementLoad::Loaded,
                  3,
                  {{"a", 1, 2}, {"", 0, 0}, {"", 0, 0}}},
        ParseCase{"a comma at the very end promises an empty item",
                  QStringLiteral("a,1,"),
                  AnnouncementLoad::Loaded,
                  1,
                  {{"a", 1, 0}}},
        ParseCase{"text after the closing quote is not part of the item",
                  QStringLiteral("\"a\"xyz,1,1\r\n"),
                  AnnouncementLoad::Loaded,
                  1,
                  {{"a", 1, 1}}},
        ParseCase{"half-width katakana and wave dash",
                  QStringLiteral("ｽﾎﾟｰﾂｾﾝﾀｰ前～,-1,32767\r\n"),
                  AnnouncementLoad::Loaded,
                  1,
                  {{"ｽﾎﾟｰﾂｾﾝﾀｰ前～", -1, 32767}}},
        ParseCase{"a line of six items: more records than lines",
                  QStringLiteral("a,1,1,b,0,2\r\n"),
                  AnnouncementLoad::TooManyRecords,
                  1,
                  {{"a", 1, 1}}},
        ParseCase{"an empty file has no lines", QString(), AnnouncementLoad::NoLines, 0, {}},
        ParseCase{"a flag that is no number",
                  QStringLiteral("a,1,1\r\nb,x,1\r\n"),
                  AnnouncementLoad::BadItem,
                  2,
                  {{"a", 1, 1}, {"b", 0, 0}}},
        ParseCase{
            "a flag beyond 16 bits", QStringLiteral("a,32768,1\r\n"), AnnouncementLoad::BadItem, 1, {{"a", 0, 0}}},
        ParseCase{"the file ends inside a record",
                  QStringLiteral("a,1,1\r\nb,0\r\n"),
                  AnnouncementLoad::Incomplete,
                  2,
                  {{"a", 1, 1}, {"", 0, 0}}},
        ParseCase{
            "an unclosed quote runs to the end", QStringLiteral("\"a,1,1\r\n"), AnnouncementLoad::Incomplete, 1, {}}));

// A CR LF pair ends one line, but a lone CR or LF ends one as well: the last case is a line ended
// by CR, a blank line ended by CR LF and an unended b, so 3.
TEST(AnnouncementLines, BlankLinesAndTheLastLineWithoutEndCount)
{
    const std::pair<const char *, std::int32_t> cases[] = {
        {"", 0}, {"\r\n", 1}, {"a", 1}, {"a\r\n", 1}, {"a\r\n\r\n", 2}, {"a\r\nb", 2}, {"\n\n\n", 3}, {"a\r\r\nb", 3},
    };
    for (const auto &[bytes, lines] : cases)
        EXPECT_EQ(countAnnouncementLines(QByteArray(bytes)), lines) << '"' << bytes << '"';
}

TEST(AnnouncementRecords, OutsideTheTableReadAsEmptyWithFlagsZero)
{
    AnnouncementTable table;
    ASSERT_EQ(parseAnnouncementBytes("a,1,2\r\n", table), AnnouncementLoad::Loaded);
    for (const std::int32_t i : {-1, 0, 2, 300}) {
        EXPECT_EQ(table.record(i).AdvanceFlag, 0) << i;
        EXPECT_EQ(table.record(i).SoundFlag, 0) << i;
        EXPECT_TRUE(table.record(i).Text.isEmpty()) << i;
    }
}

// False when the file can't be opened or takes fewer bytes than given. The QFile closes as it goes
// out of scope, which flushes it before a test reads the path.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// googletest builds a new fixture for each test, so each has its own folder, removed with the
// fixture, and files of one test can't be found by another.
class AnnouncementFiles : public ::testing::Test
{
protected:
    QString folder() const { return m_dir.path(); }
    void write(const QString &name, const QString &content)
    {
        ASSERT_TRUE(writeFile(QDir(folder()).filePath(name), text::toCp932(content)));
    }

    QTemporaryDir m_dir;
};

TEST_F(AnnouncementFiles, NameIsFolderRouteAndTpCsv)
{
    // The three parts are joined as they stand, so the folder must bring its own closing slash; an
    // empty folder gives the bare name.
    EXPECT_EQ(announcementFilePath(QStringLiteral("/data/"), QStringLiteral("12")), QStringLiteral("/data/12tp.csv"));
    EXPECT_EQ(announcementFilePath(QString(), QStringLiteral("0")), QStringLiteral("0tp.csv"));
}

TEST_F(AnnouncementFiles, ANameInAnotherLetterCaseIsFound)
{
    // Stored with a capital T and asked for below in lower case, which a case-sensitive file
    // system alone would not match.
    write(QStringLiteral("12Tp.csv"), QStringLiteral("次は、本町です。,1,1\r\n"));
    AnnouncementTable table;
    EXPECT_EQ(readAnnouncementFile(QDir(folder()).filePath(QStringLiteral("12tp.csv")), table),
              AnnouncementLoad::Loaded);
    EXPECT_EQ(table.record(1).Text, QStringLiteral("次は、本町です。"));
}

TEST_F(AnnouncementFiles, AMissingFileAfterAGoodOneKeepsTheOldTable)
{
    write(QStringLiteral("12tp.csv"), QStringLiteral("a,1,1\r\nb,0,2\r\n"));
    AnnouncementTable table;
    ASSERT_EQ(readAnnouncementFile(QDir(folder()).filePath(QStringLiteral("12tp.csv")), table),
              AnnouncementLoad::Loaded);
    // NotFound leaves the table alone, so both records of route 12 survive, unlike the partly
    // filled table a faulty file leaves.
    EXPECT_EQ(readAnnouncementFile(QDir(folder()).filePath(QStringLiteral("13tp.csv")), table),
              AnnouncementLoad::NotFound);
    EXPECT_EQ(table.TapeCount(), 2);
    EXPECT_EQ(table.record(2).Text, QStringLiteral("b"));
}

TEST_F(AnnouncementFiles, RouteBAfterRouteAIsCountedAlone)
{
    write(QStringLiteral("1tp.csv"), QStringLiteral("a,1,1\r\nb,0,2\r\nc,0,2\r\n"));
    write(QStringLiteral("2tp.csv"), QStringLiteral("x,0,0\r\n"));
    AnnouncementTable table;
    ASSERT_EQ(readAnnouncementFile(QDir(folder()).filePath(QStringLiteral("1tp.csv")), table),
              AnnouncementLoad::Loaded);
    ASSERT_EQ(readAnnouncementFile(QDir(folder()).filePath(QStringLiteral("2tp.csv")), table),
              AnnouncementLoad::Loaded);
    // Had the second load kept anything of the first, the count would be higher or record 2 would
    // still read b.
    EXPECT_EQ(table.TapeCount(), 1);
    EXPECT_EQ(table.record(2).Text, QString());
}

TEST_F(AnnouncementFiles, AFolderAtTheNameIsUnreadable)
{
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("12tp.csv")));
    AnnouncementTable table;
    EXPECT_EQ(readAnnouncementFile(QDir(folder()).filePath(QStringLiteral("12tp.csv")), table),
              AnnouncementLoad::Unreadable);
    EXPECT_EQ(table.TapeCount(), 0);
}

TEST_F(AnnouncementFiles, APipeAtTheNameIsNotOpened)
{
    // Opening it would block until some writer came; in either letter case.
    for (const char *name : {"12tp.csv", "12TP.csv"}) {
        // A folder for each name keeps the two pipes apart: in the second round only 12TP.csv
        // exists, so the check must hold for a name found by ignoring case as well as for the
        // exact one.
        QTemporaryDir other;
        const QString pipe = other.filePath(QString::fromLatin1(name));
        // Mode 0600 lets the owner read, so the refusal comes from the kind of file and not from
        // its permissions.
        ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        AnnouncementTable table;
        EXPECT_EQ(readAnnouncementFile(other.filePath(QStringLiteral("12tp.csv")), table), AnnouncementLoad::Unreadable)
            << name;
    }
}

TEST(AnnouncementSample, TheSampleRouteHasOneAnnouncementPerStopAndReadsCleanly)
{
    AnnouncementTable table;
    ASSERT_EQ(readAnnouncementFile(QStringLiteral(YORUKA_SOURCE_DIR "/examples/12tp.csv"), table),
              AnnouncementLoad::Loaded);
    EXPECT_GE(table.TapeCount(), 20);
    EXPECT_EQ(table.record(2).Text, QStringLiteral("次は、本町一丁目です。"));
    for (std::int32_t i = 1; i <= table.TapeCount(); ++i) {
        EXPECT_FALSE(table.record(i).Text.contains(QChar(0xFFFD))) << i;
        // A blank line or a line end inside quotes would raise the count above the number of
        // records and show up here as an empty record at the end.
        EXPECT_FALSE(table.record(i).Text.isEmpty()) << i;
        // Japanese text lists with 、 as a bus says it, not with a Latin comma.
        EXPECT_FALSE(table.record(i).Text.contains(u',')) << i;
    }
}

// Records a route editor may hold: every one reads back exactly as written.
const std::vector<AnnouncementRecord> kEdited = {
    {QStringLiteral("次は、駅前です。"), 0, 1},
    {QStringLiteral("次は、市役所前です。市役所, 市民会館へお越しの方は、こちらでお降りください。"), 1, 2},
    {QString(), 0, 0},
    {QStringLiteral(",,,"), 1, 3},
    {QStringLiteral("  前後に空白  "), 1, 1},
    {QStringLiteral("\tタブ\t"), 1, 1},
    {QStringLiteral("12"), 0, 0},
    {QStringLiteral("ｽﾎﾟｰﾂｾﾝﾀｰ前～"), -1, 32767},
    {QStringLiteral("終点です。"), -32768, -1},
};

// The records hold what could confuse the reader: commas, outer blanks and tabs, empty texts,
// digits as text, and flags at both ends of the 16-bit range.
TEST(AnnouncementWriter, WhatItWritesReadsBackAsTheSameRecords)
{
    QStringList lossy;
    const QByteArray bytes = announcementFileBytes(kEdited, &lossy);
    EXPECT_TRUE(lossy.isEmpty()) << lossy.join(u'|').toStdString();
    AnnouncementTable table;
    ASSERT_EQ(parseAnnouncementBytes(bytes, table), AnnouncementLoad::Loaded);
    // Comparing whole vectors also checks order and count. The table has no spare record at the
    // end because the writer gives each record exactly one line.
    EXPECT_EQ(table.records(), kEdited);

    // Each record alone, too: a record is never read into its neighbour.
    for (const AnnouncementRecord &record : kEdited) {
        const std::vector<AnnouncementRecord> one{record};
        ASSERT_EQ(parseAnnouncementBytes(announcementFileBytes(one), table), AnnouncementLoad::Loaded)
            << record.Text.toStdString();
        EXPECT_EQ(table.records(), one) << record.Text.toStdString();
    }
}

TEST(AnnouncementWriter, ALineARecordWithTheTextQuotedAndCrLf)
{
    const std::vector<AnnouncementRecord> records = {
        {QStringLiteral("次は、本町, 北口です。"), 0, 1}, {QStringLiteral("b"), 1, 1}, {QString(), -1, 0}};
    // Texts are quoted even when they hold no comma, flags stand bare, and the last line ends in
    // CR LF too.
    EXPECT_EQ(announcementFileBytes(records),
              text::toCp932(QStringLiteral("\"次は、本町, 北口です。\",0,1\r\n\"b\",1,1\r\n\"\",-1,0\r\n")));
    // No records give no bytes, which the parser answers with NoLines and not with Loaded.
    EXPECT_TRUE(announcementFileBytes({}).isEmpty());
}

TEST(AnnouncementWriter, QuotesAndLineEndsCannotStandInATextAndAreLeftOutOrBlanked)
{
    // The reader ends a quoted item at the next quote and counts line ends even inside quotes.
    // Each CR and each LF becomes one blank, so CR LF turns into two; written unchanged, the three
    // line ends of the second text would make 6 lines instead of the 3 asserted below.
    const std::vector<AnnouncementRecord> records = {{QStringLiteral("\"駅前\"です。"), 0, 1},
                                                     {QStringLiteral("一行目\r\n二行目\r三\n四"), 1, 2},
                                                     {QStringLiteral("\""), 1, 3}};
    AnnouncementTable table;
    ASSERT_EQ(parseAnnouncementBytes(announcementFileBytes(records), table), AnnouncementLoad::Loaded);
    ASSERT_EQ(table.TapeCount(), 3);
    EXPECT_EQ(table.record(1), (AnnouncementRecord{QStringLiteral("駅前です。"), 0, 1}));
    EXPECT_EQ(table.record(2), (AnnouncementRecord{QStringLiteral("一行目  二行目 三 四"), 1, 2}));
    EXPECT_EQ(table.record(3), (AnnouncementRecord{QString(), 1, 3}));
}

TEST(AnnouncementWriter, TextsCodePage932CannotHoldAreReportedAndWrittenWithQuestionMarks)
{
    // 𠮷 takes two UTF-16 units in a QString, yet it must become a single question mark. The writer
    // still gives the full file and hands back the whole original text, so a caller can name it.
    const std::vector<AnnouncementRecord> records = {{QStringLiteral("次は、𠮷野です。"), 1, 1},
                                                     {QStringLiteral("次は、本町です。"), 1, 1}};
    QStringList lossy;
    const QByteArray bytes = announcementFileBytes(records, &lossy);
    EXPECT_EQ(lossy, QStringList{QStringLiteral("次は、𠮷野です。")});
    AnnouncementTable table;
    ASSERT_EQ(parseAnnouncementBytes(bytes, table), AnnouncementLoad::Loaded);
    EXPECT_EQ(table.record(1).Text, QStringLiteral("次は、?野です。"));
    EXPECT_EQ(table.record(2).Text, QStringLiteral("次は、本町です。"));
}

TEST(AnnouncementSample, TheSampleRouteWrittenAgainGivesTheSameBytes)
{
    QFile file(QStringLiteral(YORUKA_SOURCE_DIR "/examples/12tp.csv"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    AnnouncementTable table;
    ASSERT_EQ(parseAnnouncementBytes(bytes, table), AnnouncementLoad::Loaded);
    // This holds only while the sample keeps the writer's form: texts quoted, one record to a
    // line, CR LF after each. An edit that drops a pair of quotes may still load but fails here.
    EXPECT_EQ(announcementFileBytes(table.records()), bytes);
}

} // namespace
} // namespace yoruka::board
