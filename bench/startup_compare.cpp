// Starts two programs side by side and measures each run from exec until it
// has been idle for a while after saying "painted" on its standard output:
//
//   startup-compare [--runs N] [--idle-ms MS] BASELINE -- PROGRAM [ARGS...]
//
// - CPU: the user and system time of the whole process (all its threads and
//   any children it waited for) from exec until MS of idling after "painted",
//   from wait4's resource usage once it has been killed then. CPU time does
//   not move with the other work of a shared machine as wall time does.
// - wall time from exec to "painted";
// - resident memory (VmRSS) and the mapped shared objects after MS of idling.
//
// The runs alternate between the two so that both see the same machine. Prints
// the median of each figure and the program's ratio to the baseline, and last
// one line per figure for scripts: "figure NAME BASELINE PROGRAM RATIO".
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Sample
{
    double startMs = 0;
    double cpuMs = 0;
    double rssMb = 0;
    int libraries = 0;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

double rssMb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    }
    return 0;
}

int sharedLibraries(pid_t pid)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::set<std::string> names;
    for (std::string line; std::getline(maps, line);) {
        const auto slash = line.find('/');
        if (slash != std::string::npos && line.find(".so", slash) != std::string::npos)
            names.insert(line.substr(slash));
    }
    return int(names.size());
}

bool runOnce(const std::vector<char *> &argv, int idleMs, Sample &sample)
{
    int out[2];
    if (pipe(out) != 0)
        return false;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out[1]);
    std::string got;
    bool painted = false;
    while (!painted) {
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, 30000) <= 0)
            break;
        char buffer[256];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        got.append(buffer, std::size_t(n));
        painted = got.find("painted\n") != std::string::npos;
    }
    sample.startMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (painted) {
        std::this_thread::sleep_for(std::chrono::milliseconds(idleMs));
        sample.rssMb = rssMb(pid);
        sample.libraries = sharedLibraries(pid);
    }
    // Killed, not asked to end: a program's own way out (saving its settings,
    // say) is no part of its start-up.
    kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    sample.cpuMs = (double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e6 + double(usage.ru_utime.tv_usec)
                    + double(usage.ru_stime.tv_usec))
                   / 1000.0;
    close(out[0]);
    if (!painted)
        std::fprintf(stderr, "startup-compare: %s never said \"painted\"\n", argv[0]);
    return painted;
}

} // namespace

int main(int argc, char **argv)
{
    int runs = 10;
    int idleMs = 2000;
    int i = 1;
    for (; i < argc && std::strncmp(argv[i], "--", 2) == 0 && argv[i][2] != '\0'; i += 2) {
        if (i + 1 >= argc)
            break;
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::atoi(argv[i + 1]);
        else if (std::strcmp(argv[i], "--idle-ms") == 0)
            idleMs = std::atoi(argv[i + 1]);
    }
    if (argc - i < 3 || std::strcmp(argv[i + 1], "--") != 0) {
        std::fputs("usage: startup-compare [--runs N] [--idle-ms MS] BASELINE -- PROGRAM [ARGS...]\n", stderr);
        return 2;
    }
    std::vector<char *> baseline{argv[i], nullptr};
    std::vector<char *> program(argv + i + 2, argv + argc);
    program.push_back(nullptr);

    std::vector<double> start[2], cpu[2], rss[2];
    int libraries[2] = {0, 0};
    for (int run = 0; run < runs; ++run) {
        for (int k = 0; k < 2; ++k) {
            const int which = (run + k) % 2; // alternate which goes first
            Sample s;
            if (!runOnce(which == 0 ? baseline : program, idleMs, s))
                return 1;
            start[which].push_back(s.startMs);
            cpu[which].push_back(s.cpuMs);
            rss[which].push_back(s.rssMb);
            libraries[which] = s.libraries;
        }
    }
    const char *names[2] = {"baseline", "program"};
    std::printf("%-10s %16s %18s %14s %10s\n", "", "CPU to idle (ms)", "wall to paint (ms)", "idle RSS (MB)",
                "libraries");
    for (int k = 0; k < 2; ++k)
        std::printf("%-10s %16.1f %18.1f %14.1f %10d\n", names[k], median(cpu[k]), median(start[k]), median(rss[k]),
                    libraries[k]);
    std::printf("%-10s %15.2fx %17.2fx %13.2fx %9.2fx\n", "ratio", median(cpu[1]) / median(cpu[0]),
                median(start[1]) / median(start[0]), median(rss[1]) / median(rss[0]),
                double(libraries[1]) / libraries[0]);
    std::printf("(medians of %d paired runs; CPU and memory %d ms after the first paint)\n", runs, idleMs);
    std::printf("figure cpu_ms %.1f %.1f %.3f\n", median(cpu[0]), median(cpu[1]), median(cpu[1]) / median(cpu[0]));
    std::printf("figure wall_ms %.1f %.1f %.3f\n", median(start[0]), median(start[1]),
                median(start[1]) / median(start[0]));
    std::printf("figure rss_mb %.1f %.1f %.3f\n", median(rss[0]), median(rss[1]), median(rss[1]) / median(rss[0]));
    return 0;
}
