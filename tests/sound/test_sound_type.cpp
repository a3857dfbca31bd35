/*
 * Checks that a sound's type follows from the last three characters of its path, whatever their
 * case and with no dot required, by running a table of names through soundTypeOf().
 */
#include "sound/SoundType.h"

#include <gtest/gtest.h>

namespace yoruka::sound {
namespace {

struct NameCase
{
    const char *path;
    SoundType type;
};

TEST(SoundType, LastThreeCharactersDecide)
{
    // The near misses matter: .wave ends in "ave", a trailing space shifts the window, and "av" is
    // too short.
    const NameCase cases[] = {
        {"/x/a.wav", SoundType::Wave},    {"/x/a.WAV", SoundType::Wave},  {"/x/a.Wav", SoundType::Wave},
        {"/x/soundwav", SoundType::Wave}, {"/x/a.mid", SoundType::Midi},  {"/x/a.MiD", SoundType::Midi},
        {"wav", SoundType::Wave},         {" wav", SoundType::Wave},      {"/x/a.midi", SoundType::None},
        {"/x/a.mp3", SoundType::None},    {"/x/a.wave", SoundType::None}, {"/x/a.wav ", SoundType::None},
        {"av", SoundType::None},          {"", SoundType::None},
    };
    for (const NameCase &c : cases)
        EXPECT_EQ(soundTypeOf(QString::fromUtf8(c.path)), c.type) << c.path;
}

} // namespace
} // namespace yoruka::sound
