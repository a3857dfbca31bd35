// The connection point between trips and the program's voice tape. Built
// with YORUKA_VIDEO_VOICE_TAPE, trips run on the program's own tape
// (sound::VoiceTape) and speak with Open JTalk; without it, on the stand-in
// tape, speaking only with a voice handed to them.
#include "video/StandInTripTape.h"

#ifdef YORUKA_VIDEO_VOICE_TAPE
#include "video/voice_tape/VoiceTapeTrip.h"
#endif

namespace yoruka::video {

std::unique_ptr<TripTape> makeTripTape(const TapeTargets &targets, std::unique_ptr<SpeechSource> speech, QString &note)
{
#ifdef YORUKA_VIDEO_VOICE_TAPE
    if (!speech)
        speech = makeOpenJTalkSpeechSource();
    if (!speech)
        note = QStringLiteral("Open JTalk is not installed: the announcements are silent");
    return makeVoiceTapeTrip(targets, std::move(speech));
#else
    if (!speech)
        note = QStringLiteral("this build has no voice for the tape: the announcements are silent");
    return std::make_unique<StandInTripTape>(targets, std::move(speech));
#endif
}

} // namespace yoruka::video
