// The terminal under a POSIX console: whether input and output are one, its
// original mode (saved once, given back on every way out: normal end, exit
// with a code, SIGINT, SIGQUIT, SIGTERM, SIGHUP, a closed output) and raw
// single-key reads.
#pragma once

#include <csignal>
#include <string_view>

#include "console/posix/key_decoder.h"

namespace console::terminal {

// Notes which of standard input and output are terminals, saves the
// terminal's mode and installs the handlers that give it and the terminal's
// own colours back: at exit() and on SIGINT, SIGQUIT, SIGTERM and SIGHUP, and
// while the program is suspended (Ctrl+Z). A signal that was ignored when the
// program started (a shell's trap '' INT, or cmd & without job control)
// stays ignored. SIGPIPE is ignored: a write to a closed pipe fails instead
// (see WriteAll). Where both are terminals, a resize or a continue after a
// stop is noted for ScreenLost.
// lineAfterExit: end the last line on exit so the shell prompt starts on a
// fresh one. colors: false when the program sends no colours, so none are
// reset either. pastes: the terminal's bracketed paste mode is on while the
// program runs, so pasted text comes marked (see DecodeKey).
// closedOutputEnds: a standard output or error stream whose reader has gone
// ends the program as the end of its input does (exit code 0); otherwise
// what is written there is lost and the program goes on to its own end.
// Which streams are terminals, and the colours, are noted in the console's
// state (backend::State()). Taken again (a later run in the same process),
// the terminal is looked at anew; its mode as first found stays the one
// given back.
void Take(bool lineAfterExit, bool colors, bool pastes, bool closedOutputEnds);

// Writes all of bytes; a write the system refuses ends the attempt (results
// of console writes are ignored), and a pipe whose reader has gone is the
// end of the output (see Take).
void WriteAll(int fd, std::string_view bytes);

// A status line shows on the cursor's row: a way out that paints nothing
// over it (a signal) blanks that row, so no stale status is left.
void NoteStatusShown(bool shown);

// The terminal's size in cells; very large where it cannot be told.
struct Size {
    int Columns = 0;
    int Rows = 0;
};
Size ScreenSize();
// Sends a colour sequence to standard output and keeps it, so the colours
// come back when the program is resumed after Ctrl+Z.
void WriteColors(std::string_view sgr);

// Raw mode: no line editing and no echo by the terminal, one byte at a time
// (Ctrl+C, Ctrl+Z and the like still send their signals). Given back on
// every way out, and taken again when the program is resumed.
void EnterRawMode();
void LeaveRawMode();

// Whether the screen has to be drawn again from the program's own state
// since the last call: the terminal was resized, or the program was continued
// in the foreground after a stop. Asked during waits for input.
bool ScreenLost();
// The signal mask for those waits (nullptr: the current one): the signals
// that ask for a redraw are let in only then.
const sigset_t* WaitMask();

enum class KeyRead { Key, Gone, ScreenLost };

// The next key from the terminal (in raw mode), blocking; bytes read past it
// are kept for the next. Gone when the terminal is gone; ScreenLost when the
// screen must be drawn again first (nothing is taken).
KeyRead NextKey(DecodedKey& key);

// One key press in raw mode (the mode before is back when it returns): its
// character byte, or EndOfInput when the terminal is gone. Pasted text is typed
// input, not a key press: it stays for the line input, and the first key
// after it counts. showAgain draws the screen again where it was lost.
int ReadKeyPress(void (*showAgain)());

}  // namespace console::terminal
