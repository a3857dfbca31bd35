// A tape that never prepares ahead (the drawing tools' own tape): the engine
// is asked for nothing before a text is spoken, and the tape looks as it does
// with a voice.
#include "sound/tape_fixture.h"

#include <gtest/gtest.h>

namespace yoruka::sound {
namespace {

using testing::TapeRig;

TEST(VoiceTapeAhead, SwitchedOffTheEngineIsAskedOnlyForWhatIsSpoken)
{
    TapeRig rig(testing::tapeOptions(false, true));
    rig.tape.setPreparesAhead(false);
    rig.tape.InitVoice();
    rig.writeRoute(QStringLiteral("12"), QStringLiteral("a,0,0\r\nb,0,0\r\nc,0,0\r\n"));
    rig.load(QStringLiteral("12"));
    ASSERT_NE(rig.engine, nullptr);
    EXPECT_EQ(rig.engine->prepared, QStringList());
    EXPECT_EQ(rig.view.caption, QStringLiteral("音合使用可"));
    EXPECT_TRUE(rig.view.frameEnabled && rig.view.buttonsEnabled);

    rig.clearLog();
    rig.tape.TapeNext();
    rig.tape.TapeNext();
    rig.tape.TapeBack();
    EXPECT_EQ(rig.engine->prepared, QStringList());
    EXPECT_EQ(rig.log.entries, (QStringList{"stop", "speak a", "stop", "speak b", "stop", "speak a"}));

    // Switched on again, the next load names the records once more.
    rig.tape.setPreparesAhead(true);
    rig.load(QStringLiteral("12"));
    EXPECT_EQ(rig.engine->prepared, (QStringList{"a", "b", "c"}));
}

} // namespace
} // namespace yoruka::sound
