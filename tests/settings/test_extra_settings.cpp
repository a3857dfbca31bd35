/*
 * Pins down how sections of key=value lines become typed settings and turn back into bytes. The
 * KeyFile tests parse bytes, look values up and encode them again. The ExtraSettings tests work
 * one level higher: they read a path, change values through the setters, call writeIfChanged and
 * then compare the exact bytes on disk or read them into a second object. Two rules run through
 * them: setting a value that is already held is no change, and an object without changes writes no
 * file. Values outside their range are brought to its nearest end, both when set and when read.
 */
#include "settings/ExtraSettings.h"
#include "settings/KeyFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPoint>
#include <QTemporaryDir>

#include <optional>

using namespace yoruka::settings;

namespace {

// Gives empty bytes for a file that can't be opened, so a missing file looks like an empty one;
// tests for absence use QFile::exists instead.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces whatever the file held, since WriteOnly truncates it. A failed ASSERT leaves this
// helper but not the test that called it.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class ExtraSettingsFile : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    // Names the file without creating it, so a test starts with a missing file unless it calls
    // writeBytes.
    QString path() const { return dir.filePath(QStringLiteral("yoruka-extra.ini")); }
};

} // namespace

TEST(KeyFile, KeepsUnknownSectionsAndKeysInTheirOrder)
{
    // The input mixes a byte order mark, a note, both kinds of line end, blanks around "=" and a
    // [signs] section given twice. Encoding drops the mark and the note, ends lines with "\n",
    // puts a blank line after a section and joins the second [signs] to the first, so side=off
    // lands right after front=on.
    const QByteArray bytes = "\xEF\xBB\xBF# a note\r\n[signs]\r\nfront=on\r\n\r\n[panel]\nlanguages=en,ko\n"
                             "future-key = 〇〇\n[signs]\nside=off\n";
    KeyFile file;
    QString error;
    ASSERT_TRUE(KeyFile::parse(bytes, file, error)) << error.toStdString();
    EXPECT_EQ(file.value("signs", "side"), "off");
    EXPECT_EQ(file.value("panel", "future-key"), "〇〇");
    EXPECT_EQ(file.encode(), QByteArray("[signs]\nfront=on\nside=off\n\n[panel]\nlanguages=en,ko\n"
                                        "future-key=〇〇\n\n"));
    KeyFile again;
    ASSERT_TRUE(KeyFile::parse(file.encode(), again, error));
    // Equality holds although the note was lost, so notes are no part of what a KeyFile compares.
    EXPECT_EQ(again, file);
}

TEST(KeyFile, AByteOrderMarkInsideTheTextIsKeptAsACharacter)
{
    // Only the file's own mark at its start is passed over.
    KeyFile file;
    QString error;
    // The second mark stands behind a blank. The blank is trimmed but the mark is not, so the key
    // is U+FEFF followed by k.
    ASSERT_TRUE(KeyFile::parse("\xEF\xBB\xBF[a]\n \xEF\xBB\xBFk=v\n", file, error)) << error.toStdString();
    EXPECT_EQ(file.value("a", QStringLiteral("\uFEFFk")), "v");
    const QByteArray written = file.encode();
    KeyFile back;
    ASSERT_TRUE(KeyFile::parse(written, back, error)) << error.toStdString();
    EXPECT_EQ(back, file);
}

TEST(KeyFile, RefusesLinesOfNoKindWithTheirNumber)
{
    // Blank lines count towards the number: in the second case the bad line is the third, after
    // the section and an empty line.
    const struct
    {
        QByteArray bytes;
        const char *message;
    } cases[] = {
        {"key=value\n", "line 1: a setting before the first [section]"},
        {"[panel]\n\nno equals sign\n", "line 3: a setting is written key=value"},
        {"[panel]\n=value\n", "line 2: the key before \"=\" is empty"},
        {"[panel\n", "line 1: a section is written [name]"},
        // A name of blanks alone would be written back as "[]", which no file reads.
        {"[a]\nk=v\n[ \r]\r\n", "line 3: a section is written [name]"},
        {"[]\n", "line 1: a section is written [name]"},
    };
    for (const auto &c : cases) {
        KeyFile file;
        QString error;
        EXPECT_FALSE(KeyFile::parse(c.bytes, file, error)) << c.bytes.constData();
        EXPECT_EQ(error, c.message);
    }
}

