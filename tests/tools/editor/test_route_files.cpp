// A route's two files: opened as the simulator finds them, saved together and
// byte-identical when unchanged, errors naming the file, and what code page
// 932 cannot hold refused.

#include "tools/editor/RouteDocument.h"
#include "tools/editor/RouteFiles.h"

#include "board/AnnouncementFile.h"
#include "files/FolderLock.h"
#include "tools/editor/editor_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace yoruka::editor {
namespace {

using testing::readAll;
using testing::writeAll;

// YORUKA_BINARY_DIR has to be a plain string literal, because it is joined to the text beside it
// at compile time.
QString builtExample(const QString &name)
{
    return QStringLiteral(YORUKA_BINARY_DIR "/examples/") + name;
}

// The sample route and the routes the build imports from the demo feed.
TEST(RouteFiles, BuiltRoutesSaveByteIdentical)
{
    // Route 12 is the one checked further down for having no readings; the others go only through
    // the byte comparison.
    for (const char *number : {"12", "31", "32", "33", "34"}) {
        SCOPED_TRACE(number);
        const QString route = QString::fromLatin1(number);
        const QByteArray fare = readAll(builtExample(route + QStringLiteral(".hy3")));
        const QByteArray tape = readAll(builtExample(route + QStringLiteral("tp.csv")));
        // Without these two checks, an example that was not built could compare equal to an output
        // that was not written, both being empty.
        ASSERT_FALSE(fare.isEmpty()) << "the build makes examples/" << number << ".hy3";
        ASSERT_FALSE(tape.isEmpty());

        RouteDocument document;
        QString error;
        ASSERT_TRUE(document.open(builtExample(route + QStringLiteral(".hy3")), &error)) << error.toStdString();
        EXPECT_TRUE(document.isClean());
        EXPECT_EQ(document.routeNumber(), route);
        // The copy goes to an empty folder, so what is read back below can only come from this
        // save.
        QTemporaryDir out;
        ASSERT_TRUE(document.saveAs(out.path(), route, &error)) << error.toStdString();
        EXPECT_EQ(readAll(out.filePath(route + QStringLiteral(".hy3"))), fare);
        EXPECT_EQ(readAll(out.filePath(route + QStringLiteral("tp.csv"))), tape);
        // The routes imported from the feed have their names in other languages beside them.
        const QByteArray names = readAll(builtExample(route + QStringLiteral(".names.csv")));
        EXPECT_EQ(readAll(out.filePath(route + QStringLiteral(".names.csv"))), names);
        // And their destination signs.
        const QByteArray signs = readAll(builtExample(route + QStringLiteral(".signs.txt")));
        EXPECT_EQ(readAll(out.filePath(route + QStringLiteral(".signs.txt"))), signs);
        // The fare data and the announcements are always written; the names and the signs add one
        // file each only if the source has them. A route with names but no signs must leave 2 + 1
        // + 0 = 3 files. This catches an empty extra file, which the comparisons above would let
        // through.
        EXPECT_EQ(QDir(out.path()).entryList(QDir::Files).size(), 2 + !names.isEmpty() + !signs.isEmpty());
        if (route == QStringLiteral("12")) {
            // Its records are written by hand, one ahead of the stops from the
            // welcome on: none is taken for a reading.
            for (int k = 0; k < document.stopCount(); ++k)
                EXPECT_EQ(document.stop(k).reading, QString()) << k;
        }
    }
}

// The demo feed gives readings; they come back from the announcement file
// and drive the records after a rename.
TEST(RouteFiles, ReadingsSurviveSaveAndReopen)
{
    RouteDocument document;
    ASSERT_TRUE(document.open(builtExample(QStringLiteral("31.hy3"))));
    int withReading = 0;
    for (int k = 0; k < document.stopCount(); ++k)
        withReading += document.stop(k).reading.isEmpty() ? 0 : 1;
    // An example without readings would make the rest of the test prove nothing, so it stops here.
    ASSERT_GT(withReading, 0);
    for (int i = 0; i < document.announcementCount(); ++i)
        EXPECT_TRUE(document.announcement(i).followsReading) << i;

    // A stop's name and reading changed, one record hand-edited.
    QTemporaryDir out;
    // Stops and records share a 0-based index: record 1 speaks of stop 1. After these two edits,
    // record 1 is composed from the new reading.
    document.setStopField(1, NameField, QStringLiteral("新町"));
    document.setStopField(1, ReadingField, QStringLiteral("しんまち"));
    // With its reading cleared, stop 2 still has a composed record, now made from its name. That
    // is why, after reopening, the reading is empty and yet followsReading is true.
    document.setStopField(2, ReadingField, QString());
    // This text has the form of a composed record with kana in the place of the name, which can be
    // taken for a reading when the file is read. Record 3 is therefore compared by its text below
    // and not by its followsReading flag.
    document.setAnnouncementText(3, QStringLiteral("次は、しやくしょです。"));
    ASSERT_TRUE(document.saveAs(out.path(), QStringLiteral("7")));
    const RouteContent saved = document.content();

    RouteDocument reopened;
    ASSERT_TRUE(reopened.open(out.filePath(QStringLiteral("7.hy3"))));
    EXPECT_EQ(reopened.stop(1).reading, QStringLiteral("しんまち"));
    EXPECT_EQ(reopened.stop(2).reading, QString());
    EXPECT_TRUE(reopened.announcement(2).followsReading);
    // The texts must agree whether a record was composed from the stop or typed by hand.
    for (int i = 0; i < reopened.announcementCount(); ++i)
        EXPECT_EQ(reopened.announcementText(i), document.announcementText(i)) << i;
    EXPECT_EQ(reopened.destination(), saved.destination);
}

// The announcement file has no column for readings or for the destination. routeFromFiles gets
// them back by matching each record's text against the form that belongs to its position: the
// welcome with the destination first, the terminus form last, the plain form between them.
TEST(RouteFiles, RecordsRecognisedByTheirPlace)
{
    RouteContent route = testing::numberedRoute(3);
    route.stops[2].reading = QStringLiteral("おんせん");
    route.destination = QStringLiteral("温泉郷");
    const std::vector<board::AnnouncementRecord> records = announcementRecords(route);
    EXPECT_EQ(records[0].Text,
              QStringLiteral("ご乗車ありがとうございます。このバスは温泉郷行きです。次は、停留所1です。"));
    // The fare rows and the records are the only input here, so the destination 温泉郷 and the
    // reading おんせん must have been recovered from the texts of the first and the last record.
    EXPECT_EQ(routeFromFiles(fareRows(route), records), route);

    // A text of another place's form does not follow: the last stop's text
    // at the second record.
    std::vector<board::AnnouncementRecord> moved = records;
    moved[1].Text = QStringLiteral("次は、終点、にばんです。");
    const RouteContent back = routeFromFiles(fareRows(route), moved);
    // An unrecognised text is kept word for word as the record's own, and the stop gets no reading
    // from it.
    EXPECT_FALSE(back.announcements[1].followsReading);
    EXPECT_EQ(back.stops[1].reading, QString());
    EXPECT_EQ(back.announcements[1].text, moved[1].Text);

    // Another stop's name is no reading; kana is.
    for (const auto &[said, reading] :
         {std::pair{"次は、市役所前です。", ""}, std::pair{"次は、しやくしょです。", "しやくしょ"}}) {
        // Both texts have the right form for a middle stop whose name is 停留所2. 市役所前 is neither
        // that name nor kana, so the record stands as hand-written; しやくしょ is kana, so it becomes
        // the stop's reading and the record follows it.
        std::vector<board::AnnouncementRecord> written = records;
        written[1].Text = QString::fromUtf8(said);
        const RouteContent heard = routeFromFiles(fareRows(route), written);
        EXPECT_EQ(heard.stops[1].reading, QString::fromUtf8(reading)) << said;
        // The first byte of the expected reading is zero only for the empty string, so this
        // expects the record to follow exactly when a reading is expected.
        EXPECT_EQ(heard.announcements[1].followsReading, *reading != 0) << said;
        EXPECT_EQ(announcementText(heard, 1), written[1].Text) << said;
    }
}

TEST(RouteFiles, FilesAreFoundInAnyLetterCaseAndSavedInPlace)
{
    QTemporaryDir dir;
    QString error;
    RouteContent route = testing::numberedRoute(3);
    ASSERT_TRUE(saveRoute(route, dir.path(), QStringLiteral("5"), error)) << error.toStdString();
    // On a file system that tells letter case apart, neither file now has the name that the save
    // gave it or that open is asked for below.
    ASSERT_TRUE(QFile::rename(dir.filePath(QStringLiteral("5.hy3")), dir.filePath(QStringLiteral("5.HY3"))));
    ASSERT_TRUE(QFile::rename(dir.filePath(QStringLiteral("5tp.csv")), dir.filePath(QStringLiteral("5TP.CSV"))));

    RouteDocument document;
    ASSERT_TRUE(document.open(dir.filePath(QStringLiteral("5.hy3")), &error)) << error.toStdString();
    EXPECT_TRUE(document.isClean());
    document.setStopField(0, NameField, QStringLiteral("駅前"));
    EXPECT_FALSE(document.isClean());
    // Undoing back to the state that was opened makes the document clean again; the redo brings
    // the change back so that the save has something to write.
    document.undoStack()->undo();
    EXPECT_TRUE(document.isClean());
    document.undoStack()->redo();
    ASSERT_TRUE(document.save(&error)) << error.toStdString();
    EXPECT_TRUE(document.isClean());
    // The save must write to the names found on disk. A second pair in lower case would leave two
    // versions of route 5 in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("5.HY3"), QStringLiteral("5TP.CSV")}));
    RouteDocument reopened;
    ASSERT_TRUE(reopened.open(dir.filePath(QStringLiteral("5.HY3"))));
    EXPECT_EQ(reopened.stop(0).row.StopName, QStringLiteral("駅前"));
}

TEST(RouteFiles, MissingAnnouncementFileGivesTheDefaultsUnsaved)
{
    QTemporaryDir dir;
    QString error;
    ASSERT_TRUE(saveRoute(testing::numberedRoute(4), dir.path(), QStringLiteral("8"), error));
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("8tp.csv"))));
    RouteDocument document;
    ASSERT_TRUE(document.open(dir.filePath(QStringLiteral("8.hy3")), &error)) << error.toStdString();
    // One record is made for each of the four stops, and the last one uses the terminus form.
    EXPECT_EQ(document.announcementCount(), 4);
    EXPECT_EQ(document.announcementText(3), QStringLiteral("次は、終点、停留所4です。"));
    // The records made on opening are in no file yet. The document counts as changed so that the
    // user is led to save them, and the save below then creates the file.
    EXPECT_FALSE(document.isClean());
    ASSERT_TRUE(document.save(&error));
    EXPECT_TRUE(document.isClean());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("8tp.csv"))));
}

