/*
 * Converts routes between in-memory rows, CSV text and the binary fare file, and checks that
 * nothing changes on the way. fareRowsToCsv and fareRowsFromCsv are tested as a pair and
 * separately, with encodings, quoting and column layouts as spreadsheets save them. Refused input
 * has to give no rows and a line, and a field where one is to blame. Line and field numbers count
 * from 1, and 0 stands for no single field. encodeFareFile is compared byte for byte with the test
 * fixture's own writer and read back with readFareFile.
 */
#include "board/FareCsv.h"
#include "board/FareData.h"
#include "text/Cp932.h"

#include "common/fare_file_fixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <tuple>

using namespace yoruka::board;
using namespace yoruka::board::testing;

namespace {

QByteArray headerLine()
{
    return fareCsvHeader().join(u',').toUtf8() + '\n';
}

// One stop line: name as written (already quoted if needed), ticket, Data(i) = i
// unless overridden at one field.
QByteArray stopLine(const QByteArray &name, int ticket = 1, int field = 0, const QByteArray &value = {})
{
    // Field 1 is the name, field 2 the ticket number, and Data(i) stands at field i + 2. The
    // default of 0 matches no field, so nothing is overridden.
    QByteArray line = name + ',' + (field == 2 ? value : QByteArray::number(ticket));
    for (int i = 1; i <= kDataValues; ++i)
        line += ',' + (field == i + 2 ? value : QByteArray::number(i));
    return line + '\n';
}

// Rows that are hard to carry through CSV: names with a comma, quotes, a line break, half-width
// kana, outer spaces or no text at all, and numbers at the 16-bit limits.
std::vector<FareRow> awkwardRows()
{
    std::vector<FareRow> rows(6);
    rows[0].StopName = QStringLiteral("市立総合医療センター前");
    rows[1].StopName = QStringLiteral("JR駅前, 北口");
    rows[2].StopName = QStringLiteral("\"ﾊﾞｽ\"ターミナル");
    rows[3].StopName = QStringLiteral("二行\r\nの名前");
    rows[4].StopName = QString();
    rows[5].StopName = QStringLiteral("  空白つき ");
    for (std::size_t k = 0; k < rows.size(); ++k) {
        rows[k].TicketNumber = std::int16_t(k == 0 ? -32768 : int(k));
        // The factors give each row different values. Row 0 starts at 131 - 32768 = -32637, and
        // the largest result is 4885 + 19650 - 32768 = -8233. The values are thus all negative,
        // and Data(150) is set afterwards to cover the upper limit.
        for (int i = 1; i <= kDataValues; ++i)
            rows[k].Data(i) = std::int16_t((int(k) * 977 + i * 131) % 65536 - 32768);
        rows[k].Data(150) = 32767;
    }
    return rows;
}

TEST(FareCsv, RoundTripKeepsEveryNameAndValue)
{
    const auto rows = awkwardRows();
    const FareCsvResult back = fareRowsFromCsv(fareRowsToCsv(rows));
    ASSERT_TRUE(back.ok()) << back.where().toStdString() << ": " << back.error.toStdString();
    EXPECT_EQ(back.rows, rows);
}

TEST(FareCsv, QuotesOnlyWhereNeeded)
{
    std::vector<FareRow> rows(2);
    rows[0].StopName = QStringLiteral("a\"b,c");
    rows[1].StopName = QStringLiteral("駅前");
    rows[1].TicketNumber = 2;
    rows[1].Data(1) = 170;
    rows[1].Data(150) = -1;
    // Splitting at LF works because the default encoding writes plain LF line ends and neither
    // name contains one.
    const QList<QByteArray> lines = fareRowsToCsv(rows).split('\n');
    ASSERT_EQ(lines.size(), 4); // header, two stops, nothing after the last line end
    EXPECT_EQ(lines[0] + '\n', headerLine());
    EXPECT_TRUE(lines[1].startsWith("\"a\"\"b,c\",0,0,"));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("駅前,2,170,0,").toUtf8()));
    EXPECT_TRUE(lines[2].endsWith(",0,-1"));
    // The 152 fields, name, ticket and 150 values, are separated by 151 commas.
    EXPECT_EQ(lines[2].count(','), 151);
    EXPECT_TRUE(lines[3].isEmpty());
}

