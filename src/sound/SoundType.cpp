/*
 * Maps the ending of a path to a player: "BELL.wav " gives Wave, and an ending not listed gives
 * None.
 */
#include "sound/SoundType.h"

namespace yoruka::sound {

SoundType soundTypeOf(const QString &path)
{
    const QString ending = path.right(3).trimmed().toUpper();
    if (ending == QLatin1String("WAV"))
        return SoundType::Wave;
    if (ending == QLatin1String("MID"))
        return SoundType::Midi;
    return SoundType::None;
}

} // namespace yoruka::sound