TEST(RouteFiles, OpenErrorsNameTheFileAndTheCause)
{
    QTemporaryDir dir;
    QString error;
    ASSERT_TRUE(saveRoute(testing::numberedRoute(2), dir.path(), QStringLiteral("3"), error));
    // Route 4 gets a sound fare file, so its failure can only come from the announcements written
    // next, where x stands in place of a flag.
    ASSERT_TRUE(writeAll(dir.filePath(QStringLiteral("4.hy3")), readAll(dir.filePath(QStringLiteral("3.hy3")))));
    ASSERT_TRUE(writeAll(dir.filePath(QStringLiteral("4tp.csv")), "\"a\",x,1\r\n\"b\",1,1\r\n"));
    // The first two bytes give a stop count of 2, low byte first, and the third is half of the
    // first name's length. The size is passed explicitly because the data holds a zero byte, at
    // which a plain C string would end.
    ASSERT_TRUE(writeAll(dir.filePath(QStringLiteral("6.hy3")), QByteArray("\x02\x00\x03", 3)));
    // The content is sound here; the file name has no route number in it.
    ASSERT_TRUE(writeAll(dir.filePath(QStringLiteral("route.hy3")), readAll(dir.filePath(QStringLiteral("3.hy3")))));
    struct Case
    {
        const char *file;
        const char *named; // in the message
        const char *cause;
    };
    // The message must name the file at fault, which is not always the one asked for: opening
    // 4.hy3 fails on 4tp.csv. An empty cause matches any message, so those rows check the file
    // name only.
    const Case cases[] = {
        {"route.hy3", "route.hy3", "系統番号"},
        {"9.hy3", "9.hy3", ""},
        {"4.hy3", "4tp.csv", "フラグ"},
        {"6.hy3", "6.hy3", ""},
    };
    for (const Case &c : cases) {
        RouteDocument document;
        // The document starts with content of its own, so that a failed open that had already
        // replaced part of it would show in the comparison with before.
        document.replaceContent(testing::numberedRoute(2), QStringLiteral("start"));
        const RouteContent before = document.content();
        QString why;
        EXPECT_FALSE(document.open(dir.filePath(QString::fromLatin1(c.file)), &why)) << c.file;
        EXPECT_TRUE(why.contains(QString::fromLatin1(c.named))) << c.file << ": " << why.toStdString();
        EXPECT_TRUE(why.contains(QString::fromUtf8(c.cause))) << c.file << ": " << why.toStdString();
        EXPECT_EQ(document.content(), before) << c.file;
    }
}

