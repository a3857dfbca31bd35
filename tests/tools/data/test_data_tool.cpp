/*
 * Runs the check, build and dump commands of yoruka-data, mostly in-process through
 * runFareDataCommand, whose result holds the exit code and both output texts. A second group
 * starts the built program, for what only a real process shows: its exit status, its streams and a
 * write cut short by a resource limit. Nearly every test makes its own fare files or CSV in a
 * temporary folder, so the tests don't depend on each other. The exit code is 0 for success, 1 for
 * data that is refused or can't be read or written, and 2 for wrong usage. The sample route is
 * checked too, both as a built file and as its CSV source.
 */
#include "board/FareCsv.h"
#include "board/FareData.h"
#include "tools/data/FareDataTool.h"

#include "common/fare_file_fixture.h"
#include "common/fifo_trap.h"
#include "common/route_number_cases.h"
#include "text/Cp932.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace yoruka::board;
using namespace yoruka::board::testing;
using namespace yoruka::data;

namespace {

// A file that can't be opened gives the same empty array as an empty one, so tests that care
// whether a file is there ask QFile::exists instead.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Calls the command's function directly, so these tests need no built program.
ToolResult run(const QStringList &arguments)
{
    return runFareDataCommand(arguments);
}

struct CheckCase
{
    const char *what;
    const char *route;
    const char *section;
    QByteArray out; // the whole output, or its start when the rest is a description
    int exitCode;
    // Set where a free description follows the result name. The test then looks for "LoadError" at
    // the start and does not read out.
    bool startOnly = false;
};

class CheckCommand : public ::testing::TestWithParam<CheckCase>
{
};

TEST_P(CheckCommand, PrintsWhatTheRouteSettingWouldDo)
{
    const CheckCase &c = GetParam();
    QTemporaryDir dir;
    // The upper-case name must be found for both "00012" and "12": leading zeros and the case of
    // the extension make no difference.
    writeBytes(dir.path(), "12.HY3", fareFileBytes(3, stopRecords(3))); // as copied from Windows
    writeBytes(dir.path(), "5.hy3", fareFileBytes(0, {}));
    // A negative count is a damaged file and gives LoadError, unlike the count of 0 above, which
    // is reported as Empty.
    writeBytes(dir.path(), "6.hy3", fareFileBytes(-32768, {}));

    const ToolResult r = run({"check", dir.path(), c.route, c.section});

    if (c.startOnly)
        EXPECT_TRUE(r.out.startsWith("LoadError\n")) << r.out.toStdString();
    else
        EXPECT_EQ(r.out.toStdString(), c.out.toStdString());
    EXPECT_EQ(r.exitCode, c.exitCode);
    // A refusal is the answer that was asked for, so it goes to standard output and the error text
    // stays empty even when the exit code is 1.
    EXPECT_TRUE(r.err.isEmpty());
}

// Rows count from 0 while sections are typed from 1: section 2 gives CurrentRow 1. An empty or
// negative section falls back to row 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckCommand,
    ::testing::Values(
        CheckCase{"accepted", "00012", "2", "Accepted\nRowCount 3\nCurrentRow 1\n", 0},
        CheckCase{"empty section", "12", "", "Accepted\nRowCount 3\nCurrentRow 0\n", 0},
        // A negative typed section must not start the trip before the first row.
        CheckCase{"negative section", "12", "-3", "Accepted\nRowCount 3\nCurrentRow 0\n", 0},
        CheckCase{
            "section too large", "12", "999",
            QStringLiteral(
                "SectionTooLarge\n指定した区間はデータの数よりも多いです...\n  解決法：正しい区間を入力して下さい.\n")
                .toUtf8(),
            1},
        CheckCase{"not found", "7", "1", QStringLiteral("NotFound\n指定した系統のデータがありません...\n").toUtf8(), 1},
        CheckCase{"empty", "005", "1",
                  QStringLiteral("Empty\n指定した系統はデータの数が0(未登録)の可能性があります...\n").toUtf8(), 1},
        CheckCase{"overflow", "6", "1", "LoadError\n", 1, true}),
    [](const auto &info) {
        // GoogleTest allows only letters, digits and underscores in these names, so "section too
        // large" becomes "section_too_large".
        std::string name;
        for (const char *p = info.param.what; *p; ++p)
            name += *p == ' ' ? '_' : *p;
        return name;
    });

