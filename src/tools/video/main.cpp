// yoruka-video: films a trip on the simulator's panel, with its sounds, into a video file.
#include "tools/shared/ToolTranslation.h"
#include "tools/video/StopSignals.h"
#include "tools/video/TripVideo.h"
#include "tools/video/VideoOptions.h"

#include <QApplication>

#include <csignal>
#include <cstdio>

int main(int argc, char **argv)
{
    // A file-size limit then fails the write (reported, the partial file
    // removed) instead of killing the process with its partial file left.
    std::signal(SIGXFSZ, SIG_IGN);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The sound is mixed into the file; no device is ever opened.
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    yoruka::tools::installToolTranslation(app);
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    const yoruka::video::VideoParse parse = yoruka::video::parseVideoArguments(args);
    if (parse.help) {
        const QString help = yoruka::video::videoUsage() + u'\n' + yoruka::video::voiceSettingsInUse();
        std::fputs(help.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (parse.version) {
        std::fputs("yoruka-video " YORUKA_VERSION "\n", stdout);
        return 0;
    }
    if (!parse.options) {
        std::fprintf(stderr, "yoruka-video: %s\n\n%s", parse.error.toLocal8Bit().constData(),
                     yoruka::video::videoUsage().toLocal8Bit().constData());
        return 2;
    }
    yoruka::video::installStopSignals();
    yoruka::video::TripHooks hooks;
    hooks.stopRequested = yoruka::video::stopSignalReceived;
    return yoruka::video::runTripVideo(*parse.options, hooks);
}
