#include "process.h"

#include <fcntl.h>
#include <iconv.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#ifndef RATING_DEFAULT_BIN_DIR
#define RATING_DEFAULT_BIN_DIR "."
#endif

namespace testsupport {
namespace {

std::string EnvOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : fallback;
}

std::string Convert(const std::string& text, const char* to, const char* from) {
    iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open");
    std::string in = text;
    std::string out(text.size() * 4 + 4, '\0');
    char* source = in.data();
    size_t sourceLeft = in.size();
    char* target = out.data();
    size_t targetLeft = out.size();
    const size_t done = iconv(converter, &source, &sourceLeft, &target, &targetLeft);
    iconv_close(converter);
    if (done == static_cast<size_t>(-1)) throw std::runtime_error("iconv");
    out.resize(out.size() - targetLeft);
    return out;
}

}  // namespace

RunResult Run(const std::vector<std::string>& argv, const RunOptions& options) {
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) throw std::runtime_error("pipe");
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork");
    if (pid == 0) {
        setpgid(0, 0);
        if (options.StdinFromDevNull) {
            const int null = open("/dev/null", O_RDONLY);
            dup2(null, 0);
        } else {
            dup2(in[0], 0);
        }
        dup2(out[1], 1);
        dup2(err[1], 2);
        for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
        if (!options.WorkDir.empty() && chdir(options.WorkDir.c_str()) != 0) _exit(126);
        for (const auto& [name, value] : options.Env) setenv(name.c_str(), value.c_str(), 1);
        for (const auto& name : options.UnsetEnv) unsetenv(name.c_str());
        if (options.FileSizeLimitBytes >= 0) {
            rlimit limit{static_cast<rlim_t>(options.FileSizeLimitBytes), static_cast<rlim_t>(options.FileSizeLimitBytes)};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (options.IgnoreSigxfsz) signal(SIGXFSZ, SIG_IGN);
        std::vector<char*> args;
        for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    signal(SIGPIPE, SIG_IGN);

    RunResult result;
    std::size_t fed = 0;
    int stdinFd = in[1];
    if (options.StdinFromDevNull || options.Stdin.empty()) {
        close(stdinFd);
        stdinFd = -1;
    } else {
        fcntl(stdinFd, F_SETFL, O_NONBLOCK);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.TimeoutSeconds);
    fcntl(out[0], F_SETFL, O_NONBLOCK);
    fcntl(err[0], F_SETFL, O_NONBLOCK);
    // Takes what the pipe holds now; false once it is closed at the far end.
    const auto drain = [](int fd, std::string& into) {
        char buffer[65536];
        for (;;) {
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n > 0) {
                into.append(buffer, static_cast<std::size_t>(n));
                continue;
            }
            return n < 0 && errno == EAGAIN;
        }
    };
    bool outOpen = true, errOpen = true;
    int status = 0;
    bool exited = false;
    // The run is over when the program has ended: processes it left behind
    // (Wine's own services hold the pipes for a while) are not waited for.
    while (!exited) {
        pollfd fds[3];
        nfds_t count = 0;
        if (outOpen) fds[count++] = {out[0], POLLIN, 0};
        if (errOpen) fds[count++] = {err[0], POLLIN, 0};
        if (stdinFd >= 0) fds[count++] = {stdinFd, POLLOUT, 0};
        if (std::chrono::steady_clock::now() > deadline) kill(-pid, SIGKILL);
        poll(fds, count, 20);
        for (nfds_t i = 0; i < count; ++i) {
            if (fds[i].revents == 0 || fds[i].fd != stdinFd) continue;
            const ssize_t n = write(stdinFd, options.Stdin.data() + fed, options.Stdin.size() - fed);
            if (n > 0) fed += static_cast<std::size_t>(n);
            if (n < 0 || fed == options.Stdin.size()) {
                close(stdinFd);
                stdinFd = -1;
            }
        }
        pid_t done = waitpid(pid, &status, WNOHANG);
        while (done < 0 && errno == EINTR) done = waitpid(pid, &status, WNOHANG);
        exited = done == pid;
        if (outOpen) outOpen = drain(out[0], result.Stdout);
        if (errOpen) errOpen = drain(err[0], result.Stderr);
    }
    if (stdinFd >= 0) close(stdinFd);
    close(out[0]);
    close(err[0]);
    if (WIFEXITED(status)) result.ExitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.Signal = WTERMSIG(status);
    return result;
}

std::vector<std::string> ProgramCommand(const std::string& name) {
    std::vector<std::string> command;
    std::istringstream runner(EnvOr("RATING_RUNNER", ""));
    for (std::string word; runner >> word;) command.push_back(word);
    const std::string dir = std::filesystem::absolute(EnvOr("RATING_BIN_DIR", RATING_DEFAULT_BIN_DIR)).string();
    command.push_back(dir + "/" + name + EnvOr("RATING_EXE_SUFFIX", ""));
    return command;
}

bool TestingWindowsBuild() { return EnvOr("RATING_PLATFORM", "") == "win"; }

bool InCi() { return EnvOr("CI", "") == "true"; }

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rating-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
    Path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    // Give back write permission that a test took away, so that all goes.
    for (auto it = std::filesystem::recursive_directory_iterator(Path, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::remove_all(Path, ignored);
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error("cannot write " + path);
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

bool FileExists(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

std::string Shown(const std::string& cp866) {
    if (TestingWindowsBuild()) return cp866;
    std::string utf8 = Convert(cp866, "UTF-8", "CP866");
    std::string plain;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') continue;
        plain += utf8[i];
    }
    return plain;
}

std::string Cp866(const std::string& utf8) { return Convert(utf8, "CP866", "UTF-8"); }

}  // namespace testsupport