TEST(CheckCommandFolder, MissingFolderIsALoadError)
{
    QTemporaryDir dir;
    // The folder itself is absent, which must not be reported as NotFound, the answer for a route
    // without a file in a folder that exists.
    const ToolResult r = run({"check", dir.path() + "/none", "12", "1"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.startsWith("LoadError\n"));
    EXPECT_TRUE(r.out.contains(QStringLiteral("フォルダ").toUtf8()));
}

TEST(CheckCommandRoute, TakesTheRouteNumbersEveryProgramTakes)
{
    QTemporaryDir dir;
    writeBytes(dir.path(), "12.hy3", fareFileBytes(3, stopRecords(3)));
    // The table is shared with other tests; a negative value in it marks a text that is not a
    // route number.
    for (const auto &c : yoruka::testing::kRouteNumberCases) {
        const QString text = yoruka::testing::routeNumberText(c);
        SCOPED_TRACE(text.toStdString());
        const ToolResult r = run({"check", dir.path(), text, "1"});
        if (c.value < 0) {
            // Such a text is wrong usage, hence 2, whereas a proper number without a file is a
            // refusal.
            EXPECT_EQ(r.exitCode, 2);
            EXPECT_TRUE(r.err.contains("ROUTE must be a route number")) << r.err.toStdString();
        } else {
            // Only route 12 has a file here, so a text read as any other number must end in
            // NotFound. Each spelling of 12 has to be accepted.
            EXPECT_TRUE(r.out.startsWith(c.value == 12 ? "Accepted\n" : "NotFound\n")) << r.out.toStdString();
        }
    }
}

TEST(BuildCommand, WritesAFileThatDumpsBackToTheSameText)
{
    QTemporaryDir dir;
    std::vector<FareRow> rows(3);
    // The three names mix ASCII with full-width text, use full-width text alone and use half-width
    // kana, which take one byte each in code page 932.
    rows[0].StopName = QStringLiteral("JR駅前");
    rows[1].StopName = QStringLiteral("市立総合医療センター前");
    rows[2].StopName = QStringLiteral("ﾊﾞｽﾀｰﾐﾅﾙ");
    rows[2].Data(1) = 480;
    rows[2].Data(41) = 3;
    const QByteArray csv = fareRowsToCsv(rows);
    writeBytes(dir.path(), "in.csv", csv);

    const ToolResult built = run({"build", dir.filePath("in.csv"), dir.filePath("12.hy3")});
    ASSERT_EQ(built.exitCode, 0) << built.err.toStdString();
    EXPECT_TRUE(built.err.isEmpty());
    // The two files are in.csv and 12.hy3.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2); // no temporary file left behind

    const ToolResult dumped = run({"dump", dir.filePath("12.hy3")});
    EXPECT_EQ(dumped.exitCode, 0);
    // Byte equality holds because the input came from the same CSV writer that dump is compared
    // with; a hand-made CSV could differ in form and still mean the same.
    EXPECT_EQ(dumped.out, csv);
}

// A route as a Japanese spreadsheet saves it (CP932, CR LF) builds, the line
// says how it was read, and dump --encoding cp932 gives those bytes back.
TEST(BuildCommand, TakesASpreadsheetsCp932AndDumpsItBack)
{
    QTemporaryDir dir;
    std::vector<FareRow> rows(2);
    // The wave dash and the circled digit are the delicate ones: the first has two Unicode
    // look-alikes, and the second is in code page 932 but not in plain Shift_JIS.
    rows[0].StopName = QStringLiteral("系統選別中～①");
    rows[1].StopName = QStringLiteral("ﾊﾞｽﾀｰﾐﾅﾙ");
    rows[1].TicketNumber = 2;
    rows[1].Data(1) = 170;
    const QByteArray cp932 = fareRowsToCsv(rows, CsvEncoding::Cp932);
    const QString csv = writeBytes(dir.path(), "in.csv", cp932);
    const QString hy3 = dir.filePath("7.hy3");

    const ToolResult built = run({"build", csv, hy3});
    ASSERT_EQ(built.exitCode, 0) << built.err.toStdString();
    EXPECT_EQ(
        built.out.toStdString(),
        QStringLiteral("%1: read as CP932 (Shift_JIS): 2 stops (lines 2-3); wrote %2\n").arg(csv, hy3).toStdString());
    EXPECT_TRUE(built.err.isEmpty());

    const ToolResult dumped = run({"dump", "--encoding", "cp932", hy3});
    EXPECT_EQ(dumped.exitCode, 0) << dumped.err.toStdString();
    EXPECT_EQ(dumped.out, cp932);
    // The option may also follow the file, and the encoding's name is taken in either case.
    EXPECT_EQ(run({"dump", hy3, "--encoding", "CP932"}).out, cp932);
    EXPECT_EQ(run({"dump", "--encoding", "utf-8", hy3}).out, fareRowsToCsv(rows));

    // Builds over the same 7.hy3, so an existing file is replaced when the text is good.
    const ToolResult utf8 = run(
        {"build", writeBytes(dir.path(), "u.csv", fareRowsToCsv(rows, CsvEncoding::Utf8WithBom)), hy3});
    EXPECT_TRUE(utf8.out.contains(": read as UTF-8 with BOM: 2 stops")) << utf8.out.toStdString();

    // A refusal inside CP932 text says how it was read.
    QByteArray bad = cp932;
    bad.replace(",170,", ",x,");
    const ToolResult refused = run({"build", writeBytes(dir.path(), "bad.csv", bad), hy3});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains("line 3, field 3 (Data1)")) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains("(read as CP932 (Shift_JIS))")) << refused.err.toStdString();

    // An unknown encoding and an option without its value are both usage errors, and nothing may
    // be dumped before they are noticed.
    for (const QStringList &wrong :
         {QStringList{"dump", "--encoding", "latin1", hy3}, QStringList{"dump", hy3, "--encoding"}}) {
        const ToolResult r = run(wrong);
        EXPECT_EQ(r.exitCode, 2) << wrong.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}

