#pragma once
// Trips on the program's own voice tape (sound::VoiceTape): its records, its
// "送り" with the pre-announcement sound and the advance flag, speaking
// through an engine that synthesizes at once, so that the speech starts on
// the video's clock at the very frame of the press.

#include "tools/video/TripTape.h"

#include <memory>

namespace yoruka::sound {
class SpeechFileCache;
}

namespace yoruka::video {

// The build's own voice: Open JTalk through sound::synthesizeSpeech with
// `settings`, the trip's texts made ahead in parallel (one open_jtalk per
// core) and kept in `cache` (null: the user's speech cache) for the next
// run; null when Open JTalk is not installed.
std::unique_ptr<SpeechSource> makeOpenJTalkSpeechSource(const sound::SpeechSettings &settings,
                                                        std::shared_ptr<sound::SpeechFileCache> cache = nullptr);

// `speech` null: the tape plays its sounds and steps, and says nothing.
std::unique_ptr<TripTape> makeVoiceTapeTrip(const TapeTargets &targets, std::unique_ptr<SpeechSource> speech);

} // namespace yoruka::video
