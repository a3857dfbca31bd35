// The child-process runner on its own, with small programs every Debian
// system has: large input and output both ways at once, how a run ends, the
// limits that kill the child, and that nothing is left behind — no child, no
// descriptor passed on, no SIGPIPE.
#include "child_processes.h"
#include "sound/ChildProcess.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <csignal>
#include <map>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace yoruka::sound {
namespace {

using namespace std::chrono_literals;

// Children of this test process that are still there, zombies included.
int childrenLeft()
{
    // Nothing should be waitable either.
    int status = 0;
    if (::waitpid(-1, &status, WNOHANG) > 0)
        return 1;
    return testing::countChildren([](const QString &, const QString &) { return true; });
}

TEST(ChildProcess, InputLargerThanThePipeComesBackWhole)
{
    // Far beyond the pipe's 64 KiB: cat writes back long before it has read
    // everything, which deadlocks a runner that writes all before reading.
    std::string input(1 << 20, '\0');
    for (std::size_t i = 0; i < input.size(); ++i)
        input[i] = char('a' + i * 7919 % 26);
    ChildLimits limits;
    limits.timeout = 20s; // a deadlock ends as a time-out
    const ChildResult run = runChild("/bin/cat", {}, input, limits);
    EXPECT_EQ(run.end, ChildEnd::Exited);
    EXPECT_TRUE(run.succeeded());
    EXPECT_TRUE(run.output == input) << run.output.size() << " bytes back";
}

TEST(ChildProcess, ArgumentsArePassedAsTheyAreWithoutAShell)
{
    const ChildResult run = runChild("/bin/echo", {"a  b", "$HOME", "*", "'c'"}, {}, ChildLimits{});
    EXPECT_TRUE(run.succeeded());
    EXPECT_EQ(run.output, "a  b $HOME * 'c'\n");
}

TEST(ChildProcess, HowTheChildEndedIsTold)
{
    struct Case
    {
        const char *what;
        std::string program;
        std::vector<std::string> arguments;
        ChildEnd end;
        int exitCode;
    };
    const Case cases[] = {
        {"zero exit", "/bin/true", {}, ChildEnd::Exited, 0},
        {"non-zero exit", "/bin/false", {}, ChildEnd::Exited, 1},
        {"exit status passed on", "/bin/sh", {"-c", "exit 3"}, ChildEnd::Exited, 3},
        {"killed by a signal", "/bin/sh", {"-c", "kill -TERM $$"}, ChildEnd::Signalled, SIGTERM},
        {"missing program", "/nonexistent/program", {}, ChildEnd::NotStarted, -1},
        {"not executable", "/etc/passwd", {}, ChildEnd::NotStarted, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ChildResult run = runChild(c.program, c.arguments, {}, ChildLimits{});
        EXPECT_EQ(run.end, c.end);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.succeeded(), c.end == ChildEnd::Exited && c.exitCode == 0);
    }
    EXPECT_EQ(childrenLeft(), 0);
}

TEST(ChildProcess, CancellingKillsTheChildAtOnceAndReapsIt)
{
    std::atomic<bool> cancel{false};
    ChildLimits limits;
    limits.cancel = &cancel;
    const auto started = std::chrono::steady_clock::now();
    std::thread canceller([&] {
        std::this_thread::sleep_for(200ms);
        cancel = true;
    });
    const ChildResult run = runChild("/bin/sleep", {"30"}, {}, limits);
    const auto took = std::chrono::steady_clock::now() - started;
    canceller.join();
    EXPECT_EQ(run.end, ChildEnd::Cancelled);
    EXPECT_FALSE(run.succeeded());
    // Far from the 30 s of the sleep.
    EXPECT_LT(took, 10s);
    EXPECT_EQ(childrenLeft(), 0);
}

TEST(ChildProcess, AChildOverItsLimitsIsKilledAndReaped)
{
    struct Case
    {
        const char *what;
        std::string program;
        std::vector<std::string> arguments;
        ChildLimits limits;
        ChildEnd end;
    };
    ChildLimits smallOutput;
    smallOutput.maxOutputBytes = 100'000;
    ChildLimits shortTime;
    shortTime.timeout = 200ms;
    const Case cases[] = {
        {"endless output", "/usr/bin/yes", {}, smallOutput, ChildEnd::TooMuchOutput},
        {"too long", "/bin/sleep", {"30"}, shortTime, ChildEnd::TimedOut},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ChildResult run = runChild(c.program, c.arguments, {}, c.limits);
        EXPECT_EQ(run.end, c.end);
        EXPECT_FALSE(run.succeeded());
        EXPECT_EQ(childrenLeft(), 0);
    }
    // Output up to the limit is fine.
    const ChildResult atLimit = runChild("/bin/cat", {}, std::string(100'000, 'y'), smallOutput);
    EXPECT_TRUE(atLimit.succeeded());
}

// fd number -> what it is open on, in the child as ls sees its own descriptors.
std::map<int, std::string> childDescriptors()
{
    const ChildResult run = runChild("/bin/ls", {"-l", "/proc/self/fd"}, {}, ChildLimits{});
    EXPECT_TRUE(run.succeeded());
    std::map<int, std::string> fds;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t arrow = line.find(" -> ");
        if (arrow == std::string::npos)
            continue;
        const std::size_t number = line.rfind(' ', arrow - 1) + 1;
        fds[std::stoi(line.substr(number, arrow - number))] = line.substr(arrow + 4);
    }
    return fds;
}

TEST(ChildProcess, TheChildGetsOnlyItsThreeStandardDescriptors)
{
    // Opened the way some library might: without close-on-exec.
    const int stray = ::open("/dev/zero", O_RDONLY);
    ASSERT_GE(stray, 0);
    const std::map<int, std::string> fds = childDescriptors();
    ::close(stray);
    ASSERT_EQ(fds.size(), 4u) << "0, 1, 2 and the one ls reads /proc/self/fd with";
    EXPECT_TRUE(fds.at(0).starts_with("pipe:"));
    EXPECT_TRUE(fds.at(1).starts_with("pipe:"));
    EXPECT_EQ(fds.at(2), "/dev/null");
    EXPECT_EQ(fds.count(3), 1u);
}

TEST(ChildProcess, AChildThatStopsReadingDoesNotKillTheProgram)
{
    // true reads nothing: writing the rest of a large input meets a closed pipe.
    // A SIGPIPE left to its default would end this test program.
    const ChildResult run = runChild("/bin/true", {}, std::string(4 << 20, 'x'), ChildLimits{});
    EXPECT_TRUE(run.succeeded());
    sigset_t pending, blocked;
    sigpending(&pending);
    EXPECT_EQ(sigismember(&pending, SIGPIPE), 0);
    // And the thread's signal mask is as it was.
    pthread_sigmask(SIG_BLOCK, nullptr, &blocked);
    EXPECT_EQ(sigismember(&blocked, SIGPIPE), 0);
    // A child that reads part of it gives its output as usual.
    const ChildResult head = runChild("/usr/bin/head", {"-c", "5"}, std::string(4 << 20, 'x'), ChildLimits{});
    EXPECT_TRUE(head.succeeded());
    EXPECT_EQ(head.output, "xxxxx");
}

TEST(ChildProcess, RunsOnSeveralThreadsAtOnceStayApart)
{
    // The background synthesis and an offline renderer may run children at
    // the same time: no output may end up with the wrong run.
    constexpr int kThreads = 6;
    std::vector<ChildResult> results(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&results, i] {
            results[std::size_t(i)] = runChild("/bin/cat", {}, std::string(200'000, char('a' + i)), ChildLimits{});
        });
    }
    for (std::thread &t : threads)
        t.join();
    for (int i = 0; i < kThreads; ++i) {
        EXPECT_TRUE(results[std::size_t(i)].succeeded());
        EXPECT_TRUE(results[std::size_t(i)].output == std::string(200'000, char('a' + i))) << i;
    }
    EXPECT_EQ(childrenLeft(), 0);
}

} // namespace
} // namespace yoruka::sound

namespace yoruka::sound {
namespace {

// Running (not a zombie, not gone): from /proc, as the process is no child of ours.
bool stillRunning(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close > 0 && line.size() > close + 2 && line[close + 2] != 'Z';
}

// A wrapper script named as the program, as a user's voice wrapper is: it
// starts a child of its own and says its number. Whatever way the run ends,
// that child goes with it.
TEST(ChildProcess, WhatTheChildStartedEndsWithIt)
{
    struct Case
    {
        const char *what;
        const char *script;
        ChildLimits limits;
        ChildEnd end;
    };
    ChildLimits shortTime;
    shortTime.timeout = 300ms;
    const Case cases[] = {
        {"exits by itself", "sleep 300 >/dev/null 2>&1 & echo $!", ChildLimits{}, ChildEnd::Exited},
        {"grandchild keeps the output open", "sleep 300 & echo $!", ChildLimits{}, ChildEnd::Exited},
        {"killed on its time-out", "sleep 300 >/dev/null 2>&1 & echo $!; exec sleep 300", shortTime,
         ChildEnd::TimedOut},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ChildResult run = runChild("/bin/sh", {"-c", c.script}, {}, c.limits);
        EXPECT_EQ(run.end, c.end);
        const pid_t grandchild = pid_t(std::atoi(run.output.c_str()));
        ASSERT_GT(grandchild, 0) << run.output;
        // SIGKILL is sent before runChild returns; only its delivery may lag.
        for (int i = 0; i < 500 && stillRunning(grandchild); ++i)
            std::this_thread::sleep_for(10ms);
        EXPECT_FALSE(stillRunning(grandchild));
        if (stillRunning(grandchild))
            ::kill(grandchild, SIGKILL);
        EXPECT_EQ(childrenLeft(), 0);
    }
}

} // namespace
} // namespace yoruka::sound
