// Runs one command and tells the peak resident set of that command alone:
//
//   peak-rss COMMAND [ARGS...]
//
// The command's standard output is dropped, its standard error passes
// through, and the last line on standard error is
//   "peak_rss_kb N user_s U system_s S"
// The exit code is the command's (128 + the signal when one ended it).
//
// The kernel carries a process's resident peak across fork and exec: a child
// of a large program starts with its parent's resident set counted. This
// program is small, so what it counts for its child is the child's own.
#include <cstdio>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fputs("usage: peak-rss COMMAND [ARGS...]\n", stderr);
        return 2;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("peak-rss: fork");
        return 2;
    }
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0)
            dup2(null, STDOUT_FILENO);
        execvp(argv[1], argv + 1);
        std::perror("peak-rss: exec");
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) {
        std::perror("peak-rss: wait");
        return 2;
    }
    std::fprintf(stderr, "peak_rss_kb %ld user_s %.3f system_s %.3f\n", usage.ru_maxrss,
                 double(usage.ru_utime.tv_sec) + double(usage.ru_utime.tv_usec) / 1e6,
                 double(usage.ru_stime.tv_sec) + double(usage.ru_stime.tv_usec) / 1e6);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
