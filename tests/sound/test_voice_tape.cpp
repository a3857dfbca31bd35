// The voice tape's buttons against a fake engine and a fake control panel:
// which sound on which channel, what is spoken, and when the fare display is
// stepped.
#include "sound/SegmentedSpeech.h"
#include "sound/tape_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace yoruka::sound {
namespace {

using testing::TapeRig;

// Record 1 ties to the display and has no sound; 2 sound 2; 3 (the last) sound 3 and tied.
const QString kRoute = QStringLiteral("一番,1,0\r\n二番,0,2\r\n三番,1,3\r\n");

// The two tape buttons as table values: the test turns Next into TapeNext() and Back into
// TapeBack(), so a case can list a whole run of presses.
enum Button { Next, Back };

// One button press and all it may cause. `always` and `synchronous` go straight into the tape
// options, `expected` is the complete log of the press in order, and `position` is the 1-based
// record the tape stands at afterwards; 0 is the state after a load, before any press.
struct StepCase
{
    const char *name;
    bool always;
    bool synchronous;
    std::vector<Button> before; // pressed first, not looked at
    Button press;
    QStringList expected;
    std::int32_t position;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StepCase. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const StepCase &c, std::ostream *os)
{
    *os << c.name;
}

class TapeSteps : public ::testing::TestWithParam<StepCase>
{
};

// Each case gets a rig of its own, loads kRoute, makes the presses of `before`, and judges the
// last press alone. The log is compared as a whole list, so an extra entry or a changed order
// fails as surely as a missing one.
TEST_P(TapeSteps, PlaySpeakAndStepInTheirOrder)
{
    const StepCase &c = GetParam();
    TapeRig rig(testing::tapeOptions(c.always, c.synchronous));
    rig.tape.InitVoice();
    rig.writeRoute(QStringLiteral("12"), kRoute);
    rig.load(QStringLiteral("12"));
    // The cases count on record 3 being the last one. With another count, "forward on the last
    // record" would test something else, so the case ends here.
    ASSERT_EQ(rig.tape.TapeCount(), 3);
    for (Button b : c.before)
        b == Next ? rig.tape.TapeNext() : rig.tape.TapeBack();
    // Drops what InitVoice, the load and the presses of `before` have logged, so that `expected`
    // need only hold the entries of the press under test.
    rig.clearLog();
    c.press == Next ? rig.tape.TapeNext() : rig.tape.TapeBack();
    EXPECT_EQ(rig.log.entries, c.expected);
    EXPECT_EQ(rig.tape.TapePosition(), c.position);
}

// Reads against kRoute, whose rows are text, display link, sound flag. "back onto a linked
// record": two Next presses reach record 2, Back goes to record 1, "一番,1,0". Flag 0 gives no sound
// entry, the text is spoken after a stop, and link 1 steps the display; the step is logged as 0
// for back and 1 for forward. At the last record a further Next keeps position 3 and repeats only
// the step.
INSTANTIATE_TEST_SUITE_P(
    Cases, TapeSteps,
    ::testing::Values(
        StepCase{"first forward after a load speaks record 1 and steps the display",
                 false,
                 true,
                 {},
                 Next,
                 {"stop", "speak 一番", "step 1"},
                 1},
        StepCase{"back right after a load: position 1, nothing said, record 1's link steps back",
                 false,
                 true,
                 {},
                 Back,
                 {"step 0"},
                 1},
        StepCase{"forward onto a record with sound flag 2 plays box 5 on S3, synchronously",
                 false,
                 true,
                 {Next},
                 Next,
                 {"sound flag2 S3 sync 0", "stop", "speak 二番"},
                 2},
        StepCase{
            "asynchronous choice", false, false, {Next}, Next, {"sound flag2 S3 async 0", "stop", "speak 二番"}, 2},
        StepCase{"always-play choice: forward plays box 3 before every record",
                 true,
                 true,
                 {},
                 Next,
                 {"sound always S3 sync 0", "stop", "speak 一番", "step 1"},
                 1},
        StepCase{"always-play choice is not for back: the flag's sound on S2",
                 true,
                 true,
                 {Next, Next, Next},
                 Back,
                 {"sound flag2 S2 sync 0", "stop", "speak 二番"},
                 2},
        StepCase{"forward on the last record: nothing said, its link steps again",
                 false,
                 true,
                 {Next, Next, Next},
                 Next,
                 {"step 1"},
                 3},
        StepCase{"forward onto the last record: sound 3, then the link",
                 false,
                 true,
                 {Next, Next},
                 Next,
                 {"sound flag3 S3 sync 0", "stop", "speak 三番", "step 1"},
                 3},
        StepCase{"back onto a linked record with no sound flag",
                 false,
                 true,
                 {Next, Next},
                 Back,
                 {"stop", "speak 一番", "step 0"},
                 1}));

TEST(VoiceTape, InitVoiceShowsWhetherSpeechIsAvailable)
{
    // `engine` and `os` are what the tape is given; the other members are what the panel must then
    // show. `hintsAtVoice` is true only where the hint must name the voice package to install.
    struct Case
    {
        const char *name;
        bool engine;
        const char *os;
        bool available;
        const char *caption;
        bool hintsAtVoice;
    };
    // The third case has an engine and still counts as unavailable: the system name alone decides
    // it. Its hint must not name the package, since installing a voice would not help there.
    const Case cases[] = {
        {"engine created", true, "Linux", true, "音合使用可", false},
        {"no engine", false, "Linux", false, "音合使用不可", true},
        {"the one system the tape is off on", true, "Windows Vista", false, "音合使用不可", false},
    };
    for (const Case &c : cases) {
        TapeRig rig(testing::tapeOptions(false, true), c.engine, QString::fromUtf8(c.os));
        rig.tape.InitVoice();
        EXPECT_EQ(rig.tape.VoiceAvailable(), c.available) << c.name;
        EXPECT_EQ(rig.view.frameEnabled, c.available) << c.name;
        EXPECT_EQ(rig.view.caption, QString::fromUtf8(c.caption)) << c.name;
        EXPECT_EQ(rig.view.hint.contains(QStringLiteral("apt install hts-voice-nitech-jp-atr503-m001")), c.hintsAtVoice)
            << c.name << ": " << rig.view.hint.toStdString();
        // Speech being available enables the frame but not yet the buttons: no route is loaded at
        // this point, so there is nothing to step through.
        EXPECT_FALSE(rig.view.buttonsEnabled) << c.name;
    }
}

TEST(VoiceTape, ALoadEnablesTheButtonsOnlyWithSpeech)
{
    // Without an engine the route is still read, hence the count of 3 in both rounds; only the
    // buttons and the frame depend on speech.
    for (const bool engine : {true, false}) {
        TapeRig rig(testing::tapeOptions(false, true), engine);
        rig.tape.InitVoice();
        rig.writeRoute(QStringLiteral("7"), kRoute);
        rig.load(QStringLiteral("7"));
        EXPECT_EQ(rig.tape.TapeCount(), 3) << engine;
        EXPECT_EQ(rig.view.buttonsEnabled, engine) << engine;
        EXPECT_EQ(rig.view.frameEnabled, engine) << engine;
    }
}

TEST(VoiceTape, OnTheSystemWithoutTapeNoFileIsRead)
{
    // The rig is given an engine, so the count of 0 below comes from the system name and not from
    // missing speech.
    TapeRig rig(testing::tapeOptions(false, true), true, QStringLiteral("Windows Vista"));
    rig.tape.InitVoice();
    rig.writeRoute(QStringLiteral("12"), kRoute);
    rig.load(QStringLiteral("12"));
    EXPECT_EQ(rig.tape.TapeCount(), 0);
}

TEST(VoiceTape, AFailedLoadDisablesTheFrameAndLeavesTableAndPosition)
{
    TapeRig rig(testing::tapeOptions(false, true));
    rig.tape.InitVoice();
    rig.writeRoute(QStringLiteral("12"), kRoute);
    rig.load(QStringLiteral("12"));
    rig.tape.TapeNext();
    rig.tape.TapeNext();
    ASSERT_EQ(rig.tape.TapePosition(), 2);

    // A missing file: the table of route 12 stays, the frame goes off.
    rig.load(QStringLiteral("99"));
    EXPECT_FALSE(rig.view.frameEnabled);
    // Count and position are checked apart because the two failures differ: a missing file leaves
    // both alone, while the refused file further down replaces the count and leaves only the
    // position.
    EXPECT_EQ(rig.tape.TapeCount(), 3);
    EXPECT_EQ(rig.tape.TapePosition(), 2);

    // One line of six items: counted, partly read, then refused; the position stays.
    rig.writeRoute(QStringLiteral("5"), QStringLiteral("甲,0,0,乙,1,1\r\n"));
    rig.load(QStringLiteral("5"));
    // The row holds two records of three items, but the table is sized by lines. One line gives a
    // count of 1, and the second record is one too many.
    EXPECT_EQ(rig.tape.lastLoad(), board::AnnouncementLoad::TooManyRecords);
    EXPECT_FALSE(rig.view.frameEnabled);
    EXPECT_EQ(rig.tape.TapeCount(), 1);
    EXPECT_EQ(rig.tape.TapePosition(), 2);

    // The frame comes back with the display clear; the tape steps through what the load left.
    rig.clearLog();
    rig.tape.TapeNext(); // 3 is beyond the table: back to 1, nothing said
    EXPECT_EQ(rig.tape.TapePosition(), 1);
    EXPECT_TRUE(rig.log.entries.isEmpty()) << rig.log.entries.join(u'|').toStdString();
    // Position 1 is the lower end: going back from it stays there instead of reaching 0.
    rig.tape.TapeBack();
    EXPECT_EQ(rig.tape.TapePosition(), 1);
}

// The position outlives a refused load, so it can lie far outside the new table. Forward from such
// a place returns to 1, but back only takes one off: 6 becomes 5, still beyond a table of 1.
TEST(VoiceTape, APositionLeftBeyondTheTableSpeaksNothing)
{
    TapeRig rig(testing::tapeOptions(false, true));
    rig.tape.InitVoice();
    QString many;
    // Six records let the tape reach position 6, far enough that one step back is still outside
    // the table of 1 loaded next.
    for (int i = 1; i <= 6; ++i)
        many += QStringLiteral("文%1,0,0\r\n").arg(i);
    rig.writeRoute(QStringLiteral("1"), many);
    rig.load(QStringLiteral("1"));
    for (int i = 0; i < 6; ++i)
        rig.tape.TapeNext();
    rig.writeRoute(QStringLiteral("2"), QStringLiteral("x,0,0,y,0,0\r\n"));
    rig.load(QStringLiteral("2"));
    ASSERT_EQ(rig.tape.TapePosition(), 6);
    rig.clearLog();
    rig.tape.TapeBack(); // record 5 is outside a table of 1: stopped, not spoken
    EXPECT_EQ(rig.tape.TapePosition(), 5);
    EXPECT_EQ(rig.log.entries, QStringList{"stop"});
}

// An exception from the engine must not leave TapeNext, nor keep it from the work after speaking:
// record 1 is linked, so "step 1" still has to appear and the position still moves to 1.
TEST(VoiceTape, FailuresOfSoundOrSpeechStillStepTheDisplay)
{
    TapeRig rig(testing::tapeOptions(false, true));
    rig.tape.InitVoice();
    rig.writeRoute(QStringLiteral("12"), kRoute);
    rig.load(QStringLiteral("12"));
    rig.engine->throwOnSpeak = true;
    rig.clearLog();
    rig.tape.TapeNext();
    EXPECT_EQ(rig.log.entries, (QStringList{"stop", "step 1"}));
    EXPECT_EQ(rig.tape.TapePosition(), 1);
}

// The status is looked at after speaking: the first stop clears the way for the new text, the
// second one follows the failed status.
TEST(VoiceTape, AFailedStatusStopsTheEngineAgain)
{
    TapeRig rig(testing::tapeOptions(false, true));
    rig.tape.InitVoice();
    rig.writeRoute(QStringLiteral("12"), kRoute);
    rig.load(QStringLiteral("12"));
    rig.engine->statusValue = SpeechEngine::kStatusFailed;
    rig.clearLog();
    // Called directly instead of through a button, so only the speech is logged: record 2 has
    // sound flag 2, yet no sound entry appears and no display step either.
    rig.tape.SpeakRecord(2);
    EXPECT_EQ(rig.log.entries, (QStringList{"stop", "speak 二番", "stop"}));
}

// No route is loaded, so stopping and the settings have to work without a table. Once the voice is
// released the engine pointer is null, and StopSpeaking must cope with that by doing nothing.
TEST(VoiceTape, StopSettingsAndRelease)
{
    TapeRig rig(testing::tapeOptions(false, true));
    rig.tape.InitVoice();
    rig.clearLog();
    rig.tape.StopSpeaking();
    rig.tape.ShowVoiceSettings();
    EXPECT_EQ(rig.log.entries, (QStringList{"stop", "settings 音声の調節"}));
    rig.tape.ReleaseVoice();
    EXPECT_EQ(rig.tape.engine(), nullptr);
    rig.clearLog();
    rig.tape.StopSpeaking();
    EXPECT_TRUE(rig.log.entries.isEmpty());
}

TEST(VoiceTape, TheEngineIsToldTheRecordsNearestThePositionFirst)
{
    TapeRig rig(testing::tapeOptions(false, true));
    rig.tape.InitVoice();
    rig.writeRoute(QStringLiteral("12"), QStringLiteral("a,0,0\r\nb,0,0\r\nc,0,0\r\nd,0,0\r\n"));
    rig.load(QStringLiteral("12"));
    // Right after a load the position is 0, so nearest first is simply the order of the file.
    // Later lists leave out the record the tape stands at, as that one is already being spoken.
    EXPECT_EQ(rig.engine->prepared, (QStringList{"a", "b", "c", "d"}));
    rig.tape.TapeNext();
    rig.tape.TapeNext(); // at b: c next, then a, then d
    EXPECT_EQ(rig.engine->prepared, (QStringList{"c", "a", "d"}));
}

// A load that succeeds must bring the position back to 0. If the 3 from route 1 stayed, the order
// would be worked out from beyond the two records of route 2.
TEST(VoiceTape, ALoadPreparesTheNewRouteFromItsFirstRecord)
{
    TapeRig rig(testing::tapeOptions(false, true));
    rig.tape.InitVoice();
    rig.writeRoute(QStringLiteral("1"), QStringLiteral("a,0,0\r\nb,0,0\r\nc,0,0\r\n"));
    rig.writeRoute(QStringLiteral("2"), QStringLiteral("x,0,0\r\ny,0,0\r\n"));
    rig.load(QStringLiteral("1"));
    rig.tape.TapeNext();
    rig.tape.TapeNext();
    rig.tape.TapeNext();
    // At record 3 of 3 nothing lies ahead, so the list only runs backwards.
    ASSERT_EQ(rig.engine->prepared, (QStringList{"b", "a"}));
    // The tape stood at the end of route 1: route 2 is made ready from the record its first "送り" speaks.
    rig.load(QStringLiteral("2"));
    EXPECT_EQ(rig.engine->prepared, (QStringList{"x", "y"}));
    rig.clearLog();
    rig.tape.TapeNext();
    EXPECT_EQ(rig.log.entries, (QStringList{"stop", "speak x"}));
    // A load that fails leaves the engine's work alone.
    rig.load(QStringLiteral("9"));
    // The tape stands at x after the press above, which leaves y as the only other record; the
    // failed load must neither empty this list nor start it afresh.
    EXPECT_EQ(rig.engine->prepared, (QStringList{"y"}));
}

// The arguments are position, record count and the most records wanted; the results are 1-based.
// From 3 of 5 the distance grows by one each round, the record ahead before the one behind: 4, 2,
// then 5, 1. A side that has run out is skipped, a position beyond the table (9 of 3) counts down
// from the last record, and a limit of 2 ends the list after 4, 2.
TEST(RecordsNearest, NextThenPreviousThenOutwards)
{
    EXPECT_EQ(recordsNearest(0, 3, 10), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(recordsNearest(3, 5, 10), (std::vector<std::int32_t>{4, 2, 5, 1}));
    EXPECT_EQ(recordsNearest(5, 5, 10), (std::vector<std::int32_t>{4, 3, 2, 1}));
    EXPECT_EQ(recordsNearest(9, 3, 10), (std::vector<std::int32_t>{3, 2, 1}));
    EXPECT_EQ(recordsNearest(3, 300, 2), (std::vector<std::int32_t>{4, 2}));
    EXPECT_TRUE(recordsNearest(0, 0, 10).empty());
}

} // namespace
} // namespace yoruka::sound

