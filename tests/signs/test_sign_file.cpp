// A route's destination signs file: written and read back, bad lines refused
// with the file and line, a route without one given signs from its stops.

#include "signs/SignFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace yoruka::signs {
namespace {

// Contents the encoder must accept. The stages start at stops 1, 8 and 301, the last being the
// highest stop allowed, and the middle one has no via text.
SignContents sample()
{
    SignContents c;
    c.number = QStringLiteral("12");
    c.numberBackground = qRgb(0x1e, 0x6f, 0xb8);
    c.numberText = qRgb(0xff, 0xff, 0xff);
    c.colours = SignColours::Full;
    c.stages = {{1, QStringLiteral("ＪＲ桜川駅"), QStringLiteral("市役所・中央図書館")},
                {8, QStringLiteral("中央図書館"), {}},
                {301, QStringLiteral("終点"), QStringLiteral("a")}};
    return c;
}

TEST(SignFile, WrittenReadBackAndWrittenAgainAlike)
{
    QByteArray bytes;
    QString error;
    ASSERT_TRUE(encodeSignFile(sample(), bytes, error)) << error.toStdString();
    EXPECT_TRUE(bytes.contains("from=8\r\ndestination=中央図書館\r\n"));
    SignContents back;
    ASSERT_TRUE(parseSignFile(bytes, QStringLiteral("12.signs.txt"), back, error)) << error.toStdString();
    EXPECT_EQ(back, sample());
    // Encoding the parsed contents again must give the same bytes, so a file that is loaded and
    // saved unchanged stays identical.
    QByteArray again;
    ASSERT_TRUE(encodeSignFile(back, again, error));
    EXPECT_EQ(again, bytes);
}

TEST(SignFile, HandWrittenFormsAreRead)
{
    // A byte order mark, a note, a blank line, blanks around "=" and plain "\n" ends are accepted,
    // and number may follow destination as long as no "from" came before it. The colours and the
    // out-of-service text are left out and take their defaults.
    const QByteArray text = "\xEF\xBB\xBF# my route\n\n  destination =  本町 \nvia=市役所・・中央図書館\n"
                            "number=7\nfrom=3\ndestination=駅\n";
    SignContents c;
    QString error;
    ASSERT_TRUE(parseSignFile(text, QStringLiteral("f"), c, error)) << error.toStdString();
    EXPECT_EQ(c.number, QStringLiteral("7"));
    EXPECT_EQ(c.colours, SignColours::Amber);
    EXPECT_EQ(c.outOfService, QStringLiteral("回送"));
    ASSERT_EQ(c.stages.size(), 2u);
    EXPECT_EQ(c.stages[0].destination, QStringLiteral("本町"));
    // The doubled separator gives no empty stop between the two names.
    EXPECT_EQ(c.stages[0].viaStops(), (QStringList{QStringLiteral("市役所"), QStringLiteral("中央図書館")}));
    EXPECT_EQ(c.stages[1].fromStop, 3);
}

TEST(SignFile, BadLinesAreRefusedByFileAndLine)
{
    const struct
    {
        const char *text;
        const char *message;
    } cases[] = {
        {"destination=a\nnonsense\n", "f: line 2: not \"key=value\""},
        {"destination=a\ncolour=red\n", "f: line 2: unknown key \"colour\""},
        {"destination=a\ncolours=red\n", "f: line 2: colours is amber, white or full, not \"red\""},
        {"destination=a\nnumber-text=#12345g\n", "f: line 2: \"#12345g\" is no colour (#rrggbb)"},
        {"destination=a\ndestination=b\n", "f: line 2: \"destination\" is given twice"},
        {"number=1\ndestination=a\nnumber=2\n", "f: line 3: \"number\" is given twice"},
        {"destination=a\nfrom=2\ndestination=b\nnumber=3\n", "f: line 4: \"number\" belongs before the first \"from\""},
        {"destination=a\nfrom=1\n", "f: line 2: from is a stop after 1 and at most 301, not \"1\""},
        {"destination=a\nfrom=302\n", "f: line 2: from is a stop after 1 and at most 301, not \"302\""},
        {"destination=a\nfrom=02\n", "f: line 2: from is a stop after 1 and at most 301, not \"02\""},
        {"destination=a\nfrom=5\nvia=x\n", "f: line 4: a destination is missing"},
        {"number=1\nfrom=2\n", "f: line 2: a destination is missing before \"from\""},
        {"", "f: line 1: a destination is missing"},
        {"destination=\n", "f: line 1: the destination is empty"},
        {"number=123456789\ndestination=a\n", "f: line 1: the number is longer than 8 characters"},
        {"destination=a\xff\n", "f: line 1: bytes that are not UTF-8"},
        {"destination=a\rb\n", "f: line 1: the value holds a control character"},
    };
    for (const auto &c : cases) {
        SignContents contents;
        QString error;
        EXPECT_FALSE(parseSignFile(QByteArray(c.text), QStringLiteral("f"), contents, error)) << c.text;
        EXPECT_EQ(error.toStdString(), c.message) << c.text;
        // Good lines before the bad one must leave nothing behind in the contents.
        EXPECT_EQ(contents, SignContents()) << c.text;
    }
}

TEST(SignFile, ContentsTheReaderWouldRefuseAreNotWritten)
{
    SignContents noStage = sample();
    noStage.stages.clear();
    // The stages would start at 1, 8 and 5, but their stops have to rise.
    SignContents backwards = sample();
    backwards.stages[2].fromStop = 5;
    SignContents padded = sample();
    // The reader trims blanks around a value, so " x" would come back as "x"; the encoder refuses
    // it instead of altering it.
    padded.stages[1].destination = QStringLiteral(" x");
    for (const SignContents &c : {noStage, backwards, padded}) {
        QByteArray bytes;
        QString error;
        EXPECT_FALSE(encodeSignFile(c, bytes, error));
        EXPECT_FALSE(error.isEmpty());
    }
}

TEST(SignFile, FileBesideTheRouteReadMissingOrRefused)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    // The leading zeros are dropped: route 0012 has its signs in 12.signs.txt.
    const QString path = signFilePath(folder, QStringLiteral("0012"));
    EXPECT_TRUE(path.endsWith(QStringLiteral("/12.signs.txt")));
    SignContents c;
    QString error;
    // Missing is kept apart from Refused, so a route without signs can be told from one whose file
    // is wrong.
    EXPECT_EQ(readSignFile(path, c, error), SignFileRead::Missing);
    ASSERT_TRUE(writeSignFile(path, sample(), error)) << error.toStdString();
    EXPECT_EQ(readSignFile(path, c, error), SignFileRead::Loaded);
    EXPECT_EQ(c, sample());

