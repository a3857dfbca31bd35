#pragma once
// Why a sound was or was not played. The program itself never tells the
// user; the yoruka-play command does.
namespace yoruka::sound {

enum class PlayResult {
    Played,
    EmptyPath,      // nothing done, a sound on the channel goes on
    NoSuchFile,     // nothing done, a sound on the channel goes on
    NotAFile,       // a folder, FIFO or device: nothing done, a sound on the channel goes on
    UnknownChannel, // not one of S1..S4: nothing done
    NotSoundName,   // the channel was closed, nothing played
    CannotRead,     // no permission or a read failure: nothing played
    CannotDecode,   // the channel was closed, nothing played
    NoSoundFont,    // the channel was closed, nothing played
    NoAudioDevice,  // the channel was closed, nothing played
};

// A short English reason, for the command line.
const char *describe(PlayResult result);

} // namespace yoruka::sound
