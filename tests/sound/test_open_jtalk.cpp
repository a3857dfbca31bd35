// The real Open JTalk: one sentence synthesized, the settings passed on,
// cancelling and stopping kill the child process, and a missing piece makes
// the engine unavailable. Needs open_jtalk (scripts/setup.sh): fails without.
#include "common/fifo_trap.h"
#include "sound/OpenJTalkEngine.h"
#include "sound/SpeechSettingsFile.h"
#include "sound/speech_fixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <thread>

namespace yoruka::sound {
namespace {

using testing::RecordingOutput;

// Checks speech from the text to the played samples, mostly with the real open_jtalk run as a
// child process. synthesizeSpeech() does the work in the calling thread and gives no value on
// failure or cancel; OpenJTalkEngine runs it in the background, keeps finished texts in a cache
// and pushes them to an output, here one that records. Engine cases therefore wait for a state
// before they check it. The rest covers cutting text into pieces, trimming silence, the stored
// settings and the search for the installed parts, where environment variables are changed for the
// whole process and put back.
const QString kSentence = QStringLiteral("次は、本町三丁目です。");

TEST(OpenJTalk, OneSentenceIsSpeechOfPlausibleLength)
{
    const OpenJTalkSetup setup = testing::requireOpenJTalk();
    const std::optional<SpeechPcm> pcm = synthesizeSpeech(kSentence, SpeechSettings{}, setup, 48000);
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->sampleRate, 48000);
    // About 1.5 s for eleven characters; far from silence.
    EXPECT_GT(pcm->seconds(), 0.8);
    EXPECT_LT(pcm->seconds(), 4.0);
    // The mean level covers the whole sentence and the peak below a single sample, so neither a
    // lone click nor an even, faint noise passes both.
    EXPECT_GT(testing::rmsOf(pcm->samples), 0.02);
    const auto peak = *std::max_element(pcm->samples.begin(), pcm->samples.end());
    EXPECT_GT(peak, 3000);
}

TEST(OpenJTalk, OtherRatesAndSettingsReachTheSpeech)
{
    const OpenJTalkSetup setup = testing::requireOpenJTalk();
    const auto normal = synthesizeSpeech(kSentence, SpeechSettings{}, setup, 48000);
    SpeechSettings fast;
    fast.speed = 2.0;
    const auto quick = synthesizeSpeech(kSentence, fast, setup, 48000);
    SpeechSettings quiet;
    // -20 dB is a tenth of the amplitude. The check asks for less than a fifth, which leaves slack
    // for the synthesis.
    quiet.volumeDb = -20;
    const auto soft = synthesizeSpeech(kSentence, quiet, setup, 48000);
    const auto low = synthesizeSpeech(kSentence, SpeechSettings{}, setup, 16000);
    ASSERT_TRUE(normal && quick && soft && low);
    // At double speed a sentence of 1.5 s should take 0.75 s; the tolerance of 15 % of the normal
    // length allows 0.225 s either way.
    EXPECT_NEAR(quick->seconds(), normal->seconds() / 2, normal->seconds() * 0.15);
    EXPECT_LT(testing::rmsOf(soft->samples), testing::rmsOf(normal->samples) / 5);
    EXPECT_EQ(low->sampleRate, 16000);
    // A lower rate means fewer samples, not shorter speech: a third of the samples at 16000 a
    // second last as long as before.
    EXPECT_NEAR(low->seconds(), normal->seconds(), 0.01);
}

TEST(OpenJTalk, ATextWithNothingToSayGivesNoSamples)
{
    const OpenJTalkSetup setup = testing::requireOpenJTalk();
    for (const QString &text : {QString(), QStringLiteral("  \r\n ")}) {
        const auto pcm = synthesizeSpeech(text, SpeechSettings{}, setup);
        // Nothing to say is a success with no samples. It must stay distinct from a missing value,
        // which stands for a failure or a cancel.
        ASSERT_TRUE(pcm);
        EXPECT_TRUE(pcm->samples.empty());
    }
}

TEST(OpenJTalk, CancellingKillsTheRunningProcess)
{
    const OpenJTalkSetup setup = testing::requireOpenJTalk();
    std::atomic<bool> cancel{false};
    // Starts out holding a value, so finding it empty at the end proves that the cancelled call
    // itself returned nothing.
    std::optional<SpeechPcm> result = SpeechPcm{};
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        result = synthesizeSpeech(testing::longText(), SpeechSettings{}, setup, 48000, &cancel);
        finished = true;
    });
    // Cancelling before the child exists would only test an early return, so the flag is set once
    // a process is seen running.
    ASSERT_TRUE(testing::waitFor([] { return testing::openJTalkChildren() > 0; }));
    cancel = true;
    EXPECT_TRUE(testing::waitFor([&] { return finished.load(); }));
    // The worker writes result without a lock; joining first makes it valid to read below.
    worker.join();
    EXPECT_FALSE(result);
    EXPECT_EQ(testing::openJTalkChildren(), 0);
}

