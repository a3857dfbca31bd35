// yoruka-video: films a trip on the simulator's panel, with its sounds, into a video file.
#include "sound/ChildProcess.h"
#include "tools/shared/ToolParse.h"
#include "tools/shared/ToolStart.h"
#include "tools/video/TripVideo.h"
#include "tools/video/VideoOptions.h"

#include <QApplication>

#include <csignal>

namespace {
// Set from the signal handler: the trip ends at the next frame and removes its
// temporary file. A synthesis the frame waits for is killed at once.
volatile std::sig_atomic_t stopRequested = 0;
void requestStop(int)
{
    stopRequested = 1;
    yoruka::sound::endChildProcesses();
}
} // namespace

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
            std::signal(SIGINT, requestStop);
            std::signal(SIGTERM, requestStop);
            video::TripHooks hooks;
            hooks.stopRequested = [] { return stopRequested != 0; };
            return video::runTripVideo(*parse.options, hooks);
        });
}