TEST_F(ExtraSettingsFile, MissingFileGivesTheDefaultsAndIsNeverWritten)
{
    ExtraSettings s;
    QString error;
    // A missing file is not an error: read succeeds and the defaults stand.
    ASSERT_TRUE(s.read(path(), error));
    EXPECT_FALSE(s.languagesInTurn());
    EXPECT_EQ(s.turnOrder(), QStringList{"en"});
    EXPECT_EQ(s.dwellSeconds(), ExtraSettings::kDefaultDwellSeconds);
    EXPECT_FALSE(s.englishAfterJapanese());
    // Setting the values they already have is no change.
    s.setLanguagesInTurn(false);
    s.setTurnOrder({"en"});
    s.setDwellSeconds(ExtraSettings::kDefaultDwellSeconds);
    s.setEnglishAfterJapanese(false);
    EXPECT_FALSE(s.isChanged());
    ASSERT_TRUE(s.writeIfChanged(path(), error));
    EXPECT_FALSE(QFile::exists(path()));
    // The folder must be wholly empty, so not even a temporary file may be left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

TEST_F(ExtraSettingsFile, ChangedValuesRoundTrip)
{
    ExtraSettings s;
    int changed = 0;
    QObject::connect(&s, &ExtraSettings::changed, [&changed] { ++changed; });
    s.setLanguagesInTurn(true);
    // Unknown "ja" and "fr" and the second "ko" are dropped, while the rest keep the order given:
    // ko, en, zh-Hans.
    s.setTurnOrder({"ko", "ja", "en", "ko", "fr", "zh-Hans"});
    // 99 is above the limit and is held as 30, the number that appears in the file below.
    s.setDwellSeconds(99);
    s.setEnglishAfterJapanese(true);
    // One signal for each of the four setters, as each changed its value.
    EXPECT_EQ(changed, 4);
    EXPECT_EQ(s.turnOrder(), (QStringList{"ko", "en", "zh-Hans"}));
    EXPECT_EQ(s.dwellSeconds(), ExtraSettings::kMaxDwellSeconds);
    QString error;
    ASSERT_TRUE(s.writeIfChanged(path(), error)) << error.toStdString();
    // A successful write makes the current values the unchanged state.
    EXPECT_FALSE(s.isChanged());
    EXPECT_EQ(fileBytes(path()), QByteArray("[panel]\nlanguages-in-turn=true\nlanguages=ko,en,zh-Hans\n"
                                            "language-seconds=30\n\n[announcement]\nenglish-after-japanese=true\n\n"));

    ExtraSettings back;
    ASSERT_TRUE(back.read(path(), error));
    EXPECT_TRUE(back.languagesInTurn());
    EXPECT_EQ(back.turnOrder(), (QStringList{"ko", "en", "zh-Hans"}));
    EXPECT_EQ(back.dwellSeconds(), 30);
    EXPECT_TRUE(back.englishAfterJapanese());
}

TEST_F(ExtraSettingsFile, AnotherFeaturesKeysSurviveAChange)
{
    writeBytes(path(), "[signs]\nfront=on\n\n[panel]\nlanguage-seconds=5\n");
    ExtraSettings s;
    QString error;
    ASSERT_TRUE(s.read(path(), error));
    EXPECT_EQ(s.dwellSeconds(), 5);
    // The new value takes the old one's place in [panel], and the [signs] section before it comes
    // through as it was.
    s.setDwellSeconds(4);
    ASSERT_TRUE(s.writeIfChanged(path(), error));
    EXPECT_EQ(fileBytes(path()), QByteArray("[signs]\nfront=on\n\n[panel]\nlanguage-seconds=4\n\n"));
}

TEST_F(ExtraSettingsFile, BadFileGivesItsReasonAndTheDefaults)
{
    writeBytes(path(), "[panel]\nlanguages-in-turn=true\nbroken\n");
    ExtraSettings s;
    QString error;
    EXPECT_FALSE(s.read(path(), error));
    EXPECT_EQ(error, path() + ": line 3: a setting is written key=value");
    EXPECT_FALSE(s.languagesInTurn());

    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.ini"));
    EXPECT_FALSE(s.read(dir.filePath("folder.ini"), error));
    EXPECT_EQ(error, dir.filePath("folder.ini") + ": not a regular file");
}

TEST_F(ExtraSettingsFile, FailedWriteKeepsTheOldFileAndTheChange)
{
    writeBytes(path(), "[panel]\nlanguage-seconds=5\n");
    ExtraSettings s;
    QString error;
    ASSERT_TRUE(s.read(path(), error));
    s.setDwellSeconds(6);
    // The parent folder doesn't exist, which makes the write fail whatever rights the test runs
    // with.
    const QString unwritable = dir.filePath("missing-folder/yoruka-extra.ini");
    EXPECT_FALSE(s.writeIfChanged(unwritable, error));
    EXPECT_TRUE(error.startsWith(unwritable + ": ")) << error.toStdString();
    // The change stays pending after the failure, so a later writeIfChanged still has something to
    // write.
    EXPECT_TRUE(s.isChanged());
    EXPECT_EQ(fileBytes(path()), QByteArray("[panel]\nlanguage-seconds=5\n"));
}

TEST(ExtraSettingsPlace, LiesBesideTheUnitsSettingsFile)
{
    EXPECT_EQ(extraSettingsFileBeside("/home/u/.config/yoruka/yoruka.in4"), "/home/u/.config/yoruka/yoruka-extra.ini");
    // An empty path stays empty; a bare file name would point into the current folder.
    EXPECT_EQ(extraSettingsFileBeside(""), "");
}

TEST_F(ExtraSettingsFile, SignsWindowDefaultsAreTodaysAndWriteNothing)
{
    ExtraSettings s;
    QString error;
    ASSERT_TRUE(s.read(path(), error));
    EXPECT_EQ(s.shownSigns(), (QStringList{"front", "side", "rear"}));
    EXPECT_FALSE(s.signsSideBySide());
    EXPECT_EQ(s.scrollDotsPerSecond(), 40);
    EXPECT_EQ(s.holdMs(), 1500);
    EXPECT_FALSE(s.sideAlternatesVia());
    EXPECT_EQ(s.pageMs(), 3000);
    EXPECT_FALSE(s.signWindowPosition().has_value());
    // The signs are held in the fixed order front, side, rear, so the same three in another order
    // are no change. The empty list on the next line is refused, as at least one sign has to be
    // shown.
    s.setShownSigns({"rear", "side", "front"});
    s.setShownSigns({});
    s.setSignsSideBySide(false);
    s.setScrollDotsPerSecond(40);
    s.setHoldMs(1500);
    s.setSideAlternatesVia(false);
    s.setPageMs(3000);
    EXPECT_FALSE(s.isChanged());
    ASSERT_TRUE(s.writeIfChanged(path(), error));
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(ExtraSettingsFile, SignsWindowValuesRoundTripWithinTheirRanges)
{
    ExtraSettings s;
    // Unlike the languages, the signs don't keep the caller's order: "bus" is unknown, the second
    // "rear" is a repeat, and the rest is held as front, rear.
    s.setShownSigns({"rear", "bus", "front", "rear"});
    s.setShownSigns({"nothing known"}); // none: refused
    s.setSignsSideBySide(true);
    // The numbers are brought into range: 999 becomes 200 here, a hold of -20 becomes 0 and a page
    // of 100 becomes 500.
    s.setScrollDotsPerSecond(999);
    s.setHoldMs(-20);
    s.setSideAlternatesVia(true);
    s.setPageMs(100);
    // A negative x is kept as it is, since a screen left of the primary one has negative
    // coordinates.
    s.setSignWindowPosition(QPoint(-1200, 35));
    EXPECT_EQ(s.shownSigns(), (QStringList{"front", "rear"}));
    QString error;
    ASSERT_TRUE(s.writeIfChanged(path(), error)) << error.toStdString();
    EXPECT_EQ(fileBytes(path()), QByteArray("[signs]\nshown=front,rear\narrangement=side-by-side\n"
                                            "scroll-dots-per-second=200\nhold-ms=0\nside-alternates-via=true\n"
                                            "page-ms=500\nwindow-position=-1200,35\n\n"));

    ExtraSettings back;
    ASSERT_TRUE(back.read(path(), error));
    EXPECT_EQ(back.shownSigns(), (QStringList{"front", "rear"}));
    EXPECT_TRUE(back.signsSideBySide());
    EXPECT_EQ(back.scrollDotsPerSecond(), ExtraSettings::kMaxScrollDotsPerSecond);
    EXPECT_EQ(back.holdMs(), ExtraSettings::kMinHoldMs);
    EXPECT_TRUE(back.sideAlternatesVia());
    EXPECT_EQ(back.pageMs(), ExtraSettings::kMinPageMs);
    EXPECT_EQ(back.signWindowPosition(), QPoint(-1200, 35));
}

TEST_F(ExtraSettingsFile, SignsWindowValuesWrittenByHandAreReadSafely)
{
    // Each row states the full expected result, so a line that disturbed another setting would
    // show. Numbers out of range are clamped (0 to 5, 10001 to 10000, 25000 to 20000), but a word,
    // or 99999999999, which is too large for a 32-bit int, gives the default. A list naming no
    // sign gives all three, and REAR matches rear.
    const struct
    {
        QByteArray line;
        QStringList shown;
        bool sideBySide;
        int speed;
        int hold;
        int page;
        // Empty means that no position is stored, which is also the result for a position that is
        // half written or not a number.
        std::optional<QPoint> position;
    } cases[] = {
        {"shown=side\n", {"side"}, false, 40, 1500, 3000, {}},
        {"shown= , ,\n", {"front", "side", "rear"}, false, 40, 1500, 3000, {}},
        {"shown=REAR,rear\n", {"rear"}, false, 40, 1500, 3000, {}},
        {"arrangement=diagonal\n", {"front", "side", "rear"}, false, 40, 1500, 3000, {}},
        {"arrangement= side-by-side\n", {"front", "side", "rear"}, true, 40, 1500, 3000, {}},
        {"scroll-dots-per-second=0\n", {"front", "side", "rear"}, false, 5, 1500, 3000, {}},
        {"scroll-dots-per-second=fast\n", {"front", "side", "rear"}, false, 40, 1500, 3000, {}},
        {"hold-ms=99999999999\n", {"front", "side", "rear"}, false, 40, 1500, 3000, {}},
        {"hold-ms=10001\n", {"front", "side", "rear"}, false, 40, 10000, 3000, {}},
        {"page-ms=25000\n", {"front", "side", "rear"}, false, 40, 1500, 20000, {}},
        {"window-position=12\n", {"front", "side", "rear"}, false, 40, 1500, 3000, {}},
        {"window-position=1,y\n", {"front", "side", "rear"}, false, 40, 1500, 3000, {}},
        {"window-position= 7 , -9\n", {"front", "side", "rear"}, false, 40, 1500, 3000, QPoint(7, -9)},
    };
    for (const auto &c : cases) {
        writeBytes(path(), "[signs]\n" + c.line);
        // A new object for each row, so that no value read from an earlier one remains.
        ExtraSettings s;
        QString error;
        // An unusable value doesn't fail the read, unlike a line that is no setting at all.
        ASSERT_TRUE(s.read(path(), error)) << error.toStdString();
        EXPECT_EQ(s.shownSigns(), c.shown) << c.line.constData();
        EXPECT_EQ(s.signsSideBySide(), c.sideBySide) << c.line.constData();
        EXPECT_EQ(s.scrollDotsPerSecond(), c.speed) << c.line.constData();
        EXPECT_EQ(s.holdMs(), c.hold) << c.line.constData();
        EXPECT_EQ(s.pageMs(), c.page) << c.line.constData();
        EXPECT_EQ(s.signWindowPosition(), c.position) << c.line.constData();
    }
}
