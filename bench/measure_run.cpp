// measure_run REPORT PROGRAM [ARGS...]
//
// Runs PROGRAM with the given arguments (inheriting the working folder and
// the standard streams), waits for it, and writes one line to REPORT:
//   seconds=<wall time> maxrss_kib=<peak resident memory> status=<exit code>
// The peak memory is the program's own, as the kernel counted it (wait4).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: measure_run REPORT PROGRAM [ARGS...]\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return 1;
    }
    if (child == 0) {
        execvp(argv[2], argv + 2);
        std::perror(argv[2]);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        std::perror("wait4");
        return 1;
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);

    std::FILE* report = std::fopen(argv[1], "w");
    if (report == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(report, "seconds=%.6f maxrss_kib=%ld status=%d\n", elapsed.count(), usage.ru_maxrss, code);
    return std::fclose(report) == 0 ? 0 : 1;
}
