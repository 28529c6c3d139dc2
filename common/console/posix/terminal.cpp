#include "console/posix/terminal.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include "console/posix/posix_console.h"
#include "console/posix/sgr.h"

namespace console::terminal {
namespace {

// The terminal's part of the backend's one record.
posix::TerminalState& Terminal() { return posix::Console().Terminal; }
ConsoleState& Shared() { return posix::Console().Shared; }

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
    posix::TerminalState& terminal = Terminal();
    if (terminal.ModeSaved) SetMode(terminal.Original);
    if (terminal.OutputIsTerminal) {
        const std::sig_atomic_t bytes = terminal.LineAfterExit ? terminal.ResetNewLineBytes : terminal.ResetBytes;
        [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, terminal.Reset, static_cast<std::size_t>(bytes));
        if (terminal.StatusShown) {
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
    posix::TerminalState& terminal = Terminal();
    if (terminal.InputIsTerminal && tcgetpgrp(STDIN_FILENO) == getpgrp()) {
        if (terminal.RawOn) SetMode(terminal.Raw);
        if (terminal.OutputIsTerminal && terminal.ColorSequenceBytes > 0) {
            [[maybe_unused]] const ssize_t written =
                write(STDOUT_FILENO, terminal.ColorSequence, static_cast<std::size_t>(terminal.ColorSequenceBytes));
        }
        if (terminal.Pastes) {
            [[maybe_unused]] const ssize_t written = write(STDOUT_FILENO, PastesOn, sizeof PastesOn - 1);
        }
    }
    errno = savedErrno;
}

// The terminal was resized, or the program continued after a stop: what the
// screen shows may not be what the program showed.
void OnScreenLost(int) { Terminal().ScreenLost = 1; }

// The screen is drawn again from the program's own state at its next wait
// for input: the signals that ask for it come in only during that wait, so
// none is missed between a check and the wait.
void WatchScreen() {
    for (const int signal : {SIGWINCH, SIGCONT}) Handle(signal, OnScreenLost);
    sigset_t watched;
    sigemptyset(&watched);
    sigaddset(&watched, SIGWINCH);
    sigaddset(&watched, SIGCONT);
    posix::TerminalState& terminal = Terminal();
    sigprocmask(SIG_BLOCK, &watched, &terminal.WaitMask);
    sigdelset(&terminal.WaitMask, SIGWINCH);
    sigdelset(&terminal.WaitMask, SIGCONT);
    terminal.Watching = true;
}

// The reset bytes are written while their counts are 0, so a handler
// never writes them half made (the terminal may be taken again, by a later
// run in the same process, with the handlers in place).
void MakeReset(std::string_view given) {
    posix::TerminalState& terminal = Terminal();
    terminal.ResetBytes = 0;
    terminal.ResetNewLineBytes = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    const std::string reset = std::string(given) + "\r\n";
    const std::size_t withLineEnd = std::min(reset.size(), sizeof terminal.Reset);
    std::memcpy(terminal.Reset, reset.data(), withLineEnd);
    std::atomic_signal_fence(std::memory_order_seq_cst);
    terminal.ResetNewLineBytes = static_cast<std::sig_atomic_t>(withLineEnd);
    terminal.ResetBytes = static_cast<std::sig_atomic_t>(std::min(given.size(), withLineEnd));
}

}  // namespace

void Take(bool lineAfterExit, bool colors, bool pastes, bool closedOutputEnds) {
    posix::TerminalState& terminal = Terminal();
    ConsoleState& shared = Shared();
    // A closed pipe is told by the failed write, in every mode.
    std::signal(SIGPIPE, SIG_IGN);
    terminal.ClosedOutputEnds = closedOutputEnds;
    shared.ShowColors = colors;
    shared.InputIsConsole = isatty(STDIN_FILENO) == 1;
    shared.OutputIsConsole = isatty(STDOUT_FILENO) == 1;
    terminal.InputIsTerminal = shared.InputIsConsole ? 1 : 0;
    terminal.OutputIsTerminal = shared.OutputIsConsole ? 1 : 0;
    terminal.Pastes = pastes && shared.InputIsConsole && shared.OutputIsConsole ? 1 : 0;
    MakeReset(std::string(colors ? SgrReset : "") + (terminal.Pastes ? PastesOff : ""));
    terminal.LineAfterExit = lineAfterExit ? 1 : 0;
    if (shared.InputIsConsole && !terminal.ModeSaved && tcgetattr(STDIN_FILENO, &terminal.Original) == 0) {
        std::atomic_signal_fence(std::memory_order_seq_cst);
        terminal.ModeSaved = 1;
    }
    if (!shared.InputIsConsole && !shared.OutputIsConsole) return;
    if (shared.InputIsConsole && shared.OutputIsConsole) WatchScreen();
    if (terminal.Pastes) WriteAll(STDOUT_FILENO, PastesOn);
    for (const int signal : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) HandleUnlessIgnored(signal, OnSignal);
    // Where suspending is ignored (no job control) it stays ignored.
    if (shared.InputIsConsole) HandleUnlessIgnored(SIGTSTP, OnSuspend);
    if (!terminal.RestoresAtExit) std::atexit(Restore);
    terminal.RestoresAtExit = true;
}

void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        // The reader of a pipe has gone: nothing written from now on is read.
        // exit() gives the terminal back.
        if (n < 0 && errno == EPIPE && Terminal().ClosedOutputEnds) std::exit(0);
        if (n <= 0) return;  // results of console writes are ignored
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void NoteStatusShown(bool shown) { Terminal().StatusShown = shown ? 1 : 0; }

Size ScreenSize() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return {SHRT_MAX, SHRT_MAX};
    return {size.ws_col, size.ws_row};
}

void WriteColors(std::string_view sgr) {
    posix::TerminalState& terminal = Terminal();
    terminal.ColorSequenceBytes = 0;
    if (sgr.size() <= sizeof terminal.ColorSequence) {
        std::atomic_signal_fence(std::memory_order_seq_cst);
        std::memcpy(terminal.ColorSequence, sgr.data(), sgr.size());
        std::atomic_signal_fence(std::memory_order_seq_cst);
        terminal.ColorSequenceBytes = static_cast<std::sig_atomic_t>(sgr.size());
    }
    WriteAll(STDOUT_FILENO, sgr);
}

bool ScreenLost() {
    posix::TerminalState& terminal = Terminal();
    if (!terminal.ScreenLost) return false;
    terminal.ScreenLost = 0;
    // In the background the screen is the shell's; continued in the
    // foreground later, the program is told again.
    return tcgetpgrp(STDIN_FILENO) == getpgrp();
}

const sigset_t* WaitMask() { return Terminal().Watching ? &Terminal().WaitMask : nullptr; }

void EnterRawMode() {
    posix::TerminalState& terminal = Terminal();
    if (!terminal.ModeSaved || terminal.RawOn) return;
    terminal.Raw = terminal.Original;
    terminal.Raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);  // ISIG stays: Ctrl+C still interrupts
    terminal.Raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP);
    terminal.Raw.c_cc[VMIN] = 1;
    terminal.Raw.c_cc[VTIME] = 0;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    terminal.RawOn = 1;
    SetMode(terminal.Raw);
}

void LeaveRawMode() {
    posix::TerminalState& terminal = Terminal();
    if (!terminal.RawOn) return;
    terminal.RawOn = 0;
    SetMode(terminal.Original);
}

}  // namespace console::terminal
