#pragma once
// yoruka-video: a trip filmed on the simulator's own panel and engine, on a
// frame clock, with the sound mixed offline by the program's mixer.

#include "tools/video/FrameClock.h"
#include "tools/video/TripTape.h"
#include "tools/video/VideoOptions.h"

#include <functional>
#include <memory>

namespace yoruka::app {
class PanelSession;
}

namespace yoruka::video {

struct TripHooks
{
    // Runs once the panel session has started and its settings are read,
    // before the route is set: options a caller wants beyond the command line.
    std::function<void(app::PanelSession &)> configure;
    // The voice of the tape; null: the build's own.
    std::function<std::unique_ptr<SpeechSource>()> speech;
    // Asked at every frame; true ends the trip at once, writing nothing.
    std::function<bool()> stopRequested;
    // Sees every frame's picture as it goes into the file; `changed` false
    // when it was taken to be the same as the frame before.
    std::function<void(const QImage &picture, bool changed, const FrameClock::Step &step)> frameMade;
};

// Runs inside an existing QApplication; returns the exit code (0 written,
// 1 refused route or output failure, 2 usage, 130 stopped). Messages go to stderr.
int runTripVideo(const VideoOptions &options, const TripHooks &hooks = {});

} // namespace yoruka::video
