#include "terminal.h"

#include <sys/select.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include "key_decoder.h"
#include "sgr.h"
#include "text_encoding.h"

namespace console::terminal {
namespace {

constexpr int EscapeWaitMs = 50;  // how long an ESC waits to become a sequence
constexpr int EndOfInput = -1;

bool g_inputTty = false;
bool g_outputTty = false;
bool g_lineAfterExit = false;
volatile std::sig_atomic_t g_modeSaved = 0;
termios g_original{};
volatile std::sig_atomic_t g_rawOn = 0;  // a key wait has the terminal in raw mode
termios g_raw{};
std::string g_keyBytes;  // read from the terminal and not yet taken as a key
char g_colours[32];  // the colour sequence last sent
volatile std::sig_atomic_t g_colourBytes = 0;

// Written from signal handlers, so made once at start.
char g_reset[16];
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
    }
    errno = savedErrno;
}

// Keys come in the locale's character set, as texts go out.
const Cp866OfByte* KeyBytes() { return posix::LocaleCharset().KeyBytes(); }

// select(), not poll(): some systems' poll() does not wait on a terminal.
bool Readable(int timeoutMs) {
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(STDIN_FILENO, &readable);
    timeval timeout{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    return select(STDIN_FILENO + 1, &readable, nullptr, nullptr, &timeout) > 0;
}

// One byte, blocking in the read; false when the terminal is gone (end of
// input or an error).
bool ReadByte(char& byte) {
    for (;;) {
        const ssize_t n = read(STDIN_FILENO, &byte, 1);
        if (n == 1) return true;
        if (n < 0 && errno == EINTR) continue;
        return false;
    }
}

}  // namespace

void Take(bool lineAfterExit, bool colours) {
    const std::string ownColours = colours ? SgrReset : "";
    const std::string reset = ownColours + "\r\n";
    std::memcpy(g_reset, reset.data(), std::min(reset.size(), sizeof g_reset));
    g_resetNewLineBytes = std::min(reset.size(), sizeof g_reset);
    g_resetBytes = std::min(ownColours.size(), g_resetNewLineBytes);
    g_inputTty = isatty(STDIN_FILENO) == 1;
    g_outputTty = isatty(STDOUT_FILENO) == 1;
    g_lineAfterExit = lineAfterExit;
    if (g_inputTty && !g_modeSaved && tcgetattr(STDIN_FILENO, &g_original) == 0) g_modeSaved = 1;
    if (!g_inputTty && !g_outputTty) return;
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

void WriteColours(std::string_view sgr) {
    g_colourBytes = 0;
    if (sgr.size() <= sizeof g_colours) {
        std::memcpy(g_colours, sgr.data(), sgr.size());
        g_colourBytes = static_cast<std::sig_atomic_t>(sgr.size());
    }
    WriteAll(STDOUT_FILENO, sgr);
}

bool NextKey(DecodedKey& key) {
    for (;;) {
        if (!g_keyBytes.empty()) {
            key = DecodeKey(g_keyBytes, true, KeyBytes());
            // An ESC becomes a sequence only when the rest follows at once.
            if (key.NeedMore && !Readable(EscapeWaitMs)) key = DecodeKey(g_keyBytes, false, KeyBytes());
            if (!key.NeedMore) {
                g_keyBytes.erase(0, key.Consumed);  // the bytes past the key stay for the next
                return true;
            }
        }
        char byte = 0;
        if (!ReadByte(byte)) {
            if (g_keyBytes.empty()) return false;
            key = DecodeKey(g_keyBytes, false, KeyBytes());
            g_keyBytes.erase(0, key.Consumed);
            return true;
        }
        g_keyBytes += byte;
    }
}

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

int ReadKeyPress() {
    EnterRawMode();
    DecodedKey key{};
    const bool got = NextKey(key);
    LeaveRawMode();
    return got ? key.Character : EndOfInput;  // the terminal has gone away
}

}  // namespace console::terminal
