// playSound and its channels, through SDL's dummy driver (which runs
// the mixer in real time without a sound card).
#include "clock/BlockingWait.h"
#include "common/NeededSkip.h"
#include "common/fifo_trap.h"
#include "files/FileExists.h"
#include "sound/MidiFile.h"
#include "sound/MidiSynth.h"
#include "sound/SoundPlayer.h"
#include "sound/WavFile.h"
#include "sound/sound_fixture.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

namespace yoruka::sound {
namespace {

// A directory or a missing path counts as no SoundFont. Tests that need a MIDI file to sound ask
// this first, since the result otherwise depends on what the machine has installed.
bool haveSoundFont()
{
    return QFileInfo(defaultSoundFontPath()).isFile();
}

class SoundPlayerTest : public ::testing::Test
{
protected:
    // Long enough never to end during a test: "still playing" is then certain.
    QString longWav(const QString &name = "long.wav") { return files.wav(name, 30.0); }

    // Members are destroyed in reverse order, so the player goes before the files it may still be
    // playing. Each test gets a fresh pair and starts with idle channels.
    testing::SoundFiles files;
    SoundPlayer player;
};

TEST_F(SoundPlayerTest, SoundsOnTwoChannelsPlayTogetherAndCloseAllStopsThem)
{
    ASSERT_EQ(player.tryPlaySound(longWav("a.wav"), "S1", false, 0), PlayResult::Played);
    ASSERT_EQ(player.tryPlaySound(longWav("b.wav"), "S2", false, 0), PlayResult::Played);
    EXPECT_TRUE(player.isPlaying("S1"));
    EXPECT_TRUE(player.isPlaying("S2"));
    EXPECT_FALSE(player.isPlaying("S3"));
    player.CloseAllSounds();
    EXPECT_FALSE(player.isAnyPlaying());
}

// These refusals come before the channel is touched. A file that passes them but cannot be decoded
// does close the channel, as the bad-files test below expects.
TEST_F(SoundPlayerTest, AnEmptyOrMissingPathLeavesThePlayingSoundAlone)
{
    ASSERT_EQ(player.tryPlaySound(longWav(), "S1", false, 0), PlayResult::Played);
    EXPECT_EQ(player.tryPlaySound("", "S1", false, 0), PlayResult::EmptyPath);
    EXPECT_TRUE(player.isPlaying("S1"));
    EXPECT_EQ(player.tryPlaySound(files.path("missing.wav"), "S1", false, 0), PlayResult::NoSuchFile);
    EXPECT_TRUE(player.isPlaying("S1"));
    QDir(files.path("")).mkdir("folder.wav"); // a directory is not a file either
    EXPECT_EQ(player.tryPlaySound(files.path("folder.wav"), "S1", false, 0), PlayResult::NotAFile);
    EXPECT_TRUE(player.isPlaying("S1"));
    player.playSound("", "S1", 1, 0); // returns at once even when synchronous
    EXPECT_TRUE(player.isPlaying("S1"));
}

// The rows fit a rule on the last three letters, ignoring case: "soundwav" needs no dot and plays,
// while "x.wave" ends in "ave" and "x.midi" in "idi", so both are refused.
TEST_F(SoundPlayerTest, TheNameDecidesTheTypeAndOtherNamesOnlyClose)
{
    struct NameCase
    {
        const char *name;
        bool midi; // what the file holds
        PlayResult result;
    };
    const NameCase cases[] = {
        {"x.wav", false, PlayResult::Played},         {"x.WAV", false, PlayResult::Played},
        {"x.Wav", false, PlayResult::Played},         {"soundwav", false, PlayResult::Played},
        {"x.mid", true, PlayResult::Played},          {"x.midi", true, PlayResult::NotSoundName},
        {"x.mp3", false, PlayResult::NotSoundName},   {"x.wave", false, PlayResult::NotSoundName},
        {"wav.mid", false, PlayResult::CannotDecode}, // the name, not the content, decides
    };
    for (const NameCase &c : cases) {
        // Only rows that must really sound need the SoundFont. "x.midi" is refused by its name and
        // "wav.mid" by its content, so both are checked on machines without one too.
        if (c.midi && c.result == PlayResult::Played && !haveSoundFont())
            continue;
        const QString path = files.path(QString::fromUtf8(c.name));
        if (c.midi)
            testing::writeFile(path, testing::singleNoteMidi(30.0));
        else
            testing::writeSineWav(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1, 30.0);
        // The channel is made busy before each case. If it is silent afterwards, the call under
        // test closed it; on an idle channel the check would prove nothing.
        ASSERT_EQ(player.tryPlaySound(longWav(), "S3", false, 0), PlayResult::Played);
        EXPECT_EQ(player.tryPlaySound(path, "S3", false, 0), c.result) << c.name;
        EXPECT_EQ(player.isPlaying("S3"), c.result == PlayResult::Played) << c.name;
    }
}

TEST_F(SoundPlayerTest, BadFilesPlayNothingLeaveTheChannelClosedAndTheNextSoundPlays)
{
    // Byte 21 is the low byte of the first track's length: 14 bytes of file header, 4 of "MTrk",
    // then a big-endian length in bytes 18 to 21. The chunk now claims at least 127 bytes.
    QByteArray lyingMidi = testing::singleNoteMidi(0.5);
    lyingMidi[21] = char(0x7F);
    // After the delta time 0 comes the data byte 0x3C with no status byte before it. Running
    // status may only repeat an earlier status, and a track's first event has none.
    QByteArray runningAtStart = testing::midiHeader(0, 1, 480) + testing::trackChunk(QByteArray("\x00\x3C\x64", 3));
    // 0x0FFFFFFF is the largest delta time the format can write. At 480 ticks a quarter note and
    // the default 120 beats a minute it lasts about 77 hours, so the song must be refused rather
    // than rendered.
    QByteArray hugeDelta = testing::midiHeader(0, 1, 480)
                           + testing::trackChunk(QByteArray("\x00\x90\x3C\x64", 4) + testing::varLen(0x0FFFFFFF)
                                                 + QByteArray("\x80\x3C\x00", 3));
    const QString good = files.wav("good.wav", 0.1);
    QFile goodFile(good);
    ASSERT_TRUE(goodFile.open(QIODevice::ReadOnly));
    // The cut to 40 bytes in the table ends the file inside its header: RIFF, a PCM fmt chunk and
    // the head of the data chunk take at least 44.
    const QByteArray goodBytes = goodFile.readAll();
    const struct
    {
        const char *name;
        QByteArray bytes;
    } bad[] = {
        {"empty.wav", {}},
        {"cut.wav", goodBytes.left(40)},
        {"garbage.wav", QByteArray(5000, '\xA5')},
        {"midi-inside.wav", testing::singleNoteMidi(0.5)},
        {"empty.mid", {}},
        {"cut.mid", testing::singleNoteMidi(0.5).left(25)},
        {"garbage.mid", QByteArray(300, '\x90')},
        {"lying.mid", lyingMidi},
        {"running.mid", runningAtStart},
        {"huge.mid", hugeDelta},
    };
    for (const auto &b : bad) {
        const QString path = files.path(QString::fromUtf8(b.name));
        ASSERT_TRUE(testing::writeFile(path, b.bytes));
        ASSERT_EQ(player.tryPlaySound(longWav(), "S2", false, 0), PlayResult::Played);
        // Played synchronously on purpose: a file that never starts must not leave the caller
        // waiting for its end.
        EXPECT_EQ(player.tryPlaySound(path, "S2", true, 0), PlayResult::CannotDecode) << b.name;
        EXPECT_FALSE(player.isPlaying("S2")) << b.name;
    }
    EXPECT_EQ(player.tryPlaySound(good, "S2", false, 0), PlayResult::Played);
    EXPECT_TRUE(player.isPlaying("S2"));
}

TEST_F(SoundPlayerTest, AnUnreadableFileIsNotPlayed)
{
    const QString path = files.wav("locked.wav", 0.5);
    QFile::setPermissions(path, QFileDevice::Permissions());
    // A privileged user can open the file in spite of its permissions, and CannotRead could then
    // not occur. Trying it tells more surely than asking who runs the test.
    if (QFile(path).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running with rights that read any file";
    EXPECT_EQ(player.tryPlaySound(path, "S1", false, 0), PlayResult::CannotRead);
    EXPECT_FALSE(player.isPlaying("S1"));
}

// Nothing that is not a regular file is ever opened: a FIFO would hold the
// program until someone wrote to it, a device would be read for ever.
TEST_F(SoundPlayerTest, AFifoOrADeviceIsNotAFileAndThePlayingSoundGoesOn)
{
    ASSERT_EQ(player.tryPlaySound(longWav(), "S1", false, 0), PlayResult::Played);
    // Both endings are tried because WAV and MIDI files have readers of their own. The one check
    // of the trap after the four calls covers them all.
    for (const char *name : {"chime.wav", "chime.mid"}) {
        SCOPED_TRACE(name);
        yoruka::testing::FifoTrap fifo(files.path(name));
        EXPECT_EQ(player.tryPlaySound(files.path(name), "S1", true, 0), PlayResult::NotAFile);
        EXPECT_FALSE(readWavFile(files.path(name)));
        EXPECT_FALSE(readMidiFile(files.path(name)));
        EXPECT_FALSE(files::FileExists(files.path(name)));
        EXPECT_FALSE(fifo.blockedAReader());
        EXPECT_TRUE(player.isPlaying("S1"));
    }
    const QString zero = files.path("zero.wav");
    // The link has a good name and its target exists, so only the kind of the target can be the
    // reason for the refusal.
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    EXPECT_EQ(player.tryPlaySound(zero, "S1", false, 0), PlayResult::NotAFile);
    EXPECT_TRUE(player.isPlaying("S1"));
}

TEST_F(SoundPlayerTest, ASynchronousSoundReturnsOnlyWhenItHasEndedAndThenPauses)
{
    const QString path = files.wav("short.wav", 0.4);
    int timerTicks = 0;
    QTimer painter; // stands for the windows that go on painting meanwhile
    QObject::connect(&painter, &QTimer::timeout, [&] { ++timerTicks; });
    // The ticks can only be counted if the event loop runs during the synchronous call, so a plain
    // blocking sleep would fail this test.
    painter.start(20);
    QElapsedTimer clock;
    clock.start();
    player.playSound(path, "S4", 1, 0);
    // Only a lower bound is checked, since a loaded machine may take longer. The 0.4 s sound gives
    // at least 400 ms.
    EXPECT_GE(clock.elapsed(), 400);
    EXPECT_FALSE(player.isPlaying("S4"));
    EXPECT_GT(timerTicks, 0);

    clock.restart();
    player.playSound(path, "S4", -1, 300); // any non-zero value means synchronous
    // The pause begins when the sound has ended, so the times add up: 400 ms of sound and 300 ms
    // of pause.
    EXPECT_GE(clock.elapsed(), 700);
}

TEST_F(SoundPlayerTest, ASynchronousMidiSongReturnsAfterItsLength)
{
    if (!haveSoundFont())
        YORUKA_SKIP_OR_FAIL("no General MIDI SoundFont installed");
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(player.tryPlaySound(files.midi("song.mid", 0.6), "S1", true, 0), PlayResult::Played);
    EXPECT_GE(clock.elapsed(), 600);
    EXPECT_FALSE(player.isPlaying("S1"));
}

TEST_F(SoundPlayerTest, ChannelNamesAreTheFourAndNothingElse)
{
    // Indexes count from 0, the case of the letter does not matter, and -1 stands for a name that
    // is no channel.
    EXPECT_EQ(SoundPlayer::channelIndex("S1"), 0);
    EXPECT_EQ(SoundPlayer::channelIndex("s4"), 3);
    EXPECT_EQ(SoundPlayer::channelIndex("S5"), -1);
    EXPECT_EQ(SoundPlayer::channelIndex(""), -1);
    EXPECT_EQ(player.tryPlaySound(longWav(), "S9", false, 0), PlayResult::UnknownChannel);
    EXPECT_FALSE(player.isAnyPlaying());
}

TEST_F(SoundPlayerTest, SpeechPlaysBesideTheChannelsUntilStopped)
{
    ASSERT_EQ(player.tryPlaySound(longWav(), "S1", false, 0), PlayResult::Played);
    EXPECT_FALSE(player.speech().isPlaying());
    // Thirty seconds of mono samples, so the voice cannot run out by itself before stop() is
    // checked.
    const std::vector<std::int16_t> voice(SpeechChannel::kSampleRate * 30, 1000);
    ASSERT_TRUE(player.speech().push(voice));
    EXPECT_TRUE(player.speech().isPlaying());
    player.CloseAllSounds(); // the voice is not one of the four channels
    EXPECT_TRUE(player.speech().isPlaying());
    player.speech().stop();
    EXPECT_FALSE(player.speech().isPlaying());
}

TEST(SoundPlayerWithoutSoundFont, MidiPlaysNothingAndWavStillPlays)
{
    testing::SoundFiles files;
    SoundPlayer player(files.path("no-such.sf2"));
    ASSERT_EQ(player.tryPlaySound(files.wav("long.wav", 30.0), "S1", false, 0), PlayResult::Played);
    EXPECT_EQ(player.tryPlaySound(files.midi("a.mid", 1.0), "S1", true, 0), PlayResult::NoSoundFont);
    // The missing SoundFont is noticed after the channel was closed, so the long WAV is gone. The
    // WAV below shows that the channel itself stays usable.
    EXPECT_FALSE(player.isPlaying("S1"));
    EXPECT_EQ(player.tryPlaySound(files.wav("b.wav", 30.0), "S1", false, 0), PlayResult::Played);
    EXPECT_TRUE(player.isPlaying("S1"));
}

TEST(SoundPlayerWithoutDevice, NothingIsHeardAndNothingBreaks)
{
    const QByteArray before = qgetenv("SDL_AUDIODRIVER");
    // SDL picks its driver from this variable when audio is opened, so it has to be set before the
    // player exists. An unknown name makes the opening fail.
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    {
        testing::SoundFiles files;
        SoundPlayer player;
        EXPECT_EQ(player.tryPlaySound(files.wav("a.wav", 1.0), "S1", true, 0), PlayResult::NoAudioDevice);
        EXPECT_EQ(player.tryPlaySound(files.midi("a.mid", 1.0), "S2", true, 0), PlayResult::NoAudioDevice);
        // With no device there is no end of a sound to wait for, so the synchronous call has to
        // return by itself.
        player.playSound(files.wav("b.wav", 1.0), "S1", 1, 0);
        EXPECT_FALSE(player.isAnyPlaying());
        EXPECT_FALSE(player.speech().push(std::vector<std::int16_t>(100, 1)));
        EXPECT_FALSE(player.speech().isPlaying());
        player.CloseAllSounds();
    }
    // Restored after the inner block has destroyed the player. The block uses EXPECT throughout
    // because a failing ASSERT would return from the test and leave the bad driver set for later
    // ones.
    qputenv("SDL_AUDIODRIVER", before);
}

TEST(BlockingWait, WaitsAtLeastTheTimeWhileTimersRun)
{
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    QElapsedTimer clock;
    clock.start();
    // The local variable does not hide the namespace here: before "::" only namespaces, types and
    // templates are looked up.
    clock::waitHoldingInput(150);
    EXPECT_GE(clock.elapsed(), 150);
    EXPECT_GT(ticks, 0);

    bool flag = false;
    // The flag changes only through the event loop, so a wait that did not run it, or did not ask
    // the condition again, would never return.
    QTimer::singleShot(30, [&] { flag = true; });
    clock::waitHoldingInputUntil([&] { return flag; }, 5);
    EXPECT_TRUE(flag);
}

} // namespace
} // namespace yoruka::sound