TEST(BuildCommand, RefusedTextWritesNothingAndKeepsAnExistingFile)
{
    QTemporaryDir dir;
    QByteArray csv = fareCsvHeader().join(u',').toUtf8() + "\n駅前,1";
    // Data5 gets 40000, above 32767, the largest signed 16-bit value. Two fields come before
    // Data1, so the message must name field 7.
    for (int i = 1; i <= kDataValues; ++i)
        csv += i == 5 ? ",40000" : ",0";
    writeBytes(dir.path(), "in.csv", csv + "\n");
    const QByteArray previous = fareFileBytes(3, stopRecords(3));
    const QString out = writeBytes(dir.path(), "12.hy3", previous);

    const ToolResult r = run({"build", dir.filePath("in.csv"), out});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains("line 2, field 7 (Data5)")) << r.err.toStdString();
    // Compared byte for byte: the refused build must leave the earlier route usable.
    EXPECT_EQ(readAll(out), previous);

    // The same text with a target that does not exist yet: a refusal must not leave an empty or
    // partial file there.
    const ToolResult fresh = run({"build", dir.filePath("in.csv"), dir.filePath("13.hy3")});
    EXPECT_EQ(fresh.exitCode, 1);
    EXPECT_FALSE(QFile::exists(dir.filePath("13.hy3")));
}