TEST(OpenJTalk, AMissingPieceMeansNoEngine)
{
    const OpenJTalkSetup setup = testing::requireOpenJTalk();
    // The complete set has to pass first. Each refusal below changes one or two paths of it, so
    // only those can be the reason.
    EXPECT_TRUE(checkOpenJTalk(setup.program, setup.dictionary, setup.voice));
    EXPECT_FALSE(checkOpenJTalk(QStringLiteral("/nonexistent/open_jtalk"), setup.dictionary, setup.voice));
    EXPECT_FALSE(checkOpenJTalk(setup.program, QStringLiteral("/nonexistent/dic"), setup.voice));
    EXPECT_FALSE(checkOpenJTalk(setup.program, setup.dictionary, QStringLiteral("/nonexistent/v.htsvoice")));
    // A folder is no voice, a file is no dictionary.
    EXPECT_FALSE(checkOpenJTalk(setup.program, setup.dictionary, setup.dictionary));
    EXPECT_FALSE(checkOpenJTalk(setup.program, setup.voice, setup.voice));

    const QByteArray before = qgetenv("YORUKA_HTS_VOICE");
    qputenv("YORUKA_HTS_VOICE", "/nonexistent/v.htsvoice");
    // The program and the dictionary are still there: a voice named in the environment but missing
    // is not quietly replaced by an installed one.
    EXPECT_FALSE(findOpenJTalk());
    qputenv("YORUKA_HTS_VOICE", before);
}

TEST(OpenJTalk, AnyVoiceFileOfTheUsersIsUsed)
{
    const OpenJTalkSetup setup = testing::requireOpenJTalk();
    QTemporaryDir dir;
    // The name has characters outside ASCII, so it must survive the way through the environment
    // and on to the child process.
    const QString copy = dir.filePath(QStringLiteral("私の声.htsvoice"));
    ASSERT_TRUE(QFile::copy(setup.voice, copy));
    const QByteArray before = qgetenv("YORUKA_HTS_VOICE");
    qputenv("YORUKA_HTS_VOICE", copy.toUtf8());
    const std::optional<OpenJTalkSetup> found = findOpenJTalk();
    // Put back before the first assertion, which would otherwise leave the changed voice to later
    // tests when it fails.
    qputenv("YORUKA_HTS_VOICE", before);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->voice, copy);
    SpeechSettings viaSettings;
    viaSettings.voiceFile = copy;
    OpenJTalkSetup noDefault = setup;
    // The default voice points nowhere, so speech can only come from the voice file in the
    // settings, which must win over the one in the setup.
    noDefault.voice = QStringLiteral("/nonexistent/v.htsvoice");
    const auto pcm = synthesizeSpeech(kSentence, viaSettings, noDefault);
    ASSERT_TRUE(pcm);
    EXPECT_GT(testing::rmsOf(pcm->samples), 0.02);
}

// Each case builds its engine as a local that works on the fixture's output, so the engine is gone
// before the output it pushes to.
class SpeechEngineTest : public ::testing::Test
{
protected:
    // Without Open JTalk the cases fail at once instead of waiting for speech.
    void SetUp() override { ASSERT_FALSE(setup.program.isEmpty()); }

    // Set up while the fixture is constructed, before SetUp() runs; an empty program path is how a
    // missing Open JTalk shows there.
    OpenJTalkSetup setup = testing::requireOpenJTalk();
    RecordingOutput output;
};