namespace yoruka::sound {
namespace {

// A route as the import writes it: the welcome, a stop, the last stop.
const QString kMadeRoute = QStringLiteral(
    "\"ご乗車ありがとうございます。このバスはオンセン行きです。次は、ホンチョウです。\",0,0\r\n"
    "\"次は、シヤクショマエです。\",1,0\r\n"
    "\"次は、終点、オンセンです。\",1,0\r\n");

// Starts the voice and writes the route but does not load it. Each test first sets the English
// switch and puts its own files beside the route, since these are taken in by the load.
class EnglishTape : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rig.tape.InitVoice();
        rig.writeRoute(QStringLiteral("12"), kMadeRoute);
    }
    TapeRig rig{testing::tapeOptions(false, true)};
};

// Checks both ways English could slip in: queued after a record in the log, or handed to the
// engine to be made ahead.
TEST_F(EnglishTape, OffByDefaultTheTapeSpeaksJapaneseOnly)
{
    rig.load(QStringLiteral("12"));
    rig.clearLog();
    rig.tape.TapeNext();
    for (const QString &entry : rig.log.entries)
        EXPECT_FALSE(entry.startsWith(QStringLiteral("after"))) << entry.toStdString();
    for (const QString &text : rig.engine->prepared)
        EXPECT_FALSE(isEnglishSpeech(text)) << text.toStdString();
}

