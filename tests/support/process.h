// Runs a program as a user would: in a folder, with bytes on its standard
// input, collecting its exit code and both outputs.
#pragma once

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
    bool IgnoreSigxfsz = false;
};

RunResult Run(const std::vector<std::string>& argv, const RunOptions& options);

// The command that runs one of the programs under test: the runner prefix
// from RATING_RUNNER (for example "wine"), the folder from RATING_BIN_DIR
// (default: the build's bin folder) and RATING_EXE_SUFFIX (".exe").
std::vector<std::string> ProgramCommand(const std::string& name);

// True when the programs under test are the Windows build (RATING_PLATFORM=win).
bool TestingWindowsBuild();

// True in CI (CI=true in the environment), where no test may be skipped.
bool InCi();

// A fresh folder below the system's temp folder, removed with its contents
// when the object goes.
struct TempDir {
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string Path;
    std::string File(const std::string& name) const { return Path + "/" + name; }
};

void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);
bool FileExists(const std::string& path);

// CP866 text as the program shows it on plain output: UTF-8 with LF line
// ends on POSIX, the CP866 bytes with CR LF on Windows.
std::string Shown(const std::string& cp866);
// UTF-8 text to CP866 bytes (for writing expectations in Russian).
std::string Cp866(const std::string& utf8);

}  // namespace testsupport