    QFile bad(path);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("destination=a\nfrom=x\n");
    // Closing flushes the bytes, without which the read below could still find an empty file.
    bad.close();
    EXPECT_EQ(readSignFile(path, c, error), SignFileRead::Refused);
    EXPECT_TRUE(error.startsWith(path + QStringLiteral(": line 2: "))) << error.toStdString();
    EXPECT_EQ(readSignFile(dir.path(), c, error), SignFileRead::Refused); // a folder is no file
}

TEST(SignContents, FaceFollowsTheStageAndTheService)
{
    const SignContents c = sample();
    // A stage lasts until the next one's first stop: 7 still belongs to the stage from 1, while 8
    // already shows the stage from 8.
    const SignFace first = signFaceAt(c, 7, SignService::InService);
    EXPECT_EQ(first.number, QStringLiteral("12"));
    EXPECT_EQ(first.destination, QStringLiteral("ＪＲ桜川駅"));
    EXPECT_EQ(first.via.size(), 2);
    const SignFace later = signFaceAt(c, 8, SignService::InService);
    EXPECT_EQ(later.destination, QStringLiteral("中央図書館"));
    EXPECT_TRUE(later.via.isEmpty());
    // Out of service replaces the route's number and destination with the out-of-service text,
    // whatever the stop.
    const SignFace out = signFaceAt(c, 8, SignService::OutOfService);
    EXPECT_TRUE(out.outOfService);
    EXPECT_TRUE(out.number.isEmpty());
    EXPECT_EQ(out.destination, QStringLiteral("回送"));
    SignContents dark = c;
    // Without such a text the sign goes dark.
    dark.outOfService.clear();
    EXPECT_TRUE(signFaceAt(dark, 1, SignService::OutOfService).dark);

    // The stop's name ends in a blank, which has to be trimmed here because the encoder refuses
    // padded destinations, as the last check confirms. The single destination holds for later
    // stops too, such as 5.
    const SignContents made = defaultSignContents(QStringLiteral("31"), QStringLiteral("ＪＲ桜川駅 "));
    EXPECT_EQ(signFaceAt(made, 5, SignService::InService).destination, QStringLiteral("ＪＲ桜川駅"));
    EXPECT_EQ(made.number, QStringLiteral("31"));
    QByteArray bytes;
    QString error;
    EXPECT_TRUE(encodeSignFile(made, bytes, error)) << error.toStdString();
}

} // namespace
} // namespace yoruka::signs
