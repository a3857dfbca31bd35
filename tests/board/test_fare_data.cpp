/*
 * Loads binary fare files into a board state and checks what is accepted, what is refused and what
 * a refusal leaves unchanged. LoadFareFile gets a state, a path built by fareFilePath and a
 * section. On success it replaces the table, sets RowCount and puts CurrentRow at section - 1. The
 * refusal tests first fill the state through earlierRoute and then compare table, counters and
 * open descriptors before and after. Later tests cover how a path is matched to a directory entry,
 * how typed route and section texts are read, and how single table fields are set.
 */
#include "board/FareData.h"

#include "common/fare_file_fixture.h"
#include "common/fifo_trap.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <memory>

#include <unistd.h>

using namespace yoruka::board;
using namespace yoruka::board::testing;

namespace {

// Counts the entries under /proc/self/fd, which exists on Linux. Reading that folder may itself
// take a descriptor, so the number is useful for comparing two calls and not as an exact count.
// QDir::System takes in entries that lead to pipes, sockets and devices.
int openDescriptors()
{
    return int(
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size());
}

// A board that an earlier route setting filled: what every refused file must leave alone.
FareBoardState earlierRoute(const QString &folder)
{
    FareBoardState state;
    // The name is not a route number, so it cannot be mistaken for the file that a test looks up
    // in the same folder.
    const QString path = writeBytes(folder, QStringLiteral("earlier.hy3"),
                                    fareFileBytes(5, {stopRecord(1, QStringLiteral("駅前")), stopRecord(2),
                                                      stopRecord(3), stopRecord(4), stopRecord(5)}));
    // Section 4 of 5 records gives CurrentRow 3. A refused load that reset the position to 0 would
    // therefore be noticed.
    const FareLoadResult r = LoadFareFile(state, path, 4);
    EXPECT_EQ(r.outcome, FareLoadOutcome::Accepted) << r.message.toStdString();
    state.RouteDigits = QStringLiteral("7");
    state.SectionNumber = 4;
    return state;
}

class FareLoad : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString folder() const { return dir.path(); }
};

TEST_F(FareLoad, ThreeRecordsFromSectionTwoFillThreeRowsAndStartAtTheSecond)
{
    const auto records = stopRecords(3);
    // Bytes after the last announced record are not part of the table.
    const QString path = writeBytes(folder(), "3.hy3", fareFileBytes(3, records) + QByteArray("trailing bytes"));
    FareBoardState state = earlierRoute(folder());

    const FareLoadResult r = LoadFareFile(state, path, 2);

    EXPECT_EQ(r.outcome, FareLoadOutcome::Accepted);
    EXPECT_TRUE(r.message.isEmpty());
    EXPECT_EQ(state.RowCount, 3);
    // Sections count from 1 and CurrentRow from 0.
    EXPECT_EQ(state.CurrentRow, 1);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(state.table.row(k), rowOf(records[std::size_t(k - 1)])) << "row " << k;
    // The earlier route had five rows, so rows 4 and 5 would show leftovers if the table were not
    // cleared. ASSERT stops at the first bad row and avoids hundreds of repeated failures.
    for (int k = 4; k <= kFareRows; ++k)
        ASSERT_EQ(state.table.row(k), FareRow{}) << "row " << k << " keeps data of the earlier route";
}

TEST_F(FareLoad, EmptyNameIsAShortRecordAndTheNextRecordFollowsDirectly)
{
    auto records = stopRecords(3);
    records[0].name.clear();
    records[1].name = QByteArray::fromHex("8367836c"); // トネ in code page 932
    const QByteArray bytes = fareFileBytes(3, records);
    // With an empty name a record is 2 bytes of length, 2 of ticket number and 150 * 2 of data,
    // 304 in all. There is no padding, so reading even one byte too many would garble the
    // following record.
    ASSERT_EQ(recordBytes(records[0]).size(), 304);
    FareBoardState state;

    ASSERT_EQ(LoadFareFile(state, writeBytes(folder(), "1.hy3", bytes), 1).outcome, FareLoadOutcome::Accepted);

    EXPECT_EQ(state.table.row(1).StopName, QString());
    EXPECT_EQ(state.table.row(2).StopName, QStringLiteral("トネ"));
    EXPECT_EQ(state.table.row(3), rowOf(records[2]));
}