TEST_F(EnglishTape, OnTheEnglishFollowsEachRecordAndIsMadeFirst)
{
    rig.tape.setEnglishAfterJapanese(true);
    rig.load(QStringLiteral("12"));
    rig.tape.TapeNext();
    rig.clearLog();
    rig.tape.TapeNext();
    // The English is queued behind the Japanese before the display is stepped, so the step waits
    // for neither text. The sentence is made from the Japanese one, with the stop's name kept in
    // braces.
    EXPECT_EQ(rig.log.entries, (QStringList{QStringLiteral("stop"), QStringLiteral("speak 次は、シヤクショマエです。"),
                                            QStringLiteral("after ")
                                                + englishSpeech(QStringLiteral("The next stop is {シヤクショマエ}.")),
                                            QStringLiteral("step 1")}));
    // Made while the Japanese plays: the English of the record spoken comes first.
    ASSERT_GE(rig.engine->prepared.size(), 3);
    // The Japanese of record 2 is already being spoken and so is not in the list. Its English is
    // needed soonest, then record 3 in both languages, Japanese first.
    EXPECT_EQ(rig.engine->prepared[0], englishSpeech(QStringLiteral("The next stop is {シヤクショマエ}.")));
    EXPECT_EQ(rig.engine->prepared[1], QStringLiteral("次は、終点、オンセンです。"));
    EXPECT_EQ(rig.engine->prepared[2], englishSpeech(QStringLiteral("The next stop is {オンセン}, the last stop.")));
}

