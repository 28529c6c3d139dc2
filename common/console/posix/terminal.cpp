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

#include "../backend.h"
#include "sgr.h"

namespace console::terminal {
namespace {

// The terminal's state, one record: the console's state that the layer
// above shares (backend::State()) and what only a terminal needs. Fields
// that signal handlers read or write are sig_atomic_t, or set once before
// the handlers are installed.
struct Terminal {
    ConsoleState Shared;
    bool LineAfterExit = false;  // end the last line on exit
    volatile std::sig_atomic_t ModeSaved = 0;
    termios Original{};                    // the mode the terminal was found in
    volatile std::sig_atomic_t RawOn = 0;  // a key wait has the terminal in raw mode
    termios Raw{};
    char Colours[32]{};  // the colour sequence last sent
    volatile std::sig_atomic_t ColourBytes = 0;
    volatile std::sig_atomic_t ScreenLost = 0;  // the screen must be drawn again
    sigset_t WaitMask{};                        // the signal mask while input is waited for
    bool Watching = false;                      // resizes and continues are watched
    bool Pastes = false;                        // the terminal's bracketed paste mode is on
    bool ClosedOutputEnds = false;              // a closed output ends the program
    volatile std::sig_atomic_t StatusShown = 0;  // a status line is on the cursor's row
    // Written from signal handlers, so made once at start.
    char Reset[48]{};
    std::size_t ResetBytes = 0;
    std::size_t ResetNewLineBytes = 0;
};

Terminal g_terminal;

constexpr char PastesOn[] = "\x1b[?2004h";
constexpr char PastesOff[] = "\x1b[?2004l";
constexpr char BlankRow[] = "\r\x1b[K";  // the cursor's row blanked, the cursor at its start

// A signal caught while the mode is being set must not leave it unset.
// Async-signal-safe.
void SetMode(const termios& mode) {
    while (tcsetattr(STDIN_FILENO, TCSANOW, &mode) != 0 && errno == EINTR) {
    }
}

// Async-signal-safe: only tcsetattr and write.
void Restore() {
    const int savedErrno = errno;
    if (g_terminal.ModeSaved) SetMode(g_terminal.Original);
    if (g_terminal.Shared.OutputIsConsole) {
        [[maybe_unused]] const ssize_t written =
            write(STDOUT_FILENO, g_terminal.Reset, g_terminal.LineAfterExit ? g_terminal.ResetNewLineBytes : g_terminal.ResetBytes);
        if (g_terminal.StatusShown) {
            [[maybe_unused]] const ssize_t blanked = write(STDOUT_FILENO, BlankRow, sizeof BlankRow - 1);
        }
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

// A signal that was ignored when the program started is left ignored: the
// shell that started the program asked for that (trap '' INT, or cmd &
// without job control).
void HandleUnlessIgnored(int signal, void (*handler)(int)) {
    struct sigaction found {};
    if (sigaction(signal, nullptr, &found) == 0 && found.sa_handler == SIG_IGN) return;
    Handle(signal, handler);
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
    if (g_terminal.Shared.InputIsConsole && tcgetpgrp(STDIN_FILENO) == getpgrp()) {
        if (g_terminal.RawOn) SetMode(g_terminal.Raw);
        if (g_terminal.Shared.OutputIsConsole && g_terminal.ColourBytes > 0) {
            [[maybe_unused]] const ssize_t written =
                write(STDOUT_FILENO, g_terminal.Colours, static_cast<std::size_t>(g_terminal.ColourBytes));
        }
        if (g_terminal.Pastes) {
            [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, PastesOn, sizeof PastesOn - 1);
        }
    }
    errno = savedErrno;
}

// The terminal was resized, or the program continued after a stop: what the
// screen shows may not be what the program showed.
void OnScreenLost(int) { g_terminal.ScreenLost = 1; }

// The screen is drawn again from the program's own state at its next wait
// for input: the signals that ask for it come in only during that wait, so
// none is missed between a check and the wait.
void WatchScreen() {
    for (const int signal : {SIGWINCH, SIGCONT}) Handle(signal, OnScreenLost);
    sigset_t watched;
    sigemptyset(&watched);
    sigaddset(&watched, SIGWINCH);
    sigaddset(&watched, SIGCONT);
    sigprocmask(SIG_BLOCK, &watched, &g_terminal.WaitMask);
    sigdelset(&g_terminal.WaitMask, SIGWINCH);
    sigdelset(&g_terminal.WaitMask, SIGCONT);
    g_terminal.Watching = true;
}

}  // namespace

void Take(bool lineAfterExit, bool colours, bool pastes, bool closedOutputEnds) {
    // A closed pipe is told by the failed write, in every mode.
    std::signal(SIGPIPE, SIG_IGN);
    g_terminal.ClosedOutputEnds = closedOutputEnds;
    g_terminal.Shared.Colours = colours;
    g_terminal.Shared.InputIsConsole = isatty(STDIN_FILENO) == 1;
    g_terminal.Shared.OutputIsConsole = isatty(STDOUT_FILENO) == 1;
    g_terminal.Pastes = pastes && g_terminal.Shared.InputIsConsole && g_terminal.Shared.OutputIsConsole;
    const std::string given = std::string(colours ? SgrReset : "") + (g_terminal.Pastes ? PastesOff : "");
    const std::string reset = given + "\r\n";
    std::memcpy(g_terminal.Reset, reset.data(), std::min(reset.size(), sizeof g_terminal.Reset));
    g_terminal.ResetNewLineBytes = std::min(reset.size(), sizeof g_terminal.Reset);
    g_terminal.ResetBytes = std::min(given.size(), g_terminal.ResetNewLineBytes);
    g_terminal.LineAfterExit = lineAfterExit;
    if (g_terminal.Shared.InputIsConsole && !g_terminal.ModeSaved && tcgetattr(STDIN_FILENO, &g_terminal.Original) == 0) g_terminal.ModeSaved = 1;
    if (!g_terminal.Shared.InputIsConsole && !g_terminal.Shared.OutputIsConsole) return;
    if (g_terminal.Shared.InputIsConsole && g_terminal.Shared.OutputIsConsole) WatchScreen();
    if (g_terminal.Pastes) WriteAll(STDOUT_FILENO, PastesOn);
    for (const int signal : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) HandleUnlessIgnored(signal, OnSignal);
    // Where suspending is ignored (no job control) it stays ignored.
    if (g_terminal.Shared.InputIsConsole) HandleUnlessIgnored(SIGTSTP, OnSuspend);
    std::atexit(Restore);
}

void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        // The reader of a pipe has gone: nothing written from now on is read.
        // exit() gives the terminal back.
        if (n < 0 && errno == EPIPE && g_terminal.ClosedOutputEnds) std::exit(0);
        if (n <= 0) return;  // results of console writes are ignored
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void NoteStatusShown(bool shown) { g_terminal.StatusShown = shown ? 1 : 0; }

Size ScreenSize() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return {SHRT_MAX, SHRT_MAX};
    return {size.ws_col, size.ws_row};
}

void WriteColours(std::string_view sgr) {
    g_terminal.ColourBytes = 0;
    if (sgr.size() <= sizeof g_terminal.Colours) {
        std::memcpy(g_terminal.Colours, sgr.data(), sgr.size());
        g_terminal.ColourBytes = static_cast<std::sig_atomic_t>(sgr.size());
    }
    WriteAll(STDOUT_FILENO, sgr);
}

bool ScreenLost() {
    if (!g_terminal.ScreenLost) return false;
    g_terminal.ScreenLost = 0;
    // In the background the screen is the shell's; continued in the
    // foreground later, the program is told again.
    return tcgetpgrp(STDIN_FILENO) == getpgrp();
}

const sigset_t* WaitMask() { return g_terminal.Watching ? &g_terminal.WaitMask : nullptr; }

void EnterRawMode() {
    if (!g_terminal.ModeSaved || g_terminal.RawOn) return;
    g_terminal.Raw = g_terminal.Original;
    g_terminal.Raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);  // ISIG stays: Ctrl+C still interrupts
    g_terminal.Raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP);
    g_terminal.Raw.c_cc[VMIN] = 1;
    g_terminal.Raw.c_cc[VTIME] = 0;
    g_terminal.RawOn = 1;
    SetMode(g_terminal.Raw);
}

void LeaveRawMode() {
    if (!g_terminal.RawOn) return;
    g_terminal.RawOn = 0;
    SetMode(g_terminal.Original);
}

}  // namespace console::terminal

// The backend's one record of the console's state is the terminal's.
console::ConsoleState& console::backend::State() { return terminal::g_terminal.Shared; }