TEST(FareCsv, BinaryFileRoundTripMatchesTheRecordLayout)
{
    // The same rows go through encodeFareFile and through the fixture's writer, so a layout
    // mistake that reader and writer share would still show up as a difference in bytes.
    const auto rows = awkwardRows();
    QByteArray bytes;
    QString error;
    ASSERT_TRUE(encodeFareFile(rows, bytes, error)) << error.toStdString();
    std::vector<RawRecord> raw;
    for (const FareRow &row : rows)
        raw.push_back(RawRecord{yoruka::text::toCp932(row.StopName), row.TicketNumber, row.data});
    // Hex text keeps a mismatch readable in the test output.
    EXPECT_EQ(bytes.toHex(), fareFileBytes(int(rows.size()), raw).toHex());

    QTemporaryDir dir;
    std::vector<FareRow> back;
    ASSERT_TRUE(readFareFile(writeBytes(dir.path(), "1.hy3", bytes), back, error)) << error.toStdString();
    EXPECT_EQ(back, rows);
}

TEST(FareCsv, AcceptsWhatSpreadsheetsAndWindowsEditorsWrite)
{
    // The header gets a byte order mark, three empty columns at its end and a CR LF line end.
    QByteArray text = "\xEF\xBB\xBF" + headerLine().replace("\n", ",,,\r\n");
    text += "\r\n"; // a blank line
    QByteArray twoLines = stopLine("\"二行\r\nの名前\"", 3);
    // Removes the LF that stopLine adds, so that empty trailing fields can follow the last value.
    twoLines.chop(1);
    text += twoLines + ",,\r\n";
    text += stopLine("JR駅前", 4); // last line without CRLF and without a line end
    text.chop(1);
    const FareCsvResult r = fareRowsFromCsv(text);
    ASSERT_TRUE(r.ok()) << r.where().toStdString() << ": " << r.error.toStdString();
    ASSERT_EQ(r.rows.size(), 2u);
    EXPECT_EQ(r.rows[0].StopName, QStringLiteral("二行\r\nの名前"));
    EXPECT_EQ(r.rows[0].TicketNumber, 3);
    // Data(150) is the last column, so a field lost or added earlier in the line would show here.
    EXPECT_EQ(r.rows[0].Data(150), 150);
    EXPECT_EQ(r.rows[1].StopName, QStringLiteral("JR駅前"));
    EXPECT_EQ(r.rows[1].Data(150), 150);
}

