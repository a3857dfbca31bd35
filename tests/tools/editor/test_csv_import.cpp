// A route imported from a spreadsheet's CSV: the readings it has are kept
// for the announcements, and a refusal names the file and the column in
// Japanese, as every message of the editor.
#include "tools/editor/RouteDocument.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace yoruka::editor;

namespace {

QString writeText(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

TEST(CsvImport, ReadingsGoToTheStopsAndTheirAnnouncements)
{
    QTemporaryDir dir;
    const QString csv = writeText(dir, QStringLiteral("route.csv"),
                                  "StopName,TicketNumber,Data1,Data2,読み,,\r\n"
                                  "駅前,1,,,えきまえ,,\r\n"
                                  "市役所,2,170,,,,\r\n"
                                  "温泉,3,210,170,\"おん\"\"せん\",,\r\n"
                                  ",,,,,,\r\n");
    RouteDocument document;
    QString error;
    ASSERT_TRUE(document.importCsv(csv, &error)) << error.toStdString();
    ASSERT_EQ(document.stopCount(), 3);
    EXPECT_EQ(document.stop(0).reading, QStringLiteral("えきまえ"));
    EXPECT_EQ(document.stop(1).reading, QString());
    EXPECT_EQ(document.stop(2).reading, QStringLiteral("おんせん")); // a quote would end the text
    EXPECT_EQ(document.stop(2).row.Data(2), 170);
    EXPECT_EQ(document.announcementText(0),
              QStringLiteral("ご乗車ありがとうございます。このバスはおんせん行きです。次は、えきまえです。"));

    // Written out again, the readings come along and read back the same.
    const QString again = dir.filePath(QStringLiteral("again.csv"));
    ASSERT_TRUE(document.exportCsv(again, yoruka::board::CsvEncoding::Cp932, &error)) << error.toStdString();
    RouteDocument back;
    ASSERT_TRUE(back.importCsv(again, &error)) << error.toStdString();
    EXPECT_EQ(back.content(), document.content());
}

TEST(CsvImport, AMissingColumnIsNamedInJapanese)
{
    // As the editor's start loads it (the test program does not sit in bin/).
    auto *japanese = new QTranslator;
    ASSERT_TRUE(japanese->load(QStringLiteral("yoruka-tools_ja"),
                               QStringLiteral(YORUKA_BINARY_DIR "/share/yoruka/translations")));
    QCoreApplication::installTranslator(japanese);
    QTemporaryDir dir;
    const QString csv = writeText(dir, QStringLiteral("fares.csv"), "StopName,Data1\n駅前,170\n");
    const QString misspelt = writeText(dir, QStringLiteral("typo.csv"), "StopName,TicketNumber,Dta1\n駅前,1,170\n");
    RouteDocument document;
    QString missing;
    QString unknown;
    EXPECT_FALSE(document.importCsv(csv, &missing));
    EXPECT_FALSE(document.importCsv(misspelt, &unknown));
    QCoreApplication::removeTranslator(japanese);
    delete japanese;
    EXPECT_TRUE(missing.startsWith(csv)) << missing.toStdString();
    EXPECT_TRUE(missing.contains(QStringLiteral("見出しに列 TicketNumber がありません"))) << missing.toStdString();
    EXPECT_TRUE(unknown.contains(QStringLiteral("「Dta1」"))) << unknown.toStdString();
    for (const QString &message : {missing, unknown})
        EXPECT_FALSE(message.contains(QStringLiteral("line"))) << message.toStdString();
    EXPECT_EQ(document.stopCount(), 0);
}

} // namespace