TEST_F(SpeechEngineTest, ASpokenTextIsSynthesizedInTheBackgroundThenPlayed)
{
    OpenJTalkEngine engine(setup, output);
    engine.speak(kSentence);
    // speak() returned before any synthesis was done.
    EXPECT_TRUE(output.pushes.empty());
    EXPECT_TRUE(engine.isWaitingForSpeech());
    // The first push alone is not the end of the text, as it may arrive in several; the engine
    // must also have stopped waiting.
    ASSERT_TRUE(testing::waitFor([&] { return !output.pushes.empty() && !engine.isWaitingForSpeech(); }));
    EXPECT_GT(testing::rmsOf(output.pushes[0]), 0.02);
    EXPECT_EQ(engine.status(), 0);
    EXPECT_TRUE(engine.isCached(kSentence));
}

TEST_F(SpeechEngineTest, APreparedTextStartsWithinTheSpeakCall)
{
    OpenJTalkEngine engine(setup, output);
    engine.prepare({kSentence, QStringLiteral("次は、市役所前です。")});
    // Both texts must be in the cache first, or speak() would have to wait for the worker and
    // nothing would be pushed within the call.
    ASSERT_TRUE(testing::waitFor([&] { return engine.cachedCount() == 2; }));
    engine.speak(kSentence);
    // Pushed before speak() returned: the next output buffer carries it.
    ASSERT_EQ(output.pushes.size(), 1u);
    EXPECT_FALSE(engine.isWaitingForSpeech());
}

TEST_F(SpeechEngineTest, StopKillsTheSynthesisAndNothingIsPlayedLater)
{
    OpenJTalkEngine engine(setup, output);
    engine.speak(testing::longText());
    ASSERT_TRUE(testing::waitFor([&] { return testing::openJTalkChildren() > 0; }));
    // speak() may itself have stopped the output, so only an increase over this count proves that
    // stop() did.
    const int stopsBefore = output.stops;
    engine.stop();
    EXPECT_GT(output.stops, stopsBefore);
    ASSERT_TRUE(testing::waitFor([&] { return !engine.isSynthesizing(); }));
    EXPECT_EQ(testing::openJTalkChildren(), 0);
    // Give a late delivery every chance to show up.
    testing::waitFor([] { return false; }, 300);
    EXPECT_TRUE(output.pushes.empty());
    // A text whose synthesis was cut off must not stay behind as if finished, or a later speak()
    // would play the fragment.
    EXPECT_FALSE(engine.isCached(testing::longText()));
}

TEST_F(SpeechEngineTest, ATextAskedForBeforeItIsReadyGoesFirst)
{
    OpenJTalkEngine engine(setup, output);
    QStringList texts;
    for (int i = 1; i <= 6; ++i)
        texts.append(QStringLiteral("%1番目の、少し長めのお知らせです。お降りの方はお知らせください。").arg(i));
    // All six are queued before the last is asked for. Taken in plain order it would come after
    // the five others, with six texts in the cache by then.
    engine.prepare(texts);
    engine.speak(texts.last());
    ASSERT_TRUE(testing::waitFor([&] { return !output.pushes.empty() && !engine.isWaitingForSpeech(); }));
    // At most the one the worker had started before is also done.
    EXPECT_LE(engine.cachedCount(), 2);
    EXPECT_TRUE(engine.isCached(texts.last()));
}

TEST_F(SpeechEngineTest, TheCacheStaysWithinItsBudget)
{
    // Room for about two of these sentences.
    const auto one = synthesizeSpeech(kSentence, SpeechSettings{}, setup);
    ASSERT_TRUE(one);
    // Samples take two bytes each, and 5 / 2 gives room for two and a half sentences: two fit and
    // a third does not.
    const std::size_t budget = one->samples.size() * sizeof(std::int16_t) * 5 / 2;
    OpenJTalkEngine engine(setup, output, SpeechSettings{}, budget);
    QStringList texts;
    // The texts differ in a single digit, so they come out about as long as the sentence that was
    // measured.
    for (int i = 1; i <= 5; ++i)
        texts.append(QStringLiteral("次は、本町%1丁目です。").arg(i));
    engine.prepare(texts);
    ASSERT_TRUE(testing::waitFor([&] { return engine.cachedCount() >= 2 && !engine.isSynthesizing(); }));
    // The worker may look idle for a moment between two texts. This gives it up to 500 ms to start
    // again; the result is ignored, as not starting is fine too.
    testing::waitFor([&] { return engine.isSynthesizing(); }, 500);
    ASSERT_TRUE(testing::waitFor([&] { return !engine.isSynthesizing(); }));
    EXPECT_LE(engine.cachedBytes(), budget);
    EXPECT_LT(engine.cachedCount(), 5);
    // The nearest are the ones kept.
    EXPECT_TRUE(engine.isCached(texts[0]));
    EXPECT_TRUE(engine.isCached(texts[1]));
}

