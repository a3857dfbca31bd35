// Trips run on the program's own voice tape (sound::VoiceTape) and speak with
// Open JTalk, unless a test hands them a voice of its own.
#include "tools/video/MissingSpeechNote.h"
#include "tools/video/VoiceTapeTrip.h"

namespace yoruka::video {

std::unique_ptr<TripTape> makeTripTape(const TapeTargets &targets, std::unique_ptr<SpeechSource> speech,
                                       const sound::SpeechSettings &voice, QString &note)
{
    if (!speech)
        speech = makeOpenJTalkSpeechSource(voice);
    if (!speech)
        note = missingSpeechNote(sound::searchOpenJTalk());
    return makeVoiceTapeTrip(targets, std::move(speech));
}

} // namespace yoruka::video