// Two sources meet here. Record 3 has a row in the text file, which is taken as it stands, braces
// included. Record 2 has none, so its sentence is made, and the pronunciation given for stop 2
// replaces the name in braces.
TEST_F(EnglishTape, TheRoutesFilesGiveTheTextsAndThePronunciation)
{
    rig.writeBeside(QStringLiteral("12tp.en.csv"), QStringLiteral("record,text\r\n3,Last stop, {オンセン}.\r\n"));
    rig.writeBeside(QStringLiteral("12.names.csv"),
                    QStringLiteral("stop,language,name,generated\r\n2,en-x-pron,City Hall,0\r\n"));
    rig.tape.setEnglishAfterJapanese(true);
    rig.load(QStringLiteral("12"));
    EXPECT_TRUE(rig.tape.englishNote().isEmpty()) << rig.tape.englishNote().toStdString();
    // The list starts at index 0 with record 1, the welcome, which neither file touches; mid(1)
    // leaves records 2 and 3.
    EXPECT_EQ(rig.tape.englishTexts().mid(1),
              (QStringList{QStringLiteral("The next stop is City Hall."), QStringLiteral("Last stop, {オンセン}.")}));
}

// A bad text file costs only its own texts: the note names the file and the line, and the load
// goes on with made sentences.
TEST_F(EnglishTape, ARefusedFileIsNotedAndTheMadeTextsAreSpoken)
{
    rig.writeBeside(QStringLiteral("12tp.en.csv"), QStringLiteral("no header\r\n"));
    rig.tape.setEnglishAfterJapanese(true);
    rig.load(QStringLiteral("12"));
    EXPECT_TRUE(rig.tape.englishNote().contains(QStringLiteral("12tp.en.csv: line 1")));
    // Index 1 is record 2. value() gives an empty string for an index out of range, so a list that
    // is too short fails the comparison instead of stopping the program.
    EXPECT_EQ(rig.tape.englishTexts().value(1), QStringLiteral("The next stop is {シヤクショマエ}."));
}

// The hint has to follow the switch itself, before any load, and go away when English is turned
// off again. The caption does not change, because Japanese speech still works.
TEST_F(EnglishTape, WithoutAnEnglishVoiceTheHintSaysWhatToInstallAndNothingIsQueued)
{
    // Has to come before the switch is turned on, because that is when the missing voice is
    // noticed and the hint written.
    rig.engine->english = false;
    rig.tape.setEnglishAfterJapanese(true);
    EXPECT_TRUE(rig.view.hint.contains(QStringLiteral("flite")));
    EXPECT_EQ(rig.view.caption, QStringLiteral("音合使用可"));
    rig.load(QStringLiteral("12"));
    rig.clearLog();
    rig.tape.TapeNext();
    for (const QString &entry : rig.log.entries)
        EXPECT_FALSE(entry.startsWith(QStringLiteral("after"))) << entry.toStdString();
    rig.tape.setEnglishAfterJapanese(false);
    EXPECT_TRUE(rig.view.hint.isEmpty());
}

} // namespace
} // namespace yoruka::sound