// A spreadsheet with readings: the fare file and, beside it, the route's
// announcement file saying each stop by its reading, in one commit.
TEST(BuildCommand, ReadingsGoIntoTheAnnouncementFileBeside)
{
    QTemporaryDir dir;
    // Shaped like a spreadsheet's export: byte order mark, CR LF, two columns without a heading
    // and a last row of nothing but commas. None of these may become a stop or an error.
    const QString csv = writeBytes(dir.path(), "in.csv",
                                   "\xEF\xBB\xBF"
                                   "StopName,読み,TicketNumber,Data1,Data2,,\r\n"
                                   "駅前,えきまえ,1,,,,\r\n"
                                   "市役所,,2,170,,,\r\n"
                                   "温泉,おんせん,3,210,170,,\r\n"
                                   ",,,,,,\r\n");
    const QString hy3 = dir.filePath("12.hy3");
    const ToolResult built = run({"build", csv, hy3});
    ASSERT_EQ(built.exitCode, 0) << built.err.toStdString();
    // The announcement file takes the fare file's base name with "tp.csv" added: 12.hy3 gives
    // 12tp.csv.
    const QString tape = dir.filePath("12tp.csv");
    EXPECT_TRUE(built.out.contains(tape.toUtf8())) << built.out.toStdString();

    std::vector<FareRow> rows;
    QString error;
    ASSERT_TRUE(readFareFile(hy3, rows, error)) << error.toStdString();
    // Three stops, so the row of commas was dropped.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].StopName, QStringLiteral("温泉"));
    EXPECT_EQ(rows[2].Data(2), 170);
    // An empty fare cell is read as 0.
    EXPECT_EQ(rows[0].Data(1), 0);
    // The announcement file is in code page 932 although the CSV was UTF-8. The first record names
    // the last stop as the destination, so it depends on the final row. 市役所 has no reading and is
    // said by its name.
    EXPECT_EQ(yoruka::text::fromCp932(readAll(tape)),
              QStringLiteral("\"ご乗車ありがとうございます。このバスはおんせん行きです。次は、えきまえです。\",0,1\r\n"
                             "\"次は、市役所です。\",1,1\r\n"
                             "\"次は、終点、おんせんです。\",1,1\r\n"));

    // Without a reading column only the fare file is written.
    const ToolResult plain = run({"build",
                                  writeBytes(dir.path(), "plain.csv", "StopName,TicketNumber,Data1\n駅前,1,0\n"),
                                  dir.filePath("13.HY3")});
    ASSERT_EQ(plain.exitCode, 0) << plain.err.toStdString();
    // The upper-case extension must not hide a stray announcement file: its name would still be
    // built from 13.
    EXPECT_FALSE(QFile::exists(dir.filePath("13tp.csv")));
}

TEST(BuildCommand, AMissingColumnIsNamedWithTheFile)
{
    QTemporaryDir dir;
    const QString csv = writeBytes(dir.path(), "in.csv", "StopName,Data1\n駅前,170\n");
    const ToolResult r = run({"build", csv, dir.filePath("1.hy3")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.startsWith(("yoruka-data: " + csv + ": line 1").toUtf8())) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("TicketNumber")) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("1.hy3")));
}

TEST(BuildCommand, UnreadableInputOrUnwritableOutputFails)
{
    QTemporaryDir dir;
    EXPECT_EQ(run({"build", dir.filePath("missing.csv"), dir.filePath("1.hy3")}).exitCode, 1);
    // Two blank stops are valid input, so the failure below can come only from the output path.
    writeBytes(dir.path(), "in.csv", fareRowsToCsv(std::vector<FareRow>(2)));
    // The command does not create missing folders.
    const ToolResult r = run({"build", dir.filePath("in.csv"), dir.filePath("no/such/folder/1.hy3")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("cannot write")) << r.err.toStdString();
}

TEST(DumpCommand, MalformedFileFailsWithAMessage)
{
    QTemporaryDir dir;
    // The first promises three records and holds two. The last is a single zero byte: a full count
    // of 0 would be accepted, but this one is cut short.
    const QByteArray cases[] = {
        fareFileBytes(3, stopRecords(2)),   // ends early
        fareFileBytes(302, stopRecords(1)), // too many
        fareFileBytes(-1, {}),
        QByteArray(1, '\0'),
    };
    for (const QByteArray &bytes : cases) {
        const ToolResult r = run({"dump", writeBytes(dir.path(), "x.hy3", bytes)});
        // The cases have no names, so a failure shows the first bytes of the file instead.
        EXPECT_EQ(r.exitCode, 1) << bytes.left(8).toHex().toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.startsWith("yoruka-data: ")) << r.err.toStdString();
    }
    EXPECT_EQ(run({"dump", dir.filePath("absent.hy3")}).exitCode, 1);
}

// A route without stops is refused by check as Empty, but to dump it is a valid file: the header
// alone and exit code 0.
TEST(DumpCommand, EmptyFileGivesTheHeaderOnly)
{
    QTemporaryDir dir;
    const ToolResult r = run({"dump", writeBytes(dir.path(), "0.hy3", fareFileBytes(0, {}))});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, fareCsvHeader().join(u',').toUtf8() + "\n");
}

// Opening a FIFO for reading blocks until someone writes to it, so the command must look at the
// kind of file first or it could hang for good.
TEST(DumpCommand, AFifoIsRefusedWithoutBeingOpened)
{
    QTemporaryDir dir;
    yoruka::testing::FifoTrap fifo(dir.filePath("12.hy3"));
    const ToolResult r = run({"dump", dir.filePath("12.hy3")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("通常のファイルではないもの").toUtf8())) << r.err.toStdString();
    EXPECT_FALSE(fifo.blockedAReader());
}