// The same route as each encoding a spreadsheet or editor saves it in, and
// bytes that are neither: what is read, and where a refusal points.
TEST(FareCsv, ReadsUtf8OrCp932AndSaysWhich)
{
    std::vector<FareRow> rows(3);
    // The circled digit belongs to the extensions of code page 932 and is absent from plain
    // Shift_JIS, so a decoder for the narrower set would fail on it.
    rows[0].StopName = QStringLiteral("ＪＲ桜川駅前～①");
    rows[1].StopName = QStringLiteral("ﾊﾞｽﾀｰﾐﾅﾙ");
    // The comma forces quotes, so quoting is tested in each encoding too.
    rows[2].StopName = QStringLiteral("系統選別中, サウンド");
    for (std::size_t k = 0; k < rows.size(); ++k) {
        rows[k].TicketNumber = std::int16_t(k + 1);
        rows[k].Data(1) = std::int16_t(170 + 10 * int(k));
    }
    const QByteArray utf8 = fareRowsToCsv(rows);
    const QByteArray cp932 = fareRowsToCsv(rows, CsvEncoding::Cp932);
    ASSERT_TRUE(cp932.contains("\x8C\x6E\x93\x9D\x91\x49\x95\xCA\x92\x86")); // 系統選別中
    ASSERT_TRUE(cp932.contains("\xCA\xDE\xBD"));                             // ﾊﾞｽ
    // Bytes that no CP932 decoder takes, after a line that is only CP932.
    QByteArray neither = cp932;
    neither.insert(neither.indexOf("\r\n", neither.indexOf("\x8C\x6E")), "\xFF");
    QByteArray bomThenCp932 = "\xEF\xBB\xBF" + cp932;

    struct Case
    {
        const char *what;
        QByteArray bytes;
        bool ok;
        CsvEncoding encoding;
        int line; // of the refusal
    };
    const Case cases[] = {
        {"UTF-8", utf8, true, CsvEncoding::Utf8, 0},
        {"UTF-8 with BOM, CR LF", fareRowsToCsv(rows, CsvEncoding::Utf8WithBom), true, CsvEncoding::Utf8WithBom, 0},
        {"CP932, CR LF", cp932, true, CsvEncoding::Cp932, 0},
        {"CP932, LF", QByteArray(cp932).replace("\r\n", "\n"), true, CsvEncoding::Cp932, 0},
        {"ASCII only is UTF-8", headerLine() + stopLine("Ekimae"), true, CsvEncoding::Utf8, 0},
        {"neither", neither, false, CsvEncoding::Utf8, 2},
        {"a BOM before CP932", bomThenCp932, false, CsvEncoding::Utf8, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const FareCsvResult r = fareRowsFromCsv(c.bytes);
        ASSERT_EQ(r.ok(), c.ok) << r.where().toStdString() << ": " << r.error.toStdString();
        // A refusal is checked by its line and its empty rows. The encoding field is not compared,
        // so its value in those cases has no meaning.
        if (!c.ok) {
            EXPECT_EQ(r.line, c.line) << r.error.toStdString();
            EXPECT_TRUE(r.rows.empty());
            continue;
        }
        EXPECT_EQ(r.encoding, c.encoding) << csvEncodingName(r.encoding).toStdString();
        // This case holds one stop of its own, not the three in rows. Its bytes are the same in
        // both encodings, and UTF-8 is the one reported.
        if (c.bytes.contains("Ekimae"))
            continue;
        EXPECT_EQ(r.rows, rows);
        EXPECT_EQ(r.firstStopLine, 2);
        EXPECT_EQ(r.lastStopLine, 4);
    }
}

TEST(FareCsv, NameOfExactly65535BytesFits)
{
    // In code page 932 the name takes 32767 * 2 + 1 = 65535 bytes, the largest 16-bit length. In
    // UTF-8 it takes 98302, so the limit must be measured on the encoded name and not on the CSV
    // bytes.
    const QString name = QString(32767, QChar(u'駅')) + u'A';
    const FareCsvResult r = fareRowsFromCsv(headerLine() + stopLine(name.toUtf8()));
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.rows[0].StopName, name);
}

struct RefusedCsv
{
    const char *what;
    QByteArray text;
    int line;
    int field;
};

QByteArray manyStops(int n)
{
    QByteArray text = headerLine();
    for (int k = 1; k <= n; ++k)
        text += stopLine("停" + QByteArray::number(k), k);
    return text;
}

