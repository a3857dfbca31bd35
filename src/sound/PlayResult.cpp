#include "sound/PlayResult.h"

namespace yoruka::sound {

const char *describe(PlayResult result)
{
    switch (result) {
    case PlayResult::Played:
        return "played";
    case PlayResult::EmptyPath:
        return "empty file name";
    case PlayResult::NoSuchFile:
        return "no such file";
    case PlayResult::NotAFile:
        return "not a regular file (a folder, FIFO, device or socket)";
    case PlayResult::UnknownChannel:
        return "no such channel (S1, S2, S3 or S4)";
    case PlayResult::NotSoundName:
        return "not a WAV or MID name";
    case PlayResult::CannotRead:
        return "cannot be read";
    case PlayResult::CannotDecode:
        return "cannot be decoded";
    case PlayResult::NoSoundFont:
        return "no SoundFont";
    case PlayResult::NoAudioDevice:
        return "no audio device";
    }
    return "unknown";
}

} // namespace yoruka::sound
