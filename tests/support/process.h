// Runs a program as a user would: in a folder, with bytes on its standard
// input, collecting its exit code and both outputs.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace testsupport {

struct RunResult {
    int ExitCode = -1;      // the low 8 bits, as a shell sees them
    int Signal = 0;         // the signal that ended it, 0 if none
    std::string Stdout;
    std::string Stderr;
};

struct RunOptions {
    std::string WorkDir;                       // empty: the current folder
    std::string Stdin;                         // bytes fed then closed
    bool StdinFromDevNull = false;             // instead of a pipe
    std::map<std::string, std::string> Env;    // added to (or replacing in) the environment
    std::vector<std::string> UnsetEnv;
    int TimeoutSeconds = 60;                   // killed after this (a hang is a failure)
    long FileSizeLimitBytes = -1;              // RLIMIT_FSIZE for the child, -1 none
    long DataLimitBytes = -1;                  // RLIMIT_DATA (its heap and memory maps), -1 none
    bool IgnoreSigxfsz = false;
    // Called about every 20 ms while the program runs, with its process id
    // (also its process group's), for a test to act on the run.
    std::function<void(int pid)> WhileRunning = nullptr;
};

RunResult Run(const std::vector<std::string>& argv, const RunOptions& options);

}  // namespace testsupport
