/*
 * Turns the stop signals into a flag for the program to poll; the handler itself also ends the
 * child processes, without waiting for the next poll.
 */
#include "tools/video/StopSignals.h"

#include "sound/ChildProcess.h"

#include <csignal>

namespace yoruka::video {
namespace {

volatile std::sig_atomic_t stopRequested = 0;

extern "C" void onStopSignal(int)
{
    stopRequested = 1;
    sound::endChildProcesses();
}

} // namespace

void installStopSignals()
{
    struct sigaction action
    {
    };
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls that can be restarted carry on, so the stop is seen through the
    // flag.
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        struct sigaction before
        {
        };
        ::sigaction(signalNumber, nullptr, &before);
        if (signalNumber == SIGHUP && before.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signalNumber, &action, nullptr);
    }
}

bool stopSignalReceived()
{
    return stopRequested != 0;
}

} // namespace yoruka::video