// Each case breaks one rule and gives the line and field that the refusal has to name. A field of
// 0 is used where the whole line or file is refused.
std::vector<RefusedCsv> refusedCsvCases()
{
    QByteArray wrongHeader = headerLine();
    // Data7 is field 7 + 2 = 9, which is the field expected below.
    wrongHeader.replace(",Data7,", ",Data07,");
    // 0xFF starts nothing in UTF-8 or in code page 932.
    QByteArray badUtf8 = headerLine() + stopLine("始発") + stopLine("\xFF");
    return {
        {"empty input", QByteArray(), 1, 0},
        {"no header", stopLine("駅前") + stopLine("市役所"), 1, 1},
        {"wrong header column", wrongHeader + stopLine("駅前"), 1, 9},
        {"header only", headerLine(), 1, 0},
        {"302 stops", manyStops(302), 303, 0},
        {"value after Data150", headerLine() + stopLine("駅前").replace("\n", ",,7\n"), 2, 154},
        {"value under a column without a name", "StopName,,TicketNumber,Data1\n駅前,x,1,170\n", 2, 2},
        {"data above 32767", headerLine() + stopLine("始発") + stopLine("駅前", 2, 7, "32768"), 3, 7},
        {"ticket below -32768", headerLine() + stopLine("駅前", 1, 2, "-32769"), 2, 2},
        {"data not a number", headerLine() + stopLine("駅前", 1, 42, "1e3"), 2, 42},
        {"sign only", headerLine() + stopLine("駅前", 1, 3, "-"), 2, 3},
        {"name outside code page 932", headerLine() + stopLine("Café"), 2, 1},
        {"name with an emoji", headerLine() + stopLine("駅前\xF0\x9F\x9A\x8C"), 2, 1},
        {"name of 65536 bytes", headerLine() + stopLine(QString(32768, QChar(u'駅')).toUtf8()), 2, 1},
        {"unclosed quote", headerLine() + stopLine("始発") + stopLine("\"駅前"), 3, 1},
        {"text after a closing quote", headerLine() + stopLine("\"駅\"前"), 2, 1},
        {"quote inside a plain field", headerLine() + stopLine("駅\"前"), 2, 1},
        {"neither UTF-8 nor CP932", badUtf8, 3, 0},
        // A quoted line break moves the lines of all later records.
        {"line count after a two-line name", headerLine() + stopLine("\"上\n下\"") + stopLine("駅前", 1, 5, "x"), 4, 5},
    };
}

class RefusedCsvText : public ::testing::TestWithParam<RefusedCsv>
{
};

