#pragma once
// A program run as a child process: its standard input given, its standard
// output collected, its standard error thrown away, in one blocking call that
// can be cancelled from another thread.
//
// posix_spawn rather than fork, so the child starts without a copy of our page
// tables; the wait is a poll() on the pipes, so a run costs this thread next to
// nothing while the child works.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace yoruka::sound {

struct ChildLimits
{
    std::chrono::milliseconds timeout{60'000};
    std::size_t maxOutputBytes = std::size_t(1) << 30;
    // Seen within about 10 ms of being set.
    const std::atomic<bool> *cancel = nullptr;
};

// How a run ended.
enum class ChildEnd {
    NotStarted,    // no pipe, or the program could not be started
    Exited,        // the child exited by itself: exitCode is its status
    Signalled,     // a signal ended the child: exitCode is the signal
    Cancelled,     // killed: *cancel was set, or the program is ending (endChildProcesses)
    TimedOut,      // killed: ran longer than the timeout
    TooMuchOutput, // killed: wrote more than maxOutputBytes
    Failed,        // waiting on the pipes failed (it was killed), or the child was reaped elsewhere
};

struct ChildResult
{
    ChildEnd end = ChildEnd::NotStarted;
    int exitCode = -1;
    std::string output;

    bool succeeded() const { return end == ChildEnd::Exited && exitCode == 0; }
};

// Runs `program` (a path; the PATH is not searched) with `arguments` after it.
// The child gets no descriptor of ours but its three standard ones. A child
// that is killed is also reaped: none is left behind when this returns.
// Writing to a child that stopped reading does not raise SIGPIPE in the program.
ChildResult runChild(const std::string &program, const std::vector<std::string> &arguments, std::string_view input,
                     const ChildLimits &limits);

// The program is ending: every child running now is killed with its group
// within about 10 ms, its run ending as Cancelled, and none is started any
// more. For the handlers of the end signals (SIGTERM, SIGINT, SIGHUP):
// async-signal-safe, and never taken back, so that a run waited for does not
// keep the program alive.
void endChildProcesses();
bool childProcessesEnded();

} // namespace yoruka::sound
