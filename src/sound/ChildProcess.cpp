#include "sound/ChildProcess.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace yoruka::sound {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPollMs = 10; // how soon a cancel is seen
constexpr std::size_t kChunkBytes = 64 * 1024;
// The status of a child reaped by someone else (SIGCHLD ignored): its end is unknown.
constexpr int kStatusLost = -1;

// Set from a signal handler: lock-free, so that setting it is safe there.
std::atomic<bool> programEnding{false};
static_assert(std::atomic<bool>::is_always_lock_free);

class Descriptor
{
public:
    Descriptor() = default;
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor() { close(); }

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    void reset(int fd)
    {
        close();
        m_fd = fd;
    }
    // Not retried on EINTR: on Linux the descriptor is gone either way.
    void close()
    {
        if (m_fd >= 0)
            ::close(std::exchange(m_fd, -1));
    }

private:
    int m_fd = -1;
};

// Close-on-exec, so a child started by another thread meanwhile gets neither end.
bool makePipe(Descriptor &readEnd, Descriptor &writeEnd)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
    readEnd.reset(fds[0]);
    writeEnd.reset(fds[1]);
    return true;
}

// Only our ends: the child's must stay blocking.
void makeNonBlocking(const Descriptor &fd)
{
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0)
        ::fcntl(fd.get(), F_SETFL, flags | O_NONBLOCK);
}