TEST_F(SpeechEngineTest, OtherSettingsDropWhatWasMadeBefore)
{
    OpenJTalkEngine engine(setup, output);
    engine.prepare({kSentence});
    ASSERT_TRUE(testing::waitFor([&] { return engine.isCached(kSentence); }));
    SpeechSettings faster;
    faster.speed = 2.0;
    // Speech made at the old speed would be wrong for the new one, so the cache is emptied within
    // this call.
    engine.setSettings(faster);
    EXPECT_FALSE(engine.isCached(kSentence));
    EXPECT_EQ(engine.settings().speed, 2.0);
    // Made again with the new values, shorter.
    engine.speak(kSentence);
    ASSERT_TRUE(testing::waitFor([&] { return !output.pushes.empty() && !engine.isWaitingForSpeech(); }));
    // The speech may come in several pushes, so only their sum can be compared with the whole
    // sentence.
    std::size_t heard = 0;
    for (const auto &push : output.pushes)
        heard += push.size();
    const auto normal = synthesizeSpeech(kSentence, SpeechSettings{}, setup);
    ASSERT_TRUE(normal);
    // Double speed gives about half the samples; three quarters lies between that and the old
    // length, so a replay of the old speech fails.
    EXPECT_LT(heard, normal->samples.size() * 3 / 4);
}

TEST_F(SpeechEngineTest, SpeechThatCannotBeHeardReportsFailure)
{
    OpenJTalkEngine engine(setup, output);
    output.accept = false;
    engine.prepare({kSentence});
    // With the text already made, speak() pushes within the call, so the refusal shows in status()
    // at once. It also rules out a failed synthesis as the cause.
    ASSERT_TRUE(testing::waitFor([&] { return engine.isCached(kSentence); }));
    engine.speak(kSentence);
    EXPECT_EQ(engine.status(), SpeechEngine::kStatusFailed);
}

TEST(SpeechPieces, LongTextsAreCutAfterSentencesWithinTheLimit)
{
    QString text;
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("次は、本町三丁目です。");
    // The limit counts UTF-8 bytes, not characters. A sentence here has 11 characters of 3 bytes,
    // so three of them make 99 bytes and a fourth would go over 100.
    const std::vector<QString> pieces = speechPieces(text, 100);
    QString joined;
    for (const QString &p : pieces) {
        EXPECT_LE(p.toUtf8().size(), 100);
        EXPECT_TRUE(p.endsWith(u'。')) << p.toStdString();
        joined += p;
    }
    EXPECT_EQ(joined, text);

    // 150 bytes without any sentence end: the limit still holds, so the text is cut between
    // characters, at most 10 to a piece. Joined again it must be unchanged, so no character is
    // split or lost.
    const std::vector<QString> unbroken = speechPieces(QString(50, QChar(u'あ')), 30);
    QString whole;
    for (const QString &p : unbroken) {
        EXPECT_LE(p.toUtf8().size(), 30);
        whole += p;
    }
    EXPECT_EQ(whole, QString(50, QChar(u'あ')));

    // The carriage return and the line feed each become one space, which gives two in a row, and
    // the line break does not start a new piece.
    EXPECT_EQ(speechPieces(QStringLiteral("次は、\r\n本町です。"), 600), std::vector<QString>{"次は、  本町です。"});
    // Blank text gives no piece at all rather than an empty one, so there is nothing to run the
    // engine for.
    EXPECT_TRUE(speechPieces(QStringLiteral(" \r\n"), 600).empty());
}

