// The connection point between trips and the program's voice tape. Until the
// program's own tape (with its Open JTalk voice) is part of this build, trips
// use the stand-in tape, and speak only with a voice handed to them.
#include "video/StandInTripTape.h"

namespace yoruka::video {

std::unique_ptr<TripTape> makeTripTape(const TapeTargets &targets, std::unique_ptr<SpeechSource> speech, QString &note)
{
    if (!speech)
        note = QStringLiteral("this build has no voice for the tape: the announcements are silent");
    return std::make_unique<StandInTripTape>(targets, std::move(speech));
}

} // namespace yoruka::video