TEST(RouteFiles, WhatShiftJisCannotHoldIsNamedAndNotSaved)
{
    struct Case
    {
        QString text;
        QString unwritable;
    };
    // Each unwritable character is listed once, in the order of first appearance: 🚌a🚌b😀 gives 🚌😀.
    // ① has a code in code page 932 and passes. 𠮷 and the emoji take two UTF-16 units each in a
    // QString, so they must be handled as pairs and not unit by unit.
    const Case cases[] = {
        {"本町①丁目", ""},
        {"𠮷野家前", "𠮷"},
        {"🚌a🚌b😀", "🚌😀"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(unwritableCharacters(c.text), c.unwritable) << c.text.toStdString();
    // Only the character at fault is quoted, not the whole name.
    EXPECT_EQ(unwritableMessage(QStringLiteral("𠮷野家")), QStringLiteral("「𠮷」 は Shift_JIS で保存できません"));

    QTemporaryDir dir;
    RouteDocument document;
    document.replaceContent(testing::numberedRoute(3), QStringLiteral("start"));
    // Indexes count from 0 but messages count from 1, so stop 1 is reported as 停留所 2, and record 2
    // below as 放送 3.
    document.setStopField(1, NameField, QStringLiteral("𠮷野家前"));
    QString error;
    EXPECT_FALSE(document.saveAs(dir.path(), QStringLiteral("2"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("停留所 2"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("𠮷"))) << error.toStdString();
    // The name is put right first, so the second refusal can only come from the announcement text.
    document.undoStack()->undo();
    document.setAnnouncementText(2, QStringLiteral("終点🚌"));
    EXPECT_FALSE(document.saveAs(dir.path(), QStringLiteral("2"), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("放送 3"))) << error.toStdString();
    // The texts are refused before anything is written: no file of the pair is left behind, and
    // the document does not take the folder as its own.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(document.hasFile());
}

TEST(RouteFiles, CsvExportReadsBackAsTheSameRows)
{
    RouteContent route = testing::numberedRoute(3);
    // Fares are kept by ticket number from 1 to 150. Setting one at each end shows a column lost
    // or shifted at either edge.
    route.stops[2].row.Data(1) = 230;
    route.stops[1].row.Data(150) = 12;
    for (const board::CsvEncoding encoding :
         {board::CsvEncoding::Utf8, board::CsvEncoding::Utf8WithBom, board::CsvEncoding::Cp932}) {
        RouteContent back;
        QString error;
        ASSERT_TRUE(routeFromCsv(routeToCsv(route, encoding), back, error)) << error.toStdString();
        // Only the fare rows are compared, since the export is a table of stops and fares and does
        // not carry the announcements.
        EXPECT_EQ(fareRows(back), fareRows(route));
    }
    RouteContent none;
    QString error;
    // A header without fare columns and with no stops after it is refused, and the message says
    // which line is at fault.
    EXPECT_FALSE(routeFromCsv("StopName,TicketNumber\n", none, error));
    EXPECT_TRUE(error.contains(QStringLiteral("line 1"))) << error.toStdString();
}

} // namespace
} // namespace yoruka::editor

namespace yoruka::editor {
namespace {

// A route whose announcement file has more records than lines: the route
// opens with the records that could be read, or with records made anew.
// A save waits for an import writing into the same folder, then gives up
// naming the folder, and writes nothing among the import's files.
TEST(RouteFiles, ASaveDoesNotWriteWhileAnotherProgramHoldsTheFolder)
{
    QTemporaryDir dir;
    files::FolderLock importing;
    QString error;
    // The lock is held by a separate object, as an import would hold it, so saveRoute has to
    // compete for the folder with a lock of its own.
    ASSERT_TRUE(importing.take(dir.path(), files::kFolderLockWait, error)) << error.toStdString();
    // This call blocks until the wait for the lock runs out, so the test takes at least that long.
    EXPECT_FALSE(saveRoute(testing::numberedRoute(2), dir.path(), QStringLiteral("6"), error));
    EXPECT_TRUE(error.contains(dir.path())) << error.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("6.hy3"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("6tp.csv"))));

    importing.release();
    // The same call succeeds once the folder is free, which shows that the lock alone had stopped
    // it.
    EXPECT_TRUE(saveRoute(testing::numberedRoute(2), dir.path(), QStringLiteral("6"), error)) << error.toStdString();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("6.hy3"))));
}