TEST(SpeechSettingsStore, ValuesSurviveInThePerUserConfiguration)
{
    // Sends QStandardPaths to a test folder, so the settings of the user running the tests are not
    // overwritten.
    QStandardPaths::setTestModeEnabled(true);
    SpeechSettings s;
    s.speed = 1.25;
    s.halfTones = -2;
    s.volumeDb = 3;
    s.voiceFile = QStringLiteral("/home/user/声.htsvoice");
    ASSERT_TRUE(saveSpeechSettings(s));
    EXPECT_EQ(loadSpeechSettings(), s);
    SpeechSettings wild;
    // Values out of range are saved without an error and come back as the nearest limit: 50 as the
    // highest speed, -1000 as the lowest volume.
    wild.speed = 50;
    wild.volumeDb = -1000;
    ASSERT_TRUE(saveSpeechSettings(wild));
    EXPECT_EQ(loadSpeechSettings().speed, SpeechSettings::kMaxSpeed);
    EXPECT_EQ(loadSpeechSettings().volumeDb, SpeechSettings::kMinVolumeDb);
    // The mode holds for the whole process, so it is switched off again for the tests that follow.
    QStandardPaths::setTestModeEnabled(false);
}

// The user's own file is read whenever the program starts: a FIFO at its
// name gives the defaults at once instead of holding the start.
TEST(SpeechSettingsStore, AFifoInPlaceOfTheUsersFileGivesTheDefaults)
{
    // A configuration folder of its own: the test beside it may run at the
    // same time in QStandardPaths' shared test folder.
    QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    const QString path = userSpeechSettingsPath();
    // Must hold before anything is created: if the variable had no effect, the FIFO would land in
    // the real configuration folder.
    ASSERT_TRUE(path.startsWith(config.path())) << path.toStdString();
    // A FIFO can only be made in a folder that exists, and the fresh configuration folder is still
    // empty.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    {
        // The inner block ends the trap's life before the variable is restored and the temporary
        // folder is removed.
        yoruka::testing::FifoTrap fifo(path);
        EXPECT_EQ(loadSpeechSettings(), SpeechSettings{});
        EXPECT_FALSE(fifo.blockedAReader());
    }
    // A null value means the variable was not set at all. Writing it back would leave it set but
    // empty, so it is removed instead.
    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
}

// Which of the three parts is missing, found with the places in the
// environment pointed at a temporary folder.
struct SearchCase
{
    const char *name;
    bool program, dictionary, voice; // present?
    // Compared as a whole vector, so the parts must be listed in the order in which the search
    // reports them: program, dictionary, voice.
    std::vector<OpenJTalkPart> missing;
};

// GoogleTest finds this by its name and argument type and prints the case's name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const SearchCase &c, std::ostream *os)
{
    *os << c.name;
}

class OpenJTalkSearchTable : public ::testing::TestWithParam<SearchCase>
{
};

