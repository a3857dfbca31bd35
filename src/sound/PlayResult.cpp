/*
 * Maps each play result to a fixed English text. QT_TRANSLATE_NOOP only marks the literal for
 * translation and returns it unchanged, so the caller translates it and must not free it.
 */
#include "sound/PlayResult.h"

#include <QtGlobal>

namespace yoruka::sound {

// English; yoruka-play prints it translated (context "PlayResult").
const char *describe(PlayResult result)
{
    // There is no default case, so a compiler that checks enum switches can warn when a new result
    // has no text.
    switch (result) {
    case PlayResult::Played:
        return QT_TRANSLATE_NOOP("PlayResult", "played");
    case PlayResult::EmptyPath:
        return QT_TRANSLATE_NOOP("PlayResult", "empty file name");
    case PlayResult::NoSuchFile:
        return QT_TRANSLATE_NOOP("PlayResult", "no such file");
    case PlayResult::NotAFile:
        return QT_TRANSLATE_NOOP("PlayResult", "not a regular file (a folder, FIFO, device or socket)");
    case PlayResult::UnknownChannel:
        return QT_TRANSLATE_NOOP("PlayResult", "no such channel (S1, S2, S3 or S4)");
    case PlayResult::NotSoundName:
        return QT_TRANSLATE_NOOP("PlayResult", "not a WAV or MID name");
    case PlayResult::CannotRead:
        return QT_TRANSLATE_NOOP("PlayResult", "cannot be read");
    case PlayResult::CannotDecode:
        return QT_TRANSLATE_NOOP("PlayResult", "cannot be decoded");
    case PlayResult::NoSoundFont:
        return QT_TRANSLATE_NOOP("PlayResult", "no SoundFont");
    case PlayResult::NoAudioDevice:
        return QT_TRANSLATE_NOOP("PlayResult", "no audio device");
    }
    // Reached only by a value outside the named results, such as one cast from an integer.
    return QT_TRANSLATE_NOOP("PlayResult", "unknown");
}

} // namespace yoruka::sound