TEST_F(FareLoad, RowsMayShareNamesAndTicketNumbers)
{
    // Neither the name nor the ticket number is a key: a repeated one must not merge or drop rows.
    auto records = stopRecords(3);
    records[2].name = records[0].name;
    records[2].ticket = records[0].ticket;
    FareBoardState state;
    ASSERT_EQ(LoadFareFile(state, writeBytes(folder(), "2.hy3", fareFileBytes(3, records)), 1).outcome,
              FareLoadOutcome::Accepted);
    EXPECT_EQ(state.table.row(3), rowOf(records[2]));
}

// A case fills either message or messagePart. The test compares the whole text when message is
// given and otherwise looks for the part.
struct RefusedCase
{
    const char *what;
    QByteArray bytes;
    std::int16_t section;
    FareLoadOutcome outcome;
    QString message;     // exact text, or
    QString messagePart; // a part the description must hold
};

// keep counts from the start of the file, so it includes the two bytes of the record count.
QByteArray truncatedAfter(int keep)
{
    const QByteArray whole = fareFileBytes(3, stopRecords(3));
    return whole.left(keep);
}

std::vector<RefusedCase> refusedCases()
{
    const QString tooLarge = QStringLiteral(
        "指定した区間はデータの数よりも多いです...\r\n  解決法：正しい区間を入力して下さい.");
    const QString empty = QStringLiteral("指定した系統はデータの数が0(未登録)の可能性があります...");
    // The cuts below multiply the size of record 1, so they land where their descriptions say only
    // while the three records are equally long.
    const int record = int(recordBytes(stopRecord(1)).size());
    // The section must be below the record count: 3 of 3 is refused, and a file with one record
    // cannot be opened at all. Count 0 has its own outcome, though section 1 would also be too
    // large for it. Count 32767 with section 300 passes the section rule and fails on the table's
    // 301 rows. Cutting after 2 + 2 * record bytes leaves two whole records, so the error speaks
    // of the third.
    return {
        {"section equal to the count",
         fareFileBytes(3, stopRecords(3)),
         3,
         FareLoadOutcome::SectionTooLarge,
         tooLarge,
         {}},
        {"single record", fareFileBytes(1, stopRecords(1)), 1, FareLoadOutcome::SectionTooLarge, tooLarge, {}},
        {"count 0 with records following", fareFileBytes(0, stopRecords(2)), 1, FareLoadOutcome::Empty, empty, {}},
        {"negative count", fareFileBytes(-1, stopRecords(2)), 1, FareLoadOutcome::SectionTooLarge, tooLarge, {}},
        {"most negative count", fareFileBytes(-32767, {}), 1, FareLoadOutcome::SectionTooLarge, tooLarge, {}},
        {"count -32768",
         fareFileBytes(-32768, stopRecords(2)),
         1,
         FareLoadOutcome::LoadError,
         {},
         QStringLiteral("オーバーフロー")},
        // No records at all: the count alone must refuse it, before any reading.
        {"302 records announced",
         fareFileBytes(302, {}),
         1,
         FareLoadOutcome::LoadError,
         {},
         QStringLiteral("インデックス")},
        {"count 32767", fareFileBytes(32767, {}), 300, FareLoadOutcome::LoadError, {}, QStringLiteral("インデックス")},
        {"empty file", QByteArray(), 1, FareLoadOutcome::LoadError, {}, QStringLiteral("短すぎ")},
        {"one byte", QByteArray(1, '\x03'), 1, FareLoadOutcome::LoadError, {}, QStringLiteral("短すぎ")},
        {"ends between records",
         truncatedAfter(2 + 2 * record),
         1,
         FareLoadOutcome::LoadError,
         {},
         QStringLiteral("3 件目")},
        {"ends inside a name",
         truncatedAfter(2 + 2 * record + 4),
         1,
         FareLoadOutcome::LoadError,
         {},
         QStringLiteral("途中で終わって")},
        {"ends inside the data",
         truncatedAfter(2 + 3 * record - 1),
         1,
         FareLoadOutcome::LoadError,
         {},
         QStringLiteral("途中で終わって")},
        {"ends inside a length",
         truncatedAfter(2 + record + 1),
         1,
         FareLoadOutcome::LoadError,
         {},
         QStringLiteral("2 件目")},
        // A section below 1 would make CurrentRow negative.
        {"section 0", fareFileBytes(3, stopRecords(3)), 0, FareLoadOutcome::LoadError, {}, QStringLiteral("区間 0")},
        {"negative section",
         fareFileBytes(3, stopRecords(3)),
         -4,
         FareLoadOutcome::LoadError,
         {},
         QStringLiteral("区間 -4")},
    };
}