TEST_P(OpenJTalkSearchTable, NamesEachMissingPart)
{
    const SearchCase &c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Made in every case, so a missing program means an empty folder on the search path, not a
    // path that leads nowhere.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("bin")));
    const QString program = dir.filePath(QStringLiteral("bin/open_jtalk"));
    const QString dictionary = dir.filePath(QStringLiteral("dic"));
    const QString voice = dir.filePath(QStringLiteral("voice.htsvoice"));
    if (c.program) {
        QFile exe(program);
        ASSERT_TRUE(exe.open(QIODevice::WriteOnly));
        exe.write("#!/bin/sh\n");
        exe.close();
        // The program has to be executable to be found, so a plain file at its place would not do.
        ASSERT_TRUE(exe.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    if (c.dictionary) {
        // The dictionary is a folder, while the voice below is a plain file; each part has to be
        // of its own kind to count as present.
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("dic")));
    }
    if (c.voice) {
        QFile file(voice);
        // Opening for writing creates the file, and it stays empty: the search asks only for its
        // presence, not for a usable voice.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // PATH is replaced, not extended, so an open_jtalk installed on the machine cannot fill in for
    // a missing one.
    const struct
    {
        const char *name;
        QByteArray value;
    } environment[] = {{"PATH", QFile::encodeName(dir.filePath(QStringLiteral("bin")))},
                       {"YORUKA_OPENJTALK_DIC", QFile::encodeName(dictionary)},
                       {"YORUKA_HTS_VOICE", QFile::encodeName(voice)}};
    // Filled in the order of the table, so the same index restores each variable after the search
    // and before any check can fail.
    std::vector<QByteArray> before;
    for (const auto &e : environment) {
        before.push_back(qgetenv(e.name));
        qputenv(e.name, e.value);
    }
    const OpenJTalkSearch search = searchOpenJTalk();
    for (std::size_t i = 0; i < std::size(environment); ++i)
        qputenv(environment[i].name, before[i]);

    EXPECT_EQ(search.missing, c.missing);
    // The program is looked up in PATH, so there is no place to report when it is absent. The
    // dictionary and the voice have places named by the environment, and these are reported even
    // if nothing is there, so a message can name them.
    EXPECT_EQ(search.places.program, c.program ? program : QString());
    EXPECT_EQ(search.places.dictionary, dictionary);
    EXPECT_EQ(search.places.voice, voice);
    // One missing part is enough for setup() to give nothing; a partly filled setup is never
    // handed out.
    EXPECT_EQ(bool(search.setup()), c.missing.empty());
}

using P = OpenJTalkPart;
// One complete set, each part missing alone, and two cases with several parts missing, which show
// that the search goes on after the first gap.
INSTANTIATE_TEST_SUITE_P(Table, OpenJTalkSearchTable,
                         ::testing::Values(SearchCase{"AllThere", true, true, true, {}},
                                           SearchCase{"NoVoice", true, true, false, {P::Voice}},
                                           SearchCase{"NoDictionary", true, false, true, {P::Dictionary}},
                                           SearchCase{"NoProgram", false, true, true, {P::Program}},
                                           SearchCase{"OnlyTheProgram", true, false, false, {P::Dictionary, P::Voice}},
                                           SearchCase{
                                               "Nothing", false, false, false, {P::Program, P::Dictionary, P::Voice}}));

TEST(OpenJTalk, EachPartNamesItsDebianPackage)
{
    // Compares the text of the C strings, where a plain equality check would compare their
    // addresses.
    EXPECT_STREQ(openJTalkPackage(OpenJTalkPart::Program), "open-jtalk");
    EXPECT_STREQ(openJTalkPackage(OpenJTalkPart::Dictionary), "open-jtalk-mecab-naist-jdic");
    EXPECT_STREQ(openJTalkPackage(OpenJTalkPart::Voice), "hts-voice-nitech-jp-atr503-m001");
}

} // namespace
} // namespace yoruka::sound

namespace yoruka::sound {
namespace {

TEST(TrimQuiet, LeadInAndEndAreCutShortAndTheVoiceKept)
{
    SpeechPcm pcm;
    pcm.sampleRate = 1000;          // 1 sample = 1 ms
    // resize() below fills only the samples it adds, so the parts follow one another: 400 quiet
    // ones, 300 loud from index 400, then 1000 nearly silent ones.
    pcm.samples.assign(400, 100);   // quiet lead-in
    pcm.samples.resize(700, 10000); // 300 ms of voice
    pcm.samples.resize(1700, -50);  // a second of near silence
    trimQuiet(pcm);
    // Of 1700 samples 30 ms stay before the voice and 250 ms after it, so the kept stretch runs
    // from old index 370 to 949.
    ASSERT_EQ(pcm.samples.size(), 30u + 300u + 250u);
    EXPECT_EQ(pcm.samples[0], 0); // faded in
    EXPECT_EQ(pcm.samples[30], 10000);
    // The voice moves from old index 400 to 30, and its 300 samples end at 30 + 299 = 329, still
    // at full level: the fade must not reach into it.
    EXPECT_EQ(pcm.samples[329], 10000);

    SpeechPcm quiet;
    // Not one sample counts as voice at this level, so there is no stretch to keep and all of it
    // goes.
    quiet.samples.assign(5000, 300);
    trimQuiet(quiet);
    EXPECT_TRUE(quiet.samples.empty());
}

TEST(OpenJTalk, TheVoiceBeginsRightAwayInTheSynthesis)
{
    const OpenJTalkSetup setup = testing::requireOpenJTalk();
    const auto pcm = synthesizeSpeech(QStringLiteral("次は、本町三丁目です。"), SpeechSettings{}, setup, 48000);
    ASSERT_TRUE(pcm);
    // Widened to int before abs(), so the check works on the sample's size whatever its sign.
    const auto first = std::find_if(pcm->samples.begin(), pcm->samples.end(),
                                    [](std::int16_t s) { return std::abs(int(s)) > kVoicedLevel; });
    ASSERT_NE(first, pcm->samples.end());
    // Trimming leaves 30 ms before the voice, which is 1440 samples at 48000 a second. The limit
    // of 1488 adds 1 ms of slack.
    EXPECT_LE(first - pcm->samples.begin(), 48000 * 31 / 1000);
}

} // namespace
} // namespace yoruka::sound

