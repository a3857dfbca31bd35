// A route's stop names in other languages: the file read and written back
// byte for byte, bad rows refused by line, and no file meaning no names.

#include "board/RouteNumber.h"
#include "board/StopNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace yoruka::board {
namespace {

// False when the file does not open or takes fewer bytes than given. The QFile closes on return,
// so a reader afterwards sees the whole content.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The rows are chosen for what is hard to write: a comma, quotes, blanks at both ends, several
// scripts and the last valid row, 301.
StopNameTable sampleTable()
{
    return {{
        {1, QStringLiteral("en"), QStringLiteral("Tokyo Station"), true},
        {1, QStringLiteral("zh-Hans"), QStringLiteral("东京站"), false},
        {1, QStringLiteral("ko"), QStringLiteral("도쿄역"), false},
        {2, QStringLiteral("en"), QStringLiteral("Honmachi, 3-chome"), false},
        {2, QStringLiteral("zh-Hant"), QStringLiteral("\"本町\" 三丁目"), false},
        {301, QStringLiteral("fr"), QStringLiteral(" Gare "), false}, // another language is kept
    }};
}

TEST(StopNames, WrittenAndReadBackByteForByte)
{
    QByteArray bytes;
    QString error;
    ASSERT_TRUE(encodeStopNames(sampleTable(), bytes, error)) << error.toStdString();
    // A name with a comma, a quote or outer blanks is put in quotes, and quotes inside are
    // doubled. So "本町" 三丁目 is written with three quotes in front: one opens the field and two
    // stand for the name's own. A plain inner blank, as in Tokyo Station, needs no quotes.
    EXPECT_EQ(bytes, QByteArray("stop,language,name,generated\r\n"
                                "1,en,Tokyo Station,1\r\n"
                                "1,zh-Hans,东京站,0\r\n"
                                "1,ko,도쿄역,0\r\n"
                                "2,en,\"Honmachi, 3-chome\",0\r\n"
                                "2,zh-Hant,\"\"\"本町\"\" 三丁目\",0\r\n"
                                "301,fr,\" Gare \",0\r\n"));

    QTemporaryDir dir;
    // The leading zeros go, so route "0012" has the file 12.names.csv.
    const QString path = stopNamesFilePath(dir.path() + u'/', QStringLiteral("0012"));
    EXPECT_TRUE(path.endsWith(QStringLiteral("/12.names.csv")));
    ASSERT_TRUE(writeBytes(path, bytes));
    StopNameTable read;
    ASSERT_EQ(readStopNamesFile(path, read, error), StopNamesRead::Loaded) << error.toStdString();
    EXPECT_EQ(read, sampleTable());
    // Encoding what was read must give the same bytes, so loading and saving a file leaves it
    // unchanged.
    QByteArray again;
    ASSERT_TRUE(encodeStopNames(read, again, error));
    EXPECT_EQ(again, bytes);
    // An ASSERT, because the next line dereferences the result.
    ASSERT_NE(read.find(2, u"zh-Hant"), nullptr);
    EXPECT_EQ(read.find(2, u"zh-Hant")->name, QStringLiteral("\"本町\" 三丁目"));
    // Korean exists for stop 1 only, so find() has to match the stop and the language together.
    EXPECT_EQ(read.find(2, u"ko"), nullptr);
}

TEST(StopNames, ReadsWhatOthersWriteToo)
{
    // LF line ends, a byte order mark, needless quotes and no line end at the end.
    const QByteArray bytes = "\xEF\xBB\xBFstop,language,name,generated\n1,en,\"Odori\",0\n2,ko,오도리,1";
    StopNameTable table;
    QString error;
    ASSERT_TRUE(parseStopNames(bytes, QStringLiteral("x.names.csv"), table, error)) << error.toStdString();
    const StopNameTable expected{{{1, QStringLiteral("en"), QStringLiteral("Odori"), false},
                                  {2, QStringLiteral("ko"), QStringLiteral("오도리"), true}}};
    EXPECT_EQ(table, expected);
}

TEST(StopNames, ABadLineIsRefusedWithTheFileLineAndCause)
{
    const QByteArray header = "stop,language,name,generated\r\n";
    struct Case
    {
        const char *what;
        QByteArray bytes;
        // Only a part of the message, since the check looks for it anywhere in the error.
        const char *error;
    };
    const Case cases[] = {
        {"empty file", "", "r.names.csv: line 1: the header is not \"stop,language,name,generated\""},
        {"another header", "stop,lang,name,generated\r\n", "r.names.csv: line 1: the header is not"},
        {"three fields", header + "1,en,Odori\r\n", "r.names.csv: line 2: 3 fields instead of 4"},
        {"five fields", header + "1,en,Odori,0,x\r\n", "line 2: 5 fields instead of 4"},
        {"stop 0", header + "0,en,Odori,0\r\n", "line 2: the stop \"0\" is not a row number from 1 to 301"},
        {"stop 302", header + "302,en,Odori,0\r\n", "line 2: the stop 302 is not a row of a fare data file"},
        {"leading zero", header + "01,en,Odori,0\r\n", "line 2: the stop \"01\" is not a row number"},
        {"sign", header + "+1,en,Odori,0\r\n", "line 2: the stop \"+1\" is not a row number"},
        {"no language", header + "1,,Odori,0\r\n", "line 2: \"\" is not a language tag"},
        {"language with a blank", header + "1,e n,Odori,0\r\n", "line 2: \"e n\" is not a language tag"},
        {"empty name", header + "1,en,,0\r\n", "line 2: the name is empty"},
        {"blank name", header + "1,en,\"  \",0\r\n", "line 2: the name is empty"},
        {"tab in the name", header + "1,en,Od\tori,0\r\n", "line 2: the name holds a line end"},
        {"lone CR in the name", header + "1,en,Od\rori,0\r\n", "line 2: the name holds a line end"},
        {"generated 2", header + "1,en,Odori,2\r\n", "line 2: generated is 0 or 1, not \"2\""},
        {"generated empty", header + "1,en,Odori,\r\n", "line 2: generated is 0 or 1, not \"\""},
        {"twice", header + "1,en,Odori,0\r\n1,en,Oodori,0\r\n", "line 3: stop 1 has a name in en already"},
        {"open quote", header + "1,en,\"Odori,0\r\n", "line 2: a quote is not closed on its line"},
        {"text after the quote", header + "1,en,\"Odo\"ri,0\r\n", "line 2: text follows the closing quote of field 3"},
        {"bare quote", header + "1,en,Od\"ori,0\r\n", "line 2: a quote inside an unquoted field"},
        {"empty line", header + "1,en,Odori,0\r\n\r\n2,en,Hibiya,0\r\n", "line 3: an empty line"},
        {"not UTF-8", header + "1,en,\x96\x7B\x92\xAC,0\r\n", "line 2: bytes that are not UTF-8"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The table starts with a row in it, so the last check shows that a failed parse empties
        // it and leaves no names from an earlier file.
        StopNameTable table{{{9, QStringLiteral("en"), QStringLiteral("left"), false}}};
        QString error;
        EXPECT_FALSE(parseStopNames(c.bytes, QStringLiteral("r.names.csv"), table, error));
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.error))) << error.toStdString();
        EXPECT_TRUE(table.isEmpty());
    }
}