// Several cases have a good stop before the bad one. The rows must be empty even then, so a caller
// cannot take half a route for a whole one.
TEST_P(RefusedCsvText, NamesTheLineAndField)
{
    const RefusedCsv &c = GetParam();
    const FareCsvResult r = fareRowsFromCsv(c.text);
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.line, c.line) << r.error.toStdString();
    EXPECT_EQ(r.field, c.field) << r.error.toStdString();
    EXPECT_TRUE(r.rows.empty());
    EXPECT_TRUE(r.where().startsWith(QStringLiteral("line %1").arg(c.line)));
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedCsvText, ::testing::ValuesIn(refusedCsvCases()), [](const auto &info) {
    std::string name;
    // Spaces and punctuation become underscores, since GoogleTest does not accept them in test
    // names. Descriptions that differ just in punctuation would give the same name, and duplicates
    // are rejected. The cast is needed because isalnum is undefined for negative char values.
    for (const char *p = info.param.what; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

// A route as a spreadsheet holds it: only the columns it needs, in any
// order, blank cells, what Excel leaves after the last column and row.
struct CsvShape
{
    const char *what;
    QByteArray text;
    // What is read: the stops' names, their readings, ticket and Data(1..3).
    std::vector<std::tuple<const char *, const char *, int, int, int, int>> stops;
    bool hasReadings = false;
};

std::vector<CsvShape> csvShapes()
{
    // Encoded separately because the string literals in the table below are UTF-8.
    const QByteArray sjisHeader = yoruka::text::toCp932(QStringLiteral("StopName,読み,TicketNumber,Data1\r\n"));
    // These cases fix the reading rules: column names match in either letter case, spaces around
    // readings and numbers are dropped, and blank or absent cells count as 0. A line of empty
    // cells is skipped, but a stop with a name and no ticket number is kept with ticket 0.
    return {
        {"the needed columns only",
         "StopName,TicketNumber,Data1\n駅前,1,170\n市役所,2,210\n",
         {{"駅前", "", 1, 170, 0, 0}, {"市役所", "", 2, 210, 0, 0}}},
        {"another order, letter case, a reading column",
         "data2,読み,TICKETNUMBER,stopname,Data1\n220,えきまえ,1,駅前,170\n",
         {{"駅前", "えきまえ", 1, 170, 220, 0}},
         true},
        {"Reading in English",
         "StopName,Reading,TicketNumber,Data3\n駅前, えきまえ ,1,9\n",
         {{"駅前", "えきまえ", 1, 0, 0, 9}},
         true},
        {"byte order mark and CR LF",
         "\xEF\xBB\xBFStopName,TicketNumber,Data1\r\n駅前,1,170\r\n",
         {{"駅前", "", 1, 170, 0, 0}}},
        {"quoted cells",
         "\"StopName\",\"TicketNumber\",\"Data1\"\n\"駅前, 北口\",\"1\",\" 170 \"\n",
         {{"駅前, 北口", "", 1, 170, 0, 0}}},
        {"Excel's trailing commas and rows",
         "StopName,TicketNumber,Data1,,,\r\n駅前,1,170,,,\r\n市役所,2,,,,\r\n,,,,,\r\n,,,,,\r\n",
         {{"駅前", "", 1, 170, 0, 0}, {"市役所", "", 2, 0, 0, 0}}},
        {"blank cells are 0",
         "StopName,TicketNumber,Data1,Data2\n,,,\n駅前,1, ,\n停留所,,5\n",
         {{"駅前", "", 1, 0, 0, 0}, {"停留所", "", 0, 5, 0, 0}}},
        {"a row shorter than the header",
         "StopName,TicketNumber,Data1,Data2,Data3\n駅前,1\n",
         {{"駅前", "", 1, 0, 0, 0}}},
        {"code page 932 with a reading",
         sjisHeader + yoruka::text::toCp932(QStringLiteral("駅前,えきまえ,1,170\r\n")),
         {{"駅前", "えきまえ", 1, 170, 0, 0}},
         true},
    };
}

TEST(FareCsv, ReadsTheShapesSpreadsheetsSave)
{
    for (const CsvShape &c : csvShapes()) {
        SCOPED_TRACE(c.what);
        const FareCsvResult r = fareRowsFromCsv(c.text);
        ASSERT_TRUE(r.ok()) << r.where().toStdString() << ": " << r.error.toStdString();
        ASSERT_EQ(r.rows.size(), c.stops.size());
        // There is one reading per stop even when the column is absent. The texts are then empty,
        // and hasReadings tells the two situations apart.
        ASSERT_EQ(r.readings.size(), qsizetype(c.stops.size()));
        EXPECT_EQ(r.hasReadings, c.hasReadings);
        for (std::size_t k = 0; k < c.stops.size(); ++k) {
            const auto &[name, reading, ticket, d1, d2, d3] = c.stops[k];
            EXPECT_EQ(r.rows[k].StopName, QString::fromUtf8(name)) << k;
            EXPECT_EQ(r.readings[qsizetype(k)], QString::fromUtf8(reading)) << k;
            EXPECT_EQ(r.rows[k].TicketNumber, ticket) << k;
            EXPECT_EQ(r.rows[k].Data(1), d1) << k;
            EXPECT_EQ(r.rows[k].Data(2), d2) << k;
            EXPECT_EQ(r.rows[k].Data(3), d3) << k;
            // No case has a Data150 column, so this value must be 0 and not something left over.
            EXPECT_EQ(r.rows[k].Data(150), 0) << k;
        }
    }
}

// A header that lacks a column a route needs, or names one it has not: the
// refusal names the column, as the header has it or as it is missing.
TEST(FareCsv, RefusesAHeaderNamingTheColumn)
{
    // A missing column has no position, so its field is 0 and column holds the expected name. A
    // wrong or repeated column gives its own position and the spelling found in the header: in
    // "Data1,data1" the second one is refused, at field 4, as "data1".
    const struct
    {
        const char *what;
        QByteArray text;
        int field;
        const char *column;
    } cases[] = {
        {"no StopName", "TicketNumber,Data1\n1,170\n", 0, "StopName"},
        {"no TicketNumber", "StopName,Data1,Data2\n駅前,170,0\n", 0, "TicketNumber"},
        {"no fare column", "StopName,TicketNumber,読み\n駅前,1,えき\n", 0, "Data1"},
        {"a misspelt column", "StopName,TicketNumber,Data1,Dta2\n駅前,1,170,0\n", 4, "Dta2"},
        {"past Data150", "StopName,TicketNumber,Data151\n駅前,1,170\n", 3, "Data151"},
        {"a leading zero", "StopName,TicketNumber,Data01\n駅前,1,170\n", 3, "Data01"},
        {"named twice", "StopName,TicketNumber,Data1,data1\n駅前,1,170,170\n", 4, "data1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const FareCsvResult r = fareRowsFromCsv(c.text);
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.line, 1);
        EXPECT_EQ(r.field, c.field);
        EXPECT_EQ(r.column, QString::fromUtf8(c.column));
        // The column's name may stand in the position text or in the error text; one of the two is
        // enough.
        EXPECT_TRUE(r.where().contains(QString::fromUtf8(c.column)) || r.error.contains(QString::fromUtf8(c.column)))
            << r.where().toStdString() << ": " << r.error.toStdString();
    }
}

TEST(FareCsv, ReadingsWrittenAreReadBack)
{
    std::vector<FareRow> rows(2);
    rows[0].StopName = QStringLiteral("駅前");
    rows[1].StopName = QStringLiteral("市役所");
    rows[1].Data(1) = 170;
    // The second stop has no reading. It has to come back as an empty text in its own place, so
    // that later readings would stay with their stops.
    const QStringList readings{QStringLiteral("えきまえ"), QString()};
    for (const CsvEncoding encoding : {CsvEncoding::Utf8, CsvEncoding::Utf8WithBom, CsvEncoding::Cp932}) {
        const FareCsvResult back = fareRowsFromCsv(fareRowsToCsv(rows, encoding, readings));
        ASSERT_TRUE(back.ok()) << back.error.toStdString();
        EXPECT_EQ(back.rows, rows);
        EXPECT_EQ(back.readings, readings);
        EXPECT_TRUE(back.hasReadings);
    }
}

TEST(FareCsv, WhereNamesTheColumn)
{
    // Field 43 is Data(41), because the name and the ticket number take the first two fields.
    const FareCsvResult r = fareRowsFromCsv(headerLine() + stopLine("駅前", 1, 43, "x"));
    EXPECT_EQ(r.where(), QStringLiteral("line 2, field 43 (Data41)"));
}

TEST(FareFileWriter, RefusesWhatTheFileCannotHold)
{
    QByteArray bytes;
    QString error;
    // One row more than the 301 that a route can have.
    std::vector<FareRow> tooMany(302);
    EXPECT_FALSE(encodeFareFile(tooMany, bytes, error));
    std::vector<FareRow> unrepresentable(2);
    unrepresentable[1].StopName = QStringLiteral("Café");
    EXPECT_FALSE(encodeFareFile(unrepresentable, bytes, error));
    // The stop is counted from 1, so index 1 is reported as stop 2.
    EXPECT_TRUE(error.contains(QStringLiteral("stop 2"))) << error.toStdString();
    std::vector<FareRow> tooLong(1);
    // Encoded, this is 32768 * 2 = 65536 bytes, one more than a 16-bit length can express.
    tooLong[0].StopName = QString(32768, QChar(u'駅'));
    EXPECT_FALSE(encodeFareFile(tooLong, bytes, error));
    // Checked after the three refusals: none of them may leave a partly written file in the
    // output.
    EXPECT_TRUE(bytes.isEmpty());
}

} // namespace