TEST(DumpCommand, NamesThatAreNotShiftJisAreReportedWithTheirLine)
{
    QTemporaryDir dir;
    auto records = stopRecords(3);
    records[0].name = yoruka::text::toCp932(QStringLiteral("駅\n前")); // a quoted name over two CSV lines
    records[1].name = QByteArray("\xFF\xFD", 2);                       // no code page 932 character
    const ToolResult r = run({"dump", writeBytes(dir.path(), "12.hy3", fareFileBytes(3, records))});
    // An unreadable name is a warning, not a failure: the rest of the route is still dumped.
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(QString::fromUtf8(r.out).contains(QChar::ReplacementCharacter));
    EXPECT_TRUE(r.err.contains("stop 2 (line 4)")) << r.err.toStdString();
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString(); // the other stops are fine
    // In code page 932 the stand-in is "?", which a build would take: the warning says so.
    const ToolResult cp932 = run({"dump", "--encoding", "cp932", dir.filePath("12.hy3")});
    EXPECT_EQ(cp932.exitCode, 0);
    EXPECT_TRUE(cp932.err.contains("stop 2 (line 4)")) << cp932.err.toStdString();
    EXPECT_TRUE(cp932.err.contains("written as \"?\"; replace it before building")) << cp932.err.toStdString();

    const ToolResult clean = run({"dump", writeBytes(dir.path(), "13.hy3", fareFileBytes(2, stopRecords(2)))});
    EXPECT_TRUE(clean.err.isEmpty()) << clean.err.toStdString();
}

TEST(DataTool, UsageErrorsExitWithTwo)
{
    // No command, missing operands, one operand too many and an unknown command.
    const QStringList cases[] = {
        {}, {"dump"}, {"build", "a.csv"}, {"check", "fare", "12"}, {"check", "a", "b", "c", "d"}, {"convert", "x"}};
    for (const QStringList &arguments : cases) {
        const ToolResult r = run(arguments);
        EXPECT_EQ(r.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains("Usage:"));
    }
    // Help is asked for after a command name, without the operands that command needs, and still
    // succeeds on standard output.
    const ToolResult help = run({"check", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("yoruka-data check FOLDER ROUTE SECTION"));
    const ToolResult version = run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QByteArrayLiteral("yoruka-data " YORUKA_VERSION "\n"));
    EXPECT_TRUE(version.err.isEmpty());
}

// The command itself, as the build of the sample route and users run it.
class DataToolProgram : public ::testing::Test
{
protected:
    static QString program() { return QStringLiteral(YORUKA_BINARY_DIR "/bin/yoruka-data"); }

    struct Run
    {
        int exitCode;
        QByteArray out;
        QByteArray err;
    };

