#include "terminal.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include "sgr.h"

namespace console::terminal {
namespace {

bool g_inputTty = false;
bool g_outputTty = false;
bool g_lineAfterExit = false;
volatile std::sig_atomic_t g_modeSaved = 0;
termios g_original{};
volatile std::sig_atomic_t g_rawOn = 0;  // a key wait has the terminal in raw mode
termios g_raw{};
char g_colours[32];  // the colour sequence last sent
volatile std::sig_atomic_t g_colourBytes = 0;

volatile std::sig_atomic_t g_screenLost = 0;  // the screen must be drawn again
sigset_t g_waitMask;                          // the signal mask while input is waited for
bool g_watching = false;                      // resizes and continues are watched
bool g_pastes = false;                        // the terminal's bracketed paste mode is on
constexpr char PastesOn[] = "\x1b[?2004h";
constexpr char PastesOff[] = "\x1b[?2004l";

// Written from signal handlers, so made once at start.
char g_reset[48];
std::size_t g_resetBytes = 0;
std::size_t g_resetNewLineBytes = 0;

// A signal caught while the mode is being set must not leave it unset.
// Async-signal-safe.
void SetMode(const termios& mode) {
    while (tcsetattr(STDIN_FILENO, TCSANOW, &mode) != 0 && errno == EINTR) {
    }
}

// Async-signal-safe: only tcsetattr and write.
void Restore() {
    const int savedErrno = errno;
    if (g_modeSaved) SetMode(g_original);
    if (g_outputTty) {
        [[maybe_unused]] const ssize_t written =
            write(STDOUT_FILENO, g_reset, g_lineAfterExit ? g_resetNewLineBytes : g_resetBytes);
    }
    errno = savedErrno;
}

void OnSignal(int signal) {
    Restore();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void Handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

// Ctrl+Z: the shell gets the terminal back as it was found while the program
// is stopped. Resumed in the foreground, a key wait gets its raw mode back
// and the text its colours. Async-signal-safe calls only.
void OnSuspend(int) {
    const int savedErrno = errno;
    Restore();
    std::signal(SIGTSTP, SIG_DFL);
    std::raise(SIGTSTP);
    sigset_t suspend;
    sigemptyset(&suspend);
    sigaddset(&suspend, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &suspend, nullptr);  // stopped here until continued
    sigprocmask(SIG_BLOCK, &suspend, nullptr);
    Handle(SIGTSTP, OnSuspend);
    if (g_inputTty && tcgetpgrp(STDIN_FILENO) == getpgrp()) {
        if (g_rawOn) SetMode(g_raw);
        if (g_outputTty && g_colourBytes > 0) {
            [[maybe_unused]] const ssize_t written =
                write(STDOUT_FILENO, g_colours, static_cast<std::size_t>(g_colourBytes));
        }
        if (g_pastes) {
            [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, PastesOn, sizeof PastesOn - 1);
        }
    }
    errno = savedErrno;
}

// The terminal was resized, or the program continued after a stop: what the
// screen shows may not be what the program showed.
void OnScreenLost(int) { g_screenLost = 1; }

// The screen is drawn again from the program's own state at its next wait
// for input: the signals that ask for it come in only during that wait, so
// none is missed between a check and the wait.
void WatchScreen() {
    for (const int signal : {SIGWINCH, SIGCONT}) Handle(signal, OnScreenLost);
    sigset_t watched;
    sigemptyset(&watched);
    sigaddset(&watched, SIGWINCH);
    sigaddset(&watched, SIGCONT);
    sigprocmask(SIG_BLOCK, &watched, &g_waitMask);
    sigdelset(&g_waitMask, SIGWINCH);
    sigdelset(&g_waitMask, SIGCONT);
    g_watching = true;
}

}  // namespace

void Take(bool lineAfterExit, bool colours, bool pastes) {
    g_inputTty = isatty(STDIN_FILENO) == 1;
    g_outputTty = isatty(STDOUT_FILENO) == 1;
    g_pastes = pastes && g_inputTty && g_outputTty;
    const std::string given = std::string(colours ? SgrReset : "") + (g_pastes ? PastesOff : "");
    const std::string reset = given + "\r\n";
    std::memcpy(g_reset, reset.data(), std::min(reset.size(), sizeof g_reset));
    g_resetNewLineBytes = std::min(reset.size(), sizeof g_reset);
    g_resetBytes = std::min(given.size(), g_resetNewLineBytes);
    g_lineAfterExit = lineAfterExit;
    if (g_inputTty && !g_modeSaved && tcgetattr(STDIN_FILENO, &g_original) == 0) g_modeSaved = 1;
    if (!g_inputTty && !g_outputTty) return;
    if (g_inputTty && g_outputTty) WatchScreen();
    if (g_pastes) WriteAll(STDOUT_FILENO, PastesOn);
    for (const int signal : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) Handle(signal, OnSignal);
    // Where suspending is ignored (no job control) it stays ignored.
    struct sigaction suspend {};
    if (g_inputTty && sigaction(SIGTSTP, nullptr, &suspend) == 0 && suspend.sa_handler != SIG_IGN) {
        Handle(SIGTSTP, OnSuspend);
    }
    std::atexit(Restore);
}

bool InputIsTerminal() { return g_inputTty; }
bool OutputIsTerminal() { return g_outputTty; }

void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // results of console writes are ignored
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

Size ScreenSize() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return {SHRT_MAX, SHRT_MAX};
    return {size.ws_col, size.ws_row};
}

void WriteColours(std::string_view sgr) {
    g_colourBytes = 0;
    if (sgr.size() <= sizeof g_colours) {
        std::memcpy(g_colours, sgr.data(), sgr.size());
        g_colourBytes = static_cast<std::sig_atomic_t>(sgr.size());
    }
    WriteAll(STDOUT_FILENO, sgr);
}

bool ScreenLost() {
    if (!g_screenLost) return false;
    g_screenLost = 0;
    // In the background the screen is the shell's; continued in the
    // foreground later, the program is told again.
    return tcgetpgrp(STDIN_FILENO) == getpgrp();
}

const sigset_t* WaitMask() { return g_watching ? &g_waitMask : nullptr; }

void EnterRawMode() {
    if (!g_modeSaved || g_rawOn) return;
    g_raw = g_original;
    g_raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);  // ISIG stays: Ctrl+C still interrupts
    g_raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP);
    g_raw.c_cc[VMIN] = 1;
    g_raw.c_cc[VTIME] = 0;
    g_rawOn = 1;
    SetMode(g_raw);
}

void LeaveRawMode() {
    if (!g_rawOn) return;
    g_rawOn = 0;
    SetMode(g_original);
}

}  // namespace console::terminal