// The writer holds to the reader's rules, so a saved file can be loaded again. Each row breaks one
// of them: the stop's range, the language tag, a blank name, a line end in the name.
TEST(StopNames, WhatTheReaderWouldRefuseIsNotWritten)
{
    const StopName bad[] = {
        {0, QStringLiteral("en"), QStringLiteral("Odori"), false},
        {1, QStringLiteral("e,n"), QStringLiteral("Odori"), false},
        {1, QStringLiteral("en"), QStringLiteral(" "), false},
        {1, QStringLiteral("en"), QStringLiteral("Odo\nri"), false},
    };
    for (const StopName &row : bad) {
        SCOPED_TRACE(row.name.toStdString());
        QByteArray bytes = "kept";
        QString error;
        EXPECT_FALSE(encodeStopNames(StopNameTable{{row}}, bytes, error));
        // There is no file line to point to here, so the message begins with the stop instead.
        EXPECT_TRUE(error.startsWith(QStringLiteral("stop "))) << error.toStdString();
    }
    QByteArray bytes;
    QString error;
    // The row is valid by itself; only its second copy is refused.
    const StopName odori{1, QStringLiteral("en"), QStringLiteral("Odori"), false};
    EXPECT_FALSE(encodeStopNames(StopNameTable{{odori, odori}}, bytes, error));
    EXPECT_TRUE(error.contains(QStringLiteral("a second name in the same language"))) << error.toStdString();
}

TEST(StopNames, NoFileMeansNoNamesAndOnlyARegularFileIsRead)
{
    QTemporaryDir dir;
    StopNameTable table;
    QString error;
    // A missing file has its own result and sets no error, so callers can tell a route without
    // names from a file that was refused.
    EXPECT_EQ(readStopNamesFile(dir.filePath("12.names.csv"), table, error), StopNamesRead::Missing);
    EXPECT_TRUE(table.isEmpty());
    EXPECT_TRUE(error.isEmpty());

    // Another letter case is found, as for the route's other files.
    ASSERT_TRUE(writeBytes(dir.filePath("12.NAMES.CSV"), "stop,language,name,generated\r\n1,en,Odori,0\r\n"));
    ASSERT_EQ(readStopNamesFile(dir.filePath("12.names.csv"), table, error), StopNamesRead::Loaded);
    EXPECT_EQ(table.names.size(), 1u);

    // A directory of the right name is refused too. The table still holds Odori from the load
    // before, so finding it empty shows that a refusal clears it.
    ASSERT_TRUE(QDir(dir.path()).mkdir("13.names.csv"));
    EXPECT_EQ(readStopNamesFile(dir.filePath("13.names.csv"), table, error), StopNamesRead::Refused);
    EXPECT_TRUE(error.startsWith(dir.filePath("13.names.csv"))) << error.toStdString();
    EXPECT_TRUE(table.isEmpty());

    // A FIFO would block an open for reading: it is refused unopened.
    const QString fifo = dir.filePath("14.names.csv");
    // mkfifo takes a byte path, hence encodeName. If the reader did open the FIFO, the test would
    // hang, as nothing writes to it.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(readStopNamesFile(fifo, table, error), StopNamesRead::Refused);
    EXPECT_TRUE(error.contains(QStringLiteral("not a regular file"))) << error.toStdString();

    // One byte over the limit. These bytes would fail as a header too, so the message check is
    // what shows that the size was the cause.
    ASSERT_TRUE(writeBytes(dir.filePath("15.names.csv"), QByteArray(kMaxStopNamesFileBytes + 1, 'x')));
    EXPECT_EQ(readStopNamesFile(dir.filePath("15.names.csv"), table, error), StopNamesRead::Refused);
    EXPECT_TRUE(error.contains(QStringLiteral("larger than"))) << error.toStdString();
}

TEST(StopNames, TheRouteNamesItsFileBesideTheOthers)
{
    // The names file follows the same rule as the fare and announcement files: "007" becomes 7.
    const RouteFileNames names = routeFileNames(QStringLiteral("007"));
    EXPECT_EQ(names.stopNames, QStringLiteral("7.names.csv"));
}

} // namespace
} // namespace yoruka::board