namespace yoruka::sound {
namespace {

// A mono 16-bit WAV of a loud square wave.
QByteArray squareWav(int sampleRate, int frames)
{
    QByteArray bytes;
    // Appends the lowest n bytes of v, low byte first as WAV requires: 0x0102 with n = 2 becomes
    // 02 01.
    const auto put = [&bytes](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            bytes.append(char((v >> (8 * i)) & 0xFF));
    };
    const std::uint32_t data = std::uint32_t(frames) * 2;
    bytes.append("RIFF");
    // The RIFF size leaves out its own 8 leading bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's head make 36, plus the samples.
    put(36 + data, 4);
    bytes.append("WAVEfmt ");
    // The format chunk's 16 bytes follow: 1 for plain PCM, one channel, the rate, bytes per
    // second, bytes per frame and bits per sample. With mono 16-bit samples a frame is 2 bytes,
    // and the two sizes have to agree with that.
    put(16, 4);
    put(1, 2);
    put(1, 2);
    put(std::uint32_t(sampleRate), 4);
    put(std::uint32_t(sampleRate) * 2, 4);
    put(2, 2);
    put(16, 2);
    bytes.append("data");
    put(data, 4);
    // The cast keeps the two's complement bits of a negative sample: -12000 becomes 53536, written
    // as the bytes 20 D1.
    for (int i = 0; i < frames; ++i)
        put(std::uint16_t(i % 2 ? 12000 : -12000), 2);
    return bytes;
}

// An over-long announcement: once the speech reaches its cap, the rest of the
// text is not synthesized. A fake engine that gives 350 s per piece and counts
// its runs stands in for open_jtalk (at 100 samples a second, to stay small).
TEST(OpenJTalk, SynthesisStopsOnceTheCapIsReached)
{
    QTemporaryDir dir;
    constexpr int kRate = 100;
    const QString wav = dir.filePath(QStringLiteral("piece.wav"));
    const QString runs = dir.filePath(QStringLiteral("runs"));
    const QString engine = dir.filePath(QStringLiteral("open_jtalk"));
    QFile wavFile(wav);
    ASSERT_TRUE(wavFile.open(QIODevice::WriteOnly));
    // 35000 frames for 350 s, loud from the first to the last, so cutting quiet ends would take
    // nothing away from the length.
    wavFile.write(squareWav(kRate, 350 * kRate));
    wavFile.close();
    QFile script(engine);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // Each run adds one line to the count file. The text on standard input is read to its end
    // before the WAV goes to standard output, so the caller can write all of it without meeting a
    // closed pipe.
    script.write(
        QStringLiteral("#!/bin/sh\necho run >> '%1'\ncat > /dev/null\nexec cat '%2'\n").arg(runs, wav).toUtf8());
    script.close();
    ASSERT_TRUE(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The folder and the WAV only fill the places of the dictionary and the voice: the script
    // ignores its arguments and prints the file written into it.
    const OpenJTalkSetup setup{engine, dir.path(), wav};

    QString text;
    // A sentence is 161 characters of 3 bytes, 483 in all. Two would take 966 bytes, over the
    // limit of 600, so each becomes a piece of its own.
    for (int i = 0; i < 10; ++i)
        text += QString(160, u'あ') + u'。'; // one piece each
    ASSERT_EQ(speechPieces(text, 600).size(), 10u);

    const std::optional<SpeechPcm> pcm = synthesizeSpeech(text, SpeechSettings{}, setup, kRate);
    ASSERT_TRUE(pcm);
    // One run of 350 s does not reach the cap and the second goes to 700 s, so the surplus is cut
    // off and the length is exactly the cap.
    EXPECT_EQ(pcm->samples.size(), std::size_t(kMaxSpeechSeconds) * kRate);
    QFile counted(runs);
    ASSERT_TRUE(counted.open(QIODevice::ReadOnly));
    EXPECT_EQ(counted.readAll().count('\n'), 2); // 700 s made, the other 8 pieces never run
}

} // namespace
} // namespace yoruka::sound
