#pragma once
// SIGTERM, SIGHUP and SIGINT stop a trip being filmed: the trip ends at its
// next frame and removes its unfinished file, and a synthesis it waits for is
// killed at once with the helpers it started. A SIGHUP ignored from the start
// (`nohup yoruka-video`) stays ignored: the terminal closing is no end.

namespace yoruka::video {

void installStopSignals();
// True once one of the signals has come.
bool stopSignalReceived();

} // namespace yoruka::video
