// Syntheses kept on disk: what comes back is what was kept, for that text,
// voice and rate only; a damaged entry is never trusted; the folder keeps to its limit.
#include "sound/SpeechFileCache.h"

#include "common/fifo_trap.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace yoruka::sound {
namespace {

// Gives the same samples for the same seed, so a stored entry can be compared with a fresh copy.
// With seed 1 the first two are 6425 and 14344: 104729 modulo 65536 is 39193, less 32768, then
// 7919 more.
SpeechPcm pcmOf(std::size_t count, int seed = 1, int rate = 48000)
{
    SpeechPcm pcm;
    pcm.sampleRate = rate;
    for (std::size_t i = 0; i < count; ++i)
        pcm.samples.push_back(std::int16_t(int((i * 7919u + unsigned(seed) * 104729u) % 65536u) - 32768));
    return pcm;
}

// The cache takes the voice as plain key bytes, so any text will do here. Real keys come from
// speechVoiceKey, which has its own tests below.
const QByteArray kVoice = QByteArrayLiteral("voice=a\n");

class SpeechFileCacheTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Only named, not created: the first store has to make it, and a test can put something else
    // at this path beforehand.
    QString folder() const { return dir.filePath(QStringLiteral("speech")); }

    QTemporaryDir dir;
};

TEST_F(SpeechFileCacheTest, AKeptSynthesisComesBackWholeForItsTextVoiceAndRateOnly)
{
    SpeechFileCache cache(folder());
    const QString text = QStringLiteral("次は、本町三丁目です。");
    // All three sizes go under the same key, so every round after the first also shows that a
    // store replaces the older entry. An empty synthesis is a valid entry and differs from finding
    // nothing.
    for (const std::size_t count : {std::size_t(0), std::size_t(1), std::size_t(48000 * 3)}) {
        const SpeechPcm pcm = pcmOf(count, int(count));
        QString error;
        ASSERT_TRUE(cache.store(text, kVoice, pcm, &error)) << error.toStdString();
        const std::optional<SpeechPcm> found = cache.find(text, kVoice, 48000);
        ASSERT_TRUE(found) << count;
        EXPECT_EQ(found->samples, pcm.samples);
        EXPECT_EQ(found->sampleRate, 48000);
    }
    // Each of the three lookups differs from the stored key in one part only: the text, the voice,
    // then the rate. The store took its rate from the samples themselves.
    EXPECT_FALSE(cache.find(QStringLiteral("次は、本町一丁目です。"), kVoice, 48000));
    EXPECT_FALSE(cache.find(text, QByteArrayLiteral("voice=b\n"), 48000));
    EXPECT_FALSE(cache.find(text, kVoice, 44100));
    // Another cache over the same folder (the next run) finds it too.
    EXPECT_TRUE(SpeechFileCache(folder()).find(text, kVoice, 48000));
}

struct DamageCase
{
    const char *name;
    std::function<void(QByteArray &)> damage;
};

// GoogleTest finds this overload by the argument's type and names the case in its messages.
// Without it a failure would show only the raw bytes of the struct.
void PrintTo(const DamageCase &c, std::ostream *os)
{
    *os << c.name;
}

class SpeechFileCacheDamage : public SpeechFileCacheTest, public ::testing::WithParamInterface<DamageCase>
{
};

TEST_P(SpeechFileCacheDamage, ADamagedEntryIsIgnoredRemovedAndMadeAgain)
{
    SpeechFileCache cache(folder());
    const QString text = QStringLiteral("終点です。");
    const SpeechPcm pcm = pcmOf(1000);
    ASSERT_TRUE(cache.store(text, kVoice, pcm));
    // The path depends on the rate as well, and 48000 is what pcmOf gives by default. Another rate
    // would name a file that was never stored.
    const QString path = cache.entryPath(text, kVoice, 48000);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    GetParam().damage(bytes);
    // Truncating matters for the cases that shorten the entry, since the old tail would otherwise
    // remain behind the damaged bytes.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();

    EXPECT_FALSE(cache.find(text, kVoice, 48000));
    // The failed lookup itself removes the file, so the damage is met once and the next store
    // starts from an empty place.
    EXPECT_FALSE(QFile::exists(path));
    ASSERT_TRUE(cache.store(text, kVoice, pcm));
    const std::optional<SpeechPcm> again = cache.find(text, kVoice, 48000);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->samples, pcm.samples);
}

