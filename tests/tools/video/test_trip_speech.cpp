// What the video tool synthesizes, seen from outside: the real yoruka-video
// with a stand-in for open_jtalk first on PATH that records its runs.
#include "tools/video/fake_open_jtalk.h"

#include "common/fare_file_fixture.h"
#include "common/fifo_trap.h"
#include "text/Cp932.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>

using namespace yoruka;
using yoruka::testing::FakeOpenJTalk;

namespace {

// An unreadable file gives an empty array and no failure, so two missing files would compare
// equal. The tests therefore assert that each run ended with 0 before they compare hashes.
QByteArray hashOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

class TripSpeechTest : public ::testing::Test
{
protected:
    // Five stops and five tape lines, one for each arrival. With --stops 1 or 2 only the first one
    // or two lines are reached, which is where the tests' expected numbers of runs come from.
    void SetUp() override
    {
        ASSERT_TRUE(data.isValid());
        FakeOpenJTalk::write(data.filePath(QStringLiteral("7.hy3")),
                             board::testing::fareFileBytes(5, board::testing::stopRecords(5)));
        // "送り" on arriving at each of the five stops; one text twice.
        FakeOpenJTalk::write(data.filePath(QStringLiteral("7tp.csv")),
                             text::toCp932(QStringLiteral("次は、停留所2です。,0,0\r\n"
                                                          "お降りの方はお知らせください。,0,0\r\n"
                                                          "次は、停留所4です。,0,0\r\n"
                                                          "お降りの方はお知らせください。,0,0\r\n"
                                                          "終点です。,0,0\r\n")));
    }

    // The common command line: short dwells, few frames and no scaling keep each run small. `out`
    // is a name inside the data folder, and `more` is appended for what a single test adds.
    QStringList trip(const QString &out, const QStringList &more = {}) const
    {
        return QStringList{QStringLiteral("--settings"), QStringLiteral("none"),
                           QStringLiteral("--data"),     data.path(),
                           QStringLiteral("--route"),    QStringLiteral("7"),
                           QStringLiteral("--section"),  QStringLiteral("1"),
                           QStringLiteral("--dwell"),    QStringLiteral("1"),
                           QStringLiteral("--fps"),      QStringLiteral("10"),
                           QStringLiteral("--size"),     QStringLiteral("native"),
                           QStringLiteral("--out"),      data.filePath(out)}
               + more;
    }

    // Takes the list by value and returns a sorted copy. Texts are compared this way where the
    // order in which the engine was asked for them does not matter.
    static QStringList sorted(QStringList texts)
    {
        texts.sort();
        return texts;
    }