// Readable once the child has exited; closed where the kernel has no pidfd,
// and then the exit is looked for at every poll timeout instead.
int openExitDescriptor(pid_t pid)
{
#ifdef SYS_pidfd_open
    return int(::syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    return -1;
#endif
}

class SpawnSetup
{
public:
    SpawnSetup(int childStdin, int childStdout)
    {
        posix_spawn_file_actions_init(&m_actions);
        posix_spawn_file_actions_adddup2(&m_actions, childStdin, STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&m_actions, childStdout, STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&m_actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
#if defined(__GLIBC__) && __GLIBC_PREREQ(2, 34)
        // Also what a library opened without close-on-exec stays with us.
        posix_spawn_file_actions_addclosefrom_np(&m_actions, STDERR_FILENO + 1);
#endif
        posix_spawnattr_init(&m_attributes);
        // An ignored SIGPIPE would be inherited; the child gets the default.
        sigset_t pipeSignal;
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        posix_spawnattr_setsigdefault(&m_attributes, &pipeSignal);
        // A group of its own, so that whatever it starts (a wrapper script's
        // own children) is ended with it.
        posix_spawnattr_setpgroup(&m_attributes, 0);
        posix_spawnattr_setflags(&m_attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    }
    SpawnSetup(const SpawnSetup &) = delete;
    SpawnSetup &operator=(const SpawnSetup &) = delete;
    ~SpawnSetup()
    {
        posix_spawnattr_destroy(&m_attributes);
        posix_spawn_file_actions_destroy(&m_actions);
    }

    // -1 when it could not be started.
    pid_t spawn(const std::string &program, const std::vector<std::string> &arguments) const
    {
        std::vector<char *> argv;
        argv.reserve(arguments.size() + 2);
        argv.push_back(const_cast<char *>(program.c_str()));
        for (const std::string &a : arguments)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        pid_t pid = -1;
        if (posix_spawn(&pid, program.c_str(), &m_actions, &m_attributes, argv.data(), environ) != 0)
            return -1;
        return pid;
    }

private:
    posix_spawn_file_actions_t m_actions;
    posix_spawnattr_t m_attributes;
};

// A write to a pipe nobody reads raises SIGPIPE on the writing thread. It is
// held blocked on this thread for the run and taken back when a write raised
// it, so the program's own handling of SIGPIPE stays as it is.
class SigpipeHeld
{
public:
    SigpipeHeld()
    {
        sigemptyset(&m_pipeSignal);
        sigaddset(&m_pipeSignal, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &m_pipeSignal, &m_before);
        sigset_t pending;
        sigpending(&pending);
        m_pendingBefore = sigismember(&pending, SIGPIPE) == 1;
    }
    SigpipeHeld(const SigpipeHeld &) = delete;
    SigpipeHeld &operator=(const SigpipeHeld &) = delete;
    ~SigpipeHeld() { pthread_sigmask(SIG_SETMASK, &m_before, nullptr); }

    // After a write failed with EPIPE.
    void takeBack() const
    {
        if (m_pendingBefore)
            return; // not ours to take
        const timespec now{};
        while (sigtimedwait(&m_pipeSignal, nullptr, &now) < 0 && errno == EINTR) {
        }
    }

private:
    sigset_t m_pipeSignal;
    sigset_t m_before;
    bool m_pendingBefore = false;
};

// The started child, the leader of its own process group: the group is
// killed and the child reaped unless it was reaped after its exit. The group
// is ended while the child is not yet reaped, so its number cannot have been
// given to anyone else.
class Child
{
public:
    explicit Child(pid_t pid) : m_pid(pid) {}
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;
    ~Child()
    {
        if (m_pid > 0) {
            ::kill(-m_pid, SIGKILL);
            reap();
        }
    }

    pid_t pid() const { return m_pid; }

    // True, with its status, when it has exited; what it left running in its
    // group is killed.
    bool reapIfExited(int &status)
    {
        siginfo_t info{};
        int done;
        do {
            done = ::waitid(P_PID, id_t(m_pid), &info, WEXITED | WNOHANG | WNOWAIT);
        } while (done < 0 && errno == EINTR);
        if (done < 0 && errno == ECHILD) {
            status = kStatusLost;
            m_pid = -1;
            return true;
        }
        if (done < 0 || info.si_pid != m_pid)
            return false;
        ::kill(-m_pid, SIGKILL);
        status = reap();
        return true;
    }

private:
    int reap()
    {
        int status = 0;
        pid_t done;
        do {
            done = ::waitpid(m_pid, &status, 0);
        } while (done < 0 && errno == EINTR);
        m_pid = -1;
        return done < 0 ? kStatusLost : status;
    }

    pid_t m_pid;
};

enum class Reading { More, Ended, TooMuch };

// Everything the pipe holds now.
Reading readAvailable(Descriptor &from, std::string &into, std::size_t maxBytes)
{
    std::array<char, kChunkBytes> chunk;
    for (;;) {
        const ssize_t n = ::read(from.get(), chunk.data(), chunk.size());
        if (n > 0) {
            into.append(chunk.data(), std::size_t(n));
            if (into.size() > maxBytes)
                return Reading::TooMuch;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return Reading::More;
        from.close(); // end of output, or a pipe that broke
        return Reading::Ended;
    }
}

// As much of the rest as the pipe takes now.
void writeAvailable(Descriptor &to, std::string_view input, std::size_t &written, const SigpipeHeld &sigpipe)
{
    while (written < input.size()) {
        const ssize_t n = ::write(to.get(), input.data() + written, input.size() - written);
        if (n > 0) {
            written += std::size_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (n < 0 && errno == EPIPE)
            sigpipe.takeBack();
        // The child stopped reading: the rest of the input is not wanted.
        break;
    }
    to.close();
}

ChildResult ended(ChildEnd end, ChildResult &&result)
{
    result.end = end;
    return std::move(result);
}

} // namespace

ChildResult runChild(const std::string &program, const std::vector<std::string> &arguments, std::string_view input,
                     const ChildLimits &limits)
{
    ChildResult result;
    if (childProcessesEnded())
        return ended(ChildEnd::Cancelled, std::move(result));
    Descriptor inputRead, inputWrite, outputRead, outputWrite;
    if (!makePipe(inputRead, inputWrite) || !makePipe(outputRead, outputWrite))
        return result;
    const pid_t pid = SpawnSetup(inputRead.get(), outputWrite.get()).spawn(program, arguments);
    inputRead.close();
    outputWrite.close();
    if (pid < 0)
        return result;
    Child child(pid);
    Descriptor exitSignal(openExitDescriptor(pid));
    makeNonBlocking(inputWrite);
    makeNonBlocking(outputRead);
    const SigpipeHeld sigpipe;

    std::size_t written = 0;
    if (input.empty())
        inputWrite.close();
    const Clock::time_point deadline = Clock::now() + limits.timeout;
    int status = 0;
    for (;;) {
        if ((limits.cancel && limits.cancel->load()) || childProcessesEnded())
            return ended(ChildEnd::Cancelled, std::move(result));
        if (Clock::now() > deadline)
            return ended(ChildEnd::TimedOut, std::move(result));

        // Input and output in the same wait: a child that writes before it has
        // read all its input cannot block us, nor we it.
        std::array<pollfd, 3> fds{};
        nfds_t count = 0;
        const auto watch = [&](const Descriptor &fd, short events) -> pollfd * {
            if (!fd.isOpen())
                return nullptr;
            fds[count] = pollfd{fd.get(), events, 0};
            return &fds[count++];
        };
        const pollfd *output = watch(outputRead, POLLIN);
        const pollfd *toChild = watch(inputWrite, POLLOUT);
        const pollfd *childExit = watch(exitSignal, POLLIN);
        const int ready = ::poll(fds.data(), count, kPollMs);
        if (ready < 0 && errno != EINTR)
            return ended(ChildEnd::Failed, std::move(result));
        if (ready <= 0) {
            // Without a pidfd the exit is looked for here; it matters only
            // when the output stays open after it (a grandchild holds it).
            if (!exitSignal.isOpen() && child.reapIfExited(status))
                break;
            continue;
        }
        if (output && output->revents != 0
            && readAvailable(outputRead, result.output, limits.maxOutputBytes) == Reading::TooMuch)
            return ended(ChildEnd::TooMuchOutput, std::move(result));
        if (toChild && toChild->revents != 0)
            writeAvailable(inputWrite, input, written, sigpipe);
        const bool exitShown = childExit ? childExit->revents != 0 : !outputRead.isOpen();
        if (exitShown && child.reapIfExited(status))
            break;
    }
    // What it wrote before its exit is still in the pipe.
    if (outputRead.isOpen() && readAvailable(outputRead, result.output, limits.maxOutputBytes) == Reading::TooMuch)
        return ended(ChildEnd::TooMuchOutput, std::move(result));

    if (status == kStatusLost)
        return ended(ChildEnd::Failed, std::move(result));
    if (WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
        return ended(ChildEnd::Exited, std::move(result));
    }
    result.exitCode = WTERMSIG(status);
    return ended(ChildEnd::Signalled, std::move(result));
}

void endChildProcesses()
{
    programEnding.store(true, std::memory_order_relaxed);
}

bool childProcessesEnded()
{
    return programEnding.load(std::memory_order_relaxed);
}

} // namespace yoruka::sound