// The header: 8 bytes magic, key length (4), rate (4), count (8), SHA-256 (32), then the key.
INSTANTIATE_TEST_SUITE_P(Table, SpeechFileCacheDamage,
                         ::testing::Values(DamageCase{"Empty", [](QByteArray &b) { b.clear(); }},
                                           DamageCase{"CutInTheHeader", [](QByteArray &b) { b.truncate(20); }},
                                           DamageCase{"LastByteCut", [](QByteArray &b) { b.chop(1); }},
                                           DamageCase{"ByteAdded", [](QByteArray &b) { b.append('\0'); }},
                                           DamageCase{"OtherMagic", [](QByteArray &b) { b[7] = '\x02'; }},
                                           DamageCase{"CountTooLarge", [](QByteArray &b) { b[16 + 3] = '\x7f'; }},
                                           DamageCase{"CountAndSizeOneSampleLess",
                                                      [](QByteArray &b) {
                                                          // The count starts at byte 16, low byte first: 1000
                                                          // is 0x03E8, so this makes it 999. With the two
                                                          // bytes of one sample cut as well, count and file
                                                          // size agree and a check of sizes alone would pass.
                                                          b[16] = char(b[16] - 1);
                                                          b.chop(2);
                                                      }},
                                           DamageCase{"KeyChanged", [](QByteArray &b) { b[56] = char(b[56] ^ 1); }},
                                           DamageCase{"SampleChanged", [](QByteArray &b) {
                                                          // The 1000 samples fill the last 2000 bytes, so this
                                                          // flips one bit of a sample. Every size and the key
                                                          // stay right, which leaves the checksum to notice
                                                          // it.
                                                          b[b.size() - 100] = char(b[b.size() - 100] ^ 4);
                                                      }}));

// A FIFO would hold the reader until someone wrote to it: at an entry's
// name it is no entry, and the next store puts a real one in its place.
TEST_F(SpeechFileCacheTest, AFifoInPlaceOfAnEntryIsNeverOpenedAndAStoreReplacesIt)
{
    SpeechFileCache cache(folder());
    const QString text = QStringLiteral("次は、停留所2です。");
    // No store has run yet, so the folder must be made here before the FIFO can be placed in it.
    ASSERT_TRUE(QDir().mkpath(folder()));
    yoruka::testing::FifoTrap fifo(cache.entryPath(text, kVoice, 48000));
    EXPECT_FALSE(cache.find(text, kVoice, 48000));
    EXPECT_FALSE(fifo.blockedAReader());

    const SpeechPcm pcm = pcmOf(480);
    QString error;
    ASSERT_TRUE(cache.store(text, kVoice, pcm, &error)) << error.toStdString();
    const std::optional<SpeechPcm> found = cache.find(text, kVoice, 48000);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->samples, pcm.samples);
    // Asked again at the end because the store must not have opened the FIFO either while
    // replacing it.
    EXPECT_FALSE(fifo.blockedAReader());
}

