// The POSIX backend's state, one record in the whole program: the console's
// state that the layer above shares (backend::State()) beside what only a
// terminal needs. Only the terminal's part is read by signal handlers and at
// exit; see TerminalState.
#pragma once

#include <termios.h>

#include <csignal>
#include <cstddef>
#include <optional>
#include <string>

#include "console/console_state.h"
#include "console/posix/line_editor.h"
#include "console/posix/text_encoding.h"

namespace console::posix {

// The terminal's modes and what its handlers of signals and of exit write to
// it (terminal.cpp). A handler reads only volatile sig_atomic_t flags and
// counts here, and the bytes and modes that one of them publishes: those are
// written while their flag or count is 0 and published after, so a handler
// never reads them half written.
struct TerminalState {
    volatile std::sig_atomic_t InputIsTerminal = 0;
    volatile std::sig_atomic_t OutputIsTerminal = 0;
    volatile std::sig_atomic_t LineAfterExit = 0;  // end the last line on exit
    volatile std::sig_atomic_t ModeSaved = 0;
    termios Original{};                    // the mode the terminal was found in
    volatile std::sig_atomic_t RawOn = 0;  // a key wait has the terminal in raw mode
    termios Raw{};
    char ColorSequence[32]{};  // the colour sequence last sent
    volatile std::sig_atomic_t ColorSequenceBytes = 0;
    volatile std::sig_atomic_t ScreenLost = 0;    // the screen must be drawn again
    volatile std::sig_atomic_t Pastes = 0;        // the terminal's bracketed paste mode is on
    volatile std::sig_atomic_t StatusShown = 0;   // a status line is on the cursor's row
    // What gives the terminal back its own colours (and its paste mode), made
    // when the terminal is taken: the first ResetBytes bytes, or
    // ResetNewLineBytes with the line end after them.
    char Reset[48]{};
    volatile std::sig_atomic_t ResetBytes = 0;
    volatile std::sig_atomic_t ResetNewLineBytes = 0;
    // Not for handlers.
    sigset_t WaitMask{};            // the signal mask while input is waited for
    bool Watching = false;          // resizes and continues are watched
    bool ClosedOutputEnds = false;  // a closed output ends the program
    bool RestoresAtExit = false;    // Restore is registered with atexit
};

// The bytes read from the terminal and not yet taken as a key (key_input.cpp).
struct KeyInput {
    std::string Bytes;
    bool Pasting = false;  // the keys taken opened a paste that has not ended yet
};

struct PosixConsole {
    ConsoleState Shared;  // backend::State()
    TerminalState Terminal;
    KeyInput Keys;
    LineEditor Editor;  // the reply being typed and the earlier ones
    // Where the reply being typed starts: the cells after the start of its
    // row (from ReadConsoleLine).
    std::size_t ReplyStart = 0;
    void (*ShowAgain)() = nullptr;  // draws the screen again from the program's own state
    std::optional<Charset> LocaleCharset;  // made on first use (text_encoding.h)
};

// The one record. Returning it touches nothing, so handlers call it too.
PosixConsole& Console();

}  // namespace console::posix