    Run start(const QStringList &arguments)
    {
        QProcess process;
        process.start(program(), arguments);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this function must
        // return a Run.
        EXPECT_TRUE(process.waitForFinished(30000));
        return Run{process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }

    void SetUp() override
    {
        // A failure here keeps the test body from running, so a missing program gives one clear
        // message instead of a row of failed comparisons.
        if (!QFile::exists(program()))
            GTEST_FAIL() << "yoruka-data is not built: " << program().toStdString();
    }
};

TEST_F(DataToolProgram, ExitStatusAndOutputStreams)
{
    EXPECT_EQ(start({"--help"}).exitCode, 0);
    const Run usage = start({"dump"});
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_TRUE(usage.out.isEmpty());

    QTemporaryDir dir;
    writeBytes(dir.path(), "12.hy3", fareFileBytes(3, stopRecords(3)));
    const Run accepted = start({"check", dir.path(), "0012", "2"});
    EXPECT_EQ(accepted.exitCode, 0);
    EXPECT_EQ(accepted.out, "Accepted\nRowCount 3\nCurrentRow 1\n");
    // The edge of the range: with three rows section 2 is accepted, as above, and section 3 is
    // already too large.
    const Run refused = start({"check", dir.path(), "12", "3"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.out.startsWith("SectionTooLarge\n"));
}

// A full disk stood in for by a file-size limit below the size of the sample
// route's file: the write fails part-way. With SIGXFSZ ignored by whoever
// started the command, or left to the command itself.
TEST_F(DataToolProgram, BuildThatCannotWriteTheWholeFileFailsAndKeepsTheOldOne)
{
    // By default SIGXFSZ kills the process. If it is ignored, the write fails with an error
    // instead, and that is the path the command has to reach either way.
    for (const bool parentIgnoresSignal : {true, false}) {
        SCOPED_TRACE(parentIgnoresSignal ? "SIGXFSZ ignored" : "SIGXFSZ default");
        QTemporaryDir dir;
        const QByteArray previous = fareFileBytes(3, stopRecords(3));
        const QString out = writeBytes(dir.path(), "12.hy3", previous);

        QProcess process;
        // Runs in the child between fork and exec, so the limit does not touch the test itself.
        // Both the limit and an ignored signal survive the exec.
        process.setChildProcessModifier([parentIgnoresSignal] {
            const struct rlimit limit
            {
                4096, 4096
            };
            ::setrlimit(RLIMIT_FSIZE, &limit);
            ::signal(SIGXFSZ, parentIgnoresSignal ? SIG_IGN : SIG_DFL);
        });
        process.start(program(), {"build", YORUKA_SOURCE_DIR "/examples/12.csv", out});
        ASSERT_TRUE(process.waitForFinished(30000));
        const QByteArray err = process.readAllStandardError();

        // NormalExit means that the signal did not kill the command; only then does the exit code
        // below mean anything.
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 1) << err.toStdString();
        EXPECT_TRUE(err.contains("cannot write")) << err.toStdString();
        EXPECT_TRUE(err.contains("old file is kept")) << err.toStdString();
        EXPECT_EQ(readAll(out), previous);
        // Hidden files are listed too, so a leftover temporary file whose name starts with a dot
        // would be noticed.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"12.hy3"}); // no temporary left
    }
}

TEST_F(DataToolProgram, SampleRouteIsAcceptedFromItsFirstStop)
{
    // Reads the route file made by the build, so that has to exist beforehand. Section 1 means row
    // 0.
    const Run r = start({"check", YORUKA_BINARY_DIR "/examples", "12", "1"});
    EXPECT_EQ(r.exitCode, 0) << r.out.toStdString();
    EXPECT_TRUE(r.out.startsWith("Accepted\nRowCount 20\nCurrentRow 0\n")) << r.out.toStdString();
}

TEST(SampleRoute, FaresRiseWithDistanceAndEveryStopHasASoundCode)
{
    // Reads the CSV in the source tree, so a mistake in the sample shows here with its line even
    // if no route file was built.
    const FareCsvResult r = fareRowsFromCsv(readAll(YORUKA_SOURCE_DIR "/examples/12.csv"));
    ASSERT_TRUE(r.ok()) << r.where().toStdString() << ": " << r.error.toStdString();
    ASSERT_GE(r.rows.size(), 2u);
    bool scrolls = false;
    // k is the stop, counted from 1 like the ticket numbers, hence the k - 1 for the row.
    for (std::size_t k = 1; k <= r.rows.size(); ++k) {
        const FareRow &row = r.rows[k - 1];
        EXPECT_EQ(row.TicketNumber, int(k));
        // At least one name in the whole route must have nine characters or more; the single stops
        // need not.
        scrolls = scrolls || row.StopName.size() >= 9;
        EXPECT_GE(row.Data(41), 0);
        EXPECT_LE(row.Data(41), 3);
        for (int i = 1; i <= kFareCells; ++i) {
            // A ticket taken at this stop or later has no fare yet. At stop 3, tickets 1 and 2
            // hold fares and the cells from 3 on must be 0.
            if (i >= int(k)) {
                EXPECT_EQ(row.Data(i), 0) << "stop " << k << " ticket " << i;
                continue;
            }
            EXPECT_EQ(row.Data(i) % 10, 0);
            EXPECT_GE(row.Data(i), 170);
            EXPECT_LE(row.Data(i), 480);
            if (i > 1) { // a later boarding stop is nearer
                // Along one row the fares may stay equal but not rise: at stop 3, ticket 2 costs
                // no more than ticket 1.
                EXPECT_LE(row.Data(i), row.Data(i - 1)) << "stop " << k << " ticket " << i;
            }
        }
    }
    EXPECT_TRUE(scrolls);
}

} // namespace