TEST(RouteFiles, ABrokenAnnouncementFileOpensTheRouteToRepairIt)
{
    QTemporaryDir dir;
    QString error;
    ASSERT_TRUE(saveRoute(testing::numberedRoute(3), dir.path(), QStringLiteral("4"), error));
    // Three lines hold four records, because the third line carries both c and d.
    ASSERT_TRUE(writeAll(dir.filePath(QStringLiteral("4tp.csv")), "\"a\",0,1\r\n\"b\",1,1\r\n\"c\",1,1,\"d\",1,1\r\n"));
    const QString fare = dir.filePath(QStringLiteral("4.hy3"));

    RouteDocument strict;
    // Without a choice of what to do about broken announcements, open refuses the route.
    EXPECT_FALSE(strict.open(fare, &error));

    RouteDocument readable;
    QString problem;
    ASSERT_TRUE(readable.open(fare, &error, BrokenAnnouncements::KeepReadable, &problem)) << error.toStdString();
    EXPECT_TRUE(problem.contains(QStringLiteral("4tp.csv"))) << problem.toStdString();
    EXPECT_TRUE(problem.contains(QStringLiteral("行の数より多くのレコードがあります"))) << problem.toStdString();
    EXPECT_EQ(readable.stopCount(), 3);
    // Three records are kept for the three stops; d, the one beyond the number of lines, is
    // dropped.
    ASSERT_EQ(readable.announcementCount(), 3);
    EXPECT_EQ(readable.announcementText(2), QStringLiteral("c"));
    // What is in memory no longer matches the file, so the document is changed from the start and
    // can be saved without a further edit.
    EXPECT_FALSE(readable.isClean());
    // Saved, the file is sound again.
    ASSERT_TRUE(readable.save(&error)) << error.toStdString();
    // The document that refused the file before now opens it in the same strict way.
    EXPECT_TRUE(strict.open(fare, &error)) << error.toStdString();

    ASSERT_TRUE(writeAll(dir.filePath(QStringLiteral("4tp.csv")), "\"a\",x,1\r\n"));
    RouteDocument remade;
    ASSERT_TRUE(remade.open(fare, &error, BrokenAnnouncements::Regenerate, &problem));
    EXPECT_TRUE(problem.contains(QStringLiteral("フラグ"))) << problem.toStdString();
    // Nothing of the broken file is used: the records are composed from the stops, three for three
    // stops, although the file had one line.
    ASSERT_EQ(remade.announcementCount(), 3);
    EXPECT_EQ(remade.announcementText(2), QStringLiteral("次は、終点、停留所3です。"));
    EXPECT_FALSE(remade.isClean());
}

} // namespace
} // namespace yoruka::editor