TEST_F(SpeechFileCacheTest, BeyondTheLimitTheEntriesUsedLongestAgoGo)
{
    const QString texts[] = {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"), QStringLiteral("四")};
    // Room for three entries of 10000 samples (and their headers), not four.
    SpeechFileCache cache(folder(), 3 * 20'200);
    // The times are set by hand, a second apart and well in the past. Three quick stores could
    // otherwise share a timestamp, and the order of age would be left to chance.
    const QDateTime start = QDateTime::currentDateTimeUtc().addSecs(-100);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(cache.store(texts[i], kVoice, pcmOf(10000, i)));
        QFile entry(cache.entryPath(texts[i], kVoice, 48000));
        // Setting a file time needs an open file. ReadWrite keeps the content, where WriteOnly
        // alone would empty the entry.
        ASSERT_TRUE(entry.open(QIODevice::ReadWrite));
        ASSERT_TRUE(entry.setFileTime(start.addSecs(i), QFileDevice::FileModificationTime));
    }
    // The oldest is used again: the second oldest goes instead.
    ASSERT_TRUE(cache.find(texts[0], kVoice, 48000));
    // Each entry has 20000 bytes of samples, so four need over 80000 against a limit of 60600 and
    // one must go. The lookup above renewed the first entry, which leaves the second as the
    // oldest.
    ASSERT_TRUE(cache.store(texts[3], kVoice, pcmOf(10000, 3)));
    EXPECT_TRUE(cache.find(texts[0], kVoice, 48000));
    EXPECT_FALSE(cache.find(texts[1], kVoice, 48000));
    EXPECT_TRUE(cache.find(texts[2], kVoice, 48000));
    EXPECT_TRUE(cache.find(texts[3], kVoice, 48000));
    qint64 total = 0;
    for (const QFileInfo &e : QDir(folder()).entryInfoList(QDir::Files))
        total += e.size();
    EXPECT_LE(total, cache.limitBytes());
}

TEST_F(SpeechFileCacheTest, AnEntryLargerThanTheLimitIsNotKeptAndNothingElseGoes)
{
    SpeechFileCache cache(folder(), 30'000);
    ASSERT_TRUE(cache.store(QStringLiteral("短い"), kVoice, pcmOf(1000)));
    // Filled beforehand so that an empty text afterwards proves the store cleared it. Being too
    // large, here 40000 bytes of samples against 30000, returns false but is not reported as an
    // error.
    QString error = QStringLiteral("untouched");
    EXPECT_FALSE(cache.store(QStringLiteral("長い"), kVoice, pcmOf(20000), &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_TRUE(cache.find(QStringLiteral("短い"), kVoice, 48000));
    EXPECT_FALSE(cache.find(QStringLiteral("長い"), kVoice, 48000));
}

TEST_F(SpeechFileCacheTest, AFolderThatCannotBeMadeGivesTheReason)
{
    // An ordinary file stands where the parent folder should be, so making the folder fails
    // whatever rights the test runs with.
    QFile blocker(folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SpeechFileCache cache(folder() + QStringLiteral("/inside"));
    QString error;
    EXPECT_FALSE(cache.store(QStringLiteral("一"), kVoice, pcmOf(100), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(cache.find(QStringLiteral("一"), kVoice, 48000));
}

TEST_F(SpeechFileCacheTest, WithoutAFolderNothingIsKeptAndNothingIsWritten)
{
    // The braces are needed: with parentheses the line would declare a function named cache.
    SpeechFileCache cache{QString()};
    QString error = QStringLiteral("untouched");
    EXPECT_FALSE(cache.store(QStringLiteral("一"), kVoice, pcmOf(100), &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(cache.find(QStringLiteral("一"), kVoice, 48000));
}

// The voice's key changes with everything the samples depend on.
struct KeyCase
{
    const char *name;
    std::function<void(OpenJTalkSetup &, SpeechSettings &, const QString &dir)> change;
};

void PrintTo(const KeyCase &c, std::ostream *os)
{
    *os << c.name;
}

class SpeechVoiceKey : public SpeechFileCacheTest, public ::testing::WithParamInterface<KeyCase>
{
};

// Returns void because the ASSERT macros can only be used in such functions. The file is closed on
// return, so the bytes are on disk before a key is computed.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

TEST_P(SpeechVoiceKey, ChangesWithWhatTheSamplesDependOn)
{
    writeFile(dir.filePath(QStringLiteral("open_jtalk")), "engine");
    writeFile(dir.filePath(QStringLiteral("a.htsvoice")), "voice a");
    // This file must exist for the UsersVoice case: a user's voice that is missing falls back to
    // the installed one, and the key would not change.
    writeFile(dir.filePath(QStringLiteral("b.htsvoice")), "voice b");
    OpenJTalkSetup setup{dir.filePath(QStringLiteral("open_jtalk")), dir.path(),
                         dir.filePath(QStringLiteral("a.htsvoice"))};
    SpeechSettings settings;
    const QByteArray before = speechVoiceKey(setup, settings);
    // Equal input must give an equal key first; if the key differed at every call, the inequality
    // below would hold without meaning anything.
    EXPECT_EQ(speechVoiceKey(setup, settings), before);
    GetParam().change(setup, settings, dir.path());
    EXPECT_NE(speechVoiceKey(setup, settings), before);
}

// VoiceFileRewritten keeps the path and changes only the content, so the path alone is not enough
// for a key. Program and Dictionary point to paths that do not exist, and the key must change all
// the same.
INSTANTIATE_TEST_SUITE_P(
    Table, SpeechVoiceKey,
    ::testing::Values(
        KeyCase{"Speed", [](OpenJTalkSetup &, SpeechSettings &s, const QString &) { s.speed = 1.2; }},
        KeyCase{"HalfTones", [](OpenJTalkSetup &, SpeechSettings &s, const QString &) { s.halfTones = -1; }},
        KeyCase{"Volume", [](OpenJTalkSetup &, SpeechSettings &s, const QString &) { s.volumeDb = 2; }},
        KeyCase{"UsersVoice",
                [](OpenJTalkSetup &, SpeechSettings &s, const QString &d) { s.voiceFile = d + "/b.htsvoice"; }},
        KeyCase{"InstalledVoice",
                [](OpenJTalkSetup &o, SpeechSettings &, const QString &d) { o.voice = d + "/b.htsvoice"; }},
        KeyCase{"VoiceFileRewritten", [](OpenJTalkSetup &o, SpeechSettings &,
                                         const QString &) { writeFile(o.voice, "voice a, a newer build of it"); }},
        KeyCase{"Program", [](OpenJTalkSetup &o, SpeechSettings &, const QString &d) { o.program = d + "/other"; }},
        KeyCase{"Dictionary",
                [](OpenJTalkSetup &o, SpeechSettings &, const QString &d) { o.dictionary = d + "/dic"; }}));

TEST_F(SpeechFileCacheTest, AMissingVoiceOfTheUsersGivesTheKeyOfTheInstalledOne)
{
    OpenJTalkSetup setup{QStringLiteral("/bin/true"), dir.path(), dir.filePath(QStringLiteral("a.htsvoice"))};
    writeFile(setup.voice, "voice a");
    SpeechSettings gone;
    gone.voiceFile = dir.filePath(QStringLiteral("gone.htsvoice"));
    // With the user's file gone the installed voice speaks, so both settings must share one key
    // and thereby the same kept entries.
    EXPECT_EQ(speechVoiceKey(setup, gone), speechVoiceKey(setup, SpeechSettings{}));
}

} // namespace
} // namespace yoruka::sound
