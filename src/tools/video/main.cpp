// yoruka-video: films a trip on the simulator's panel, with its sounds, into a video file.
#include "tools/shared/RunSettings.h"
#include "tools/shared/ToolParse.h"
#include "tools/shared/ToolStart.h"
#include "tools/video/StopSignals.h"
#include "tools/video/TripVideo.h"
#include "tools/video/VideoOptions.h"

#include <QApplication>

int main(int argc, char **argv)
{
    using namespace yoruka;
    // Headless: the sound is mixed into the file, no device is ever opened; a
    // file-size limit fails the write (reported, the partial file removed).
    return tools::runTool<QApplication>(
        argc, argv, tools::ToolStart::Headless, [](QApplication &, const QStringList &arguments) {
            const video::VideoParse parse = video::parseVideoArguments(arguments);
            if (!parse.options) {
                commandline::ProgramOutput answer = tools::answerFor(video::VideoCommandLine(), parse);
                if (parse.help)
                    answer.out += '\n' + video::voiceSettingsInUse().toUtf8();
                return commandline::print(answer);
            }
            video::VideoOptions options = *parse.options;
            tools::chooseRunSettings(options, QStringLiteral("yoruka-video"));
            video::installStopSignals();
            video::TripHooks hooks;
            hooks.stopRequested = video::stopSignalReceived;
            return video::runTripVideo(options, hooks);
        });
}