    QTemporaryDir data;
    FakeOpenJTalk engine;
};

// The tape's file lies in the data folder, but --tape is not given. The second run has no such
// file at all, and equal hashes show that its presence alone leaves no trace in the video.
TEST_F(TripSpeechTest, WithoutTheTapeNothingIsSynthesizedAndTheFileIsTheSameAsWithoutAnnouncements)
{
    ASSERT_EQ(engine.run(QStringLiteral("yoruka-video"), trip(QStringLiteral("with.mp4"))), 0);
    EXPECT_EQ(engine.runs(), QStringList());
    QFile::remove(data.filePath(QStringLiteral("7tp.csv")));
    ASSERT_EQ(engine.run(QStringLiteral("yoruka-video"), trip(QStringLiteral("without.mp4"))), 0);
    EXPECT_EQ(hashOf(data.filePath(QStringLiteral("with.mp4"))), hashOf(data.filePath(QStringLiteral("without.mp4"))));
}

TEST_F(TripSpeechTest, EachAnnouncementIsSynthesizedOnceAndASecondRunTakesThemAllFromTheCache)
{
    // With "none" the voice does not depend on a settings file, so both runs ask for the same
    // sound.
    const QStringList tape{QStringLiteral("--tape"), QStringLiteral("--voice-settings"), QStringLiteral("none")};
    QString err;
    ASSERT_EQ(engine.run(QStringLiteral("yoruka-video"), trip(QStringLiteral("first.mp4"), tape), &err), 0)
        << err.toStdString();
    // Each distinct text once.
    const QStringList spoken{QStringLiteral("次は、停留所2です。"), QStringLiteral("お降りの方はお知らせください。"),
                             QStringLiteral("次は、停留所4です。"), QStringLiteral("終点です。")};
    // Five lines are spoken, but "お降りの方はお知らせください。" stands twice, so the engine runs four times.
    EXPECT_EQ(sorted(engine.texts()), sorted(spoken));
    // The cache keeps one file for each distinct text.
    EXPECT_EQ(QDir(engine.speechCache()).entryList(QDir::Files).size(), spoken.size());

    // Clears only the record of runs, not the cache, so whatever runs() gives below belongs to the
    // second trip.
    engine.forgetRuns();
    ASSERT_EQ(engine.run(QStringLiteral("yoruka-video"), trip(QStringLiteral("second.mp4"), tape), &err), 0)
        << err.toStdString();
    EXPECT_EQ(engine.runs(), QStringList());
    // Equal hashes show that sound read back from the cache is the same as sound just synthesized.
    EXPECT_EQ(hashOf(data.filePath(QStringLiteral("first.mp4"))), hashOf(data.filePath(QStringLiteral("second.mp4"))));
}

// Two stops give two texts and two cache entries, of which one is spoiled. Only that one may be
// synthesized again.
TEST_F(TripSpeechTest, ACutCacheEntryIsMadeAgainAndGivesTheSameFile)
{
    const QStringList tape{QStringLiteral("--tape"), QStringLiteral("--stops"), QStringLiteral("2")};
    ASSERT_EQ(engine.run(QStringLiteral("yoruka-video"), trip(QStringLiteral("first.mp4"), tape)), 0);
    ASSERT_EQ(engine.runs().size(), 2);
    const QStringList entries = QDir(engine.speechCache()).entryList(QDir::Files);
    ASSERT_EQ(entries.size(), 2);
    QFile cut(QDir(engine.speechCache()).filePath(entries.front()));
    // One byte short is the smallest damage by length: the entry still exists and looks nearly
    // whole, so a check for existence alone would accept it.
    ASSERT_TRUE(cut.resize(cut.size() - 1));

    engine.forgetRuns();
    ASSERT_EQ(engine.run(QStringLiteral("yoruka-video"), trip(QStringLiteral("second.mp4"), tape)), 0);
    // One run, not two: the entry left alone is still used.
    EXPECT_EQ(engine.runs().size(), 1);
    EXPECT_EQ(hashOf(data.filePath(QStringLiteral("first.mp4"))), hashOf(data.filePath(QStringLiteral("second.mp4"))));
}

TEST_F(TripSpeechTest, ACacheThatCannotBeWrittenIsReportedAndTheVideoIsStillMade)
{
    // A file where the cache's folder would be made.
    FakeOpenJTalk::write(engine.cacheHome() + QStringLiteral("/yoruka"), "in the way");
    QString err;
    ASSERT_EQ(engine.run(QStringLiteral("yoruka-video"),
                         trip(QStringLiteral("trip.mp4"),
                              {QStringLiteral("--tape"), QStringLiteral("--stops"), QStringLiteral("2")}),
                         &err),
              0);
    // Two texts cannot be stored, but the message comes once, not once for each text.
    EXPECT_EQ(err.count(QStringLiteral("the speech cache")), 1) << err.toStdString();
    // Both texts are still synthesized: failing to store them does not cost the video its sound.
    EXPECT_EQ(engine.runs().size(), 2);
    EXPECT_TRUE(QFile::exists(data.filePath(QStringLiteral("trip.mp4"))));
}

// The arguments open_jtalk is given for the voice's speed, pitch and volume.
struct VoiceCase
{
    const char *name;
    const char *userSettings;  // ~/.config/yoruka/speech.ini; null: none
    const char *namedSettings; // the file given to --voice-settings; null: the option left out
    // Only whether this is null matters, since the test passes the word "none" itself. It is
    // looked at only when namedSettings is null.
    const char *none;          // --voice-settings none instead
    // Compared with contains(), so a row gives just the options it is about and the paths in the
    // arguments may vary.
    const char *arguments;     // part of every run's arguments
};

void PrintTo(const VoiceCase &c, std::ostream *os)
{
    *os << c.name;
}

// Takes WithParamInterface instead of TestWithParam because TripSpeechTest already derives from
// ::testing::Test, and TestWithParam would bring in a second one.
class TripSpeechVoice : public TripSpeechTest, public ::testing::WithParamInterface<VoiceCase>
{
};

// Sets up the user's own file and a named one independently of each other, so a row can have both
// and show which wins.
TEST_P(TripSpeechVoice, TheVoiceComesFromTheSettingsTheCommandNames)
{
    const VoiceCase &c = GetParam();
    if (c.userSettings)
        FakeOpenJTalk::write(engine.configHome() + QStringLiteral("/yoruka/speech.ini"), c.userSettings);
    // One stop means one text, hence exactly one run whose arguments are looked at.
    QStringList more{QStringLiteral("--tape"), QStringLiteral("--stops"), QStringLiteral("1")};
    if (c.namedSettings) {
        FakeOpenJTalk::write(data.filePath(QStringLiteral("voice.ini")), c.namedSettings);
        more << QStringLiteral("--voice-settings") << data.filePath(QStringLiteral("voice.ini"));
    } else if (c.none) {
        more << QStringLiteral("--voice-settings") << QStringLiteral("none");
    }
    ASSERT_EQ(engine.run(QStringLiteral("yoruka-video"), trip(QStringLiteral("trip.mp4"), more)), 0);
    const QStringList runs = engine.runs();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_TRUE(runs.front().contains(QLatin1String(c.arguments))) << runs.front().toStdString();
}

// A named file replaces the user's own completely, and values it leaves out take their defaults:
// speed 0.8 and volume -3 give "-r 0.800 -fm 0.000 -g -3.000". A number out of range is not
// refused but brought to the limit, so speed 9 becomes 2.000.
INSTANTIATE_TEST_SUITE_P(
    Table, TripSpeechVoice,
    ::testing::Values(
        VoiceCase{"UsersOwn", "[speech]\nspeed=1.5\nhalfTones=2\n", nullptr, nullptr, "-r 1.500 -fm 2.000 -g 0.000"},
        VoiceCase{"NoneOverTheUsersOwn", "[speech]\nspeed=1.5\n", nullptr, "none", "-r 1.000 -fm 0.000 -g 0.000"},
        VoiceCase{"NamedFileOverTheUsersOwn", "[speech]\nspeed=1.5\n", "[speech]\nspeed=0.8\nvolumeDb=-3\n", nullptr,
                  "-r 0.800 -fm 0.000 -g -3.000"},
        VoiceCase{"NamedFileOutOfRange", nullptr, "[speech]\nspeed=9\n", nullptr, "-r 2.000"}));

// A settings file that cannot be used stops the command before anything is made.
struct RefusedVoiceCase
{
    const char *name;
    const char *settings; // null: the file does not exist
    // A part of what the tool must write to its error output, enough to tell which reason it gave.
    const char *message;
};

void PrintTo(const RefusedVoiceCase &c, std::ostream *os)
{
    *os << c.name;
}

class TripSpeechRefusedVoice : public TripSpeechTest, public ::testing::WithParamInterface<RefusedVoiceCase>
{
};

// The settings are judged before the trip starts: the exit code is 1, the engine has not run, and
// no video file is left behind.
TEST_P(TripSpeechRefusedVoice, ExitsOneWithTheReasonAndWritesNothing)
{
    const RefusedVoiceCase &c = GetParam();
    const QString file = data.filePath(QStringLiteral("voice.ini"));
    if (c.settings)
        FakeOpenJTalk::write(file, c.settings);
    QString err;
    EXPECT_EQ(engine.run(QStringLiteral("yoruka-video"),
                         trip(QStringLiteral("trip.mp4"),
                              {QStringLiteral("--tape"), QStringLiteral("--voice-settings"), file}),
                         &err),
              1);
    EXPECT_TRUE(err.contains(QLatin1String(c.message))) << err.toStdString();
    EXPECT_EQ(engine.runs(), QStringList());
    EXPECT_FALSE(QFile::exists(data.filePath(QStringLiteral("trip.mp4"))));
}

// One row for each way to fail: a file that is not there, a value that is no number, and a voice
// file that cannot be found. A number that is merely too large is not among them, as the table
// above shows.
INSTANTIATE_TEST_SUITE_P(Table, TripSpeechRefusedVoice,
                         ::testing::Values(RefusedVoiceCase{"Missing", nullptr, "cannot read"},
                                           RefusedVoiceCase{"NotANumber", "[speech]\nspeed=fast\n", "speed = fast"},
                                           RefusedVoiceCase{"NoSuchVoice", "[speech]\nvoiceFile=gone.htsvoice\n",
                                                            "gone.htsvoice"}));

TEST_F(TripSpeechTest, HelpNamesTheSpeechSettingsTheTapeUses)
{
    // The speed differs from the default, so "speed 1.25" in the help can only come from this
    // file.
    FakeOpenJTalk::write(engine.configHome() + QStringLiteral("/yoruka/speech.ini"), "[speech]\nspeed=1.25\n");
    QString out;
    // Only --help is given, without route or output: the settings in force are shown without a
    // trip.
    ASSERT_EQ(engine.run(QStringLiteral("yoruka-video"), {QStringLiteral("--help")}, nullptr, &out), 0);
    EXPECT_TRUE(out.contains(QStringLiteral("--voice-settings"))) << out.toStdString();
    EXPECT_TRUE(out.contains(engine.configHome() + QStringLiteral("/yoruka/speech.ini"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("speed 1.25"))) << out.toStdString();
    EXPECT_TRUE(out.contains(engine.voice())) << out.toStdString();
}

// A FIFO in the speech cache would hold the worker that opens it, and the
// trip with it: it is passed over, the text synthesized, and the entry made.
TEST_F(TripSpeechTest, AFifoInTheSpeechCacheIsPassedOverAndReplaced)
{
    // The first run is there to learn the entry's name, which the test does not work out for
    // itself, and to give a video to compare with.
    const QStringList tape{QStringLiteral("--tape"), QStringLiteral("--stops"), QStringLiteral("1")};
    ASSERT_EQ(engine.run(QStringLiteral("yoruka-video"), trip(QStringLiteral("first.mp4"), tape)), 0);
    const QStringList entries = QDir(engine.speechCache()).entryList(QDir::Files);
    ASSERT_EQ(entries.size(), 1);
    const QString entry = QDir(engine.speechCache()).filePath(entries.front());
    ASSERT_TRUE(QFile::remove(entry));
    // The FIFO takes the very path the second run will look up, so the tool is sure to meet it.
    yoruka::testing::FifoTrap fifo(entry);

    engine.forgetRuns();
    QString err;
    ASSERT_EQ(engine.run(QStringLiteral("yoruka-video"), trip(QStringLiteral("second.mp4"), tape), &err), 0)
        << err.toStdString();
    EXPECT_FALSE(fifo.blockedAReader());
    EXPECT_EQ(engine.runs().size(), 1);
    // isFile() is false for a FIFO, so this shows that a regular entry now stands in its place.
    EXPECT_TRUE(QFileInfo(entry).isFile());
    EXPECT_EQ(hashOf(data.filePath(QStringLiteral("first.mp4"))), hashOf(data.filePath(QStringLiteral("second.mp4"))));
}

// The program and the dictionary are still there. One missing part is enough for the engine not to
// be run, yet the command succeeds, because silence is not an error.
TEST_F(TripSpeechTest, WithoutTheVoiceTheNoteNamesItsPackageAndTheVideoIsSilent)
{
    ASSERT_TRUE(QFile::remove(engine.voice()));
    QString err;
    ASSERT_EQ(engine.run(QStringLiteral("yoruka-video"),
                         trip(QStringLiteral("trip.mp4"),
                              {QStringLiteral("--tape"), QStringLiteral("--stops"), QStringLiteral("1")}),
                         &err),
              0);
    EXPECT_TRUE(err.contains(QStringLiteral("yoruka-video: Open JTalk's voice %1 is missing "
                                            "(package hts-voice-nitech-jp-atr503-m001")
                                 .arg(engine.voice())))
        << err.toStdString();
    // The note must name the missing part instead of saying that the whole engine is absent.
    EXPECT_FALSE(err.contains(QStringLiteral("not installed"))) << err.toStdString();
    EXPECT_EQ(engine.runs(), QStringList());
}

// Signal 0 delivers nothing and only asks whether the process exists. ESRCH alone means gone;
// another error, such as EPERM, means it is still there. A killed process keeps its number until
// its parent has collected it, so the question is repeated for about 2 s (200 times 10 ms).
bool processGone(qint64 pid)
{
    for (int i = 0; i < 200; ++i) {
        if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            return true;
        QThread::msleep(10);
    }
    return false;
}

// For tests that need a trip caught in the middle of a synthesis. The engine starts a helper
// process of its own, so killing the engine alone would not be enough, and the helper's number
// lets a test check for that.
class SlowSynthesis : public TripSpeechTest
{
protected:
    // Starts the trip with an engine that takes 30 s and returns the process
    // number of the helper the engine started, once the trip waits for it.
    qint64 startWaitingTrip(QProcess &video)
    {
        engine.makeSlow();
        video.setProcessEnvironment(engine.environment());
        video.start(QStringLiteral(YORUKA_BINARY_DIR "/bin/yoruka-video"),
                    trip(QStringLiteral("trip.mp4"),
                         {QStringLiteral("--tape"), QStringLiteral("--voice-settings"), QStringLiteral("none")}));
        EXPECT_TRUE(video.waitForStarted());
        QFile helper(engine.helperPidFile());
        QElapsedTimer waited;
        waited.start();
        // The helper's file shows that the engine has really started. The wait ends early if the
        // trip ends, so a tool that fails at once does not cost the full minute.
        while (!helper.exists() && waited.elapsed() < 60'000 && video.state() == QProcess::Running)
            QThread::msleep(20);
        EXPECT_TRUE(helper.open(QIODevice::ReadOnly)) << "the engine never ran";
        const qint64 helperPid = helper.readAll().trimmed().toLongLong();
        // Callers assert this again before using the number: to kill(), 0 means the caller's own
        // process group, which always exists, so processGone(0) could not succeed.
        EXPECT_GT(helperPid, 0);
        // Time enough for the trip's first press, which then waits for the engine.
        QThread::msleep(1500);
        return helperPid;
    }

    // Hidden files are listed too, so an unfinished video kept under a dotted name would be
    // noticed.
    QStringList dataFiles() const { return QDir(data.path()).entryList(QDir::Files | QDir::Hidden); }
};

// An end signal while the trip waits for a synthesis: the engine and the
// helper it started are killed at once, and the tool ends as stopped,
// leaving no file, finished or not.
TEST_F(SlowSynthesis, AnEndSignalKillsTheEngineAndItsHelperAtOnce)
{
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(::sigabbrev_np(signal));
        // The second round would otherwise find the first round's file at once and take the number
        // of a process already dead.
        QFile::remove(engine.helperPidFile());
        QProcess video;
        const qint64 helperPid = startWaitingTrip(video);
        ASSERT_GT(helperPid, 0);

        ASSERT_EQ(::kill(pid_t(video.processId()), signal), 0);
        // The engine would take 30 s: far less means it was not waited for.
        ASSERT_TRUE(video.waitForFinished(10'000)) << "still running 10 s after the signal";
        // A normal exit with 130 means the tool caught the signal and ended by itself. Had the
        // signal killed it, the status would be CrashExit.
        EXPECT_EQ(video.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(video.exitCode(), 130);
        EXPECT_TRUE(processGone(helperPid)) << "the engine's helper was left running";
        // Just the two input files from SetUp remain, so the interrupted video was removed.
        EXPECT_EQ(dataFiles(), QStringList({QStringLiteral("7.hy3"), QStringLiteral("7tp.csv")}));
    }
}

// Started under nohup: SIGHUP, ignored from the start, stays ignored; SIGTERM still ends the trip.
TEST_F(SlowSynthesis, AnIgnoredHangUpStaysIgnored)
{
    QProcess video;
    // Runs in the child between fork and exec. A signal set to be ignored stays ignored across
    // exec, which is how nohup passes it on, and the test's own process is not affected.
    video.setChildProcessModifier([] { ::signal(SIGHUP, SIG_IGN); });
    const qint64 helperPid = startWaitingTrip(video);
    ASSERT_GT(helperPid, 0);

    ASSERT_EQ(::kill(pid_t(video.processId()), SIGHUP), 0);
    // Here a timeout is the good outcome: after one second the trip must still be running.
    EXPECT_FALSE(video.waitForFinished(1'000)) << "a SIGHUP ignored from the start ended the trip";
    // This takes the full 2 s of processGone(), since it has to see the helper alive to the end.
    // The engine's 30 s are long enough that the helper does not end by itself meanwhile.
    EXPECT_FALSE(processGone(helperPid)) << "a SIGHUP ignored from the start killed the engine's helper";
    // terminate() sends SIGTERM. Ignoring one end signal must not make the tool deaf to the other.
    video.terminate();
    ASSERT_TRUE(video.waitForFinished(10'000)) << "still running 10 s after SIGTERM";
    EXPECT_EQ(video.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(video.exitCode(), 130);
    EXPECT_TRUE(processGone(helperPid));
}

} // namespace
