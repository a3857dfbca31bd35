// Speech settings read from a named file: its values, or why it is refused.
#include "sound/SpeechSettingsFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace yoruka::sound {
namespace {

// The table fills the fields by position, so their order matters. The outcome decides which are
// compared: the numbers and the voice when the file was read, the reason when it was refused.
struct SettingsCase
{
    const char *name;
    const char *content; // null: no file
    SpeechSettingsFile::Outcome outcome;
    double speed, halfTones, volumeDb; // when read
    const char *voice;                 // when read: under the file's folder; "" for none
    const char *what;                  // when refused
};

void PrintTo(const SettingsCase &c, std::ostream *os)
{
    *os << c.name;
}

class SpeechSettingsFileRead : public ::testing::TestWithParam<SettingsCase>
{
};

TEST_P(SpeechSettingsFileRead, GivesTheValuesOrTheReason)
{
    const SettingsCase &c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The voice is there in every case, though empty. Only a case that names another file can fail
    // for want of a voice.
    QFile voice(dir.filePath(QStringLiteral("mine.htsvoice")));
    ASSERT_TRUE(voice.open(QIODevice::WriteOnly));
    voice.close();
    const QString path = dir.filePath(QStringLiteral("voice.ini"));
    // Null and "" differ here: null leaves no file at all, while "" writes an empty one, which
    // reads as the defaults. The file closes at the end of this block, so its content is on disk
    // before it is read.
    if (c.content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
    }
    const SpeechSettingsFile read = readSpeechSettingsFile(path);
    ASSERT_EQ(read.outcome, c.outcome);
    if (c.outcome != SpeechSettingsFile::Outcome::Read) {
        // An empty expected text is contained in any reason, so the case without a file checks the
        // outcome alone.
        EXPECT_TRUE(read.what.contains(QLatin1String(c.what))) << read.what.toStdString();
        return;
    }
    EXPECT_DOUBLE_EQ(read.settings.speed, c.speed);
    EXPECT_DOUBLE_EQ(read.settings.halfTones, c.halfTones);
    EXPECT_DOUBLE_EQ(read.settings.volumeDb, c.volumeDb);
    // The settings name the voice relative to their own folder, and the result must hold the full
    // path.
    EXPECT_EQ(read.settings.voiceFile, *c.voice ? dir.filePath(QLatin1String(c.voice)) : QString());
}

using O = SpeechSettingsFile::Outcome;
// Numbers out of range are moved to the nearest bound: speed 5 becomes 2, halfTones -40 becomes
// -12 and volumeDb 99 becomes 10. A value that is no number, or nan, has no nearest bound and
// refuses the whole file, even when another key is good.
INSTANTIATE_TEST_SUITE_P(
    Table, SpeechSettingsFileRead,
    ::testing::Values(
        SettingsCase{"Everything", "[speech]\nspeed=1.5\nhalfTones=-2\nvolumeDb=3\nvoiceFile=mine.htsvoice\n", O::Read,
                     1.5, -2, 3, "mine.htsvoice", ""},
        SettingsCase{"KeysLeftOutKeepTheDefaults", "[speech]\nhalfTones=1\n", O::Read, 1.0, 1, 0, "", ""},
        SettingsCase{"EmptyFileIsTheDefaults", "", O::Read, 1.0, 0, 0, "", ""},
        SettingsCase{"OutOfRangeIsBroughtIn", "[speech]\nspeed=5\nhalfTones=-40\nvolumeDb=99\n", O::Read, 2.0, -12, 10,
                     "", ""},
        SettingsCase{"NoFile", nullptr, O::Unreadable, 0, 0, 0, "", ""},
        SettingsCase{"NotANumber", "[speech]\nspeed=1.0\nvolumeDb=loud\n", O::BadValue, 0, 0, 0, "", "volumeDb = loud"},
        SettingsCase{"NotFinite", "[speech]\nspeed=nan\n", O::BadValue, 0, 0, 0, "", "speed"},
        SettingsCase{"NoSuchVoice", "[speech]\nvoiceFile=other.htsvoice\n", O::NoVoiceFile, 0, 0, 0, "",
                     "other.htsvoice"}));

// The path exists but cannot be read as a file, so checking that it exists would not be enough.
TEST(SpeechSettingsFile, AFolderIsNoSettingsFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(readSpeechSettingsFile(dir.path()).outcome, SpeechSettingsFile::Outcome::Unreadable);
}

} // namespace
} // namespace yoruka::sound