class RefusedFile : public ::testing::TestWithParam<RefusedCase>
{
};

TEST_P(RefusedFile, KeepsTheEarlierTableAndClosesTheFile)
{
    const RefusedCase &c = GetParam();
    QTemporaryDir dir;
    const QString path = writeBytes(dir.path(), "9.hy3", c.bytes);
    const FareBoardState before = earlierRoute(dir.path());
    FareBoardState state = before;
    // Counted after earlierRoute has read its own file, so the comparison covers just the refused
    // load.
    const int descriptors = openDescriptors();

    const FareLoadResult r = LoadFareFile(state, path, c.section);

    EXPECT_EQ(r.outcome, c.outcome);
    if (!c.message.isEmpty())
        EXPECT_EQ(r.message, c.message);
    else
        EXPECT_TRUE(r.message.contains(c.messagePart)) << r.message.toStdString();
    // A refusal of the file's contents names the file, never an empty pair of brackets.
    EXPECT_FALSE(r.message.contains(QStringLiteral("（）"))) << r.message.toStdString();
    // A bad section comes from the caller and not from the file, so its message need not contain
    // the path.
    if (r.outcome == FareLoadOutcome::LoadError && !r.message.contains(QStringLiteral("区間"))) {
        EXPECT_TRUE(r.message.contains(path)) << r.message.toStdString();
    }
    // The table is compared as a whole, since a file that breaks off in its third record has
    // already supplied two good ones.
    EXPECT_TRUE(state.table == before.table);
    EXPECT_EQ(state.RowCount, before.RowCount);
    EXPECT_EQ(state.CurrentRow, before.CurrentRow);
    // An equal count shows that the refusal did not leave the file open.
    EXPECT_EQ(openDescriptors(), descriptors);
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedFile, ::testing::ValuesIn(refusedCases()), [](const auto &info) {
    std::string name;
    for (const char *p = info.param.what; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

// A folder that exists without the file gives NotFound. The next test shows that a missing folder
// is a LoadError instead.
TEST_F(FareLoad, FolderWithoutTheFileIsNotFound)
{
    FareBoardState state;
    const FareLoadResult r = LoadFareFile(state, fareFilePath(folder(), "12"), 1);
    EXPECT_EQ(r.outcome, FareLoadOutcome::NotFound);
    EXPECT_EQ(r.message, QStringLiteral("指定した系統のデータがありません..."));
}

TEST_F(FareLoad, MissingFolderAndDirectoryAtTheNameAreLoadErrors)
{
    FareBoardState state;
    const FareLoadResult missing = LoadFareFile(state, fareFilePath(folder() + "/nothing", "12"), 1);
    EXPECT_EQ(missing.outcome, FareLoadOutcome::LoadError);
    EXPECT_TRUE(missing.message.contains(QStringLiteral("フォルダが見つかりません"))) << missing.message.toStdString();

    // A directory named like a fare file has to be reported as such and not as a missing route.
    ASSERT_TRUE(QDir(folder()).mkdir("12.hy3"));
    const FareLoadResult directory = LoadFareFile(state, fareFilePath(folder(), "12"), 1);
    EXPECT_EQ(directory.outcome, FareLoadOutcome::LoadError);
    EXPECT_TRUE(directory.message.contains(QStringLiteral("フォルダがあります"))) << directory.message.toStdString();
    EXPECT_EQ(state.RowCount, 0);
}

TEST_F(FareLoad, FileWithoutReadAccessIsALoadError)
{
    FareBoardState state;
    const QString locked = writeBytes(folder(), "13.hy3", fareFileBytes(3, stopRecords(3)));
    QFile::setPermissions(locked, QFileDevice::Permissions{});
    // Removing the permission bits does not stop a process with root rights. The load would then
    // succeed and the test would fail without a fault in the loader.
    if (::access(QFile::encodeName(locked).constData(), R_OK) == 0)
        GTEST_SKIP() << "running with rights that read any file";
    const FareLoadResult noAccess = LoadFareFile(state, locked, 1);
    EXPECT_EQ(noAccess.outcome, FareLoadOutcome::LoadError);
    EXPECT_TRUE(noAccess.message.contains(QStringLiteral("アクセス"))) << noAccess.message.toStdString();
    EXPECT_EQ(state.RowCount, 0);
}

TEST_F(FareLoad, NameDifferingOnlyInCaseIsFound)
{
    const auto records = stopRecords(3);
    writeBytes(folder(), "12.HY3", fareFileBytes(3, records));
    FareBoardState state;
    // The leading zeros are dropped before the lookup, so 00012 looks for 12.hy3 and finds 12.HY3.
    ASSERT_EQ(LoadFareFile(state, fareFilePath(folder(), "00012"), 1).outcome, FareLoadOutcome::Accepted);
    EXPECT_EQ(state.table.row(1), rowOf(records[0]));
}

TEST_F(FareLoad, ExactNameWinsAndSeveralCaseMatchesPickTheFirstInOrder)
{
    // The files differ in their record counts, so RowCount tells which one was read. The expected
    // winner is written second, which rules out creation order as the reason. The test needs a
    // file system that distinguishes letter case; elsewhere these names would be one file.
    writeBytes(folder(), "12.hY3", fareFileBytes(2, stopRecords(2)));
    writeBytes(folder(), "12.HY3", fareFileBytes(4, stopRecords(4)));
    writeBytes(folder(), "12.Hy3", fareFileBytes(5, stopRecords(5)));
    FareBoardState state;
    ASSERT_EQ(LoadFareFile(state, fareFilePath(folder(), "12"), 1).outcome, FareLoadOutcome::Accepted);
    EXPECT_EQ(state.RowCount, 4); // "12.HY3" sorts first

    // The exact name sorts after the three others because capitals come before small letters, yet
    // it has to win.
    writeBytes(folder(), "12.hy3", fareFileBytes(3, stopRecords(3)));
    ASSERT_EQ(LoadFareFile(state, fareFilePath(folder(), "12"), 1).outcome, FareLoadOutcome::Accepted);
    EXPECT_EQ(state.RowCount, 3);
}

// What may sit at a fare file's name, each tried under the exact name and
// under another letter case: the match must never change what is checked.
struct NameCase
{
    const char *what;
    FareLoadOutcome outcome;
    const char *messagePart; // empty: no message
};

class WhatIsAtTheName : public ::testing::TestWithParam<NameCase>
{
protected:
    QTemporaryDir dir;

    // Puts the thing at dir/name; a FIFO is made by the caller's trap.
    void make(const QString &what, const QString &name)
    {
        const QByteArray at = QFile::encodeName(dir.filePath(name));
        bool made = true;
        if (what == u"regular file")
            writeBytes(dir.path(), name, fareFileBytes(3, stopRecords(3)));
        else if (what == u"folder")
            made = QDir(dir.path()).mkdir(name);
        else if (what == u"link to a regular file")
            made = ::symlink(
                       QFile::encodeName(writeBytes(dir.path(), "real", fareFileBytes(3, stopRecords(3)))).constData(),
                       at.constData())
                   == 0;
        else if (what == u"link to /dev/zero")
            made = ::symlink("/dev/zero", at.constData()) == 0;
        else if (what == u"dangling link")
            made = ::symlink("nowhere", at.constData()) == 0;
        // ASSERT returns from make and not from the calling test, which goes on with nothing at
        // the name. For a kind that is not listed above, made stays true and nothing is created.
        ASSERT_TRUE(made) << what.toStdString() << " at " << at.constData();
    }
};

// Runs the load twice, with the thing at 12.hy3 and then at 12.HY3, while the lookup asks for
// route 12 both times. Outcome and message have to agree, so a match by letter case cannot skip
// the check for a regular file.
TEST_P(WhatIsAtTheName, TheExactNameAndAnotherCaseGiveTheSameOutcomeAndMessage)
{
    const NameCase &c = GetParam();
    QString messages[2];
    const char *names[] = {"12.hy3", "12.HY3"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(names[i]);
        const QString name = QString::fromLatin1(names[i]);
        std::unique_ptr<yoruka::testing::FifoTrap> fifo;
        // The trap has to exist during the load, because it reports whether a reader opened the
        // FIFO. Opening a FIFO for reading can block until a writer appears.
        if (std::string(c.what) == "FIFO")
            fifo = std::make_unique<yoruka::testing::FifoTrap>(dir.filePath(name));
        else
            make(QString::fromLatin1(c.what), name);
        FareBoardState state = earlierRoute(dir.path());
        const FareBoardState before = state;
        const int descriptors = openDescriptors();

        const FareLoadResult r = LoadFareFile(state, fareFilePath(dir.path(), "12"), 1);

        EXPECT_EQ(outcomeName(r.outcome), outcomeName(c.outcome)) << r.message.toStdString();
        EXPECT_TRUE(r.message.contains(QString::fromUtf8(c.messagePart))) << r.message.toStdString();
        if (fifo) {
            EXPECT_FALSE(fifo->blockedAReader()) << "the FIFO was opened";
        }
        if (c.outcome != FareLoadOutcome::Accepted) {
            EXPECT_TRUE(state.table == before.table);
        }
        EXPECT_EQ(openDescriptors(), descriptors);
        messages[i] = r.message;
        // The message may contain the path, which differs between the two rounds. A common
        // placeholder makes the texts comparable.
        messages[i].replace(dir.filePath(name), QStringLiteral("<name>"));
        fifo.reset();
        // remove handles files and links, rmdir the folder; the call that does not fit simply
        // fails. Anything left at 12.hy3 would win over 12.HY3 in the second round, and the other
        // letter case would go untested.
        QFile::remove(dir.filePath(name));
        QDir(dir.path()).rmdir(name);
    }
    EXPECT_EQ(messages[0].toStdString(), messages[1].toStdString());
}

// Links are judged by what they lead to: one to a regular file loads, one to a device is refused,
// and one that leads nowhere counts as a missing route.
INSTANTIATE_TEST_SUITE_P(
    Cases, WhatIsAtTheName,
    ::testing::Values(NameCase{"regular file", FareLoadOutcome::Accepted, ""},
                      NameCase{"link to a regular file", FareLoadOutcome::Accepted, ""},
                      NameCase{"folder", FareLoadOutcome::LoadError, "フォルダがあります"},
                      NameCase{"FIFO", FareLoadOutcome::LoadError, "通常のファイルではないもの"},
                      NameCase{"link to /dev/zero", FareLoadOutcome::LoadError, "通常のファイルではないもの"},
                      NameCase{"dangling link", FareLoadOutcome::NotFound, "指定した系統のデータがありません..."}),
    [](const auto &info) {
        std::string name;
        for (const char *p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST_F(FareLoad, EmptyFolderTextReadsFromTheCurrentDirectory)
{
    writeBytes(folder(), "12.hy3", fareFileBytes(3, stopRecords(3)));
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder()));
    FareBoardState state;
    const FareLoadResult r = LoadFareFile(state, fareFilePath(QString(), "012"), 1);
    // The current directory belongs to the whole process. It is restored before the check so that
    // later tests do not run inside a temporary folder that has been deleted.
    QDir::setCurrent(previous);
    EXPECT_EQ(r.outcome, FareLoadOutcome::Accepted) << r.message.toStdString();
}

struct PathCase
{
    const char *folder;
    const char *digits;
    const char *path;
};

TEST(FarePath, FolderRouteNumberAndExtension)
{
    // Leading zeros go, an empty or all-zero number becomes 0, and a slash is added just where the
    // folder has none. An empty folder gives a relative name without a leading slash.
    const PathCase cases[] = {
        {"fare", "00012", "fare/12.hy3"},        {"fare/", "00012", "fare/12.hy3"}, {"", "00012", "12.hy3"},
        {"/data/fare", "7", "/data/fare/7.hy3"}, {"fare", "", "fare/0.hy3"},        {"fare", "00000", "fare/0.hy3"},
        {"fare", "10", "fare/10.hy3"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fareFilePath(c.folder, c.digits), QString(c.path)) << c.folder << " + " << c.digits;
}

TEST(FarePath, RouteTextKeepsTheExactValueOfLongDigitStrings)
{
    // Thirty digits do not fit a 64-bit integer, so the zeros have to be removed from the text
    // without converting it to a number.
    EXPECT_EQ(routeText("000123456789012345678901234567890"), QStringLiteral("123456789012345678901234567890"));
    EXPECT_EQ(routeText("99999"), QStringLiteral("99999"));
    // Reading ends at the first character that is not a digit, and a text that does not start with
    // one counts as 0.
    EXPECT_EQ(routeText("12a3"), QStringLiteral("12"));
    EXPECT_EQ(routeText("x12"), QStringLiteral("0"));
}

TEST(SectionNumber, TypedDigitsAreLimitedToOneThrough300)
{
    // The section must be below the record count and a table has 301 rows, so 300 is the highest
    // section that can be accepted. Larger numbers are lowered to it, even those too long for an
    // integer. Empty, negative or non-numeric text gives 1.
    const std::pair<const char *, int> cases[] = {
        {"", 1},
        {"0", 1},
        {"000", 1},
        {"1", 1},
        {"2", 2},
        {"007", 7},
        {"299", 299},
        {"300", 300},
        {"301", 300},
        {"999", 300},
        {"99999999999999999999999", 300},
        {"-5", 1},
        {"-999", 1},
        {"abc", 1},
        {" 12 ", 12},
        {"12x", 12},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(sectionNumberFromText(text), expected) << '"' << text << '"';
}

// Column 1 is the name, 2 the ticket number, and column c from 3 to 152 is Data(c - 2). Values are
// converted to the type of the field: the text -32768 becomes a number, and the number 42 becomes
// a name.
TEST(SetFareData, StoresEachColumnInItsField)
{
    FareTable table;
    SetFareData(table, 301, 1, QStringLiteral("終点"));
    SetFareData(table, 301, 2, std::int16_t(17));
    SetFareData(table, 301, 3, std::int16_t(-1));
    SetFareData(table, 301, 152, std::int16_t(32767));
    SetFareData(table, 1, 2, QStringLiteral("-32768"));
    SetFareData(table, 1, 1, std::int16_t(42));
    EXPECT_EQ(table.row(301).StopName, QStringLiteral("終点"));
    EXPECT_EQ(table.row(301).TicketNumber, 17);
    EXPECT_EQ(table.row(301).Data(1), -1);
    EXPECT_EQ(table.row(301).Data(150), 32767);
    EXPECT_EQ(table.row(1).TicketNumber, -32768);
    EXPECT_EQ(table.row(1).StopName, QStringLiteral("42"));
}

TEST(SetFareData, OutOfRangeSubscriptRaisesAndStoresNothing)
{
    // Valid rows are 1 to 301 and valid columns 1 to 152; the cases lie just outside. With {-1, 3}
    // the text x would not suit a number column either, and the subscript error has to come first.
    const std::pair<int, int> cases[] = {{302, 1}, {1, 153}, {0, 1}, {1, 0}, {-1, 3}};
    for (const auto &[row, column] : cases) {
        FareTable table;
        EXPECT_THROW(SetFareData(table, row, column, QStringLiteral("x")), SubscriptOutOfRange) << row << "," << column;
        EXPECT_THROW(SetFareData(table, row, column, std::int16_t(5)), SubscriptOutOfRange) << row << "," << column;
        EXPECT_TRUE(table == FareTable{});
    }
}

TEST(SetFareData, TextThatIsNoNumberRaisesForNumberColumns)
{
    FareTable table;
    // Here the whole text must be a number, whereas a section text such as 12x is read up to its
    // first other character. A value of 32768 raises too and does not wrap to a negative fare.
    EXPECT_THROW(SetFareData(table, 1, 2, QStringLiteral("12円")), TypeMismatch);
    EXPECT_THROW(SetFareData(table, 1, 3, QStringLiteral("32768")), TypeMismatch);
    EXPECT_TRUE(table == FareTable{});
}

TEST(ClearFareData, EmptiesEveryRow)
{
    FareTable table;
    // The first field of the first row and the last field of the last row are filled, so a clear
    // that stops one short at either end is noticed.
    SetFareData(table, 1, 1, QStringLiteral("駅前"));
    SetFareData(table, 301, 152, std::int16_t(9));
    ClearFareData(table);
    EXPECT_TRUE(table == FareTable{});
}

} // namespace
