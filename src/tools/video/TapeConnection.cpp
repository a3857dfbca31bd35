// Trips run on the program's own voice tape (sound::VoiceTape) and speak with
// Open JTalk, unless a test hands them a voice of its own.
#include "tools/video/VoiceTapeTrip.h"

#include <QCoreApplication>

namespace yoruka::video {

std::unique_ptr<TripTape> makeTripTape(const TapeTargets &targets, std::unique_ptr<SpeechSource> speech,
                                       const sound::SpeechSettings &voice, QString &note)
{
    if (!speech)
        speech = makeOpenJTalkSpeechSource(voice);
    if (!speech)
        note = QCoreApplication::translate("VideoTool", "Open JTalk is not installed: the announcements are silent");
    return makeVoiceTapeTrip(targets, std::move(speech));
}

} // namespace yoruka::video
