#include "support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace testsupport {
namespace {

// The pipes for the child's standard input, output and error; [0] is the
// read end of each, [1] the write end.
struct Pipes {
    int In[2];
    int Out[2];
    int Err[2];
    Pipes() {
        if (pipe(In) != 0 || pipe(Out) != 0 || pipe(Err) != 0) throw std::runtime_error("pipe");
    }
};

// In the child: its standard streams, folder, environment and limits as the
// options say, then the program. Its file descriptor 3 is the test's own
// error output, for a runner (wine_start.sh) to note there what the test does
// not compare.
[[noreturn]] void BecomeProgram(const std::vector<std::string>& argv, const RunOptions& options, const Pipes& pipes) {
    setpgid(0, 0);
    const int testsErrors = fcntl(STDERR_FILENO, F_DUPFD, 10);
    dup2(options.StdinFromDevNull ? open("/dev/null", O_RDONLY) : pipes.In[0], 0);
    dup2(pipes.Out[1], 1);
    dup2(pipes.Err[1], 2);
    for (int fd : {pipes.In[0], pipes.In[1], pipes.Out[0], pipes.Out[1], pipes.Err[0], pipes.Err[1]}) close(fd);
    if (testsErrors >= 0) {
        dup2(testsErrors, 3);
        close(testsErrors);
    }
    if (!options.WorkDir.empty() && chdir(options.WorkDir.c_str()) != 0) _exit(126);
    for (const auto& [name, value] : options.Env) setenv(name.c_str(), value.c_str(), 1);
    for (const auto& name : options.UnsetEnv) unsetenv(name.c_str());
    for (const auto& [resource, bytes] : {std::pair{RLIMIT_FSIZE, options.FileSizeLimitBytes},
                                         std::pair{RLIMIT_DATA, options.DataLimitBytes}}) {
        const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
        if (bytes >= 0) setrlimit(resource, &limit);
    }
    if (options.IgnoreSigxfsz) signal(SIGXFSZ, SIG_IGN);
    std::vector<char*> args;
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
}

// Takes what a non-blocking pipe holds now; false once it is closed at the
// far end.
bool Drain(int fd, std::string& into) {
    char buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) return n < 0 && errno == EAGAIN;
        into.append(buffer, static_cast<std::size_t>(n));
    }
}

// The test's side of the pipes of a running child: feeds its input, collects
// its outputs, all without blocking.
class Exchange {
public:
    Exchange(const RunOptions& options, const Pipes& pipes)
        : input_(options.Stdin), stdin_(pipes.In[1]), out_(pipes.Out[0]), err_(pipes.Err[0]) {
        close(pipes.In[0]);
        close(pipes.Out[1]);
        close(pipes.Err[1]);
        if (options.StdinFromDevNull || input_.empty()) {
            CloseStdin();
        } else {
            fcntl(stdin_, F_SETFL, O_NONBLOCK);
        }
        fcntl(out_, F_SETFL, O_NONBLOCK);
        fcntl(err_, F_SETFL, O_NONBLOCK);
    }
    ~Exchange() {
        CloseStdin();
        close(out_);
        close(err_);
    }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    // Waits up to 20 ms for a pipe to be ready, then feeds the input what it
    // takes.
    void Feed() {
        pollfd fds[3];
        nfds_t count = 0;
        if (outOpen_) fds[count++] = {out_, POLLIN, 0};
        if (errOpen_) fds[count++] = {err_, POLLIN, 0};
        if (stdin_ >= 0) fds[count++] = {stdin_, POLLOUT, 0};
        poll(fds, count, 20);
        if (stdin_ < 0 || fds[count - 1].revents == 0) return;
        const ssize_t n = write(stdin_, input_.data() + fed_, input_.size() - fed_);
        if (n > 0) fed_ += static_cast<std::size_t>(n);
        if (n < 0 || fed_ == input_.size()) CloseStdin();
    }
    // Takes what the outputs hold now.
    void Collect(RunResult& result) {
        if (outOpen_) outOpen_ = Drain(out_, result.Stdout);
        if (errOpen_) errOpen_ = Drain(err_, result.Stderr);
    }

private:
    void CloseStdin() {
        if (stdin_ >= 0) close(stdin_);
        stdin_ = -1;
    }

    const std::string& input_;
    std::size_t fed_ = 0;
    int stdin_;
    int out_;
    int err_;
    bool outOpen_ = true;
    bool errOpen_ = true;
};

// True once the child has ended, with its status.
bool Reaped(pid_t pid, int& status) {
    pid_t done = waitpid(pid, &status, WNOHANG);
    while (done < 0 && errno == EINTR) done = waitpid(pid, &status, WNOHANG);
    return done == pid;
}

}  // namespace

RunResult Run(const std::vector<std::string>& argv, const RunOptions& options) {
    const Pipes pipes;
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork");
    if (pid == 0) BecomeProgram(argv, options, pipes);
    signal(SIGPIPE, SIG_IGN);

    Exchange exchange(options, pipes);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.TimeoutSeconds);
    RunResult result;
    int status = 0;
    // The run is over when the program has ended: processes it left behind
    // (Wine's own services hold the pipes for a while) are not waited for.
    for (bool exited = false; !exited;) {
        if (std::chrono::steady_clock::now() > deadline) kill(-pid, SIGKILL);
        exchange.Feed();
        if (options.WhileRunning) options.WhileRunning(pid);
        exited = Reaped(pid, status);
        exchange.Collect(result);
    }
    if (WIFEXITED(status)) result.ExitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.Signal = WTERMSIG(status);
    return result;
}

}  // namespace testsupport
